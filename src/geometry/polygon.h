#pragma once

#include <stdexcept>
#include <vector>

namespace kelvo {

// A point of the section plane: x from the heel, y the elevation.
struct Point {
    double x = 0;
    double y = 0;
};

// Result of segmentIntersection. `point` lies on the line P3P4 at P4 + u (P3 - P4) and on the
// line P1P2 at P2 + s (P1 - P2); it is computed even when the segments do not meet.
struct SegmentCrossing {
    Point point;
    bool crosses = false; // 0 <= u <= 1 and 0 <= s <= 1
    double u = 0;
    double s = 0;
};

// Intersection of the closed segments P1P2 and P3P4. Parallel (or degenerate) segments give
// the point (0, 0), u = s = 0 and no crossing.
SegmentCrossing segmentIntersection(Point p1, Point p2, Point p3, Point p4);

// Raised by PolygonCentroid for a polygon of fewer than three vertices.
class EPolygonError : public std::runtime_error {
  public:
    EPolygonError();
};

struct PolygonMeasure {
    double area = 0; // positive for counter-clockwise vertices
    Point centroid;  // (0, 0) when the area is zero
};

// Area and centroid of a closed polygon whose last point repeats the first.
// Throws EPolygonError("PolygonCentroid:  Polygon is degenerated") when it has fewer than
// three vertices.
PolygonMeasure PolygonCentroid(const std::vector<Point>& points);

} // namespace kelvo
