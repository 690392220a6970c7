#include "geometry/polygon.h"

#include <gtest/gtest.h>

namespace kelvo {
namespace {

struct CrossingCase {
    const char* name;
    Point p1, p2, p3, p4;
    Point expected;
    bool crosses;
};

TEST(SegmentIntersection, PointAndAnswer)
{
    const CrossingCase cases[] = {
        {"diagonals of a square", {0, 0}, {2, 2}, {0, 2}, {2, 0}, {1, 1}, true},
        // y = x and y = 3 - x meet at (1.5, 1.5), beyond the end (1, 1) of the first segment.
        {"lines meet outside", {0, 0}, {1, 1}, {3, 0}, {2, 1}, {1.5, 1.5}, false},
        {"touching at an end", {0, 0}, {4, 0}, {4, 0}, {4, 3}, {4, 0}, true},
        // Horizontal line y = 1 and the vertical x = 5 from 2 to 6: the point (5, 1) is below.
        {"vertical segment too high", {0, 1}, {10, 1}, {5, 6}, {5, 2}, {5, 1}, false},
        {"parallel", {0, 0}, {1, 1}, {0, 1}, {1, 2}, {0, 0}, false},
        {"collinear", {0, 0}, {2, 0}, {1, 0}, {3, 0}, {0, 0}, false},
    };
    for (const auto& c : cases) {
        const SegmentCrossing r = segmentIntersection(c.p1, c.p2, c.p3, c.p4);
        EXPECT_EQ(r.crosses, c.crosses) << c.name;
        EXPECT_NEAR(r.point.x, c.expected.x, 1e-12) << c.name;
        EXPECT_NEAR(r.point.y, c.expected.y, 1e-12) << c.name;
    }
}

TEST(SegmentIntersection, ParametersLocateThePointOnBothSegments)
{
    // P1 (0, 0) - P2 (4, 0) and P3 (1, 2) - P4 (1, -2) meet at (1, 0):
    // from P4 a half of the way to P3 (u = 0.5), from P2 three quarters of the way to P1.
    const SegmentCrossing r = segmentIntersection({0, 0}, {4, 0}, {1, 2}, {1, -2});
    EXPECT_DOUBLE_EQ(r.u, 0.5);
    EXPECT_DOUBLE_EQ(r.s, 0.75);
}

TEST(PolygonCentroid, AreaAndCentroid)
{
    // L shape of three unit squares centred at (0.5, 0.5), (1.5, 0.5), (0.5, 1.5):
    // area 3, centroid ((0.5 + 1.5 + 0.5) / 3, (0.5 + 0.5 + 1.5) / 3) = (5/6, 5/6).
    const PolygonMeasure m =
        PolygonCentroid({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}, {0, 0}});
    EXPECT_DOUBLE_EQ(m.area, 3);
    EXPECT_DOUBLE_EQ(m.centroid.x, 5.0 / 6);
    EXPECT_DOUBLE_EQ(m.centroid.y, 5.0 / 6);
}

TEST(PolygonCentroid, ClockwiseOrderGivesNegativeAreaAndSameCentroid)
{
    // Triangle (0, 0), (0, 3), (6, 0) clockwise: area -9, centroid (2, 1).
    const PolygonMeasure m = PolygonCentroid({{0, 0}, {0, 3}, {6, 0}, {0, 0}});
    EXPECT_DOUBLE_EQ(m.area, -9);
    EXPECT_DOUBLE_EQ(m.centroid.x, 2);
    EXPECT_DOUBLE_EQ(m.centroid.y, 1);
}

TEST(PolygonCentroid, ZeroAreaGivesOriginNotNaN)
{
    const PolygonMeasure m = PolygonCentroid({{1, 1}, {2, 2}, {3, 3}, {1, 1}});
    EXPECT_EQ(m.area, 0);
    EXPECT_EQ(m.centroid.x, 0);
    EXPECT_EQ(m.centroid.y, 0);
}

TEST(PolygonCentroid, FewerThanThreeVerticesIsDegenerate)
{
    for (const std::vector<Point>& points :
         std::vector<std::vector<Point>>{{}, {{1, 1}}, {{0, 0}, {1, 0}, {0, 0}}}) {
        try {
            PolygonCentroid(points);
            ADD_FAILURE() << "no error for " << points.size() << " points";
        } catch (const EPolygonError& e) {
            EXPECT_STREQ(e.what(), "PolygonCentroid:  Polygon is degenerated");
        }
    }
}

} // namespace
} // namespace kelvo
