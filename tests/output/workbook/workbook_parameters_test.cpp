/*
 * Checks the parameters sheet that parametersWorkbook fills, either through an .xlsx round trip or
 * by looking cells up directly. Left-hand tables stack downwards, and each start row depends on
 * the counts before it. Materials start at E12, joints at E(m + 18), pre-cracks at E(m + N + 24)
 * and masses at E(m + 2N + 30), where m is the material count and N the lift joint count.
 * Right-hand blocks move up when an optional block above them, such as drain effectiveness or
 * applied forces, is left out. The tests pin these positions with the metric example and with
 * built models of chosen sizes.
 */
#include "output/workbook/workbook_parameters.h"

#include "model/model_file.h"
#include "workbook_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace kelvo {
namespace {

using test::cell;
using test::jointModel;
using test::ReadSheet;
using test::roundTrip;

// What `address` holds, if anything.
std::optional<CellValue> valueAt(const WorkbookSheet& sheet, const char* address)
{
    // find returns null for an address without a cell. That becomes nullopt, so tests can compare
    // presence and value in one expectation.
    const WorkbookCell* cell = sheet.find(address);
    return cell ? std::optional<CellValue>(cell->value) : std::nullopt;
}

// The bundled metric example: five lift joints, three materials, one mass, two forces, drains
// under the CDSA guideline without computed effectiveness, both seismic methods, cracking
// options. The drain effectiveness block is not defined and leaves the right-hand blocks six
// rows higher than the template holds them.
TEST(ParametersWorkbook, MetricExample)
{
    // The example path is built from KELVO_SOURCE_DIR, so the test reads the example from the
    // source tree.
    const TParametres model =
        readModelFile(std::string(KELVO_SOURCE_DIR) + "/examples/metric-dam.dam");
    const ReadSheet sheet = roundTrip(parametersWorkbook(model));

    EXPECT_EQ(sheet.text("C2"), model.projectTitle);
    EXPECT_EQ(sheet.text("C5"), model.location);
    EXPECT_EQ(sheet.text("J2"), model.engineerName);
    EXPECT_EQ(sheet.number("J4"), model.projectDate);
    EXPECT_EQ(sheet.text("J5"), "Metric");

    EXPECT_EQ(sheet.number("B9"), model.baseLength);
    EXPECT_EQ(sheet.number("B19"), model.crestElevation);
    EXPECT_EQ(sheet.number("B21"), model.downstreamFoundationElevation);
    EXPECT_EQ(sheet.number("B24"), model.concreteDensity);

    // Materials 0..3 from E12, the base joint's material first.
    EXPECT_EQ(sheet.text("E12"), "Base joint");
    // Materials are listed by index, so material 3 lands three rows below E12.
    EXPECT_EQ(sheet.text("E15"), "Cold joint");
    EXPECT_EQ(sheet.number("F13"), model.jointMaterials[1].compressiveStrength);
    EXPECT_EQ(sheet.number("I14"), model.jointMaterials[2].peakFrictionAngle);
    // Joints at E(m + 18) = E21: 1..5, then the base.
    EXPECT_EQ(sheet.number("E21"), 1);
    EXPECT_EQ(sheet.text("F21"), "Upper lift");
    EXPECT_EQ(sheet.text("F23"), "Cold joint");
    EXPECT_EQ(sheet.number("E25"), 5);
    EXPECT_EQ(sheet.text("E26"), "Base");
    EXPECT_EQ(sheet.text("F26"), "Base joint");
    // Column K holds the joint length and column L its cube over 12: a length of 7 gives 343 / 12
    // ≈ 28.583.
    EXPECT_EQ(sheet.number("K21"), 7.0);
    EXPECT_NEAR(sheet.number("L21"), 343.0 / 12, 1e-9);
    // The base row joins L and M into one merged cell.
    EXPECT_TRUE(sheet.merges.count("L26:M26"));
    EXPECT_FALSE(sheet.has("E27"));
    // Pre-cracks at E(m + N + 24) = E32, none cracked.
    EXPECT_EQ(sheet.number("E32"), 1);
    EXPECT_EQ(sheet.text("E37"), "Base");
    EXPECT_FALSE(sheet.has("G32"));
    // One mass at E(m + 2N + 30) = E43.
    EXPECT_EQ(sheet.number("E43"), 1);
    EXPECT_EQ(sheet.number("F43"), model.masses.items[0].elevation);
    EXPECT_FALSE(sheet.has("E44"));

    EXPECT_EQ(sheet.number("P9"), model.waterUnitWeight);
    EXPECT_EQ(sheet.number("P12"), model.iceLoad);
    // The ice load acts at the operating level minus half the ice thickness.
    EXPECT_EQ(sheet.number("P14"), model.upstreamNormalLevel - model.iceThickness / 2);
    EXPECT_EQ(sheet.text("P20"), "at rest");
    EXPECT_EQ(sheet.number("V10"), model.upstreamNormalLevel);
    EXPECT_EQ(sheet.number("Y11"), model.downstreamFloodLevel);
    // The overtopping fraction is stored as a fraction and shown as a percentage.
    EXPECT_EQ(sheet.number("V12"), model.upstreamOvertoppingFraction * 100);
    EXPECT_EQ(sheet.number("V15"), model.drainX);
    EXPECT_EQ(sheet.text("V17"), "N/A");
    EXPECT_EQ(sheet.text("V19"), "CDSA 1995 - Alternative 1");
    EXPECT_EQ(sheet.text("V20"), "K1 = 0.670");

    // Below row 29 the right-hand band stands six rows higher.
    EXPECT_EQ(sheet.number("S36"), 1);
    EXPECT_EQ(sheet.number("U36"), model.forces.items[0].elevation);
    EXPECT_EQ(sheet.number("AA37"), model.forces.items[1].verticalForce);
    EXPECT_FALSE(sheet.has("S38"));
    EXPECT_EQ(sheet.number("T40"), model.peakHorizontalAcceleration);
    EXPECT_EQ(sheet.number("Z40"), model.earthquakeReturnPeriod);
    EXPECT_EQ(sheet.text("Z42"), "no limit");
    EXPECT_EQ(sheet.number("AA42"), 0);
    EXPECT_EQ(sheet.text("Z43"), "Generalized");
    EXPECT_EQ(sheet.number("S47"), model.earthquakeReturnPeriod);
    EXPECT_EQ(sheet.number("T51"), model.peakSpectralAcceleration);
    EXPECT_EQ(sheet.text("T57"), "SRSS combination");
    EXPECT_EQ(sheet.number("Z56"), 1000);
    EXPECT_EQ(sheet.text("T65"), model.crackingEnabled ? "Yes" : "No");
    EXPECT_EQ(sheet.text("X66"), "ft / 3.000");
    EXPECT_EQ(sheet.text("Z68"), "ft * 1.500");
    EXPECT_EQ(sheet.text("Q68"), "Bi-section");
    EXPECT_EQ(sheet.text("Q69"), "Medium (1E-6)");
}

// Every table has one row per item whatever the counts, and the tables below follow it.
TEST(ParametersWorkbook, TablesFollowTheCounts)
{
    // pseudoStaticTitleRow is the expected row of the pseudo-static title in column O. It depends
    // only on the force count in these cases: 32 with none, then 38, 39 and 40 for one to three
    // forces.
    struct Case {
        int n, m, masses, forces;
        int pseudoStaticTitleRow;
    };
    for (const Case c :
         {Case{0, 0, 0, 0, 32}, Case{1, 1, 2, 2, 39}, Case{3, 2, 3, 3, 40}, Case{2, 0, 1, 1, 38}}) {
        SCOPED_TRACE("N = " + std::to_string(c.n) + ", m = " + std::to_string(c.m) + ", masses " +
                     std::to_string(c.masses) + ", forces " + std::to_string(c.forces));
        TParametres model = jointModel(c.n, c.m);
        model.setFlag(sfPseudoStatic);
        model.peakHorizontalAcceleration = 0.3;
        model.masses.count = c.masses;
        for (int i = 0; i < c.masses; ++i)
            model.masses.items.push_back({1.0 + i, 150.0 + i, 10.0 * i, 20.0 * i});
        model.forces.count = c.forces;
        for (int i = 0; i < c.forces; ++i)
            model.forces.items.push_back({2.0 + i, 140.0 + i, 5.0 * i, -7.0 * i});
        const ReadSheet sheet = roundTrip(parametersWorkbook(model));

        EXPECT_EQ(sheet.text("E12"), "Base joint");
        for (int i = 1; i <= c.m; ++i)
            EXPECT_EQ(sheet.text(cell("E", 12 + i)), "Mat" + std::to_string(i));
        EXPECT_FALSE(sheet.has(cell("E", 13 + c.m)));

        // With n = 3 and m = 2, joints start at E20, pre-cracks at E29 and masses at E38.
        const int jointsRow = c.m + 18;
        const int cracksRow = c.m + c.n + 24;
        for (const int first : {jointsRow, cracksRow}) {
            for (int j = 1; j <= c.n; ++j)
                EXPECT_EQ(sheet.number(cell("E", first + j - 1)), j);
            EXPECT_EQ(sheet.text(cell("E", first + c.n)), "Base");
            EXPECT_FALSE(sheet.has(cell("E", first + c.n + 1)));
        }
        // Column K of the first joint row holds joint 1's length, 20 + 1. With no lift joints that
        // row is the base, of length 20.
        EXPECT_EQ(sheet.number(cell("K", jointsRow)), c.n == 0 ? 20 : 21);
        // One blank row separates the base row from the pre-crack title.
        EXPECT_EQ(sheet.text(cell("E", jointsRow + c.n + 2)), "Pre-cracked lift joints:");

        const int massesRow = c.m + 2 * c.n + 30;
        if (c.masses == 0) {
            // The masses title sits four rows above the first mass. Without masses nothing is
            // written there.
            EXPECT_FALSE(sheet.has(cell("E", massesRow - 4)));
        } else {
            EXPECT_EQ(sheet.text(cell("E", massesRow - 4)), "Concentrated masses:");
            for (int i = 0; i < c.masses; ++i)
                EXPECT_EQ(sheet.number(cell("F", massesRow + i)), 150.0 + i);
            EXPECT_FALSE(sheet.has(cell("E", massesRow + c.masses)));
        }

        // Forces always start at S36 in these models and are numbered from 1.
        for (int i = 0; i < c.forces; ++i) {
            EXPECT_EQ(sheet.number(cell("S", 36 + i)), i + 1);
            EXPECT_EQ(sheet.number(cell("U", 36 + i)), 140.0 + i);
        }
        EXPECT_EQ(sheet.text(cell("O", c.pseudoStaticTitleRow)),
                  "Pseudo-static (seismic coefficient):");
        EXPECT_EQ(sheet.number(cell("T", c.pseudoStaticTitleRow + 1)), 0.3);
    }
}

// With m = 1 and N = 2, rows start at E27. Joint 1 is 30 long with an upstream crack of 0.1,
// giving G27 = 3 and H27 = 10 %. Joint 2 is 40 long with a downstream crack of -0.25, giving I28 =
// 10 and J28 = 25 %: the sign is not shown. Zero fractions leave their cells empty.
TEST(ParametersWorkbook, PreCracksShowLengthAndPercentOfTheJoint)
{
    TParametres model = jointModel(2, 1);
    model.joints.length = {40, 30, 40};
    model.preCracks.up = {0, 0.1, 0};
    model.preCracks.down = {0, 0, -0.25};
    const ReadSheet sheet = roundTrip(parametersWorkbook(model));
    // Rows from E(m + N + 24) = E27: joint 1, joint 2, base.
    EXPECT_DOUBLE_EQ(sheet.number("G27"), 3.0);
    EXPECT_DOUBLE_EQ(sheet.number("H27"), 10.0);
    EXPECT_DOUBLE_EQ(sheet.number("I28"), 10.0);
    EXPECT_DOUBLE_EQ(sheet.number("J28"), 25.0);
    for (const char* empty : {"I27", "J27", "G28", "H28", "G29", "H29", "I29", "J29"})
        EXPECT_FALSE(sheet.has(empty)) << empty;
}

// Two joints per row; a tall dam's table grows downwards instead of writing over the
// post-tensioning block under it.
TEST(ParametersWorkbook, DrainEffectivenessTableGrowsWithTheJoints)
{
    // Joints sit two to a row: the odd joint in S/U and the even one in X/Z. Joints 1 and 2 fill
    // row 28, and joint 3 fills row 29. The base comes last with effectiveness[0] and the
    // elevation 100 of the base. Three rows push the post-tensioning title down to O33.
    TParametres model = jointModel(4, 1);
    model.drainsPresent = true;
    model.upliftGuideline = 1;
    model.drainEfficiency.computeEffectiveness = true;
    model.drainEfficiency.effectiveness = {0.4, 0.9, 0.8, 0, 0.6};
    const WorkbookSheet sheet = parametersWorkbook(model);
    const auto value = [&](const char* address) { return valueAt(sheet, address); };

    EXPECT_EQ(value("V17"), CellValue("Ransford, 1972"));
    EXPECT_EQ(value("S28"), CellValue(1.0));
    EXPECT_EQ(value("U28"), CellValue(0.9));
    EXPECT_EQ(value("X28"), CellValue(2.0));
    EXPECT_EQ(value("Z28"), CellValue(0.8));
    EXPECT_EQ(value("S29"), CellValue(3.0));
    // An effectiveness of 0 leaves its cell unwritten.
    EXPECT_EQ(sheet.find("U29"), nullptr); // no effectiveness at joint 3
    EXPECT_EQ(value("T30"), CellValue(100.0));
    EXPECT_EQ(value("S30"), CellValue("Base"));
    EXPECT_EQ(value("U30"), CellValue(0.4));
    EXPECT_EQ(sheet.find("X30"), nullptr);
    EXPECT_EQ(value("O33"), CellValue("Post-tensioning cables:"));
}

// Under CDSA (guideline 0) V17 shows "N/A" and V20 shows the K coefficient of the chosen
// alternative. FERC shows the entered value. A computed effectiveness shows the method name
// instead of a value. V20 stays empty for every guideline but CDSA.
TEST(ParametersWorkbook, DrainageCells)
{
    struct Case {
        int guideline;
        int alternative;
        bool computed;
        CellValue effectiveness;
        const char* guidelineName;
        const char* coefficient;
    };
    for (const Case& c : {Case{0, 1, false, "N/A", "CDSA 1995 - Alternative 1", "K1 = 0.670"},
                          Case{0, 2, true, "N/A", "CDSA 1995- Alternative 2", "K2 = 0.330"},
                          Case{2, 1, false, 0.5, "FERC 1991", nullptr},
                          Case{4, 1, true, "Ransford, 1972", "USBR 1987", nullptr}}) {
        SCOPED_TRACE(c.guidelineName);
        TParametres model = jointModel(1, 1);
        model.drainsPresent = true;
        model.upliftGuideline = static_cast<std::uint8_t>(c.guideline);
        model.cdsaAlternative = c.alternative;
        model.drainEffectivenessValue = 0.5;
        model.drainEfficiency.computeEffectiveness = c.computed;
        const WorkbookSheet sheet = parametersWorkbook(model);
        EXPECT_EQ(valueAt(sheet, "V17"), c.effectiveness);
        EXPECT_EQ(valueAt(sheet, "V19"), CellValue(c.guidelineName));
        if (c.coefficient)
            EXPECT_EQ(valueAt(sheet, "V20"), CellValue(c.coefficient));
        else
            EXPECT_EQ(sheet.find("V20"), nullptr);
    }

    // Without drains the block is gone; the reservoir block above it stays.
    TParametres model = jointModel(1, 1);
    // The default model has no drains.
    const WorkbookSheet sheet = parametersWorkbook(model);
    for (const char* address : {"S14", "S15", "V15", "V17", "V19", "V20"})
        EXPECT_EQ(sheet.find(address), nullptr) << address;
    EXPECT_EQ(valueAt(sheet, "S10"), CellValue("Operating level"));
}

// A limited depth writes the limit in Z35 and leaves AA35 empty. Without a limit, Z35 reads "no
// limit" and AA35 holds 0. Face correction 1 writes "Corns et al." in Z36.
TEST(ParametersWorkbook, WestergaardDepthLimitAndFaceCorrection)
{
    TParametres model = jointModel(1, 1);
    model.setFlag(sfPseudoStatic);
    model.westergaardDepthLimited = true;
    model.westergaardDepthLimit = 45;
    model.inclinedFaceCorrection = 1;
    // Without forces and the drain effectiveness table, the block stands 13 rows higher.
    WorkbookSheet sheet = parametersWorkbook(model);
    EXPECT_EQ(valueAt(sheet, "Z35"), CellValue(45.0));
    EXPECT_EQ(sheet.find("AA35"), nullptr);
    EXPECT_EQ(valueAt(sheet, "Z36"), CellValue("Corns et al."));

    model.westergaardDepthLimited = false;
    sheet = parametersWorkbook(model);
    EXPECT_EQ(valueAt(sheet, "Z35"), CellValue("no limit"));
    EXPECT_EQ(valueAt(sheet, "AA35"), CellValue(0.0));
}

// Imperial units change the system name and every unit label, lengths, stresses and inertias
// alike.
TEST(ParametersWorkbook, ImperialUnitsAndUndefinedBlocks)
{
    TParametres model = jointModel(1, 1);
    model.imperialUnits = true;
    const WorkbookSheet sheet = parametersWorkbook(model);
    EXPECT_EQ(valueAt(sheet, "J5"), CellValue("Imperial"));
    EXPECT_EQ(valueAt(sheet, "C9"), CellValue("ft"));
    EXPECT_EQ(valueAt(sheet, "F11"), CellValue("(ksf)"));
    EXPECT_EQ(valueAt(sheet, "L18"), CellValue("(ft^4)"));
    // No seismic data, no cracking options: their blocks are deleted; nothing written below
    // the applied forces of the right-hand band.
    for (const WorkbookCell& cell : sheet.cells) {
        // Column 15 and beyond make up the right-hand band, where no cell may reach row 40.
        if (cell.column >= 15) {
            EXPECT_LT(cell.row, 40) << cellAddress(cell.row, cell.column);
        }
    }
}

} // namespace
} // namespace kelvo
