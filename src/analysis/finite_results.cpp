/*
 * Checks, after a load combination has been analysed, that every stored crack, resultant, stress
 * and safety factor of every joint is a finite number, and throws ENonFiniteResultError naming the
 * combination and the first joint that fails.
 */
#include "analysis/finite_results.h"

#include <cmath>
#include <string>

namespace kelvo {

namespace {

std::string jointName(int joint)
{
    // Joint 0 is named "the base joint", joint 3 "lift joint 3".
    return joint == 0 ? "the base joint" : "lift joint " + std::to_string(joint);
}

} // namespace

void checkFiniteResults(const TParametres& model, int combination, std::string_view combinationName)
{
    const TJoint& g = model.joints;
    // Each group is indexed [combination - 1][joint]; a result group added to this list is checked
    // with the rest.
    const TFullArrayDynamic* const results[] = {
        &g.upstreamCrackLengths,
        &g.downstreamCrackLengths,
        &g.resultants.normalForce,
        &g.resultants.shearForce,
        &g.resultants.ligamentCentreMoment,
        &g.resultants.resultantPosition,
        &g.stresses.upstreamNormalStress,
        &g.stresses.downstreamNormalStress,
        &g.stresses.upstreamShearStress,
        &g.stresses.downstreamShearStress,
        &g.stresses.upstreamFaceStress,
        &g.stresses.downstreamFaceStress,
        &g.safetyFactors.slidingSafetyPeak,
        &g.safetyFactors.slidingSafetyResidual,
        &g.safetyFactors.overturningSafetyUpstream,
        &g.safetyFactors.overturningSafetyDownstream,
        &g.safetyFactors.upliftingSafety,
    };
    const auto c = static_cast<std::size_t>(combination - 1);
    // Joints run from the base 0 up to the top lift joint, so the lowest failing joint is the one
    // named; NaN and infinities both fail the test.
    for (int j = 0; j <= model.liftJointCount; ++j) {
        for (const TFullArrayDynamic* group : results) {
            if (!std::isfinite((*group)[c][static_cast<std::size_t>(j)]))
                throw ENonFiniteResultError(
                    "Load combination \"" + std::string(combinationName) + "\": the results of " +
                    jointName(j) +
                    " are not finite numbers. An input of the model is too large or is not a "
                    "number.");
        }
    }
}

} // namespace kelvo
