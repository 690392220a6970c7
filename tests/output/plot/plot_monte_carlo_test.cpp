/*
 * Tests the Monte Carlo plot. A sampled output series is summarised and stored in the model as a
 * run stores it, then monteCarloCurve reads it back as a probability density or a cumulative
 * distribution over the class bounds, together with formatted mean, minimum and failure
 * probability. Equal samples give no curve. curveValueAt interpolates the distribution, and the
 * list and tracking helpers format the entries and cursor texts.
 */
#include "output/plot/plot_monte_carlo.h"

#include "parametric/monte_carlo_statistics.h"

#include <gtest/gtest.h>

namespace kelvo {
namespace {

constexpr int intervals = 3;

// Output 3 (peak sliding) sampled with the given values, summarised as a run does.
TParametres sampledModel(std::vector<double> values)
{
    TParametres m;
    initNewModel(m);
    m.pdfIntervalCount = intervals;
    MonteCarloSeries series;
    series.code = 3;
    series.values.assign(values.begin(), values.end());
    // The series must be summarised before it is stored, since the stored statistics and class
    // densities come from this summary.
    summariseSeries(series, true, intervals);
    storeSeriesStatistics(m, probabilisticRowCount + 3, series);
    return m;
}

// Over 1..4 in three classes: the minimum, one value in the first class, two in the second and
// six in the third with the maximum.
const std::vector<double> knownSample{1, 1.5, 2.5, 2.5, 3.2, 3.5, 3.5, 3.5, 3.9, 4};

TEST(MonteCarloPlot, DensityOfAKnownSample)
{
    const TParametres m = sampledModel(knownSample);
    const MonteCarloCurve pdf = monteCarloCurve(m, MonteCarloSection::outputs, 3, false);
    ASSERT_FALSE(pdf.noVariation);
    ASSERT_EQ(pdf.points.size(), 4u);
    for (std::size_t a = 0; a < 4; ++a) {
        EXPECT_DOUBLE_EQ(pdf.points[a].x, 1.0 + a);
        // Row 14 is where output 3 lands, matching the 11 + item offset that the failure
        // probability test uses.
        EXPECT_DOUBLE_EQ(pdf.points[a].y, m.monteCarloPdf[14][a]);
    }
    EXPECT_EQ(pdf.x, (PlotRange{1, 4}));
    EXPECT_EQ(pdf.y.minimum, 0);
    // With classes one wide, the densities equal the shares of the sample; the largest is the
    // third class's 6 of 10, 0.6.
    EXPECT_DOUBLE_EQ(pdf.y.maximum, 0.6);
    EXPECT_EQ(pdf.yDecimals, 1);
    // The mean of the ten values is 29.1 / 10 = 2.91.
    EXPECT_EQ(pdf.mean, "    2.9100");
    EXPECT_EQ(pdf.minimum, "    1.0000");
    EXPECT_EQ(pdf.failureProbability, "0.00000");
    EXPECT_EQ(pdf.yTitle, "Probability density");
}

TEST(MonteCarloPlot, DistributionOfAKnownSampleEndsAtOne)
{
    const TParametres m = sampledModel(knownSample);
    const MonteCarloCurve cdf = monteCarloCurve(m, MonteCarloSection::outputs, 3, true);
    ASSERT_EQ(cdf.points.size(), 4u);
    // The running sum of density times class width: the share of samples up to each point.
    const std::vector<double> expected{0.1, 0.2, 0.4, 1.0};
    for (std::size_t a = 0; a < 4; ++a)
        EXPECT_NEAR(cdf.points[a].y, expected[a], 1e-12) << a;
    EXPECT_NEAR(cdf.y.maximum, 1, 1e-12);
    EXPECT_EQ(cdf.yTitle, "Cumulative probability");
    // Between points the distribution is interpolated linearly: 0.1 + 0.5 × (0.2 - 0.1) = 0.15 and
    // 0.4 + 0.75 × (1.0 - 0.4) = 0.85. Outside the points it holds the end values, 0.1 below and
    // 1.0 above.
    EXPECT_NEAR(curveValueAt(cdf, 1.5), 0.15, 1e-12);
    EXPECT_NEAR(curveValueAt(cdf, 3.75), 0.85, 1e-12);
    EXPECT_NEAR(curveValueAt(cdf, 0), 0.1, 1e-12);
    EXPECT_NEAR(curveValueAt(cdf, 9), 1.0, 1e-12);
}

TEST(MonteCarloPlot, EqualSamplesShowNoVariation)
{
    const TParametres m = sampledModel({2.5, 2.5, 2.5});
    const MonteCarloCurve curve = monteCarloCurve(m, MonteCarloSection::outputs, 3, false);
    EXPECT_TRUE(curve.noVariation);
    // With a zero spread the classes would have no width, so no points are built and only the mean
    // is shown.
    EXPECT_TRUE(curve.points.empty());
    EXPECT_EQ(curve.mean, "    2.5000");
}

TEST(MonteCarloPlot, FailureProbabilityOnlyForTheSafetyFactors)
{
    TParametres m = sampledModel(knownSample);
    struct Case {
        MonteCarloSection section;
        int item;
        bool shown;
    };
    for (const Case& c : std::vector<Case>{{MonteCarloSection::outputs, 1, false},
                                           {MonteCarloSection::outputs, 2, false},
                                           {MonteCarloSection::outputs, 3, true},
                                           {MonteCarloSection::outputs, 7, true},
                                           {MonteCarloSection::outputs, 8, false},
                                           {MonteCarloSection::inputs, 3, false}}) {
        // Inputs are stored at their item number and outputs after them at 11 + item. Each case
        // writes its own slot, so the text depends only on whether that item shows a failure
        // probability: outputs 3 and 7 do, while outputs 1, 2 and 8 and the inputs print "N/A".
        const std::size_t k = c.section == MonteCarloSection::inputs ? c.item : 11 + c.item;
        m.monteCarloFailureProbability[k] = 0.125;
        EXPECT_EQ(monteCarloCurve(m, c.section, c.item, false).failureProbability,
                  c.shown ? "0.12500" : "N/A")
            << c.item;
    }
}

TEST(MonteCarloPlot, ListHoldsActiveInputsByParameterThenCollectedOutputs)
{
    TParametres m;
    initNewModel(m);
    m.probabilisticInputActive[1] = true;
    m.probabilisticInputParameter[1] = 14;
    m.monteCarloOutputSelected.fill(false);
    // Entries are numbered from 1, so input index 1 becomes input 2 and output index 9 becomes
    // output 10. The input is named after its parameter 14 rather than its own number, and inputs
    // are listed before outputs.
    m.monteCarloOutputSelected[9] = true;
    const std::vector<MonteCarloEntry> expected{
        {MonteCarloSection::inputs, 2, "Hor. Peak Ground Acceler."},
        {MonteCarloSection::outputs, 10, "Resultant Position (%)"},
    };
    EXPECT_EQ(monteCarloListEntries(m), expected);
    EXPECT_EQ(trackingXText(1.5), "X =   1.5000");
    EXPECT_EQ(trackingYText(0.25), "Y =  0.25000");
}

} // namespace
} // namespace kelvo
