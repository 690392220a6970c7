/*
 * Finds where two lines cross, as parameters along each segment, and measures a closed point list
 * with the shoelace sums.
 */
#include "geometry/polygon.h"

namespace kelvo {

SegmentCrossing segmentIntersection(Point p1, Point p2, Point p3, Point p4)
{
    // d is the cross product of the two directions, and zero means the segments are parallel or
    // degenerate. Example: P1 (2, 2), P2 (0, 0), P3 (0, 2), P4 (2, 0) give d = -8, u = s = 0.5 and
    // the point (1, 1).
    const double d = (p1.y - p2.y) * (p3.x - p4.x) - (p1.x - p2.x) * (p3.y - p4.y);
    if (d == 0)
        return {};
    SegmentCrossing r;
    r.u = ((p1.x - p2.x) * (p4.y - p2.y) - (p1.y - p2.y) * (p4.x - p2.x)) / d;
    r.s = ((p3.x - p4.x) * (p4.y - p2.y) - (p3.y - p4.y) * (p4.x - p2.x)) / d;
    r.point = {p4.x + r.u * (p3.x - p4.x), p4.y + r.u * (p3.y - p4.y)};
    r.crosses = r.u >= 0 && r.u <= 1 && r.s >= 0 && r.s <= 1;
    return r;
}

EPolygonError::EPolygonError() : std::runtime_error("PolygonCentroid:  Polygon is degenerated") {}

PolygonMeasure PolygonCentroid(const std::vector<Point>& points)
{
    // Four points are three vertices plus the closing repeat. The loop below never wraps round, so
    // it depends on that repeat.
    if (points.size() < 4)
        throw EPolygonError();
    double c = 0;
    double sx = 0;
    double sy = 0;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Point& a = points[i];
        const Point& b = points[i + 1];
        const double ci = a.x * b.y - b.x * a.y;
        c += ci;
        sx += (a.x + b.x) * ci;
        sy += (a.y + b.y) * ci;
    }
    PolygonMeasure m;
    m.area = c / 2;
    if (c != 0)
        m.centroid = {sx / (3 * c), sy / (3 * c)};
    return m;
}

} // namespace kelvo
