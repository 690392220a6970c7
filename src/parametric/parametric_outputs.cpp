/*
 * Reads one of the eleven joint results the parametric analyses collect, from the arrays left in
 * the model by the analysis of a combination. The output number picks the array, the combination
 * its row and the joint its column. Safety factors of the seismic combinations 3 and 5 come from
 * the following stability row instead.
 */
#include "parametric/parametric_outputs.h"

#include <algorithm>

namespace kelvo {

// Indexed by output number − 1, in the order of ParametricOutput.
const std::array<const char*, monteCarloOutputCount> parametricOutputCaptions{
    "Upstream Crack Length (% of Joint)",
    "Downstream Crack Length (% of Joint)",
    "Sliding Safety Factor (Peak)",
    "Sliding Safety Factor (Residual)",
    "Overturning Safety Factor (Toward U/S)",
    "Overturning Safety Factor (Toward D/S)",
    "Uplifting Safety Factor",
    "Maximum Normal Compressive Stress",
    "Maximum Normal Tensile Stress",
    "Resultant Position (% of joint length from U/S)",
    "Final Uplift Force",
};

double parametricOutput(const TParametres& model, int combination, int joint, int output)
{
    const bool safetyFactor = output >= poSlidingPeak && output <= poUplifting;
    // Example: combination 3 with output 5 reads the results of combination 4, while combination 3
    // with output 8 stays on combination 3.
    const int c =
        safetyFactor && (combination == 3 || combination == 5) ? combination + 1 : combination;
    const auto at = [&](const TFullArrayDynamic& group) {
        // Row c − 1 because combinations are numbered from 1; the joint is used as a 0-based
        // column, joint 0 being the base joint.
        return group[static_cast<std::size_t>(c - 1)][static_cast<std::size_t>(joint)];
    };
    const TJoint& g = model.joints;
    switch (output) {
    case poUpstreamCrack:
        // Crack lengths are stored as fractions of the joint, so 0.25 reports 25.
        return at(g.upstreamCrackLengths) * 100;
    case poDownstreamCrack:
        // Subtracted from 0 so that an uncracked joint gives 0, not -0.
        return 0 - at(g.downstreamCrackLengths) * 100;
    case poSlidingPeak:
        return at(g.safetyFactors.slidingSafetyPeak);
    case poSlidingResidual:
        return at(g.safetyFactors.slidingSafetyResidual);
    case poOverturningUpstream:
        return at(g.safetyFactors.overturningSafetyUpstream);
    case poOverturningDownstream:
        return at(g.safetyFactors.overturningSafetyDownstream);
    case poUplifting:
        return at(g.safetyFactors.upliftingSafety);
    case poMaximumCompression:
        // Compression is the lower end stress, so for end stresses of −3 and 1 the compression
        // output is −3 and the tension output 1.
        return std::min(at(g.stresses.upstreamNormalStress), at(g.stresses.downstreamNormalStress));
    case poMaximumTension:
        return std::max(at(g.stresses.upstreamNormalStress), at(g.stresses.downstreamNormalStress));
    case poResultantPosition:
        return at(g.resultants.resultantPosition);
    case poFinalUplift:
        // The final uplift is read through jointLoads.finalUplift for the chosen combination, one
        // value per joint.
        return model.jointLoads.finalUplift(c)[static_cast<std::size_t>(joint)];
    }
    // An output outside 1..11 gives 0.
    return 0;
}

} // namespace kelvo
