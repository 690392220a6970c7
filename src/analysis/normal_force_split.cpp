#include "analysis/normal_force_split.h"

#include "analysis/joint_frame.h"
#include "geometry/numeric.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kelvo {

namespace {

// Ends of the ligament along the joint: the total cracks bound the cohesion, the open
// cracks bound the stress line.
struct LigamentEnds {
    double start = 0;
    double end = 0;
    double stressStart = 0;
    double stressEnd = 0;
    double upstreamStress = 0;
    double downstreamStress = 0;
    bool fullyCracked = false;
};

LigamentEnds ligamentEnds(const TParametres& model, int joint, int c)
{
    const TJoint& g = model.joints;
    const double length = g.length[static_cast<std::size_t>(joint)];
    const double cu = entry(g.upstreamCrackLengths, c, joint);
    const double cd = entry(g.downstreamCrackLengths, c, joint);
    LigamentEnds e;
    e.start = cu * length;
    e.end = (1 + cd) * length;
    e.stressStart = entry(g.ligamentUpstreamCrack, c, joint) * length;
    e.stressEnd = (1 + entry(g.ligamentDownstreamCrack, c, joint)) * length;
    e.upstreamStress = entry(g.stresses.upstreamNormalStress, c, joint);
    e.downstreamStress = entry(g.stresses.downstreamNormalStress, c, joint);
    e.fullyCracked = cu - cd >= 1;
    return e;
}

// Pressure of the uplift diagram of combination c over [from, to], an interval that no
// point of the diagram splits; at a vertical jump the side facing the interval counts.
double pressureOver(const TParametres& model, int joint, int c, double from, double to, double at)
{
    const TPressure& d = model.joints.upliftDiagrams;
    const auto j = static_cast<std::size_t>(joint);
    for (int p = 0; p + 1 < upliftPointCount; ++p) {
        const auto k = static_cast<std::size_t>(upliftPointIndex(p, c));
        const auto k1 = static_cast<std::size_t>(upliftPointIndex(p + 1, c));
        const double s0 = d.upliftPointDistances[k][j];
        const double s1 = d.upliftPointDistances[k1][j];
        if (s0 < s1 && s0 <= from && to <= s1)
            return linearAt(at, s0, d.upliftPointPressures[k][j], s1,
                            d.upliftPointPressures[k1][j]);
    }
    return 0;
}

} // namespace

NormalForceSplit splitNormalForce(const TParametres& model, int joint, int combination,
                                  double cohesionStress)
{
    const int c = combination;
    const LigamentEnds e = ligamentEnds(model, joint, c);
    const auto j = static_cast<std::size_t>(joint);

    std::vector<double> points{e.stressStart, e.stressEnd};
    if (model.internalUplift) {
        for (int p = 0; p < upliftPointCount; ++p) {
            const double s =
                model.joints.upliftDiagrams
                    .upliftPointDistances[static_cast<std::size_t>(upliftPointIndex(p, c))][j];
            if (s > e.stressStart && s < e.stressEnd)
                points.push_back(s);
        }
    }
    std::sort(points.begin(), points.end());

    const double limit = -cohesionStress;
    NormalForceSplit split;
    const auto add = [&](double s0, double sigma0, double s1, double sigma1) {
        const double force = (sigma0 + sigma1) / 2 * (s1 - s0);
        const auto partial = [limit](double sigma) { return sigma >= limit && sigma <= 0; };
        if (partial(sigma0) && partial(sigma1))
            split.partialNormal += force;
        else
            split.fullNormal += force;
    };
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const double s0 = points[i];
        const double s1 = points[i + 1];
        if (s1 <= s0)
            continue;
        const auto effective = [&](double s) {
            const double linear =
                linearAt(s, e.stressStart, e.upstreamStress, e.stressEnd, e.downstreamStress);
            return model.internalUplift ? linear + pressureOver(model, joint, c, s0, s1, s)
                                        : linear;
        };
        const double sigma0 = effective(s0);
        const double sigma1 = effective(s1);
        if ((sigma0 - limit) * (sigma1 - limit) < 0) {
            const double sx = s0 + (limit - sigma0) / (sigma1 - sigma0) * (s1 - s0);
            if (!split.crossing)
                split.crossing = sx;
            add(s0, sigma0, sx, limit);
            add(sx, limit, s1, sigma1);
        } else {
            add(s0, sigma0, s1, sigma1);
        }
    }
    return split;
}

CohesionSplit cohesionSplit(const TParametres& model, int joint, int combination,
                            double cohesionStress, double cohesion, double normalForce)
{
    const LigamentEnds e = ligamentEnds(model, joint, combination);
    CohesionSplit result;
    result.fullNormal = normalForce;
    if (e.fullyCracked)
        return result;

    // Where the linear stress reaches minus the cohesion stress. A uniform stress has no
    // such point: the cohesion then acts over the whole ligament or nowhere.
    const bool downstreamCompressed = e.upstreamStress > e.downstreamStress;
    double sp = 0;
    if (e.upstreamStress == e.downstreamStress)
        sp = e.upstreamStress <= -cohesionStress ? e.end : e.start;
    else
        sp = linearAt(-cohesionStress, e.upstreamStress, e.stressStart, e.downstreamStress,
                      e.stressEnd);

    if (cohesionStress > 0 && cohesion > 0) {
        const NormalForceSplit split = splitNormalForce(model, joint, combination, cohesionStress);
        result.partialNormal = split.partialNormal;
        result.fullNormal = split.fullNormal;
        if (split.crossing)
            sp = *split.crossing;
    }
    sp = std::max(e.start, std::min(sp, e.end));
    result.cohesionLength = downstreamCompressed ? std::abs(e.end - sp) : std::abs(sp - e.start);
    return result;
}

} // namespace kelvo
