/*
 * Computes the horizontal passive resistance of a foundation-rock wedge in front of one end of a
 * joint. The sign of the shear force picks the side. The joint end must lie below that side's
 * foundation surface; otherwise the returned wedge keeps zero resistance. The wedge's weight, the
 * water over it and the uplift on its failure plane feed a friction-and-cohesion formula. The
 * result is clamped at zero.
 */
#include "analysis/rock_wedge.h"

#include "analysis/joint_frame.h"
#include "geometry/numeric.h"

#include <algorithm>
#include <cmath>

namespace kelvo {

RockWedge rockWedgeResistance(const TParametres& model, int joint, int combination,
                              double shearForce)
{
    RockWedge wedge;
    if (!model.rockPassiveStrength)
        return wedge;
    const JointFrame g = jointFrame(model, joint);
    // Combination 2 reads the flood water levels; any other combination reads the normal levels.
    const bool flood = combination == 2;
    double rockSurface = 0;
    double jointEnd = 0;
    double waterLevel = 0;
    // A shear force of exactly zero matches neither branch, so no wedge is counted.
    if (shearForce > 0 && g.yd < model.downstreamFoundationElevation) {
        wedge.downstream = true;
        rockSurface = model.downstreamFoundationElevation;
        jointEnd = g.yd;
        waterLevel = flood ? model.downstreamFloodLevel : model.downstreamNormalLevel;
    } else if (shearForce < 0 && g.yu < model.upstreamFoundationElevation) {
        rockSurface = model.upstreamFoundationElevation;
        jointEnd = g.yu;
        waterLevel = flood ? model.upstreamFloodLevel : model.upstreamNormalLevel;
    } else {
        return wedge;
    }

    const double f = model.rockPassiveStrengthFactor;
    // The friction is scaled through its tangent. For example, 45 degrees with f = 0.5 gives
    // atan(0.5), about 26.6 degrees.
    const double friction = std::atan(std::tan(degreesToRadians(model.rockFrictionAngle)) * f);
    const double alpha = degreesToRadians(model.rockWedgeAngle);
    // A failure plane steeper than 90 degrees minus the friction angle cannot be the
    // critical one; the formula has no meaning there and no resistance is counted.
    if (friction + alpha >= degreesToRadians(90) || alpha <= 0)
        return wedge;

    // The wedge is a right triangle under the failure plane. For example, a height of 10 with
    // alpha at 30 degrees gives a base of 20, a width of about 17.3 and an area of about 86.6.
    const double height = rockSurface - jointEnd;
    const double base = height / std::sin(alpha);
    const double width = base * std::cos(alpha);
    const double rockUnitWeight =
        model.imperialUnits ? model.rockDensity / 1000 : model.rockDensity * model.gravity / 1000;
    double weight = height * width / 2 * rockUnitWeight;
    if (wedge.downstream && rockSurface > model.downstreamToeTopElevation) {
        // Rock resting on the sloping downstream face above the toe.
        const double xFace = linearAt(rockSurface, model.downstreamToeTopElevation,
                                      model.baseLength, model.downstreamSlopeTopElevation,
                                      model.upstreamOffset + model.downstreamSlopeOffset);
        weight += (model.baseLength - xFace) * rockUnitWeight *
                  (rockSurface - model.downstreamToeTopElevation) / 2;
    }

    const double gammaW = model.waterUnitWeight;
    double waterWeight = 0;
    double baseWaterVertical = 0;
    // Water above the rock adds its weight over the wedge top. The uplift on the plane then grows
    // linearly from the depth at the rock surface to the depth at the joint end. When the level
    // lies between the two, only the wetted part of the plane carries a triangle of pressure.
    if (waterLevel > rockSurface) {
        waterWeight = gammaW * (waterLevel - rockSurface) * width;
        baseWaterVertical = std::cos(alpha) * gammaW *
                            ((waterLevel - rockSurface) + (waterLevel - jointEnd)) / 2 * base;
    } else if (waterLevel > jointEnd) {
        const double wetted = base * (waterLevel - jointEnd) / height;
        baseWaterVertical = std::cos(alpha) * gammaW * (waterLevel - jointEnd) / 2 * wetted;
    }

    // The cohesion also carries the factor f. It is resolved along the plane through the same
    // friction and alpha terms.
    const double resistance =
        std::tan(friction + alpha) * (weight - baseWaterVertical + waterWeight) +
        model.rockCohesion * f * base /
            ((1 - std::tan(friction) * std::tan(alpha)) * std::cos(alpha));
    // A wedge lighter than the water it displaces pushes nothing.
    wedge.resistance = std::max(0.0, resistance);
    return wedge;
}

} // namespace kelvo
