#include "analysis/drain_effectiveness.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kelvo {

namespace {

// ln(sinh(a)) for a > 0, without the overflow of sinh for large a.
double logSinh(double a)
{
    return a - std::numbers::ln2 + std::log(-std::expm1(-2 * a));
}

} // namespace

double drainEffectivenessFormula(double z, double spacing, double radius, double length)
{
    const double twoPi = 2 * std::numbers::pi;
    const double g =
        (logSinh(twoPi * z / spacing) - logSinh(std::numbers::pi * radius / spacing)) / twoPi;
    const double denominator = g - z * z / (spacing * length);
    // A drain line beyond the joint's downstream end can make the denominator vanish; the
    // ratio then has no finite value and the drains are given no effect.
    if (denominator == 0)
        return 0;
    const double R = (g - z / spacing) / denominator;
    return std::clamp(1 - R, 0.0, 1.0);
}

void computeDrainEffectiveness(TParametres& model, int j)
{
    const TJoint& joint = model.joints;
    const double xu = joint.upstreamX[j];
    const double yu = joint.upstreamY[j];
    const double xd = joint.downstreamX[j];
    const double yd = joint.downstreamY[j];
    double& effectiveness = model.drainEfficiency.effectiveness[j];

    // Where the vertical drain line meets the joint line; a joint parallel to it (or of no
    // length) meets it nowhere and is not drained.
    if (xd == xu) {
        effectiveness = 0;
        return;
    }
    const double yi = yu + (model.drainX - xu) * (yd - yu) / (xd - xu);
    const double z = (model.drainX - xu) / std::cos(joint.angle[j] * std::numbers::pi / 180);
    if (yi > model.highestDrainedElevation || z <= 0) {
        effectiveness = 0;
        return;
    }
    const TDrainEfficiency& drains = model.drainEfficiency;
    effectiveness = drains.computeEffectiveness
                        ? drainEffectivenessFormula(z, drains.drainSpacing,
                                                    drains.drainDiameter / 2, joint.length[j])
                        : model.drainEffectivenessValue;
}

} // namespace kelvo
