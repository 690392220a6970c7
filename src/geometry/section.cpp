/*
 * Builds the outline of the section from the model's dimensions and, for a joint j, the polygon
 * above it, with its area, centroid and self-weight, and the weight of the concentrated masses
 * above it. The functions that work on joint j read the joint's end points and angle from
 * model.joints, so those must already be filled in. They write their results at index j of
 * model.joints and model.jointLoads.
 */
#include "geometry/section.h"

#include "geometry/numeric.h"

namespace kelvo {

SectionOutline sectionOutline(const TParametres& model)
{
    const double l1 = model.baseLength;
    const double l2 = model.upstreamOffset;
    const double g = model.crestElevation;
    SectionOutline v;
    v[svToe] = {l1, model.toeElevation};
    v[svToeTop] = {l1, model.downstreamToeTopElevation};
    // L3 and L4 are measured from the upstream crest at x = L2, not from the heel.
    v[svSlopeTop] = {l2 + model.downstreamSlopeOffset, model.downstreamSlopeTopElevation};
    v[svCrestDownstream] = {l2 + model.crestWidth, g};
    v[svCrestUpstream] = {l2, g};
    v[svBatterTop] = {l2, model.upstreamBatterTopElevation};
    v[svBatterFoot] = {0, model.upstreamBatterBottomElevation};
    v[svHeel] = {0, model.heelElevation};
    return v;
}

bool sectionGeometryDefined(const TParametres& model)
{
    return model.baseLength > 0 && (model.crestElevation > model.heelElevation ||
                                    model.crestElevation > model.toeElevation);
}

std::vector<Point> sectionPolygonAboveJoint(const TParametres& model, int j)
{
    const TJoint& joints = model.joints;
    const Point up{joints.upstreamX[j], joints.upstreamY[j]};
    const Point down{joints.downstreamX[j], joints.downstreamY[j]};
    const SectionOutline v = sectionOutline(model);

    // The strict comparisons below leave out a vertex that is level with a joint end, so an end
    // that sits on a vertex is not listed twice.
    std::vector<Point> polygon{down};
    // Downstream side, from the toe up to the crest: the vertices above the downstream end.
    for (int k = svToe; k <= svCrestDownstream; ++k)
        if (down.y < v[k].y)
            polygon.push_back(v[k]);
    // Upstream side, from the crest down to the heel: the vertices above the upstream end.
    for (int k = svCrestUpstream; k <= svHeel; ++k)
        if (up.y < v[k].y)
            polygon.push_back(v[k]);
    polygon.push_back(up);
    // Repeating the first point closes the polygon, as PolygonCentroid expects.
    polygon.push_back(down);
    return polygon;
}

void sectionAboveJoint(TParametres& model, int j)
{
    const PolygonMeasure m = PolygonCentroid(sectionPolygonAboveJoint(model, j));
    // A volumetric mass gives a weight in kN through g in metric units; in imperial units
    // the pound mass already weighs one pound-force.
    const double unitWeight = model.imperialUnits ? model.concreteDensity / 1000
                                                  : model.concreteDensity * model.gravity / 1000;
    model.joints.areaAbove[j] = m.area;
    // Example: area 10 and density 2400 with g = 9.81 give a unit weight of 23.544 and a
    // self-weight of -235.44.
    model.jointLoads.selfWeight()[j] = -m.area * unitWeight;
    model.jointLoads.selfWeightX()[j] = m.centroid.x;
    model.jointLoads.selfWeightElevation()[j] = m.centroid.y;
}

bool pointAboveJoint(const TParametres& model, int j, Point p)
{
    const TJoint& joints = model.joints;
    const double angle = joints.angle[j];
    // A horizontal joint is tested by elevation alone.
    if (angle == 0)
        return p.y >= joints.upstreamY[j];
    const double xj = linearAt(p.y, joints.downstreamY[j], joints.downstreamX[j],
                               joints.upstreamY[j], joints.upstreamX[j]);
    // xj is where the joint line reaches the point's height. On a joint that rises downstream, a
    // point above it lies upstream of the line (x <= xj); on a joint that falls, it lies
    // downstream (x >= xj).
    return angle > 0 ? p.x <= xj : p.x >= xj;
}

void massesAboveJoint(TParametres& model, int j)
{
    double mv = 0;
    double mx = 0;
    for (const TConcentratedMass& mass : model.masses.items) {
        if (!pointAboveJoint(model, j, {mass.x, mass.elevation}))
            continue;
        mv += mass.verticalMass;
        mx += mass.verticalMass * mass.x;
    }
    const double toWeight = model.imperialUnits ? 1.0 / 1000 : model.gravity / 1000;
    model.jointLoads.massWeight()[j] = -mv * toWeight;
    // The x is the mass-weighted mean: masses of 100 at x = 2 and 300 at x = 6 give 2000 / 400 =
    // 5.
    model.jointLoads.massWeightX()[j] = mv == 0 ? 0 : mx / mv;
}

} // namespace kelvo
