/*
 * Checks resultsReport and the row builders behind it: the stability and stress tables, the
 * combination factor rows, the Monte Carlo rows and the incremental rows. Each test takes
 * analysedModel and writes result arrays indexed first by combination and then by joint, with slot
 * 0 being the base joint. It then compares the exact row texts. The expected strings pin down the
 * rules under test: caps on large factors, stars for factors below requirement, blanks for what is
 * undefined, dashes for what was not computed, and sampling of long incremental runs.
 */
#include "output/report/report_results.h"

#include "geometry/section_fixture.h"
#include "output/report/report_fixture.h"
#include "output/summary/parametric_summary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace kelvo;
using namespace kelvo::test;
using testing::ElementsAre;

// One lift joint at 30 m above the base joint, both of material 0 (tensile strength 1000,
// compressive strength 30000), analysed for the usual combination.
TParametres analysedModel()
{
    // Index 0 of each joint array is the base and index 1 the lift joint at 30 m. The tables print
    // the lift joint first and the base, numbered 2, last.
    TParametres model = modelWithSection({40, 0, 10, 8, 0, 0, 0, 5, 0, 50, 60}, {{30, 0}});
    model.joints.upstreamY = {0, 30};
    model.jointMaterials[0].tensileStrength = 1000;
    model.jointMaterials[0].compressiveStrength = 30000;
    model.usualCombination.enabled = true;
    return model;
}

TEST(ResultsReport, SafetyFactorsOfHundredOrMoreAreCappedButTheRequiredOnesAreNot)
{
    TParametres model = analysedModel();
    auto& f = model.joints.safetyFactors;
    // Slot 0 is the base at 250 and slot 1 joint 1 at 100. Both print as > 100, so a factor of
    // exactly 100 is already capped.
    f.slidingSafetyPeak[0] = {250, 100};
    f.slidingSafetyResidual[0] = {99.5, 1.5};
    // Normal force prints with two decimals, so −200.125 shows as −200.12. The resultant position
    // prints with five decimals.
    model.joints.resultants.normalForce[0] = {-1000, -200.125};
    model.joints.resultants.resultantPosition[0] = {50, 62.5};
    // Overturning and uplifting are set to 2 on both joints so that none falls under its
    // requirement and no star or footnote appears.
    for (auto* passing :
         {&f.overturningSafetyUpstream, &f.overturningSafetyDownstream, &f.upliftingSafety})
        (*passing)[0] = {2, 2};
    // Only four of the six required values reach the Required row: 100 for peak, 1.5 for residual,
    // 1.2 for both overturning columns and 1.3 for uplifting. The required 100 prints in full
    // rather than as > 100.
    model.requiredSafetyFactors[0] = {100, 1.5, 1.2, 1.3, 0, 0.5};
    const ReportDocument report = resultsReport(model);
    EXPECT_THAT(
        rowTexts(bandAfter<ReportTable>(report, "Usual Combination (Stability):")),
        ElementsAre("  1     30.000     > 100   1.50000   2.00000   2.00000   2.00000   -200.12"
                    "      0.00       0.0  62.50000      0.00     0.000",
                    "  2 Base joint     > 100  99.50000   2.00000   2.00000   2.00000  -1000.00"
                    "      0.00       0.0  50.00000      0.00     0.000",
                    "Required:       100.000     1.500     1.200     1.200     1.300 "));
}

TEST(ResultsReport, FactorsBelowTheirRequiredValueCarryTheSignExplainedUnderTheTable)
{
    TParametres model = analysedModel();
    auto& f = model.joints.safetyFactors;
    // Against the usual requirements, joint 1's peak 1.87 and the base's 1.19 and 1.1 fall short
    // and get a star. A 1.2 equal to its requirement gets none, and 1000 still caps at > 100.
    f.slidingSafetyPeak[0] = {3, 1.87};
    f.slidingSafetyResidual[0] = {1.5, 1.5};
    f.overturningSafetyUpstream[0] = {1.2, 1.2};
    f.overturningSafetyDownstream[0] = {1.19, 1.2};
    f.upliftingSafety[0] = {1.1, 1000};
    const ReportDocument report = resultsReport(model);
    // Usual requirements: peak 3.0, residual 1.5, overturning 1.2, uplifting 1.2.
    EXPECT_THAT(
        rowTexts(bandAfter<ReportTable>(report, "Usual Combination (Stability):")),
        ElementsAre("  1     30.000 * 1.87000   1.50000   1.20000   1.20000     > 100      0.00"
                    "      0.00       0.0   0.00000      0.00     0.000",
                    "  2 Base joint   3.00000   1.50000   1.20000 * 1.19000 * 1.10000      0.00"
                    "      0.00       0.0   0.00000      0.00     0.000",
                    "Required:         3.000     1.500     1.200     1.200     1.200 ",
                    "              * below required"));
}

TEST(ResultsReport, StressRowsLeaveTheShearBlankOverACrackedLigament)
{
    TParametres model = analysedModel();
    auto& j = model.joints;
    // Crack lengths are fractions printed as percentages: joint 1's upstream 0.3 shows as
    // 30.00000, and the base's downstream −0.125 shows as 12.50000 without its sign. Zero crack
    // slices stay blank.
    j.upstreamCrackLengths[0] = {0, 0.3};
    j.ligamentUpstreamCrack[0] = {0, 0.3};
    j.downstreamCrackLengths[0] = {-0.125, 0};
    // Joint 1's shear of 500 lies on its 0.3 cracked ligament, so it is not printed on that row.
    j.resultants.shearForce[0] = {0, 500};
    j.stresses.upstreamNormalStress[0] = {-12.5, 0};
    const ReportDocument report = resultsReport(model);
    EXPECT_THAT(rowTexts(bandAfter<ReportTable>(report, "Usual Combination (Stresses):")),
                ElementsAre("  1     30.000  30.00000               0.000     0.000     0.000"
                            " -10000.000" +
                                std::string(40, ' '),
                            "  2 Base joint            12.50000   -12.500     0.000     0.000"
                            " -10000.000" +
                                std::string(40, ' ')));
}

TEST(ResultsReport, SelectedFamiliesGiveTheirTablesInOrder)
{
    // Each enabled family adds a stresses table and then a stability table after the four general
    // sections, in the order usual, flood, seismic #1. Seismic #1 has one such pair for peak
    // accelerations and another for sustained accelerations.
    TParametres model = analysedModel();
    model.floodCombination.enabled = true;
    model.seismic1Combination.enabled = true;
    EXPECT_THAT(
        headings(resultsReport(model)),
        ElementsAre("General Information:", "Load Combination Factors:",
                    "Combination Required Safety Factors:", "Combination allowable stresses:",
                    "Usual Combination (Stresses):", "Usual Combination (Stability):",
                    "Flood Combination (Stresses):", "Flood Combination (Stability):",
                    "Seismic #1 Combination - Peak accelerations analysis (Stresses):",
                    "Seismic #1 Combination - Peak accelerations analysis (Stability):",
                    "Seismic #1 Combination - Sustained accelerations analysis (Stresses)",
                    "Seismic #1 Combination - Sustained accelerations analysis (Stability)"));
}

TEST(ResultsReport, FactorsOfUndefinedLoadsAreBlankAndTheFloodColumnReadsTheFloodFactors)
{
    TParametres model = analysedModel();
    // Only the normal level flag is set, so the flood level stays undefined.
    model.setFlag(sfNormalLevel);
    auto& f = model.combinationFactors;
    f.upstreamWaterNormalFactors() = {1.1, 1.2, 1.3, 1.3, 1.4, 1.4, 1.5};
    f.upstreamWaterFloodFactors() = {0, 2.0, 0, 0, 0, 0, 0};
    f.iceFactors() = {1, 1, 1, 1, 1, 1, 1};
    f.damInertiaHFactors()[2] = 0;
    f.pseudoDynamicHFactors()[2] = 0.75;
    model.setFlag(sfPseudoDynamic);
    // Row 1 prints 1.1, 1.3, 1.4 and 1.5 and never the 1.2 of the normal factors. Ice stays blank
    // in all five slices even though its factors are 1. Row 9 shows only 0.75, right-aligned in
    // the third ten-wide slice after the 25-character label, because slot 2 feeds the third
    // column.
    const auto rows = combinationFactorRows(model);
    // The flood level is not defined: its column stays blank for the upstream water.
    EXPECT_EQ(rows[1].text,
              "Hydrostatic (upstream)       1.1000              1.3000    1.4000    1.5000");
    EXPECT_EQ(rows[5].text, "Ice                      " + std::string(50, ' '));
    EXPECT_EQ(rows[9].text.substr(25), "                        0.7500                    ");
}

// Under each seismic factor shown, the row "acting" says which way its forces act: against the
// ground acceleration, so a positive factor pushes the dam upstream and down.
TEST(ResultsReport, SeismicFactorsSayWhichWayTheirForcesAct)
{
    TParametres model = analysedModel();
    model.setFlag(sfPseudoStatic);
    model.peakHorizontalAcceleration = 0.2;
    model.peakVerticalAcceleration = 0.1;
    auto& f = model.combinationFactors;
    f.damInertiaHFactors()[2] = f.downstreamHydrodynamicHFactors()[2] = -1;
    f.damInertiaHFactors()[4] = f.downstreamHydrodynamicHFactors()[4] = 0.5;
    f.damInertiaVFactors()[4] = f.downstreamHydrodynamicVFactors()[4] = 1;
    // Labels take 25 characters and each factor column takes 10. The −1 at slot 2 makes the third
    // column read downstream, and the 0.5 at slot 4 makes the fourth read upstream. The vertical
    // factor 1 at slot 4 reads downward in the fourth column.
    const auto rows = combinationFactorRows(model);
    ASSERT_EQ(rows[9].text.substr(0, 20), "Seismic (horizontal)");
    EXPECT_EQ(rows[10].text,
              "  acting" + std::string(37, ' ') + "downstream  upstream" + std::string(10, ' '));
    ASSERT_EQ(rows[11].text.substr(0, 18), "Seismic (vertical)");
    EXPECT_EQ(rows[12].text,
              "  acting" + std::string(47, ' ') + "  downward" + std::string(10, ' '));
}

TEST(ResultsReport, MonteCarloRowsDashWhatWasNotComputed)
{
    TParametres model = analysedModel();
    model.probabilisticAnalysisEnabled = true;
    // Eight flags select eight rows, and row r reads its statistics from slot 12 + r. So row 0
    // shows monteCarloMean[12] and row 7 shows monteCarloMean[19].
    model.monteCarloOutputSelected = {true, false, false, false, false, false, false, true};
    model.monteCarloMean[12] = 12.5;
    model.monteCarloFailureProbability[12] = 0.25;
    model.monteCarloMean[19] = -350;
    // Row 0 prints 0.75 before the failure probability 0.25, the two summing to one. Row 1 is not
    // selected and shows a dash in every slice. Row 7 is selected, yet its two probability slices
    // are dashed.
    const auto rows = monteCarloRows(model);
    EXPECT_EQ(rows[0].text,
              "U/S crack length (% of joint)          12.500     0.000     0.000     0.000"
              "   0.75000   0.25000 ");
    EXPECT_EQ(rows[1].text,
              "D/S crack length (% of joint)           -         -         -         -  "
              "       -         -     ");
    EXPECT_EQ(rows[7].text,
              "Maximum Normal Stress                -350.000     0.000     0.000     0.000"
              "      -         -    ");
}

TEST(ResultsReport, IncrementalTableShowsEachStepOnce)
{
    TParametres model = analysedModel();
    model.incrementalAnalysisEnabled = true;
    model.incrementalLoading = 1;
    model.incrementalStart[0] = 100;
    model.incrementalStep[0] = 0.5;
    model.incrementalStepCount = 30;
    model.incrementalOutputSelected = {false, false, true};
    model.incrementalResult.outputValues[2].assign(31, 0);
    model.incrementalResult.outputValues[2][30] = 1.25;
    // Thirty steps of 0.5 from 100 give thirty rows: row 1 at 100.5 and the last at 100 + 29 × 0.5
    // = 114.5. Only the third output is selected, so only its column holds a number: the 1.25
    // stored at slot 30.
    const auto rows = incrementalRows(model);
    ASSERT_EQ(rows.size(), 30u);
    EXPECT_EQ(rows[1].text.substr(0, 16), "         100.500");
    EXPECT_EQ(rows.back().text,
              "         114.500           -         -         1.250     -         -  "
              "       -         -         -         -         -     ");

    // More steps than the 31 rows: 31 distinct steps from the first to the last.
    model.incrementalStepCount = 61;
    model.incrementalResult.outputValues[2].assign(62, 0);
    // With 61 steps the rows keep every second step: row 1 at 101.0 and the last at 100 + 60 × 0.5
    // = 130.0.
    const auto sampled = incrementalRows(model);
    ASSERT_EQ(sampled.size(), 31u);
    EXPECT_EQ(sampled[1].text.substr(0, 16), "         101.000");
    EXPECT_EQ(sampled.back().text.substr(0, 16), "         130.000");
}

} // namespace
