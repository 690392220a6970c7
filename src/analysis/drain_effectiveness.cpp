#include "analysis/drain_effectiveness.h"

#include "geometry/polygon.h"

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
    const double R = (g - z / spacing) / (g - z * z / (spacing * length));
    // A drain line beyond the joint's downstream end can make the denominator vanish, and
    // drains without a diameter make g infinite: the ratio then has no finite value and the
    // drains are given no effect.
    if (!std::isfinite(R))
        return 0;
    return std::clamp(1 - R, 0.0, 1.0);
}

void computeDrainEffectiveness(TParametres& model, int j)
{
    const TJoint& joint = model.joints;
    const double xu = joint.upstreamX[j];
    double& effectiveness = model.drainEfficiency.effectiveness[j];

    // Where the vertical drain line meets the joint line, wherever that lies along either.
    // The drain line is taken one unit high from the lower base corner, so that drains
    // ending at that corner still give a line. A joint parallel to it (or of no length)
    // gives the point (0, 0), which lies at or upstream of the joint's upstream end.
    const Point drainBottom{model.drainX, std::min(model.heelElevation, model.toeElevation)};
    const Point drainTop{model.drainX, drainBottom.y + 1};
    const Point meeting =
        segmentIntersection({xu, joint.upstreamY[j]}, {joint.downstreamX[j], joint.downstreamY[j]},
                            drainBottom, drainTop)
            .point;
    const double z = (meeting.x - xu) / std::cos(joint.angle[j] * std::numbers::pi / 180);
    if (meeting.y > model.highestDrainedElevation || z <= 0) {
        effectiveness = 0;
        return;
    }
    const TDrainEfficiency& drains = model.drainEfficiency;
    effectiveness = drains.computeEffectiveness
                        ? drainEffectivenessFormula(z, drains.drainSpacing,
                                                    drains.drainDiameter / 2, joint.length[j])
                        : model.drainEffectivenessValue;
}

std::vector<int> drainedJointsThenBase(const TParametres& model)
{
    const PerJointArray& effectiveness = model.drainEfficiency.effectiveness;
    std::vector<int> joints;
    for (int j = 1; j <= model.liftJointCount; ++j)
        if (static_cast<std::size_t>(j) < effectiveness.size() &&
            effectiveness[static_cast<std::size_t>(j)] != 0)
            joints.push_back(j);
    joints.push_back(0);
    return joints;
}

} // namespace kelvo
