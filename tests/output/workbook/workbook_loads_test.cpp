#include "output/workbook/workbook_loads.h"

#include "analysis/analysis_driver.h"
#include "model/model_file.h"
#include "workbook_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace kelvo {
namespace {

using test::cell;
using test::holdsNumber;
using test::jointModel;
using test::ReadSheet;
using test::roundTrip;

// Every table of the metric example is there (both seismic methods are defined); each one
// above a table has grown by N - 1 = 4 rows.
TEST(LoadsWorkbook, MetricExample)
{
    TParametres model = readModelFile(std::string(KELVO_SOURCE_DIR) + "/examples/metric-dam.dam");
    runDeterministicAnalysis(model, [](AnalysisSection, const std::string&) {});
    const ReadSheet sheet = roundTrip(loadsWorkbook(model));
    const Tjointload& loads = model.jointLoads;

    EXPECT_EQ(sheet.text("F2"), model.projectTitle);
    EXPECT_EQ(sheet.text("M5"), "Metric");

    // Operating reservoir table from row 13: joints 1..5, then the base numbered 6.
    EXPECT_EQ(sheet.number("A13"), 1);
    EXPECT_EQ(sheet.number("B13"), 150);
    EXPECT_TRUE(holdsNumber(sheet, "C13", loads.selfWeight()[1]));
    EXPECT_TRUE(holdsNumber(sheet, "D13", loads.selfWeightX()[1]));
    EXPECT_TRUE(holdsNumber(sheet, "Q17", loads.upliftNormal()[5]));
    EXPECT_TRUE(holdsNumber(sheet, "R17", loads.upliftNormalPosition()[5]));
    EXPECT_EQ(sheet.number("A18"), 6);
    EXPECT_EQ(sheet.text("B18"), "Base");
    EXPECT_TRUE(holdsNumber(sheet, "S18", loads.iceForce()[0]));
    // No downstream water above joint 1: an empty pair.
    ASSERT_EQ(loads.downstreamHydrostaticHNormal()[1], 0);
    EXPECT_FALSE(sheet.has("K13"));
    EXPECT_FALSE(sheet.has("L13"));

    // Flood table: 22 + 4; post-tensioning and applied forces: 31 + 8.
    EXPECT_EQ(sheet.text("B31"), "Base");
    EXPECT_TRUE(holdsNumber(sheet, "I31", loads.upstreamHydrostaticVFlood()[0]));
    EXPECT_EQ(sheet.text("B44"), "Base");
    EXPECT_TRUE(holdsNumber(sheet, "I44", loads.appliedForceH()[0]));
    EXPECT_TRUE(holdsNumber(sheet, "J44", loads.appliedForceHElevation()[0]));
    // Pseudo-static stress table: 41 + 12.
    EXPECT_TRUE(holdsNumber(sheet, "C53", loads.damInertiaH()[1]));
    EXPECT_TRUE(holdsNumber(sheet, "D53", loads.damInertiaHElevation()[1]));
    // Pseudo-dynamic sustained modal forces: 78 + 28. The modes are combined by SRSS
    // (modalCombination 2): pair 9 is written, pair 10 stays empty.
    ASSERT_EQ(model.modalCombination, 2);
    EXPECT_TRUE(holdsNumber(sheet, "C106", loads.damFirstModeSustained()[1]));
    EXPECT_TRUE(holdsNumber(sheet, "S106", loads.modeCombinationSustained()[1]));
    EXPECT_TRUE(holdsNumber(sheet, "T106", loads.modeCombinationSustainedElevation()[1]));
    EXPECT_FALSE(sheet.has("U106"));
    // The last table: 87 + 32, its base row 5 rows further.
    EXPECT_TRUE(holdsNumber(sheet, "C119", loads.damVerticalDynamicSustained()[1]));
    EXPECT_TRUE(holdsNumber(sheet, "D119", loads.damVerticalDynamicSustainedX()[1]));
    EXPECT_EQ(sheet.text("B124"), "Base");
    EXPECT_FALSE(sheet.has("A125"));
}

// A table whose load group is not defined is removed; with N = 0 every table is one row.
TEST(LoadsWorkbook, TablesFollowTheJointsAndTheDefinedGroups)
{
    struct Case {
        int n;
        bool pseudoStatic;
        bool pseudoDynamic;
        std::vector<int> firstRows; // of the tables present, top to bottom
    };
    for (const Case& c : {Case{0, false, false, {13, 21, 29}},
                          Case{1, false, true, {13, 22, 31, 60 - 18, 69 - 18, 78 - 18, 87 - 18}},
                          Case{3, true, false, {13, 24, 35, 47, 58}}}) {
        SCOPED_TRACE("N = " + std::to_string(c.n));
        TParametres model = jointModel(c.n, 1);
        model.setFlag(sfPseudoStatic, c.pseudoStatic);
        model.setFlag(sfPseudoDynamic, c.pseudoDynamic);
        // A load in the first pair of every table: 10 times the joint number, plus 5.
        Tjointload& loads = model.jointLoads;
        using Array = std::vector<double>& (Tjointload::*)();
        for (const Array force : std::array<Array, 9>{
                 &Tjointload::selfWeight, &Tjointload::siltH, &Tjointload::crestPostTension,
                 &Tjointload::damInertiaH, &Tjointload::damInertiaHSustained,
                 &Tjointload::damFirstMode, &Tjointload::damVerticalDynamic,
                 &Tjointload::damFirstModeSustained, &Tjointload::damVerticalDynamicSustained})
            for (int j = 0; j <= c.n; ++j)
                (loads.*force)()[static_cast<std::size_t>(j)] = 10.0 * j + 5;
        const ReadSheet sheet = roundTrip(loadsWorkbook(model));

        int last = 0;
        for (const int first : c.firstRows) {
            for (int j = 1; j <= c.n; ++j) {
                EXPECT_EQ(sheet.number(cell("A", first + j - 1)), j) << first;
                EXPECT_EQ(sheet.number(cell("C", first + j - 1)), 10.0 * j + 5) << first;
            }
            EXPECT_EQ(sheet.number(cell("A", first + c.n)), c.n + 1) << first;
            EXPECT_EQ(sheet.text(cell("B", first + c.n)), "Base") << first;
            EXPECT_EQ(sheet.number(cell("C", first + c.n)), 5) << first;
            EXPECT_FALSE(sheet.has(cell("A", first + c.n + 1))) << first;
            last = first + c.n;
        }
        for (const auto& [address, value] : sheet.cells)
            EXPECT_LE(std::stoi(address.substr(address.find_first_of("0123456789"))), last)
                << address;
    }
}

} // namespace
} // namespace kelvo
