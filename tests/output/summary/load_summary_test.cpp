/*
 * Tests loadSummary, which lays out one static load item of the model as a SummaryGrid: a caption,
 * three header rows (title, subtitle, units), a row per lift joint and a final base row whose
 * first cell is "      Base". The item number picks the load: 1 geometry, 2 concentrated masses, 3
 * and 4 the reservoir at normal and flood levels, 5 ice, 6 silts, 7 and 8 uplift, 9 post-tension,
 * 10 applied forces and 15 floating debris. Load values come from Tjointload accessors indexed by
 * joint, with 0 the base, so rows show elements 1, 2, ..., then 0.
 */
#include "output/summary/load_summary.h"

#include "summary_fixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace kelvo {
namespace {

using test::dataColumn;
using test::headerRow;
using Cells = std::vector<std::string>;

TEST(LoadSummary, GeometryShowsWeightAndItsCentroid)
{
    TParametres m = test::twoLiftJointModel();
    Tjointload& l = m.jointLoads;
    // Element 0 is the base and shows on the last row; joint 1, at 47.250, comes first.
    l.selfWeight() = {-54321, -12345.678, -3000};
    l.selfWeightX() = {20, 7.0004, 12.3456};
    l.selfWeightElevation() = {15, 48.5, 30};
    const SummaryGrid grid = loadSummary(m, 1);
    EXPECT_EQ(grid.caption, "Summary of Geometry");
    EXPECT_EQ(headerRow(grid, 0), (Cells{"   Joint", " Dam weight", "  Apply at", "  Apply at"}));
    EXPECT_EQ(headerRow(grid, 1), (Cells{" Elevation", "     D", "  position x", "  elevation"}));
    EXPECT_EQ(headerRow(grid, 2), (Cells{"    (m)", "    (kN)", "    (m)", "    (m)"}));
    // Joint column "%11.3f", the base "      Base"; forces "%11.2f", points "%11.3f".
    EXPECT_EQ(dataColumn(grid, 0), (Cells{"     47.250", "     20.500", "      Base"}));
    // Forces keep two decimals (-12345.678 becomes -12345.68) and points keep three (7.0004
    // becomes 7.000, 12.3456 becomes 12.346).
    EXPECT_EQ(dataColumn(grid, 1), (Cells{"  -12345.68", "   -3000.00", "  -54321.00"}));
    EXPECT_EQ(dataColumn(grid, 2), (Cells{"      7.000", "     12.346", "     20.000"}));
    EXPECT_EQ(dataColumn(grid, 3), (Cells{"     48.500", "     30.000", "     15.000"}));
}

TEST(LoadSummary, JointElevationFieldIsWiderForGeometryAndMasses)
{
    // 123456.789 needs 10 characters: "%11.3f" pads it to 11, "  %9.3f" gives 2 + 10.
    TParametres m = test::twoLiftJointModel();
    // upstreamY supplies the elevation shown for joint 1 on row 3.
    m.joints.upstreamY[1] = 123456.789;
    EXPECT_EQ(loadSummary(m, 2).cell(3, 0), " 123456.789");
    // Ice (item 5) uses "  %9.3f", so a 10-character value still gets its two leading spaces, one
    // more than masses (item 2) gives it.
    EXPECT_EQ(loadSummary(m, 5).cell(3, 0), "  123456.789");
    // For an ordinary value the two formats agree: 20.5 takes 11 characters either way.
    EXPECT_EQ(loadSummary(m, 5).cell(4, 0), "     20.500");
}

TEST(LoadSummary, ColumnCountsAndCaptions)
{
    const TParametres m = test::twoLiftJointModel();
    struct Case {
        int item;
        int columns;
        const char* caption;
    };
    const Case cases[] = {
        {1, 4, "Summary of Geometry"},
        {2, 3, "Summary of Concentrated masses"},
        {3, 9, "Summary of Reservoir normal operating level"},
        {4, 9, "Summary of Reservoir flood level"},
        {5, 3, "Summary of Ice"},
        {6, 5, "Summary of Silts"},
        {7, 3, "Summary of Uplift pressures - normal operating level"},
        {8, 3, "Summary of Uplift pressures - flood level"},
        {9, 6, "Summary of Post-tension"},
        {10, 5, "Applied forces"},
        {15, 3, "Summary of FLoating Debris"},
    };
    for (const Case& c : cases) {
        const SummaryGrid grid = loadSummary(m, c.item);
        EXPECT_EQ(grid.columnCount(), c.columns) << "item " << c.item;
        EXPECT_EQ(grid.caption, c.caption) << "item " << c.item;
        // Two lift joints plus the base under three header rows gives 6 rows for every item.
        EXPECT_EQ(grid.rowCount(), 6) << "item " << c.item;
        EXPECT_EQ(grid.cell(5, 0), "      Base") << "item " << c.item;
    }
}

TEST(LoadSummary, FloodReservoirReadsTheFloodArrays)
{
    TParametres m = test::twoLiftJointModel();
    Tjointload& l = m.jointLoads;
    // Item 4 reads the Flood arrays and item 3 the Normal ones, so the 1 stored here appears only
    // under item 3.
    l.upstreamHydrostaticHNormal()[1] = 1;
    l.upstreamHydrostaticHFlood()[1] = 2;
    l.downstreamHydrostaticVFlood()[1] = 3;
    l.downstreamHydrostaticVFloodX()[1] = 4;
    const SummaryGrid grid = loadSummary(m, 4);
    EXPECT_EQ(headerRow(grid, 1),
              (Cells{" Elevation", "     Hfu", "  elevation", "     Vfu", " position x", "     Hfd",
                     "  elevation", "     Vfd", " position x"}));
    // Column 1 is Hfu, column 7 is Vfd and column 8 is its position, with forces at two decimals
    // and positions at three.
    EXPECT_EQ(grid.cell(3, 1), "       2.00");
    EXPECT_EQ(grid.cell(3, 7), "       3.00");
    EXPECT_EQ(grid.cell(3, 8), "      4.000");
    EXPECT_EQ(loadSummary(m, 3).cell(3, 1), "       1.00");
}

TEST(LoadSummary, PostTensionComponentsKeepThreeDecimals)
{
    TParametres m = test::twoLiftJointModel();
    Tjointload& l = m.jointLoads;
    // Index 2 is joint 2, shown on row 4.
    l.crestPostTension()[2] = -1500.125;
    l.downstreamPostTensionH()[2] = 433.0127;
    l.downstreamPostTensionV()[2] = -250.0004;
    l.downstreamPostTensionVX()[2] = 31.5;
    const SummaryGrid grid = loadSummary(m, 9);
    EXPECT_EQ(headerRow(grid, 1),
              (Cells{" Elevation", "     Pc", " position x", "    Pdh", "    Pdv", " position x"}));
    EXPECT_EQ(headerRow(grid, 2),
              (Cells{"    (m)", "    (kN)", "    (m)", "    (kN)", "    (kN)", "    (m)"}));
    // Row 4 is joint 2. -1500.125 is exact in binary; with two decimals the tie goes to even.
    EXPECT_EQ(grid.cell(4, 1), "   -1500.12");
    // The downstream components Pdh and Pdv print with three decimals, unlike the crest force Pc
    // with two.
    EXPECT_EQ(grid.cell(4, 3), "    433.013");
    EXPECT_EQ(grid.cell(4, 4), "   -250.000");
    EXPECT_EQ(grid.cell(4, 5), "     31.500");
}

TEST(LoadSummary, SiltPositionHasTwoDecimalsAndUpliftIsAlongTheJoint)
{
    TParametres m = test::twoLiftJointModel();
    m.jointLoads.siltVX()[1] = 3.14159;
    m.jointLoads.upliftNormalPosition()[1] = 3.14159;
    const SummaryGrid silt = loadSummary(m, 6);
    EXPECT_EQ(headerRow(silt, 0), (Cells{"   Joint", "Silt (horizontal)", "  Apply at",
                                         "Silt (vertical)", "  Apply at"}));
    // Column 4 is the vertical silt's position, printed with two decimals, while the uplift
    // position in column 2 of item 7 keeps three.
    EXPECT_EQ(silt.cell(3, 4), "       3.14");
    const SummaryGrid uplift = loadSummary(m, 7);
    EXPECT_EQ(headerRow(uplift, 1), (Cells{" Elevation", "     Un", " position l"}));
    EXPECT_EQ(uplift.cell(3, 2), "      3.142");
}

TEST(LoadSummary, ImperialUnits)
{
    TParametres m = test::twoLiftJointModel();
    m.imperialUnits = true;
    // Item 10 in imperial units: lengths in ft, forces in kip.
    EXPECT_EQ(headerRow(loadSummary(m, 10), 2),
              (Cells{"    (ft)", "    (kip)", "    (ft)", "    (kip)", "    (ft)"}));
}

TEST(LoadSummary, RejectsItemsThatAreNotStaticLoads)
{
    const TParametres m = test::twoLiftJointModel();
    // Each of the tested gaps 0, 11, 14, 16 and 18 throws std::out_of_range.
    for (int item : {0, 11, 14, 16, 18})
        EXPECT_THROW(loadSummary(m, item), std::out_of_range) << "item " << item;
}

} // namespace
} // namespace kelvo
