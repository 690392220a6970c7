/*
 * Checks head lookup and the clipped area and moment on one shared diagram that jumps vertically
 * at s = 2.
 */
#include "analysis/uplift_diagram.h"

#include <gtest/gtest.h>

namespace kelvo {
namespace {

// (0,10), (2,0), (2,8), (5,5), (10,4), padded with (10,4).
const UpliftPoints diagram = makeDiagram({{0, 10}, {2, 0}, {2, 8}, {5, 5}, {10, 4}}, 1, 8).points;

TEST(DiagramHeadAt, LinearBetweenPoints)
{
    EXPECT_DOUBLE_EQ(diagramHeadAt(diagram, 1), 5);     // halfway from 10 to 0
    EXPECT_DOUBLE_EQ(diagramHeadAt(diagram, 3.5), 6.5); // halfway from 8 to 5
    EXPECT_DOUBLE_EQ(diagramHeadAt(diagram, 10), 4);
}

TEST(DiagramHeadAt, SmallerHeadAtAVerticalJump)
{
    EXPECT_DOUBLE_EQ(diagramHeadAt(diagram, 2), 0);
}

TEST(DiagramHeadAt, EndHeadsBeyondTheDiagram)
{
    EXPECT_DOUBLE_EQ(diagramHeadAt(diagram, -1), 10);
    // Past either end the nearest end head holds: -1 reads 10 from (0,10), and 12 reads 4 from
    // (10,4).
    EXPECT_DOUBLE_EQ(diagramHeadAt(diagram, 12), 4);
}

TEST(DiagramLoad, ClippedToAnInterval)
{
    // Over 1..3.5: (1,5)-(2,0): 2.5, (5*4 + 0*5)/6 = 3.333; (2,8)-(3.5,6.5): 10.875,
    // 1.5*(8*7.5 + 6.5*9)/6 = 29.625. Total 13.375, 32.958.
    const DiagramLoad load = diagramLoad(diagram, 1, 3.5);
    EXPECT_NEAR(load.area, 13.375, 1e-12);
    // 20/6 is the first segment's moment (5*4 + 0*5)/6 = 3.333, kept exact.
    EXPECT_NEAR(load.moment, 20.0 / 6 + 29.625, 1e-12);
}

} // namespace
} // namespace kelvo
