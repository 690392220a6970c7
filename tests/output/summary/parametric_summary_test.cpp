/*
 * Tests three parametric reports. monteCarloSummary turns the selection flags and the mean,
 * standard deviation, minimum, maximum and failure-probability arrays into one row per output. It
 * prints dashes for unselected outputs and for the probabilities of stress outputs.
 * incrementalSampledSteps picks which steps of an incremental run fit under a row limit.
 * incrementalSummary prints, for each picked step, the varied parameter and the kept outputs, and
 * marks safety factors under the requirements of the analysed combination. Both grids begin with
 * three header rows like the other summaries.
 */
#include "output/summary/parametric_summary.h"

#include "output/format/summary_format.h"
#include "summary_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace kelvo {
namespace {

using test::dataColumn;
using test::headerRow;
using Cells = std::vector<std::string>;

// Output i sits at index 11 + i of the statistics arrays.
constexpr std::size_t outputIndex(int i)
{
    // Selection flag k, counted from 0, matches output k + 1, so output 1, the U/S crack, sits at
    // statistics index 12. Lower indices hold inputs, such as index 1, which the test fills with
    // 99.
    return static_cast<std::size_t>(11 + i);
}

TEST(MonteCarloSummary, StatisticsOfTheSelectedOutputs)
{
    TParametres m = test::twoLiftJointModel();
    // Only outputs 1 and 8 are selected; the other nine print dashes.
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
    // This failure probability belongs to a stress output and never reaches the grid.
    m.monteCarloFailureProbability[outputIndex(8)] = 0.5;

    const SummaryGrid grid = monteCarloSummary(m);
    EXPECT_EQ(grid.caption, "Summary of Monte-Carlo");
    // Eleven output rows whatever the selection, and seven columns from the name to the failure
    // probability.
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
    // The name column follows the output order, so output k sits on row 2 + k.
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
                     "    Maximum", "Reliability (1 - Pf)", "Failure probability"}));
    EXPECT_EQ(headerRow(grid, 1), (Cells{"   Parameters", "", "", "", "", "", "(Pf)"}));
    // The units row is blank in every column.
    EXPECT_EQ(headerRow(grid, 2), Cells(7, ""));
}

TEST(IncrementalSummary, SampledStepsShowEachStepOnce)
{
    struct Case {
        int stepCount;
        int rowLimit;
        std::vector<int> steps;
    };
    // Up to rowLimit steps, every step is listed. Beyond that, exactly rowLimit steps are sampled:
    // entry j, counted from 0, is 1 + (stepCount - 1) j / (rowLimit - 1), with halves rounded up.
    // For 1000 steps in 3 rows, j = 1 gives 1 + 999 / 2 = 500.5, which becomes 501.
    const Case cases[] = {
        {0, 21, {}},
        {1, 21, {1}},
        {16, 21, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        {21, 21, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}},
        // 1 + 21 j / 20: the steps move by one or two, the halves of j = 10 going up.
        {22, 21, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}},
        {41, 21, {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35, 37, 39, 41}},
        {1000, 3, {1, 501, 1000}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(incrementalSampledSteps(c.stepCount, c.rowLimit), c.steps)
            << c.stepCount << " steps in " << c.rowLimit << " rows";

    // Whatever the count, the steps stay distinct and run from the first to the last.
    for (int stepCount = 22; stepCount <= 400; ++stepCount) {
        // Without a second argument the limit is 21 rows.
        const std::vector<int> steps = incrementalSampledSteps(stepCount);
        ASSERT_EQ(steps.size(), 21u);
        EXPECT_EQ(steps.front(), 1);
        EXPECT_EQ(steps.back(), stepCount);
        // adjacent_find with greater_equal looks for a step that is not smaller than the next one;
        // finding none means the steps strictly increase.
        EXPECT_TRUE(std::adjacent_find(steps.begin(), steps.end(), std::greater_equal<>()) ==
                    steps.end())
            << stepCount << " steps";
    }
}

// Normal reservoir from 100 to 120 by 1: 21 steps; output 1 holds 10 x the step number.
TParametres reservoirRun()
{
    TParametres m = test::twoLiftJointModel();
    // Kind 1 is the normal reservoir, whose start and increment sit in element 0 of
    // incrementalStart and incrementalStep.
    m.incrementalLoading = 1;
    m.incrementalStart[0] = 100;
    m.incrementalStep[0] = 1;
    m.incrementalStepCount = 21;
    m.incrementalOutputSelected.fill(false);
    m.incrementalOutputSelected[0] = true;
    // Flags 0 and 9 keep outputs 1 and 10, the U/S crack and Resultant (%).
    m.incrementalOutputSelected[9] = true;
    for (int i : {0, 9}) {
        auto& values = m.incrementalResult.outputValues[static_cast<std::size_t>(i)];
        // outputValues[i] is indexed by step from 1, so 22 entries cover 21 steps and entry 0 goes
        // unused. Output i + 1 gets 10 s + i, for example 119 for output 10 at step 11.
        values.assign(22, 0);
        for (int s = 1; s <= 21; ++s)
            values[static_cast<std::size_t>(s)] = 10.0 * s + i;
    }
    return m;
}

TEST(IncrementalSummary, RowsOfTheRun)
{
    const SummaryGrid grid = incrementalSummary(reservoirRun());
    EXPECT_EQ(grid.caption, "Summary of Incremental Load Analyses");
    EXPECT_EQ(grid.rowCount(), 3 + 21);
    // One parameter column plus ten output columns, ending at Resultant (%).
    EXPECT_EQ(grid.columnCount(), 11);
    // Row j shows step j + 1: the parameter 100 + j, output 1 at 10 (j + 1).
    EXPECT_EQ(grid.cell(3, 0), "   100.000");
    EXPECT_EQ(grid.cell(3, 1), "    10.000");
    EXPECT_EQ(grid.cell(13, 0), "   110.000");
    EXPECT_EQ(grid.cell(13, 1), "   110.000");
    // Row 13 is step 11: parameter 110, output 1 at 110 and output 10 at 119.
    EXPECT_EQ(grid.cell(13, 10), "   119.000");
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

TEST(IncrementalSummary, FewerStepsThanRowsShowEachStepOnce)
{
    TParametres m = reservoirRun();
    // 16 steps fit under the 21-row limit, so rows 3 to 18 show steps 1 to 16 with parameters 100
    // to 115.
    m.incrementalStepCount = 16;
    const SummaryGrid grid = incrementalSummary(m);
    EXPECT_EQ(grid.rowCount(), 3 + 16);
    Cells parameters;
    for (int s = 1; s <= 16; ++s)
        parameters.push_back(formatValue("%10.3f", 99.0 + s));
    EXPECT_EQ(dataColumn(grid, 0), parameters);
    EXPECT_EQ(grid.cell(18, 1), "   160.000");
}

TEST(IncrementalSummary, SafetyFactorsBelowTheRequiredOnesOfTheAnalysedCombinationAreMarked)
{
    TParametres m = reservoirRun();
    // The peak sliding factor (output 3) falls by 0.1 a step from 3.05: 2.95 at step 2.
    m.incrementalOutputSelected[2] = true;
    auto& peak = m.incrementalResult.outputValues[2];
    peak.assign(22, 0);
    for (int s = 1; s <= 21; ++s)
        peak[static_cast<std::size_t>(s)] = 3.15 - 0.1 * s;
    struct Case {
        int combination; // required peak factor: usual 3.0, flood 2.0
        int firstMarkedRow;
    };
    // With peak = 3.15 - 0.1 s, the usual combination (3.0) first fails at step 2, row 4. The
    // flood combination (2.0) first fails at step 12 (1.95), row 14, since step 11 gives 2.05.
    // Combination 9 marks no row, which firstMarkedRow 0 stands for.
    for (const Case c : {Case{1, 4}, Case{2, 14}, Case{9, 0}}) {
        m.incrementalCombination = c.combination;
        const SummaryGrid grid = incrementalSummary(m);
        for (int r = 3; r < grid.rowCount(); ++r) {
            const bool marked = c.firstMarkedRow != 0 && r >= c.firstMarkedRow;
            EXPECT_EQ(grid.isBelowRequired(r, 3), marked) << c.combination << " row " << r;
            EXPECT_EQ(grid.cell(r, 3).find('*') != std::string::npos, marked);
            EXPECT_FALSE(grid.isBelowRequired(r, 1)) << "a crack has no required value";
        }
    }
}

TEST(IncrementalSummary, RunStoppedBeforeItsFirstStepHasNoRows)
{
    TParametres m = reservoirRun();
    // With zero steps no data row is added, yet the parameter header still follows kind 1.
    m.incrementalStepCount = 0;
    const SummaryGrid grid = incrementalSummary(m);
    EXPECT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(headerRow(grid, 0)[0], "     Normal");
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
    // Kind k picks the parameter's title, subtitle and units. Acceleration (kind 3) is in g and
    // drain effectiveness (kind 7) is unitless in both systems.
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
    // Kind 3, acceleration from 0.05 by 0.01 over 40 steps: the last row is step 40,
    // 0.05 + 39 x 0.01 = 0.44.
    TParametres m = test::twoLiftJointModel();
    m.incrementalLoading = 3;
    // Kind k reads element k - 1 of start and step, so only the third entries matter here.
    m.incrementalStart = {100, 200, 0.05, 0, 0, 0, 0};
    m.incrementalStep = {1, 1, 0.01, 0, 0, 0, 0};
    m.incrementalStepCount = 40;
    // 40 steps exceed the 21-row limit and are sampled, so row 3 is step 1 and row 23 is step 40.
    const SummaryGrid grid = incrementalSummary(m);
    EXPECT_EQ(grid.cell(3, 0), "     0.050");
    EXPECT_EQ(grid.cell(23, 0), "     0.440");
}

TEST(IncrementalSummary, UnknownKindLeavesTheParameterColumnEmpty)
{
    TParametres m = reservoirRun();
    // Kind 0 matches no parameter: the header and all 21 parameter cells are empty, while the
    // outputs still print.
    m.incrementalLoading = 0;
    const SummaryGrid grid = incrementalSummary(m);
    EXPECT_EQ(grid.cell(0, 0), "");
    EXPECT_EQ(dataColumn(grid, 0), Cells(21, ""));
    EXPECT_EQ(grid.cell(3, 1), "    10.000");
}

} // namespace
} // namespace kelvo
