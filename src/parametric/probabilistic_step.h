#pragma once

#include "analysis/analysis_driver.h"
#include "parametric/monte_carlo.h"

#include <functional>
#include <optional>
#include <string>

namespace kelvo {

// The probabilistic step of an analysis run, after the deterministic analysis: when
// probabilisticAnalysisEnabled is set, the caption becomes "Probabilistic Analysis in
// Progress", the Monte-Carlo simulation runs, "Monte-Carlo simulation" is added under
// "Parametric Analyses" and the caption becomes "Probabilistic Analysis Done". Returns the
// run, or nothing when the analysis is not enabled.
std::optional<MonteCarloRun>
runProbabilisticAnalysisStep(TParametres& model, const MonteCarloOptions& options,
                             const std::function<void(const std::string&)>& setCaption,
                             const AnalysisEntryCallback& entryAdded);

} // namespace kelvo
