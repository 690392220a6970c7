/*
 * Builds and evaluates eight-point uplift diagrams. makeDiagram pads a shape to the fixed point
 * count, and diagramHeadAt interpolates the head at a distance. diagramLoad integrates consecutive
 * points into an area and first moment through trapezoidLoad. storedUpliftDiagram reads back the
 * points an earlier computation stored for a joint and combination.
 */
#include "analysis/uplift_diagram.h"

#include "analysis/trapezoid_load.h"
#include "geometry/numeric.h"

#include <algorithm>
#include <cassert>

namespace kelvo {

UpliftDiagram makeDiagram(std::initializer_list<UpliftPoint> shape, int upstreamMark,
                          int downstreamMark)
{
    // Padding needs at least one point to repeat, and the upper bound keeps the copy inside the
    // array.
    assert(shape.size() >= 1 && shape.size() <= upliftPointCount);
    UpliftDiagram diagram;
    std::copy(shape.begin(), shape.end(), diagram.points.begin());
    // The repeated points form zero-width segments, which diagramLoad skips, so padding leaves the
    // load unchanged.
    std::fill(diagram.points.begin() + static_cast<std::ptrdiff_t>(shape.size()),
              diagram.points.end(), *(shape.end() - 1));
    diagram.upstreamMark = upstreamMark;
    diagram.downstreamMark = downstreamMark;
    return diagram;
}

UpliftDiagram emptyDiagram()
{
    return makeDiagram({{0, 0}}, 1, upliftPointCount);
}

double diagramHeadAt(const UpliftPoints& points, double s)
{
    // Vertical jumps are checked first so the lower head wins. With points (3, 5) and (3, 2), a
    // query at 3 gives 2, whereas the bracketing pass could stop on the preceding segment.
    for (std::size_t k = 0; k + 1 < points.size(); ++k)
        if (points[k].s == s && points[k + 1].s == s)
            return std::min(points[k].h, points[k + 1].h);
    for (std::size_t k = 0; k + 1 < points.size(); ++k) {
        const UpliftPoint& a = points[k];
        const UpliftPoint& b = points[k + 1];
        if (std::min(a.s, b.s) <= s && s <= std::max(a.s, b.s))
            return linearAt(s, a.s, a.h, b.s, b.h);
    }
    const bool beforeStart = s < points.front().s;
    return beforeStart ? points.front().h : points.back().h;
}

DiagramLoad diagramLoad(std::span<const UpliftPoint> points, double from, double to)
{
    DiagramLoad load;
    for (std::size_t k = 0; k + 1 < points.size(); ++k) {
        const UpliftPoint& a = points[k];
        const UpliftPoint& b = points[k + 1];
        // Each segment is clipped to [from, to]; segments outside the range or of zero width add
        // nothing.
        const double lo = std::max(std::min(a.s, b.s), from);
        const double hi = std::min(std::max(a.s, b.s), to);
        if (lo >= hi)
            continue;
        // With the lower line at zero, the trapezoid is the head area between lo and hi, and area
        // times centroid is its moment about s = 0.
        const TrapezoidLoad piece = trapezoidLoad(linearAt(hi, a.s, a.h, b.s, b.h), 0, hi,
                                                  linearAt(lo, a.s, a.h, b.s, b.h), 0, lo);
        // lo < hi makes the piece positive, so the direction of the segment alone sets the sign.
        const double sign = b.s > a.s ? 1.0 : -1.0;
        load.area += sign * piece.area;
        load.moment += sign * piece.area * piece.centroid;
    }
    return load;
}

UpliftPoints storedUpliftDiagram(const TParametres& model, int j, int c)
{
    const TPressure& stored = model.joints.upliftDiagrams;
    UpliftPoints points;
    for (int p = 0; p < upliftPointCount; ++p) {
        const auto k = static_cast<std::size_t>(upliftPointIndex(p, c));
        points[static_cast<std::size_t>(p)] = {stored.upliftPointDistances[k][j],
                                               stored.upliftPointPressures[k][j]};
    }
    return points;
}

} // namespace kelvo
