/*
 * Tests the incremental loading plot. incrementalPlot turns the stored output series of a stepped
 * run into one curve per ticked output that was computed, with an abscissa from the start and step
 * of the increment and a padded ordinate range. incrementalOutputEntries offers only the computed
 * outputs, incrementalAbscissaTitle names the stepped quantity by loading type and units, and
 * trackIncremental picks the curve nearest the cursor and reads its value there.
 */
#include "output/plot/plot_incremental.h"

#include <gtest/gtest.h>

namespace kelvo {
namespace {

// Normal reservoir level from 140 by 2.5 m over four steps; outputs 1, 3 and 8 computed.
TParametres incrementedModel()
{
    TParametres m;
    initNewModel(m);
    m.incrementalLoading = 1;
    m.incrementalStart[0] = 140;
    m.incrementalStep[0] = 2.5;
    m.incrementalStepCount = 4;
    // Outputs are numbered from 1 but stored from index 0, so output i lives at index i - 1 in
    // both the selection and the value arrays.
    m.incrementalOutputSelected.fill(false);
    auto& values = m.incrementalResult.outputValues;
    for (int i : {1, 3, 8})
        m.incrementalOutputSelected[static_cast<std::size_t>(i - 1)] = true;
    // Five values for four steps: the curves start at the second value, so point k (from 1) sits
    // at x = 140 + 2.5 (k - 1) with y = values[k].
    values[0] = {0, 0, 0, 10, 30};
    values[2] = {0, 2.5, 2.5, 2.5, 2.5};
    values[7] = {0, -300, -320, -350, -400};
    return m;
}

TEST(IncrementalPlot, CurvesFollowTheIncrementsAndTheirColours)
{
    const TParametres m = incrementedModel();
    const std::vector<int> ticked{1, 8};
    const IncrementalPlot plot = incrementalPlot(m, ticked);
    ASSERT_EQ(plot.curves.size(), 2u);
    const std::vector<PlotPoint> crack{{140, 0}, {142.5, 0}, {145, 10}, {147.5, 30}};
    EXPECT_EQ(plot.curves[0].points, crack);
    EXPECT_EQ(plot.curves[0].label, "U/S crack (%)  ");
    EXPECT_EQ(plot.curves[0].colour, (PlotColour{255, 0, 0}));
    EXPECT_EQ(plot.curves[1].colour, (PlotColour{0, 128, 0}));
    EXPECT_EQ(plot.x, (PlotRange{140, 147.5}));
    // -400..30, a twentieth of 430 below, then of 451.5 above.
    EXPECT_DOUBLE_EQ(plot.y.minimum, -421.5);
    EXPECT_DOUBLE_EQ(plot.y.maximum, 30 + 451.5 / 20);
}

TEST(IncrementalPlot, ConstantOutputAloneGetsARangeAroundIt)
{
    const TParametres m = incrementedModel();
    const std::vector<int> ticked{3};
    const IncrementalPlot plot = incrementalPlot(m, ticked);
    // A flat curve first gets one unit on each side, 1.5 to 3.5, then the usual twentieths: 1.5 -
    // 2/20 = 1.4, then 3.5 + (3.5 - 1.4)/20 = 3.605.
    EXPECT_DOUBLE_EQ(plot.y.minimum, 2.5 - 1.1);
    EXPECT_DOUBLE_EQ(plot.y.maximum, 2.5 + 1.105);
}

TEST(IncrementalPlot, OnlyComputedOutputsAreOffered)
{
    TParametres m = incrementedModel();
    const std::vector<IncrementalOutputEntry> entries = incrementalOutputEntries(m);
    // One entry per output, in output order, so entries[4] is output 5; only outputs 1, 3 and 8
    // were computed.
    ASSERT_EQ(entries.size(), 10u);
    EXPECT_EQ(entries[4].text, "Overturning SF --> U/S");
    for (const IncrementalOutputEntry& e : entries)
        EXPECT_EQ(e.enabled, e.output == 1 || e.output == 3 || e.output == 8) << e.output;
    const std::vector<int> ticked{2, 5};
    // Ticking outputs that were not computed gives no curve at all rather than empty ones.
    EXPECT_TRUE(incrementalPlot(m, ticked).curves.empty());

    // The title follows the loading type and switches its unit with imperialUnits.
    EXPECT_EQ(incrementalAbscissaTitle(m), "Normal Upstream Reservoir Elevation (m)");
    m.incrementalLoading = 4;
    m.imperialUnits = true;
    EXPECT_EQ(incrementalAbscissaTitle(m), "Last Applied Force (kip)");
    m.incrementalLoading = 7;
    EXPECT_EQ(incrementalAbscissaTitle(m), "Drain Effectiveness (-)");
}

TEST(IncrementalPlot, StoppedRunShowsTheStepsDone)
{
    TParametres m = incrementedModel();
    // The step count limits the points, so a run that stopped after two steps draws two.
    m.incrementalStepCount = 2;
    const std::vector<int> ticked{1};
    EXPECT_EQ(incrementalPlot(m, ticked).curves[0].points.size(), 2u);
}

TEST(IncrementalPlot, TrackingFollowsTheCurveNearestToTheCursor)
{
    const TParametres m = incrementedModel();
    const std::vector<int> ticked{1, 8};
    const IncrementalPlot plot = incrementalPlot(m, ticked);
    struct Case {
        double x;
        double y;
        int output;
        double value;
    };
    // At 146.25, halfway between 145 and 147.5, output 1 reads 20 and output 8 reads -375; the
    // cursor's y picks whichever is nearer. Before the start the flat first segment gives 0, and
    // past the end output 1 carries on its last slope of 8 per metre: 30 + 2.5 × 8 = 50.
    for (const Case& c : std::vector<Case>{
             {146.25, 5, 1, 20}, {146.25, -200, 8, -375}, {139, 0, 1, 0}, {150, 40, 1, 50}}) {
        const auto tracked = trackIncremental(plot, c.x, c.y);
        ASSERT_TRUE(tracked) << c.x;
        EXPECT_EQ(tracked->output, c.output) << c.x << " " << c.y;
        EXPECT_DOUBLE_EQ(tracked->point.y, c.value) << c.x << " " << c.y;
    }
}

} // namespace
} // namespace kelvo
