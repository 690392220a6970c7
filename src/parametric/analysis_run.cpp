/*
 * Runs one analysis in sequence: first the deterministic analysis, then the Monte-Carlo and
 * incremental stages the model enables. Each parametric stage starts only while the running flag
 * set by the caller is still on. Both event callbacks are wrapped, so members left empty are
 * skipped.
 */
#include "parametric/analysis_run.h"

#include "parametric/incremental_analysis.h"
#include "parametric/probabilistic_step.h"

namespace kelvo {

namespace {

// Calls a callback only when it is set, because any member of AnalysisRunEvents may be empty.
template <typename Callback, typename... Args> void notify(const Callback& callback, Args&&... args)
{
    if (callback)
        callback(std::forward<Args>(args)...);
}

} // namespace

AnalysisRunResult runAnalysis(TParametres& model, const AnalysisRunEvents& events,
                              MonteCarloOptions monteCarlo)
{
    const AnalysisEntryCallback entryAdded = [&](AnalysisSection section,
                                                 const std::string& entry) {
        notify(events.entryAdded, section, entry);
    };
    const auto setCaption = [&](const std::string& caption) {
        notify(events.captionChanged, caption);
    };
    // monteCarlo.running must point at a flag. It is read before each parametric stage, so a stop
    // during the Monte-Carlo stage also skips the incremental stage.
    const std::atomic<bool>& running = *monteCarlo.running;
    AnalysisRunResult outcome;

    runDeterministicAnalysis(model, entryAdded);
    setCaption(analysisDoneCaption);
    notify(events.deterministicDone);

    if (model.probabilisticAnalysisEnabled && running) {
        notify(events.parametricStarted, ParametricRunKind::monteCarlo);
        monteCarlo.progress = events.progress;
        outcome.monteCarlo =
            runProbabilisticAnalysisStep(model, monteCarlo, setCaption, entryAdded);
    }
    if (model.incrementalAnalysisEnabled && running) {
        setCaption("Incremental Load Analysis in Progress");
        notify(events.parametricStarted, ParametricRunKind::incremental);
        outcome.incrementalSteps = runIncrementalStage(model, entryAdded, events.progress, running);
        setCaption("Incremental Load Analysis Done");
    }
    return outcome;
}

} // namespace kelvo
