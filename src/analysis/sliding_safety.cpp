/*
 * Computes the sliding safety of a joint for one shear strength. peakStrength and residualStrength
 * pack a joint material's parameters into a ShearStrength, and apparentFrictionAngle gives the
 * secant angle of the bilinear envelope. slidingSafety combines these with the joint frame, the
 * cohesion split of the normal force and the factored downstream post-tensioning. It returns
 * resisting over driving force, by shear friction or limit equilibrium as
 * model.shearStrengthMethod selects.
 */
#include "analysis/sliding_safety.h"

#include "analysis/factored_loads.h"
#include "analysis/joint_frame.h"
#include "analysis/normal_force_split.h"
#include "analysis/safety_factors.h"

#include <cmath>

namespace kelvo {

ShearStrength peakStrength(const TJointMaterial& material)
{
    return {material.peakFrictionAngle, material.peakCohesion, material.peakCohesionStress,
            material.peakStrengthModel == 1};
}

ShearStrength residualStrength(const TJointMaterial& material)
{
    return {material.residualFrictionAngle, material.residualCohesion,
            material.residualCohesionStress, material.residualStrengthModel == 1};
}

double apparentFrictionAngle(const ShearStrength& strength)
{
    // With the linear model, or with no positive cohesion stress to draw a secant to, the
    // envelope's own angle applies.
    if (!strength.bilinear || strength.cohesionStress <= 0)
        return strength.frictionAngle;
    const double sigma = strength.cohesionStress;
    // The secant from the origin to (σ, σ·tanφ + c): σ = 100, φ = 30°, c = 42.3 give tan = (57.7 +
    // 42.3) / 100 = 1, that is 45°.
    return radiansToDegrees(std::atan(
        (sigma * std::tan(degreesToRadians(strength.frictionAngle)) + strength.cohesion) / sigma));
}

double slidingSafety(const TParametres& model, int joint, int combination,
                     const JointResultants& resultants, double rockWedge,
                     const ShearStrength& strength)
{
    const JointFrame g = jointFrame(model, joint);
    const bool passive = model.postTensionPassive;
    // With passive post-tensioning a zero driving force returns the larger sentinel.
    const double noFailure = passive ? noFailureSafetyPassive : noFailureSafety;
    const double tanFriction = std::tan(degreesToRadians(strength.frictionAngle));
    const CohesionSplit split = cohesionSplit(model, joint, combination, strength.cohesionStress,
                                              strength.cohesion, resultants.normalForce);
    // Cohesion counts only over the length the split reports as mobilised.
    const double cohesion = strength.cohesion * split.cohesionLength;
    const double postTensionFactor =
        factorOf(model.combinationFactors.postTensionFactors(), combination);
    const auto j = static_cast<std::size_t>(joint);

    if (model.shearStrengthMethod == 1) {
        // Shear friction, in the horizontal and vertical directions. A joint rising
        // downstream at 90 degrees minus the friction angle or steeper cannot slide up.
        if (strength.frictionAngle + g.angle >= 90)
            return noFailure;
        // The vertical force is resisted at the friction angle plus the joint angle, and the
        // cohesion is projected through the same inclination.
        double resistance =
            std::tan(degreesToRadians(strength.frictionAngle + g.angle)) *
                std::abs(resultants.sumVertical) +
            rockWedge +
            cohesion / ((1 - std::tan(degreesToRadians(g.angle)) * tanFriction) * g.cosAngle);
        double driving = resultants.sumHorizontal;
        // A passive pull counts twice, added to the resistance and taken from the driving force: a
        // pull of 50 against 200 gives driving 150 and resistance plus 50.
        if (passive) {
            const double pull = model.jointLoads.downstreamPostTensionH()[j] * postTensionFactor;
            resistance += std::abs(pull);
            driving -= pull;
        }
        // Absolute values keep the factor positive whatever the sign of the driving force.
        return driving == 0 ? noFailure : resistance / std::abs(driving);
    }

    // Limit equilibrium, along the joint.
    const double tanApparent = std::tan(degreesToRadians(apparentFrictionAngle(strength)));
    // The part of the normal force below the cohesion stress uses the apparent angle and the rest
    // uses the true angle. The horizontal rock wedge resistance is projected on the joint by cos
    // α.
    double resistance = tanApparent * std::abs(split.partialNormal) +
                        tanFriction * std::abs(split.fullNormal) + rockWedge * g.cosAngle +
                        cohesion;
    double driving = resultants.shearForce;
    if (passive) {
        const Tjointload& l = model.jointLoads;
        // Each post-tensioning component is projected on the joint direction, the horizontal one
        // by cos α and the vertical and crest ones by sin α.
        const double pull = postTensionFactor * (l.downstreamPostTensionH()[j] * g.cosAngle +
                                                 l.downstreamPostTensionV()[j] * g.sinAngle +
                                                 l.crestPostTension()[j] * g.sinAngle);
        resistance += std::abs(pull);
        driving -= pull;
    }
    return driving == 0 ? noFailure : resistance / std::abs(driving);
}

} // namespace kelvo
