#include "output/workbook/workbook_results.h"

#include "analysis/analysis_driver.h"
#include "analysis/ligament_shear.h"
#include "model/model_file.h"
#include "workbook_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace kelvo {
namespace {

using test::cell;
using test::holdsNumber;
using test::jointModel;
using test::ReadSheet;
using test::roundTrip;

// An analysed model with the given combinations enabled and results set by hand: factors of
// safety, forces and stresses that tell the joints apart, no shear force, no cracks.
TParametres analysedModel(int n, std::initializer_list<int> enabled)
{
    TParametres model = jointModel(n, 1);
    model.setFlag(sfCombinations);
    model.setFlag(sfAnalysed);
    for (const int c : enabled) {
        model.combinationEnabled[static_cast<std::size_t>(c - 1)] = true;
        switch (c) {
        case 1:
            model.usualCombination.enabled = true;
            break;
        case 2:
            model.floodCombination.enabled = true;
            break;
        case 3:
        case 4:
            model.seismic1Combination.enabled = true;
            break;
        case 5:
        case 6:
            model.seismic2Combination.enabled = true;
            break;
        default:
            model.postSeismicCombination.enabled = true;
        }
    }
    for (int c = 0; c < combinationCount; ++c) {
        for (int j = 0; j <= n; ++j) {
            const auto at = static_cast<std::size_t>(j);
            model.joints.safetyFactors.slidingSafetyPeak[c][at] = 1 + j + 0.1 * c;
            model.joints.resultants.normalForce[c][at] = -1000.0 * (j + 1) - c;
            model.joints.stresses.upstreamNormalStress[c][at] = -10.0 * j - c;
        }
    }
    return model;
}

TEST(ResultsWorkbook, MetricExample)
{
    TParametres model = readModelFile(std::string(KELVO_SOURCE_DIR) + "/examples/metric-dam.dam");
    runDeterministicAnalysis(model, [](AnalysisSection, const std::string&) {});
    const ReadSheet sheet = roundTrip(resultsWorkbook(model));
    const TJoint& joints = model.joints;

    EXPECT_EQ(sheet.text("C3"), model.damName);
    // Load factors: ice only in the usual column, the seismic factors only in the seismic ones.
    EXPECT_TRUE(holdsNumber(sheet, "D9", model.combinationFactors.deadLoadFactors()[0]));
    EXPECT_TRUE(holdsNumber(sheet, "D14", model.combinationFactors.iceFactors()[0]));
    EXPECT_FALSE(sheet.has("F14"));
    EXPECT_FALSE(sheet.has("D17"));
    EXPECT_TRUE(holdsNumber(sheet, "H17", model.combinationFactors.damInertiaHFactors()[2]));
    // Beside each seismic factor, which way its forces act: the example shakes the dam toward
    // downstream (-1) and down (+1).
    for (const char* address : {"I17", "K17"})
        EXPECT_EQ(sheet.text(address), "downstream") << address;
    for (const char* address : {"I18", "K18"})
        EXPECT_EQ(sheet.text(address), "downward") << address;
    EXPECT_FALSE(sheet.has("D15")); // no post-tensioning

    // Every combination is analysed: each block above grows by 2 (N - 1) = 8 rows.
    for (int c = 1; c <= combinationCount; ++c) {
        SCOPED_TRACE("combination " + std::to_string(c));
        const auto i = static_cast<std::size_t>(c - 1);
        const int r = 19 * c + 7 + 8 * (c - 1);
        const int s = 19 * c + 16 + 8 * (c - 1) + 4;
        EXPECT_EQ(sheet.number(cell("A", r)), 1);
        EXPECT_EQ(sheet.number(cell("B", r)), 150);
        EXPECT_TRUE(holdsNumber(sheet, cell("G", r), joints.stresses.upstreamNormalStress[i][1]));
        EXPECT_TRUE(
            holdsNumber(sheet, cell("H", r + 5), joints.stresses.downstreamNormalStress[i][0]));
        EXPECT_EQ(sheet.number(cell("A", r + 5)), 6);
        EXPECT_EQ(sheet.text(cell("B", r + 5)), "Base");
        EXPECT_TRUE(holdsNumber(sheet, cell("H", s), joints.resultants.normalForce[i][1]));
        EXPECT_TRUE(holdsNumber(sheet, cell("L", s + 5), model.jointLoads.finalUplift(c)[0]));
        EXPECT_EQ(sheet.text(cell("B", s + 6)), "Required:");
        const int family = c <= 2 ? c - 1 : c <= 4 ? 2 : c <= 6 ? 3 : 4;
        const auto& required = model.requiredSafetyFactors[static_cast<std::size_t>(family)];
        EXPECT_EQ(sheet.number(cell("C", s + 6)), required[0]);
        EXPECT_EQ(sheet.number(cell("E", s + 6)), required[2]);
        EXPECT_EQ(sheet.number(cell("F", s + 6)), required[2]);
        EXPECT_EQ(sheet.number(cell("G", s + 6)), required[3]);
        // The allowable stresses of joint 3 ("Cold joint") in the combination's family.
        EXPECT_TRUE(holdsNumber(sheet, cell("I", r + 2),
                                required[4] * model.jointMaterials[3].tensileStrength));
        EXPECT_TRUE(holdsNumber(sheet, cell("J", r + 2),
                                -required[5] * model.jointMaterials[3].compressiveStrength));
    }
    // The base joint of the usual combination carries shear: its maximum over the ligament.
    TParametres copy = model;
    const LigamentShear shear = computeLigamentShear(copy, 1, 0);
    EXPECT_TRUE(holdsNumber(sheet, "L31", shear.maximum));
    EXPECT_TRUE(holdsNumber(sheet, "M31", shear.position));
}

// Blocks of combinations that are not analysed are removed, the others sized to the joints.
TEST(ResultsWorkbook, BlocksFollowTheEnabledCombinationsAndTheJoints)
{
    struct Case {
        int n;
        std::initializer_list<int> enabled;
        std::vector<int> stressRows; // first data row of each enabled combination's stress table
    };
    for (const Case& c : {Case{1, {1}, {26}}, Case{0, {1, 7}, {26, 19 * 7 + 7 - 90 - 2}},
                          Case{3, {1, 2, 7}, {26, 45 + 4, 140 - 72 + 8}},
                          Case{2, {3, 4}, {64 - 36, 83 - 36 + 2}}}) {
        SCOPED_TRACE("N = " + std::to_string(c.n));
        const ReadSheet sheet = roundTrip(resultsWorkbook(analysedModel(c.n, c.enabled)));
        std::size_t k = 0;
        for (const int combination : c.enabled) {
            const int r = c.stressRows[k++];
            const int s = r + 8 + c.n;
            const auto i = static_cast<std::size_t>(combination - 1);
            EXPECT_TRUE(holdsNumber(sheet, cell("G", r), c.n == 0 ? -1.0 * i : -10.0 - i));
            EXPECT_EQ(sheet.text(cell("B", r + c.n)), "Base");
            EXPECT_EQ(sheet.number(cell("A", r + c.n)), c.n + 1);
            EXPECT_FALSE(sheet.has(cell("A", r + c.n + 1)));
            EXPECT_TRUE(holdsNumber(sheet, cell("C", s + c.n), 1 + 0.1 * i));
            EXPECT_EQ(sheet.text(cell("B", s + c.n + 1)), "Required:");
            // The title rows stand at their template heights.
            EXPECT_EQ(sheet.rowHeights.at(s - 6), 20.25);
            EXPECT_EQ(sheet.rowHeights.at(s - 3), 15.75);
            EXPECT_EQ(sheet.rowHeights.at(s - 1), 12.75);
        }
        for (const auto& [address, value] : sheet.cells)
            EXPECT_NE(value.text,
                      "Seismic #2 Combination - Peak accelerations analysis (Stresses):")
                << address;
    }
}

TEST(ResultsWorkbook, SafetyFactorsFromOneHundredAreText)
{
    TParametres model = analysedModel(2, {1});
    model.joints.safetyFactors.slidingSafetyPeak[0] = {100.0, 150.0, 99.99};
    model.requiredSafetyFactors[0][0] = 150;
    const ReadSheet sheet = roundTrip(resultsWorkbook(model));
    // Stability rows from S = 35 + (N - 1) = 36: joint 1, joint 2, base; required below.
    EXPECT_EQ(sheet.text("C36"), "> 100");
    EXPECT_EQ(sheet.number("C37"), 99.99);
    EXPECT_EQ(sheet.text("C38"), "> 100");
    EXPECT_EQ(sheet.number("C39"), 150);
}

TEST(ResultsWorkbook, FactorsBelowTheirRequiredValueStandOutInTheirOwnStyle)
{
    // Peak sliding factors 2 (joint 1), 3 (joint 2) and 1 (base) against a required 3.0.
    const WorkbookSheet sheet = resultsWorkbook(analysedModel(2, {1}));
    const std::pair<const char*, CellStyle> cases[] = {
        {"C36", CellStyle::belowRequired},
        {"C37", CellStyle::value},
        {"C38", CellStyle::belowRequired},
        {"C39", CellStyle::value}, // the required factor itself
    };
    for (const auto& [address, style] : cases) {
        ASSERT_NE(sheet.find(address), nullptr) << address;
        EXPECT_EQ(sheet.find(address)->style, style) << address;
    }
}

TEST(ResultsWorkbook, CracksUpliftAndShearColumnsEmptyWhereTheyDoNotApply)
{
    TParametres model = analysedModel(1, {1});
    model.joints.length = {50, 30};
    model.joints.upstreamCrackLengths[0] = {0, 0.1};
    model.joints.downstreamCrackLengths[0] = {-0.2, 0};
    model.jointLoads.finalUplift(1) = {0, 400};
    model.joints.rockWedgeResistance[0] = {0, 25};
    const ReadSheet sheet = roundTrip(resultsWorkbook(model));
    // Stress rows 26 (joint 1) and 27 (base); stability rows 35 and 36.
    EXPECT_TRUE(holdsNumber(sheet, "C26", 10));
    EXPECT_TRUE(holdsNumber(sheet, "D26", 3));
    EXPECT_FALSE(sheet.has("E26"));
    EXPECT_FALSE(sheet.has("C27"));
    EXPECT_TRUE(holdsNumber(sheet, "E27", 20));
    EXPECT_TRUE(holdsNumber(sheet, "F27", 10));
    for (const char* empty : {"K26", "L26", "M26", "N26", "L36", "M36"})
        EXPECT_FALSE(sheet.has(empty)) << empty;
    EXPECT_EQ(sheet.number("L35"), 400);
    EXPECT_EQ(sheet.number("M35"), 25);
}

TEST(ResultsWorkbook, LoadFactorsShownWhenDefined)
{
    TParametres model = analysedModel(1, {1});
    TCombinationFactors& factors = model.combinationFactors;
    factors.upstreamWaterNormalFactors() = {1.1, 1.1, 1.1, 1.1, 1.1, 1.1, 1.1};
    factors.upstreamWaterFloodFactors() = {2.2, 2.2, 2.2, 2.2, 2.2, 2.2, 2.2};
    factors.siltFactors() = {1, 1, 1, 1, 1, 1, 1};
    factors.damInertiaHFactors() = {0, 0, 0, 0, 1.5, 0, 0};
    factors.pseudoDynamicHFactors() = {0, 0, 0.7, 0, 0.8, 0, 0};
    model.setFlag(sfNormalLevel);
    model.setFlag(sfFloodLevel);
    model.setFlag(sfPseudoStatic);
    model.setFlag(sfPseudoDynamic);
    const ReadSheet sheet = roundTrip(resultsWorkbook(model));
    EXPECT_EQ(sheet.number("D10"), 1.1); // usual: normal level
    EXPECT_EQ(sheet.number("F10"), 2.2); // flood: flood level
    EXPECT_FALSE(sheet.has("D13"));      // silt not defined
    EXPECT_EQ(sheet.number("H17"), 0.7); // no pseudo-static factor: the pseudo-dynamic one
    EXPECT_EQ(sheet.number("J17"), 1.5); // the pseudo-static factor first
    EXPECT_FALSE(sheet.has("L17"));
}

// A value that its number format rounds to zero is written as 0, as the reports print it: a
// "-0.000" would read as a load in the opposite direction.
TEST(ResultsWorkbook, RoundedZeroHasNoMinusSign)
{
    TParametres model = analysedModel(1, {1});
    model.joints.stresses.upstreamNormalStress[0] = {-0.0, -0.0004}; // format #,##0.000
    model.joints.resultants.normalForce[0] = {-0.006, -0.004};       // format #,##0.00
    const ReadSheet sheet = roundTrip(resultsWorkbook(model));
    // Stress rows 26 (joint 1) and 27 (base); stability rows 35 and 36.
    for (const char* zero : {"G26", "G27", "H35"}) {
        EXPECT_EQ(sheet.number(zero), 0) << zero;
        EXPECT_FALSE(std::signbit(sheet.number(zero))) << zero;
    }
    EXPECT_TRUE(holdsNumber(sheet, "H36", -0.006)); // shows -0.01: kept as it is
}

} // namespace
} // namespace kelvo
