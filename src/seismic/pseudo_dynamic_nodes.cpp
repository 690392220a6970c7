#include "seismic/pseudo_dynamic_nodes.h"

#include "geometry/numeric.h"
#include "seismic/coefficient_tables.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace kelvo {

namespace {

// The elevations every node list must contain, ascending and without repeats.
std::vector<double> keyElevations(const TParametres& model)
{
    const double a = model.heelElevation;
    const double b = model.toeElevation;
    const double g = model.crestElevation;
    std::vector<double> keys{a,
                             b,
                             model.upstreamBatterBottomElevation,
                             model.downstreamToeTopElevation,
                             model.upstreamBatterTopElevation,
                             model.downstreamSlopeTopElevation,
                             g};
    // A reservoir level above the crest is not a point of the dam: slicing up to it would add
    // concrete, weight and inertia that do not exist.
    for (double level : {model.upstreamNormalLevel, model.downstreamNormalLevel})
        if (level >= std::min(a, b) && level <= g)
            keys.push_back(level);
    for (int j = 1; j <= model.liftJointCount; ++j)
        keys.push_back(model.joints.upstreamY[j]);
    if (!std::all_of(keys.begin(), keys.end(), [](double z) { return std::isfinite(z); }))
        throw EPseudoDynamicError("An elevation of the section or of a lift joint is not a finite "
                                  "number: the pseudo-dynamic loads cannot be computed.");
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

// Number of equal steps a gap between two key elevations is cut into: the nearest integer to
// gap / (Hs / N), a tie going to the even integer, and at least 1.
int stepCount(double gap, double damHeight, int divisionCount)
{
    if (divisionCount <= 0)
        return 1;
    const double steps = std::nearbyint(gap / (damHeight / divisionCount));
    return steps < 1 ? 1 : static_cast<int>(std::min(steps, 1e9));
}

// x of the upstream face at elevation z.
double upstreamFaceX(const TParametres& model, double z)
{
    const double a = model.heelElevation;
    const double c = model.upstreamBatterBottomElevation;
    const double e = model.upstreamBatterTopElevation;
    if (z < a)
        return linearAt(z, a, 0, model.toeElevation, model.baseLength);
    if (z < c)
        return 0;
    if (z < e)
        return linearAt(z, c, 0, e, model.upstreamOffset);
    return model.upstreamOffset;
}

// x of the downstream face at elevation z.
double downstreamFaceX(const TParametres& model, double z)
{
    const double l1 = model.baseLength;
    const double b = model.toeElevation;
    const double d = model.downstreamToeTopElevation;
    const double f = model.downstreamSlopeTopElevation;
    const double slopeTopX = model.upstreamOffset + model.downstreamSlopeOffset;
    if (z < b)
        return linearAt(z, model.heelElevation, 0, b, l1);
    if (z < d)
        return l1;
    if (z < f)
        return linearAt(z, d, l1, f, slopeTopX);
    return linearAt(z, f, slopeTopX, model.crestElevation, model.upstreamOffset + model.crestWidth);
}

} // namespace

double pseudoDynamicDamHeight(const TParametres& model)
{
    return model.crestElevation - (model.heelElevation + model.toeElevation) / 2;
}

double pseudoDynamicRelativeHeight(const TParametres& model, double elevation)
{
    const double base = (model.heelElevation + model.toeElevation) / 2;
    return std::clamp((elevation - base) / pseudoDynamicDamHeight(model), 0.0, 1.0);
}

std::vector<double> pseudoDynamicNodeElevations(const TParametres& model)
{
    const double hs = pseudoDynamicDamHeight(model);
    if (!(hs > 0))
        throw EPseudoDynamicError("The dam has no height (the crest is not above the base): "
                                  "the pseudo-dynamic loads cannot be computed.");
    const std::vector<double> keys = keyElevations(model);

    std::vector<int> steps;
    long long count = 1;
    for (std::size_t k = 0; k + 1 < keys.size(); ++k) {
        steps.push_back(stepCount(keys[k + 1] - keys[k], hs, model.damDivisionCount));
        count += steps.back();
    }
    if (count > maxPseudoDynamicNodes)
        throw EPseudoDynamicError(
            "The pseudo-dynamic analysis would need " + std::to_string(count) +
            " nodes to describe the section, more than the " +
            std::to_string(maxPseudoDynamicNodes) +
            " it allows. Reduce the number of dam divisions or the number of lift joints.");

    std::vector<double> z;
    z.reserve(static_cast<std::size_t>(count));
    for (std::size_t k = 0; k + 1 < keys.size(); ++k) {
        const double step = (keys[k + 1] - keys[k]) / steps[k];
        z.push_back(keys[k]);
        for (int i = 1; i < steps[k]; ++i)
            z.push_back(keys[k] + i * step);
    }
    z.push_back(keys.back());
    return z;
}

std::vector<PseudoDynamicNode> pseudoDynamicNodes(const TParametres& model)
{
    const std::vector<double> z = pseudoDynamicNodeElevations(model);
    const std::size_t n = z.size();
    const double unitWeight = model.imperialUnits ? model.concreteDensity / 1000
                                                  : model.gravity * model.concreteDensity / 1000;

    std::vector<PseudoDynamicNode> nodes(n);
    for (std::size_t t = 0; t < n; ++t) {
        PseudoDynamicNode& node = nodes[t];
        node.z = z[t];
        node.width = downstreamFaceX(model, z[t]) - upstreamFaceX(model, z[t]);
        node.modeShape = modeShape(pseudoDynamicRelativeHeight(model, z[t]));
        const double below = t > 0 ? z[t - 1] : z[t];
        const double above = t + 1 < n ? z[t + 1] : z[t];
        node.tributaryHeight = (above - below) / 2;
    }
    // Each slice between two nodes is a trapezoid of widths w0 and w1 and height h; its weight
    // (w0 + w1) h / 2 is lumped (3 w0 + w1) h / 8 at the lower node and (w0 + 3 w1) h / 8 at the
    // upper one.
    for (std::size_t t = 0; t + 1 < n; ++t) {
        const double h = z[t + 1] - z[t];
        const double w0 = nodes[t].width;
        const double w1 = nodes[t + 1].width;
        nodes[t].weight += (3 * w0 + w1) * h * unitWeight / 8;
        nodes[t + 1].weight += (w0 + 3 * w1) * h * unitWeight / 8;
    }
    return nodes;
}

} // namespace kelvo
