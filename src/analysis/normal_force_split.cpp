#include "analysis/normal_force_split.h"

#include "analysis/joint_frame.h"
#include "analysis/uplift_diagram.h"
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

// Pressure of an uplift diagram over [from, to], an interval that no point of the diagram
// splits; at a vertical jump the side facing the interval counts.
double pressureOver(const UpliftPoints& diagram, double from, double to, double at)
{
    for (std::size_t p = 0; p + 1 < diagram.size(); ++p) {
        const UpliftPoint& p0 = diagram[p];
        const UpliftPoint& p1 = diagram[p + 1];
        if (p0.s < p1.s && p0.s <= from && to <= p1.s)
            return linearAt(at, p0.s, p0.h, p1.s, p1.h);
    }
    return 0;
}

} // namespace

NormalForceSplit splitNormalForce(const TParametres& model, int joint, int combination,
                                  double cohesionStress)
{
    const int c = combination;
    const LigamentEnds e = ligamentEnds(model, joint, c);
    const UpliftPoints diagram = storedUpliftDiagram(model, joint, c);

    // The stress is evaluated at the points of the uplift diagram in both modes: they bound
    // the segments that are sorted into N1 and N2, even where the stress itself is linear.
    std::vector<double> points{e.stressStart, e.stressEnd};
    for (const UpliftPoint& p : diagram)
        if (p.s > e.stressStart && p.s < e.stressEnd)
            points.push_back(p.s);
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
            return model.internalUplift ? linear + pressureOver(diagram, s0, s1, s) : linear;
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
