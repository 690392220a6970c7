/*
 * Runs analyseFragility as a stage of an analysis run. The stage is announced before it starts,
 * and its list entry is added afterwards through optional event callbacks.
 */
#include "reliability/fragility_stage.h"

namespace kelvo {

FragilityResult runFragilityStage(const TParametres& model, const FragilitySettings& settings,
                                  const AnalysisRunEvents& events,
                                  const std::atomic<bool>& continueAnalysis)
{
    // Each callback is called only when it is set.
    if (events.parametricStarted)
        events.parametricStarted(ParametricRunKind::fragility);
    FragilityResult result = analyseFragility(model, settings, events.progress, continueAnalysis);
    // Reached after a stop, which returns normally. An exception skips the entry.
    if (events.entryAdded)
        events.entryAdded(AnalysisSection::parametricAnalyses, fragilityEntry);
    return result;
}

} // namespace kelvo
