#include "output/summary/parametric_summary.h"

#include "summary_fixture.h"

#include <gtest/gtest.h>

namespace kelvo {
namespace {

using test::dataColumn;
using test::headerRow;
using Cells = std::vector<std::string>;

// Output i sits at index 11 + i of the statistics arrays.
constexpr std::size_t outputIndex(int i)
{
    return static_cast<std::size_t>(11 + i);
}

TEST(MonteCarloSummary, StatisticsOfTheSelectedOutputs)
{
    TParametres m = test::twoLiftJointModel();
    m.monteCarloOutputSelected.fill(false);
    m.monteCarloOutputSelected[0] = true; // U/S crack
    m.monteCarloOutputSelected[7] = true; // maximum compressive stress
    m.monteCarloMean[1] = 99;             // input row 1, not an output
    m.monteCarloMean[outputIndex(1)] = 5.5;
    m.monteCarloStdDev[outputIndex(1)] = 1.25;
    m.monteCarloMinimum[outputIndex(1)] = 0;
    m.monteCarloMaximum[outputIndex(1)] = 12.0625;
    m.monteCarloFailureProbability[outputIndex(1)] = 0.25;
    m.monteCarloMean[outputIndex(8)] = -1234.5;
    m.monteCarloFailureProbability[outputIndex(8)] = 0.5;

    const SummaryGrid grid = monteCarloSummary(m);
    EXPECT_EQ(grid.caption, "Summary of Monte-Carlo");
    EXPECT_EQ(grid.rowCount(), 3 + 11);
    EXPECT_EQ(grid.columnCount(), 7);
    // "%11.3f" for the statistics; 1 - 0.25 and 0.25 with "%11.5f".
    EXPECT_EQ(headerRow(grid, 3),
              (Cells{"U/S crack (%)", "      5.500", "      1.250", "      0.000", "     12.062",
                     "    0.75000", "    0.25000"}));
    // An unselected output shows dashes everywhere.
    EXPECT_EQ(headerRow(grid, 4),
              (Cells{"D/S crack (%)", "     -", "     -", "     -", "     -", "     -", "     -"}));
    // Stresses have no probability of failure.
    EXPECT_EQ(headerRow(grid, 10), (Cells{"Norm max stress", "  -1234.500", "      0.000",
                                          "      0.000", "      0.000", "     -", "     -"}));
    EXPECT_EQ(dataColumn(grid, 0),
              (Cells{"U/S crack (%)", "D/S crack (%)", "SSF peak", "SSF residual", "OSF toward U/S",
                     "OSF toward D/S", "Uplifting SF", "Norm max stress", "Norm min stress",
                     "Resultant (%)", "Final uplift"}));
}

TEST(MonteCarloSummary, Headers)
{
    const SummaryGrid grid = monteCarloSummary(test::twoLiftJointModel());
    EXPECT_EQ(headerRow(grid, 0),
              (Cells{"     Output", "      Mean", "Standard deviation", "    Minimum",
                     "    Maximum", "Reliability index", "Failure probability"}));
    EXPECT_EQ(headerRow(grid, 1),
              (Cells{"   Parameters", "", "", "", "", "", "1-Reliability index"}));
    EXPECT_EQ(headerRow(grid, 2), Cells(7, ""));
}

TEST(IncrementalSummary, SampleStepsRoundHalvesToEven)
{
    // 10 x j / 20 = j / 2: halves 0.5, 1.5, 2.5 ... go to 0 (then 1), 2, 2, 4, 4, 6, 6, 8, 8, 10.
    const std::vector<int> expected{1, 1, 1, 2, 2, 2, 3, 4, 4,  4, 5,
                                    6, 6, 6, 7, 8, 8, 8, 9, 10, 10};
    std::vector<int> steps;
    for (int j = 0; j < incrementalSummaryRowCount; ++j)
        steps.push_back(incrementalSampleStep(10, j));
    EXPECT_EQ(steps, expected);
    // 21 steps: 21 j / 20 -> j = 10 gives 10.5 -> 10; j = 20 gives 21, the last step.
    EXPECT_EQ(incrementalSampleStep(21, 10), 10);
    EXPECT_EQ(incrementalSampleStep(21, 20), 21);
    EXPECT_EQ(incrementalSampleStep(0, 20), 1);
}

// Normal reservoir from 100 to 120 by 1: 21 steps; output 1 holds 10 x the step number.
TParametres reservoirRun()
{
    TParametres m = test::twoLiftJointModel();
    m.incrementalLoading = 1;
    m.incrementalStart[0] = 100;
    m.incrementalStep[0] = 1;
    m.incrementalStepCount = 21;
    m.incrementalOutputSelected.fill(false);
    m.incrementalOutputSelected[0] = true;
    m.incrementalOutputSelected[9] = true;
    for (int i : {0, 9}) {
        auto& values = m.incrementalResult.outputValues[static_cast<std::size_t>(i)];
        values.assign(22, 0);
        for (int s = 1; s <= 21; ++s)
            values[static_cast<std::size_t>(s)] = 10.0 * s + i;
    }
    return m;
}

TEST(IncrementalSummary, SampledRowsOfTheRun)
{
    const SummaryGrid grid = incrementalSummary(reservoirRun());
    EXPECT_EQ(grid.caption, "Summary of Incremental Load Analyses");
    EXPECT_EQ(grid.rowCount(), 3 + 21);
    EXPECT_EQ(grid.columnCount(), 11);
    // Row j = 0: step 1, value 100 + 0 x 1. Row j = 10: step 10 (10.5 to even), value 109.
    // Row j = 20: step 21, value 120.
    EXPECT_EQ(grid.cell(3, 0), "   100.000");
    EXPECT_EQ(grid.cell(3, 1), "    10.000");
    EXPECT_EQ(grid.cell(13, 0), "   109.000");
    EXPECT_EQ(grid.cell(13, 1), "   100.000");
    EXPECT_EQ(grid.cell(13, 10), "   109.000");
    EXPECT_EQ(grid.cell(23, 0), "   120.000");
    EXPECT_EQ(grid.cell(23, 1), "   210.000");
    // Outputs that were not kept stay empty.
    EXPECT_EQ(grid.cell(13, 2), "");
    EXPECT_EQ(headerRow(grid, 0),
              (Cells{"     Normal", "U/S crack (%)", "D/S crack (%)", "SSF peak", "SSF residual",
                     "OSF toward U/S", "OSF toward D/S", "Uplifting SF", "Norm max stress",
                     "Norm min stress", "Resultant (%)"}));
    EXPECT_EQ(headerRow(grid, 1)[0], "    Reservoir");
    EXPECT_EQ(headerRow(grid, 2)[0], "       (m)");
}

TEST(IncrementalSummary, RunStoppedBeforeItsFirstStepShowsNoResults)
{
    TParametres m = reservoirRun();
    m.incrementalStepCount = 0;
    const SummaryGrid grid = incrementalSummary(m);
    EXPECT_EQ(grid.rowCount(), 3 + 21);
    EXPECT_EQ(dataColumn(grid, 1), Cells(21, ""));
    EXPECT_EQ(grid.cell(3, 0), "   100.000");
}

TEST(IncrementalSummary, ParameterHeaderByKindAndUnits)
{
    struct Case {
        int kind;
        const char* title;
        const char* subtitle;
        const char* metric;
        const char* imperial;
    };
    const Case cases[] = {
        {1, "     Normal", "    Reservoir", "       (m)", "      (ft)"},
        {2, "      Flood", "    Reservoir", "       (m)", "      (ft)"},
        {3, "   Horizontal", "  Acceleration", "      (g)", "      (g)"},
        {4, "    Applied", "     Force", "       (Kn)", "      (kip)"},
        {5, "  Post-tension", "", "       (Kn)", "      (kip)"},
        {6, "    Ice Load", "", "       (Kn)", "      (kip)"},
        {7, "    Drain", "effectiveness", "        (-)", "        (-)"},
    };
    TParametres m = test::twoLiftJointModel();
    for (const Case& c : cases) {
        m.incrementalLoading = c.kind;
        m.imperialUnits = false;
        const SummaryGrid metric = incrementalSummary(m);
        EXPECT_EQ(metric.cell(0, 0), c.title) << "kind " << c.kind;
        EXPECT_EQ(metric.cell(1, 0), c.subtitle) << "kind " << c.kind;
        EXPECT_EQ(metric.cell(2, 0), c.metric) << "kind " << c.kind;
        m.imperialUnits = true;
        EXPECT_EQ(incrementalSummary(m).cell(2, 0), c.imperial) << "kind " << c.kind;
    }
}

TEST(IncrementalSummary, ParameterValuesOfTheChosenKind)
{
    // Kind 3, acceleration from 0.05 by 0.01 over 40 steps: row j = 20 is step 40,
    // 0.05 + 39 x 0.01 = 0.44.
    TParametres m = test::twoLiftJointModel();
    m.incrementalLoading = 3;
    m.incrementalStart = {100, 200, 0.05, 0, 0, 0, 0};
    m.incrementalStep = {1, 1, 0.01, 0, 0, 0, 0};
    m.incrementalStepCount = 40;
    const SummaryGrid grid = incrementalSummary(m);
    EXPECT_EQ(grid.cell(3, 0), "     0.050");
    EXPECT_EQ(grid.cell(23, 0), "     0.440");
}

TEST(IncrementalSummary, UnknownKindLeavesTheParameterColumnEmpty)
{
    TParametres m = reservoirRun();
    m.incrementalLoading = 0;
    const SummaryGrid grid = incrementalSummary(m);
    EXPECT_EQ(grid.cell(0, 0), "");
    EXPECT_EQ(dataColumn(grid, 0), Cells(21, ""));
    EXPECT_EQ(grid.cell(3, 1), "    10.000");
}

} // namespace
} // namespace kelvo
