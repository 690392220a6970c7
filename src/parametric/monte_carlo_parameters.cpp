/*
 * Writes one drawn value into the working model copy, chosen by parameter code. Values that depend
 * on others are rebuilt from the saved deterministic inputs rather than from the current model, so
 * each draw starts from the same base and earlier draws do not add up. Material values go to the
 * material at saved.materialIndex, and friction draws are coefficients turned into angles in
 * degrees.
 */
#include "parametric/monte_carlo_parameters.h"

#include "parametric/monte_carlo_setup.h"

#include <cmath>
#include <numbers>

namespace kelvo {

namespace {

double frictionAngle(double coefficient)
{
    // Example: a coefficient of 1 gives atan 0.785398 radians, which is 45 degrees.
    return std::atan(coefficient) * 180 / std::numbers::pi;
}

} // namespace

void applyDrawnValue(TParametres& model, const DeterministicInputs& saved, int parameter, double x)
{
    // The material is looked up for every parameter, so materialIndex must be valid even for
    // non-material draws.
    TJointMaterial& material = model.jointMaterials[static_cast<std::size_t>(saved.materialIndex)];
    switch (parameter) {
    case mpTensileStrength:
        material.tensileStrength = x;
        break;
    case mpPeakCohesion:
        material.peakCohesion = x;
        break;
    case mpResidualCohesion:
        material.residualCohesion = x;
        break;
    case mpPeakFriction:
        material.peakFrictionAngle = frictionAngle(x);
        break;
    case mpResidualFriction:
        material.residualFrictionAngle = frictionAngle(x);
        break;
    case mpNormalLevel:
        model.upstreamNormalLevel = x;
        // The downstream level is derived from the saved levels and the drawn upstream level,
        // never from an earlier draw.
        model.downstreamNormalLevel =
            raisedDownstreamLevel(saved.upstreamNormalLevel, saved.downstreamNormalLevel,
                                  model.crestElevation, model.downstreamFoundationElevation, x);
        break;
    case mpFloodIncrease:
        // The increase is stored on its own while both flood levels are reset to saved values.
        model.sampledFloodIncrease = x;
        model.upstreamFloodLevel = saved.upstreamNormalLevel;
        model.downstreamFloodLevel = saved.downstreamFloodLevel;
        break;
    case mpSiltElevation:
        model.siltElevation = x;
        break;
    case mpSiltWeight:
        model.siltUnitWeight = x;
        break;
    case mpDrainEffectiveness:
        model.drainEffectivenessValue = x;
        break;
    case mpFloatingDebris:
        model.floatingDebrisForce = x;
        break;
    case mpIceLoad:
        model.iceLoad = x;
        break;
    case mpLastForce:
        // Without a saved last force the draw is ignored.
        if (saved.lastForce)
            setLastAppliedForceMagnitude(model, *saved.lastForce, x);
        break;
    case mpPeakAcceleration:
        setPeakHorizontalAcceleration(model, saved.accelerations, x);
        break;
    default:
        break;
    }
}

} // namespace kelvo
