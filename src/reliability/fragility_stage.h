#pragma once

#include "parametric/analysis_run.h"
#include "reliability/fragility_curve.h"

#include <atomic>

namespace kelvo {

// The caption of the list entry of a fragility curve, under "Parametric Analyses".
constexpr const char* fragilityEntry = "Fragility curve";

// The fragility curve as a stage of an analysis run, after the deterministic analysis of
// `model`: tells events.parametricStarted, computes the curve reporting to events.progress and
// stopping when `continueAnalysis` is cleared, then adds the entry "Fragility curve", also
// after a stop. Throws what analyseFragility throws.
FragilityResult runFragilityStage(const TParametres& model, const FragilitySettings& settings,
                                  const AnalysisRunEvents& events,
                                  const std::atomic<bool>& continueAnalysis);

} // namespace kelvo
