/*
 * Runs the Monte-Carlo step of an analysis when it is enabled, with caption updates around the
 * simulation and its entry added once the simulation has returned.
 */
#include "parametric/probabilistic_step.h"

namespace kelvo {

std::optional<MonteCarloRun>
runProbabilisticAnalysisStep(TParametres& model, const MonteCarloOptions& options,
                             const std::function<void(const std::string&)>& setCaption,
                             const AnalysisEntryCallback& entryAdded)
{
    // A disabled step leaves the caption and the entries untouched.
    if (!model.probabilisticAnalysisEnabled)
        return std::nullopt;
    setCaption("Probabilistic Analysis in Progress");
    MonteCarloRun run = runMonteCarlo(model, options);
    entryAdded(AnalysisSection::parametricAnalyses, "Monte-Carlo simulation");
    setCaption("Probabilistic Analysis Done");
    return run;
}

} // namespace kelvo
