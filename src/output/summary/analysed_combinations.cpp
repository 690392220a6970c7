/*
 * Reports whether a combination (1..7) ran: both the analysed and the combinations flags must be
 * set, and then the combination's enabled switch decides; seismic #1 (3, 4) and seismic #2 (5, 6)
 * each share one switch.
 */
#include "output/summary/analysed_combinations.h"

namespace kelvo {

bool combinationAnalysed(const TParametres& model, int combination)
{
    if (!model.hasFlag(sfAnalysed) || !model.hasFlag(sfCombinations))
        return false;
    switch (combination) {
    case 1:
        return model.usualCombination.enabled;
    case 2:
        return model.floodCombination.enabled;
    case 3:
    case 4:
        return model.seismic1Combination.enabled;
    case 5:
    case 6:
        return model.seismic2Combination.enabled;
    case 7:
        return model.postSeismicCombination.enabled;
    }
    // Numbers outside 1..7 count as not analysed.
    return false;
}

} // namespace kelvo
