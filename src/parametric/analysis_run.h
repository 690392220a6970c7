#pragma once

// One complete analysis run of a model, as the analysis window and `kelvo-cli analyze` perform
// it: the deterministic analysis, then the Monte-Carlo and the incremental analyses the model
// asks for, with the captions and list entries of each stage.

#include "analysis/analysis_driver.h"
#include "model/parametres.h"
#include "parametric/monte_carlo.h"
#include "parametric/parametric_progress.h"

#include <functional>
#include <optional>
#include <string>

namespace kelvo {

// The long loops a run may start: the Monte-Carlo and incremental analyses, and the fragility
// curve the desktop program runs after a deterministic analysis.
enum class ParametricRunKind { monteCarlo, incremental, fragility };

// What the caller hears of the run. Every member may be empty. The calls come from the thread
// that runs the analysis, except `progress` during a Monte-Carlo run with several threads.
struct AnalysisRunEvents {
    // Each entry of the list of performed calculations, in the order of the steps.
    AnalysisEntryCallback entryAdded;
    // The window caption of each stage: "Analysis Done", "Probabilistic Analysis in Progress"...
    std::function<void(const std::string& caption)> captionChanged;
    // The deterministic results are complete and the model is marked as analysed.
    std::function<void()> deterministicDone;
    // A Monte-Carlo or incremental loop begins: the progress readout and its stop button apply.
    std::function<void(ParametricRunKind)> parametricStarted;
    // Progress of the running loop (ProgressReporter).
    ParametricProgressCallback progress;
};

struct AnalysisRunResult {
    std::optional<MonteCarloRun> monteCarlo; // the simulation, when it was run
    int incrementalSteps = 0;                // steps of the incremental analysis done
};

// The caption a run shows once its deterministic analysis is done.
constexpr const char* analysisDoneCaption = "Analysis Done";

// Runs the deterministic analysis, then the Monte-Carlo analysis when
// probabilisticAnalysisEnabled is set and the incremental analysis when
// incrementalAnalysisEnabled is set. The Monte-Carlo run takes its threads, seed, memory
// question and running flag from `monteCarlo`; both loops report to `events.progress` and stop
// when *monteCarlo.running is cleared. A parametric analysis whose turn comes after the flag
// was cleared (a stop, a closed window) is not started. Errors propagate: an error of the
// deterministic analysis leaves state bit 18 clear.
AnalysisRunResult runAnalysis(TParametres& model, const AnalysisRunEvents& events,
                              MonteCarloOptions monteCarlo = {});

} // namespace kelvo
