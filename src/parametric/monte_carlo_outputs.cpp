/*
 * Reads one Monte-Carlo output of a joint from the result arrays of an analysed combination,
 * indexed by combination slot and joint. Outputs 3 to 7 of combinations 3 and 5 are read from the
 * next slot, and an unknown output number gives 0.
 */
#include "parametric/monte_carlo_outputs.h"

#include <algorithm>

namespace kelvo {

double monteCarloOutput(const TParametres& model, int joint, int combination, int output)
{
    // Example: combination 3, output 5 gives k = 3, the slot of combination 4; combination 3,
    // output 1 gives k = 2.
    const bool stability = output >= 3 && output <= 7 && (combination == 3 || combination == 5);
    const auto k = static_cast<std::size_t>((stability ? combination + 1 : combination) - 1);
    const auto j = static_cast<std::size_t>(joint);
    const TJoint& g = model.joints;
    switch (output) {
    case 1:
        return g.upstreamCrackLengths[k][j] * 100;
    case 2:
        // The upstream crack is multiplied by 100 and the downstream one by -100.
        return g.downstreamCrackLengths[k][j] * -100;
    case 3:
        return g.safetyFactors.slidingSafetyPeak[k][j];
    case 4:
        return g.safetyFactors.slidingSafetyResidual[k][j];
    case 5:
        return g.safetyFactors.overturningSafetyUpstream[k][j];
    case 6:
        return g.safetyFactors.overturningSafetyDownstream[k][j];
    case 7:
        return g.safetyFactors.upliftingSafety[k][j];
    case 8:
        // The smaller end stress is output 8 and the larger is output 9.
        return std::min(g.stresses.upstreamNormalStress[k][j],
                        g.stresses.downstreamNormalStress[k][j]);
    case 9:
        return std::max(g.stresses.upstreamNormalStress[k][j],
                        g.stresses.downstreamNormalStress[k][j]);
    case 10:
        return g.resultants.resultantPosition[k][j];
    case 11:
        // The final uplift takes the combination number itself, without the stability shift.
        return model.jointLoads.finalUplift(combination)[j];
    default:
        return 0;
    }
}

} // namespace kelvo
