/*
 * Gathers the warnings after an analysis, in two passes. The first pass adds one warning for each
 * analysed combination whose floating debris factor and every combination factor entry are 0. The
 * second pass runs only when the normal reservoir level is set and above the upstream foundation.
 * It adds one warning for each seismic family that has an analysed combination with an upstream
 * horizontal direction.
 */
#include "output/summary/analysis_warnings.h"

#include "output/summary/analysed_combinations.h"
#include "output/summary/seismic_direction.h"
#include "output/summary/summary_entries.h"

#include <algorithm>

namespace kelvo {

namespace {

bool carriesNoLoad(const TParametres& model, int combination)
{
    const auto entry = static_cast<std::size_t>(combination - 1);
    const auto& arrays = model.combinationFactors.arrays;
    // The combination's entry (c − 1) must be zero in every factor array as well as in the
    // floating debris factors; one nonzero factor is enough to carry load.
    return model.floatingDebrisFactors[entry] == 0 &&
           std::all_of(arrays.begin(), arrays.end(),
                       [entry](const CombinationFactorArray& a) { return a[entry] == 0; });
}

bool reservoirHoldsWater(const TParametres& model)
{
    return model.hasFlag(sfNormalLevel) &&
           model.upstreamNormalLevel > model.upstreamFoundationElevation;
}

bool pushesUpstream(const TParametres& model, int combination)
{
    return combinationAnalysed(model, combination) &&
           combinationSeismicDirections(model, combination).horizontal ==
               SeismicDirection::upstream;
}

} // namespace

std::vector<std::string> analysisWarnings(const TParametres& model)
{
    std::vector<std::string> warnings;
    for (int c = 1; c <= combinationCount; ++c)
        if (combinationAnalysed(model, c) && carriesNoLoad(model, c))
            warnings.push_back(std::string(combinationName(c)) +
                               ": every load factor is 0; the combination carries no load and "
                               "its safety factors say nothing of the dam");
    // Without a normal level above the foundation, the seismic direction warnings are skipped.
    if (!reservoirHoldsWater(model))
        return warnings;
    // Each family pairs its stress combination with the following stability one (3 with 4, 5 with
    // 6) and gives at most one warning, even when both push upstream.
    for (const auto& [family, stress] : {std::pair{"Seismic #1", 3}, std::pair{"Seismic #2", 5}})
        if (pushesUpstream(model, stress) || pushesUpstream(model, stress + 1))
            warnings.push_back(std::string(family) +
                               " pushes the dam upstream; with a full reservoir the downstream "
                               "direction usually governs: check both");
    return warnings;
}

} // namespace kelvo
