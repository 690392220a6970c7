#include "analysis/water_loads.h"

#include "analysis/trapezoid_load.h"
#include "geometry/numeric.h"
#include "geometry/polygon.h"

#include <algorithm>
#include <initializer_list>

namespace kelvo {

namespace {

// Area (integral of the depth over x) and centroid x of the liquid with surface `level` lying
// vertically above the face segment from `low` to `high` (low.y <= high.y), over the part of
// the segment strictly above `bottom`. With `extendAbove` the segment's line continues above
// `high` up to the level. The liquid lies upstream of the face (`liquidUpstream`) or
// downstream of it; the area is positive when the liquid lies above the face and negative
// under an overhang, where the pressure lifts the dam.
TrapezoidLoad liquidAboveSegment(Point low, Point high, double level, double bottom,
                                 bool extendAbove, bool liquidUpstream)
{
    Point from = low; // the loaded part of the segment, from its lower end
    Point to = high;
    if (low.y == high.y) {
        // A horizontal segment is either wholly under the liquid and above the joint, or not
        // loaded at all.
        if (low.y <= bottom || level <= low.y)
            return {};
    } else {
        from.y = std::max(low.y, bottom);
        to.y = extendAbove ? level : std::min(level, high.y);
        if (to.y <= from.y)
            return {};
        from.x = linearAt(from.y, low.y, low.x, high.y, high.x);
        if (to.y != high.y)
            to.x = linearAt(to.y, low.y, low.x, high.y, high.x);
    }
    TrapezoidLoad t = trapezoidLoad(level, to.y, to.x, level, from.y, from.x);
    if (!liquidUpstream)
        t.area = -t.area;
    return t;
}

// Weight (negative) of the pieces of a liquid of unit weight `unitWeight` at the area-weighted
// centroid of the pieces; {0, 0} when their areas cancel.
PointLoad weightOfPieces(std::initializer_list<TrapezoidLoad> pieces, double unitWeight)
{
    double area = 0;
    double moment = 0;
    for (const TrapezoidLoad& p : pieces) {
        area += p.area;
        moment += p.area * p.centroid;
    }
    if (area == 0)
        return {};
    return {-unitWeight * area, moment / area};
}

} // namespace

PointLoad faceThrust(double level, double bottom, double crest, double unitWeight)
{
    const double top = std::min(level, crest);
    if (top <= bottom)
        return {};
    // The pressure diagram over the face, in horizontal strips: depth (level - bottom) at the
    // bottom, (level - top) at the top, zero on the face.
    const TrapezoidLoad t = trapezoidLoad(level - top, 0, top, level - bottom, 0, bottom);
    return {unitWeight * t.area, t.centroid};
}

PointLoad weightOnUpstreamBatter(const TParametres& model, double level, double bottom,
                                 double unitWeight)
{
    if (model.upstreamOffset == 0)
        return {};
    const Point foot{0, model.upstreamBatterBottomElevation};
    const Point top{model.upstreamOffset, model.upstreamBatterTopElevation};
    return weightOfPieces({liquidAboveSegment(foot, top, level, bottom, false, true)}, unitWeight);
}

PointLoad waterOnDownstreamFace(const TParametres& model, double level, double bottom)
{
    const Point toeTop{model.baseLength, model.downstreamToeTopElevation};
    const Point slopeTop{model.upstreamOffset + model.downstreamSlopeOffset,
                         model.downstreamSlopeTopElevation};
    const Point crestCorner{model.upstreamOffset + model.crestWidth, model.crestElevation};
    return weightOfPieces({liquidAboveSegment(toeTop, slopeTop, level, bottom, false, false),
                           liquidAboveSegment(slopeTop, crestCorner, level, bottom, true, false)},
                          model.waterUnitWeight);
}

PointLoad crestWaterWeight(const TParametres& model, double level)
{
    const double head = level - model.crestElevation;
    if (head <= 0)
        return {};
    const double upstreamX = model.upstreamOffset;
    return weightOfPieces(
        {trapezoidLoad(model.downstreamOvertoppingFraction * head, 0, upstreamX + model.crestWidth,
                       model.upstreamOvertoppingFraction * head, 0, upstreamX)},
        model.waterUnitWeight);
}

} // namespace kelvo
