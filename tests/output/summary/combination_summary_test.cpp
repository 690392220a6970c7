/*
 * Tests for combinationSummary, which lays out the joint results of one load combination as a
 * SummaryGrid: a caption, three header rows (titles, subtitles, units) and one data row per lift
 * joint, then a row for the base. Combination c, from 1 to 7, reads element c - 1 of each result
 * array. Inside that element, index 0 is the base and index i is lift joint i, so the data rows
 * show elements 1, 2, ..., then 0. Every cell is a preformatted string. A safety factor under the
 * combination's required value gets a "* " prefix and a (row, column) entry in belowRequired.
 */
#include "output/summary/combination_summary.h"

#include "summary_fixture.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

namespace kelvo {
namespace {

using test::dataColumn;
using test::headerRow;
using Cells = std::vector<std::string>;

// Flood combination (c = 2, element 1 of every group):
//   joint 1 cracked downstream only, joint 2 intact, the base cracked upstream only.
// Every factor passes the flood requirements (2.0, 1.3, 1.1, 1.1) unless a test lowers one.
TParametres floodResults()
{
    // Result arrays are indexed [combination - 1][joint] with joint 0 the base, so each assignment
    // below fills the flood combination as {base, joint 1, joint 2}.
    TParametres m = test::twoLiftJointModel();
    TJoint& g = m.joints;
    g.downstreamCrackLengths[1] = {0, -0.03125, 0};
    g.upstreamCrackLengths[1] = {0.125, 0, 0};
    g.safetyFactors.slidingSafetyPeak[1] = {3, 100, 2.5};
    g.safetyFactors.slidingSafetyResidual[1] = {1000, 99.5, 150};
    g.safetyFactors.overturningSafetyUpstream[1] = {5, 6, 7};
    g.safetyFactors.overturningSafetyDownstream[1] = {1.5, 1.75, 2};
    g.safetyFactors.upliftingSafety[1] = {4, 1000, 8};
    g.resultants.normalForce[1] = {-5000, -1234.5678, -250};
    g.resultants.resultantPosition[1] = {40, 55.5, 62.25};
    g.stresses.upstreamNormalStress[1] = {-100, -200, -300};
    g.stresses.downstreamNormalStress[1] = {-10, -20, -30};
    g.stresses.upstreamShearStress[1] = {11, 22, 33.3333};
    g.stresses.downstreamShearStress[1] = {44, 55, -6.5};
    return m;
}

TEST(CombinationSummary, ListsLiftJointsDownwardThenTheBase)
{
    const SummaryGrid grid = combinationSummary(floodResults(), 2);
    EXPECT_EQ(grid.caption, "Summary of flood combination");
    // Three header rows plus joint 1, joint 2 and the base. The 16 columns run: elevation, two
    // crack lengths, five safety factors, normal force, shear force, moment, resultant position
    // and four stresses.
    EXPECT_EQ(grid.rowCount(), 3 + 3);
    EXPECT_EQ(grid.columnCount(), 16);
    // " %10.3f": a space, then 47.250 right-aligned in 10.
    EXPECT_EQ(dataColumn(grid, 0), (Cells{"     47.250", "     20.500", "    Base"}));
}

TEST(CombinationSummary, CrackPercentagesAndShearOnlyOnIntactJoints)
{
    const SummaryGrid grid = combinationSummary(floodResults(), 2);
    // 0.125 x 100 = 12.5 -> "  " + " 12.5000"; |-0.03125| x 100 = 3.125 -> "  " + "  3.1250".
    EXPECT_EQ(dataColumn(grid, 1), (Cells{"", "", "   12.5000"}));
    // An end with no crack shows an empty cell rather than 0.0000.
    EXPECT_EQ(dataColumn(grid, 2), (Cells{"    3.1250", "", ""}));
    // Joint 1 and the base are cracked: N/A; joint 2 shows its stresses with "%11.3f".
    EXPECT_EQ(dataColumn(grid, 14), (Cells{"   N/A", "     33.333", "   N/A"}));
    EXPECT_EQ(dataColumn(grid, 15), (Cells{"   N/A", "     -6.500", "   N/A"}));
}

TEST(CombinationSummary, SafetyFactorsFromOneHundredShowAsAboveOneHundred)
{
    const SummaryGrid grid = combinationSummary(floodResults(), 2);
    // Rows read array elements 1, 2 and 0. A value of 100 itself already shows as "> 100", while
    // 99.5 still prints as a number.
    EXPECT_EQ(dataColumn(grid, 3), (Cells{"    > 100", "    2.5000", "    3.0000"}));
    EXPECT_EQ(dataColumn(grid, 4), (Cells{"   99.5000", "    > 100", "    > 100"}));
    EXPECT_EQ(dataColumn(grid, 7), (Cells{"    > 100", "    8.0000", "    4.0000"}));
    // Column 8 is the normal force in "%11.3f", so -1234.5678 rounds to -1234.568.
    EXPECT_EQ(dataColumn(grid, 8), (Cells{"  -1234.568", "   -250.000", "  -5000.000"}));
    // Every flood factor here meets its requirement, so nothing is marked.
    EXPECT_TRUE(grid.belowRequired.empty());
}

TEST(CombinationSummary, OverturningUpliftingAndResultantPositionBesideTheSlidingFactors)
{
    const SummaryGrid grid = combinationSummary(floodResults(), 2);
    // Column 5 comes from overturningSafetyUpstream and column 6 from overturningSafetyDownstream.
    // Column 11 is the resultant position and column 12 the upstream normal stress, both printed
    // with "%11.3f".
    EXPECT_EQ(dataColumn(grid, 5), (Cells{"    6.0000", "    7.0000", "    5.0000"}));
    EXPECT_EQ(dataColumn(grid, 6), (Cells{"    1.7500", "    2.0000", "    1.5000"}));
    EXPECT_EQ(dataColumn(grid, 11), (Cells{"     55.500", "     62.250", "     40.000"}));
    EXPECT_EQ(dataColumn(grid, 12), (Cells{"   -200.000", "   -300.000", "   -100.000"}));
}

TEST(CombinationSummary, MarksEveryFactorBelowItsRequiredValue)
{
    TParametres m = floodResults();
    // Flood requirements: peak 2.0, residual 1.3, overturning 1.1 (both ways), uplifting 1.1.
    TSafetyFactor& sf = m.joints.safetyFactors;
    sf.slidingSafetyPeak[1] = {1.87, 2.0, 100};       // base below; joint 1 exactly at it
    sf.slidingSafetyResidual[1] = {1.3, 1.2999, 1.3}; // joint 2 below
    sf.overturningSafetyUpstream[1] = {1.05, 6, 7};   // base below
    sf.overturningSafetyDownstream[1] = {2, 2, 1.09}; // joint 1 below
    sf.upliftingSafety[1] = {4, 0.5, 8};              // joint 1 below
    // A factor equal to its requirement is not marked: peak 2.0 on joint 1 and residual 1.3 on the
    // base and joint 2 stay plain.
    const SummaryGrid grid = combinationSummary(m, 2);
    // Rows 3, 4 and 5 hold joint 1, joint 2 and the base.
    const std::set<std::pair<int, int>> marked{{5, 3}, {3, 4}, {5, 5}, {4, 6}, {3, 7}};
    // Element 1 of each array is joint 1 (row 3), element 2 is joint 2 (row 4) and element 0 is
    // the base (row 5). So residual 1.2999 lands on row 3 and downstream overturning 1.09 on row
    // 4.
    EXPECT_EQ(grid.belowRequired, marked);
    // Marked cells keep the 10-character width, with "  * " taking the place of the padding before
    // the value.
    EXPECT_EQ(dataColumn(grid, 3), (Cells{"    2.0000", "    > 100", "  * 1.8700"}));
    EXPECT_EQ(dataColumn(grid, 4), (Cells{"  * 1.2999", "    1.3000", "    1.3000"}));
    EXPECT_EQ(dataColumn(grid, 7), (Cells{"  * 0.5000", "    8.0000", "    4.0000"}));
    // The usual combination asks more: a peak factor of 2.5 fails there.
    m.joints.safetyFactors.slidingSafetyPeak[0] = {2.5, 3, 3};
    // Combination 1 reads element 0, whose peak requirement is above 2.5, so the base's 2.5 is
    // marked at row 5, column 3.
    EXPECT_TRUE(combinationSummary(m, 1).isBelowRequired(5, 3));
}

TEST(CombinationSummary, AJointCrackedThroughCarriesNoStressAtItsCrackedEndAndNoResultant)
{
    TParametres m = floodResults();
    // Joint 1 cracked through from downstream, the base through from upstream.
    m.joints.downstreamCrackLengths[1] = {0, -1, 0};
    m.joints.upstreamCrackLengths[1] = {1, 0, 0};
    // The 780 sits on joint 1's cracked-through downstream end, so it prints as "cracked", while
    // joint 2 keeps its -30.
    m.joints.stresses.downstreamNormalStress[1] = {-10, 780, -30};
    // Joint 1 and the base, both cracked through, get positions -65 and 140 and read "outside the
    // joint". Joint 2 at 62.25 still prints as a number.
    m.joints.resultants.resultantPosition[1] = {140, -65, 62.25};
    const SummaryGrid grid = combinationSummary(m, 2);
    EXPECT_EQ(dataColumn(grid, 11),
              (Cells{"outside the joint", "     62.250", "outside the joint"}));
    // The base, cracked through from upstream, loses its upstream normal stress in column 12, and
    // joint 1 loses its downstream one in column 13.
    EXPECT_EQ(dataColumn(grid, 12), (Cells{"   -200.000", "   -300.000", "    cracked"}));
    EXPECT_EQ(dataColumn(grid, 13), (Cells{"    cracked", "    -30.000", "    -10.000"}));
}

TEST(CombinationSummary, ReadsOnlyItsOwnCombination)
{
    // The usual combination (element 0) holds nothing: no crack, zero stresses.
    const SummaryGrid grid = combinationSummary(floodResults(), 1);
    // Element 0 has zero crack lengths, so both crack columns are blank. The joints count as
    // intact, so shear stresses print as 0.000 rather than N/A.
    EXPECT_EQ(dataColumn(grid, 1), (Cells{"", "", ""}));
    EXPECT_EQ(dataColumn(grid, 14), (Cells{"      0.000", "      0.000", "      0.000"}));
}

TEST(CombinationSummary, HeadersFollowTheUnitSystem)
{
    TParametres m = floodResults();
    // Row 2 holds the units; the five safety-factor columns have none.
    EXPECT_EQ(headerRow(combinationSummary(m, 2), 2),
              (Cells{"    (m)", "    (%)", "    (%)", "", "", "", "", "", "    (kN)", "    (kN)",
                     "   (kN·m)", "    (%)", "    (kPa)", "    (kPa)", "    (kPa)", "    (kPa)"}));
    // Imperial units switch m to ft, kN to kip and kPa to ksf, while the percent columns keep (%).
    m.imperialUnits = true;
    const SummaryGrid grid = combinationSummary(m, 2);
    EXPECT_EQ(headerRow(grid, 2), (Cells{"    (ft)", "    (%)", "    (%)", "", "", "", "", "",
                                         "    (kip)", "    (kip)", "   (kip·ft)", "    (%)",
                                         "    (ksf)", "    (ksf)", "    (ksf)", "    (ksf)"}));
    // The title and subtitle rows do not change with the unit system.
    EXPECT_EQ(headerRow(grid, 0),
              (Cells{"   Joint", "  U/S Crack", "  D/S Crack", " Sliding SF", " Sliding SF",
                     "Overturning SF", "Overturning SF", " Uplifting SF", "    Normal", "    Shear",
                     "    Moment", "  Resultant", "    Normal stress", "    Normal stress",
                     "    Shear stress", "    Shear stress"}));
    EXPECT_EQ(headerRow(grid, 1),
              (Cells{" Elevation", "   length", "   Length", "    peak", "  residual",
                     " toward U/S", " toward D/S", "", "    force", "    force",
                     "center of ligament", "  position", " upstream of ligament",
                     "downstream of ligament", " upstream of ligament", "downstream of ligament"}));
}

TEST(CombinationSummary, CaptionsOfTheSeismicCombinations)
{
    const TParametres m = test::twoLiftJointModel();
    // Combinations 3 to 7 name the seismic and post-seismic cases; 1 and 2, the usual and flood
    // ones, are checked above.
    const std::pair<int, const char*> cases[] = {
        {3, "Summary of seismic #1 combination - stress analysis"},
        {4, "Summary of seismic #1 combination - stability analysis"},
        {5, "Summary of seismic #2 combination - stress analysis"},
        {6, "Summary of seismic #2 combination - stability analysis"},
        {7, "Summary of post-seismic combination"},
    };
    for (const auto& [c, caption] : cases)
        EXPECT_EQ(combinationSummary(m, c).caption, caption) << "combination " << c;
}

TEST(CombinationSummary, ModelWithoutLiftJointsShowsTheBaseOnly)
{
    TParametres m;
    // initNewModel yields a model whose only joint is the base, so the grid is three header rows
    // plus the base row at index 3.
    initNewModel(m);
    // Element [0][0] is the usual combination's base, which is the element combination 1 shows.
    m.joints.safetyFactors.slidingSafetyPeak[0][0] = 3.5;
    const SummaryGrid grid = combinationSummary(m, 1);
    EXPECT_EQ(grid.rowCount(), 4);
    EXPECT_EQ(grid.cell(3, 0), "    Base");
    EXPECT_EQ(grid.cell(3, 3), "    3.5000");
}

TEST(CombinationSummary, RejectsUnknownCombinations)
{
    const TParametres m = test::twoLiftJointModel();
    // Only combinations 1 to 7 are accepted; 0 and 8 each throw std::out_of_range.
    EXPECT_THROW(combinationSummary(m, 0), std::out_of_range);
    EXPECT_THROW(combinationSummary(m, 8), std::out_of_range);
}

} // namespace
} // namespace kelvo
