/*
 * Tests the chart helpers for the section view. fittedChartRanges fits the section into axis
 * ranges with one scale on both axes, centred on the section and widened by 1.3. The cases show
 * that the plot's aspect ratio decides which axis gets the extra room. axisDecimals and
 * tickInterval choose the axis formatting from an extent, and chartDrainsAndCables builds the
 * drain, gallery and cable polylines. sectionReadout formats a cursor position with the length
 * unit.
 */
#include "output/drawing/section_chart_layout.h"

#include "geometry/section_fixture.h"
#include "output/drawing/section_readout.h"

#include <gtest/gtest.h>

namespace kelvo {
namespace {

TParametres drawable(const test::SectionDims& dims)
{
    TParametres model = test::modelWithSection(dims);
    // fittedChartRanges returns nothing without sfGeometry, as NothingWithoutAGeometry shows.
    model.setFlag(sfGeometry);
    return model;
}

TEST(FittedChartRanges, WholeSectionCentredAtOneScale)
{
    struct Case {
        const char* name;
        test::SectionDims dims;
        double plotWidth, plotHeight;
        ChartRanges expected;
    };
    const Case cases[] = {
        // 10 × 25 in a 400 × 200 plot: the height decides, e = 1.3·400·25/200 = 65, 32.5 high.
        {"tall", test::heelBelowToe, 400, 200, {5 - 32.5, 5 + 32.5, 12.5 - 16.25, 12.5 + 16.25}},
        // 100 × 10 in a square plot: the width decides, e = 130 both ways.
        {"wide", {100, 0, 20, 5, 0, 0, 0, 0, 10, 10, 10}, 300, 300, {-15, 115, -60, 70}},
        // An upstream overhang (L2 = −4) widens the section to the left: w = 14, e = 18.2.
        {"overhang", {10, -4, 8, 4, 0, 0, 0, 0, 2, 2, 2}, 100, 100, {-6.1, 12.1, -8.1, 10.1}},
        // Not laid out yet: a square plot.
        {"no plot", test::heelBelowToe, 0, 0, {5 - 16.25, 5 + 16.25, 12.5 - 16.25, 12.5 + 16.25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The result is an optional, so it is checked with ASSERT before it is read through ->.
        const auto r = fittedChartRanges(drawable(c.dims), c.plotWidth, c.plotHeight);
        ASSERT_TRUE(r);
        EXPECT_NEAR(r->xMin, c.expected.xMin, 1e-9);
        EXPECT_NEAR(r->xMax, c.expected.xMax, 1e-9);
        EXPECT_NEAR(r->yMin, c.expected.yMin, 1e-9);
        EXPECT_NEAR(r->yMax, c.expected.yMax, 1e-9);
    }
}

TEST(FittedChartRanges, NothingWithoutAGeometry)
{
    // The section dimensions are set, but without sfGeometry no ranges are produced.
    EXPECT_FALSE(fittedChartRanges(test::modelWithSection(test::heelBelowToe), 400, 300));
}

TEST(AxisDecimals, FollowTheExtent)
{
    // The thresholds from these cases: above 20 gives 0 decimals, above 2 up to 20 gives 1, and 2
    // or less gives 2.
    const std::pair<double, int> cases[] = {{150, 0}, {20.5, 0}, {20, 1}, {15, 1},
                                            {2.5, 1}, {2, 2},    {1.5, 2}};
    for (const auto& [extent, decimals] : cases)
        EXPECT_EQ(axisDecimals(extent), decimals) << "extent " << extent;
}

TEST(TickInterval, RoundStepsOfFiveToTenTicks)
{
    // The steps keep between 4 and 10 ticks, for example 130 / 20 = 6.5 and 1.5 / 0.2 = 7.5. A
    // zero extent falls back to a step of 1 and skips the ratio check.
    const std::pair<double, double> cases[] = {{130, 20}, {32.5, 5}, {80, 10}, {1.5, 0.2}, {0, 1}};
    for (const auto& [extent, step] : cases) {
        EXPECT_DOUBLE_EQ(tickInterval(extent), step) << "extent " << extent;
        if (extent > 0) {
            EXPECT_GE(extent / step, 4);
            EXPECT_LE(extent / step, 10);
        }
    }
}

TEST(ChartDrainsAndCables, LinesReachATenthOfTheHeightIntoTheRock)
{
    // Heel at 0, crest at 25: the lines end at -2.5.
    TParametres model = drawable(test::heelBelowToe);
    model.drainsPresent = true;
    model.drainX = 4;
    model.galleryElevation = 6;
    model.setFlag(sfPostTension);
    model.postTensionForce2 = 500;
    model.postTensionX = 8;
    model.postTensionElevation = 12;
    model.postTensionAngle = 45; // one unit upstream for each unit down
    const ChartDrainsAndCables lines = chartDrainsAndCables(model);
    ASSERT_EQ(lines.drainage.size(), 2u);
    const auto near = [](const std::vector<Point>& points, const std::vector<Point>& expected) {
        ASSERT_EQ(points.size(), expected.size());
        for (std::size_t k = 0; k < points.size(); ++k) {
            EXPECT_NEAR(points[k].x, expected[k].x, 1e-9) << k;
            EXPECT_NEAR(points[k].y, expected[k].y, 1e-9) << k;
        }
    };
    // The drain drops from the gallery elevation 6 to 2.5 below the heel, a tenth of the 25
    // height.
    near(lines.drainage[0], {{4, 6}, {4, -2.5}});
    // The gallery is drawn as a closed rectangle, 2 wide and 2.5 high, centred on the drain and
    // standing on the gallery floor.
    near(lines.drainage[1], {{3, 6}, {5, 6}, {5, 8.5}, {3, 8.5}, {3, 6}});
    ASSERT_EQ(lines.cables.size(), 1u) << "no force on the cable from the crest";
    // At 45° the cable falls 12 + 2.5 = 14.5 and moves 14.5 upstream, ending at x = −6.5.
    near(lines.cables[0], {{8, 12}, {8 - 14.5, -2.5}});
}

TEST(SectionReadout, CoordinatesWithTheLengthUnit)
{
    // Values are shown to three decimals in a fixed-width field, so −0.0001 prints as 0.000.
    const SectionReadout metric = sectionReadout({12.3456, -0.0001}, false);
    EXPECT_EQ(metric.x, "x =    12.346 m");
    EXPECT_EQ(metric.elevation, "el.     0.000 m");
    EXPECT_EQ(sectionReadout({0, 1234.5}, true).elevation, "el.  1234.500 ft");
}

} // namespace
} // namespace kelvo
