/*
 * Checks what seismicSummary builds for items 11 to 14: pseudo-static and pseudo-dynamic grids,
 * each in a stress and a stability variant. It checks how the column count grows with the load
 * groups a model defines, and the order of the header texts. It also checks which joint-load
 * arrays fill each variant, the joint labels in column 0, and that other item numbers throw.
 * withGroups turns a bit set of groups into a two-lift-joint model, so each test can pick its
 * groups by OR-ing the enum values.
 */
#include "output/summary/seismic_summary.h"

#include "summary_fixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace kelvo {
namespace {

using test::headerRow;
using Cells = std::vector<std::string>;

// Bit values so that groups combine with |. Tailwater has no model flag of its own: withGroups
// expresses it through the downstream normal level.
enum Groups { none = 0, masses = 1, normalLevel = 2, tailwater = 4, silt = 8 };

// Only masses, normal level and silt map to flags. Tailwater comes from raising the downstream
// level 0.5 above a foundation at 2, because a level equal to the foundation gives no tailwater.
TParametres withGroups(int groups)
{
    TParametres m = test::twoLiftJointModel();
    m.setFlag(sfMasses, groups & masses);
    m.setFlag(sfNormalLevel, groups & normalLevel);
    m.setFlag(sfSilt, groups & silt);
    m.downstreamFoundationElevation = 2;
    // Tailwater at the foundation counts as none.
    m.downstreamNormalLevel = (groups & tailwater) ? 2.5 : 2;
    return m;
}

// Each case gives the expected counts for one group set. For example, masses | normalLevel | silt
// gives 1 + 4 * 3 = 17 pseudo-static columns and 13 + 6 + 6 + 4 = 29 pseudo-dynamic ones.
TEST(SeismicSummary, ColumnCountFollowsTheDefinedLoads)
{
    struct Case {
        int groups;
        int pseudoStatic;
        int pseudoDynamic;
    };
    // Pseudo-static: 1 + 4 per group. Pseudo-dynamic: 13, + 6 masses, + 6 reservoir
    // (+ 4 more with tailwater), + 4 silt.
    const Case cases[] = {
        {none, 5, 13},
        {masses, 9, 19},
        {normalLevel, 9, 19},
        {normalLevel | tailwater, 13, 23},
        {tailwater, 5, 13}, // tailwater alone needs the normal level to count
        {silt, 9, 17},
        {masses | normalLevel | silt, 17, 29},
        {masses | normalLevel | tailwater | silt, 21, 33},
    };
    // Stress and stability share one layout, so items 11 and 12 must agree, and so must items 13
    // and 14.
    for (const Case& c : cases) {
        const TParametres m = withGroups(c.groups);
        EXPECT_EQ(seismicSummary(m, 11).columnCount(), c.pseudoStatic) << "groups " << c.groups;
        EXPECT_EQ(seismicSummary(m, 12).columnCount(), c.pseudoStatic) << "groups " << c.groups;
        EXPECT_EQ(seismicSummary(m, 13).columnCount(), c.pseudoDynamic) << "groups " << c.groups;
        EXPECT_EQ(seismicSummary(m, 14).columnCount(), c.pseudoDynamic) << "groups " << c.groups;
    }
}

// Row 0 names each force over its column pair, row 1 holds the symbols and row 2 the units. Column
// 17 opens the fifth pair (1 + 4 * 4), the first silt column.
TEST(SeismicSummary, PseudoStaticColumnsInGroupOrder)
{
    const SummaryGrid grid =
        seismicSummary(withGroups(masses | normalLevel | tailwater | silt), 11);
    EXPECT_EQ(grid.caption, "Pseudo-static - stress analysis");
    EXPECT_EQ(
        headerRow(grid, 1),
        (Cells{" Elevation",  "     Qh",  "  elevation", "     Qv",  " position x", "     Mdh",
               "  elevation", "     Mdv", " position x", "     Hdu", "  elevation", "     Vdu",
               " position x", "     Hdd", "  elevation", "     Vdd", " position x", "     Sdh",
               "  elevation", "     Sdv", " position x"}));
    EXPECT_EQ(grid.cell(0, 1), "Dam inertia (h)");
    EXPECT_EQ(grid.cell(0, 2), "  Apply at");
    EXPECT_EQ(grid.cell(0, 17), "Silt (horizontal)");
    EXPECT_EQ(grid.cell(2, 1), "    (kN)");
    EXPECT_EQ(grid.cell(2, 2), "    (m)");
}

// Only masses are defined, so the grid has nine columns. Row 3 is the first data row, joint 1,
// after the three header rows. Forces print with two decimals and positions with three.
TEST(SeismicSummary, StabilityVariantReadsSustainedArraysAndPrimesSymbols)
{
    TParametres m = withGroups(masses);
    Tjointload& l = m.jointLoads;
    l.damInertiaH()[1] = 20;
    l.damInertiaHElevation()[1] = 30;
    l.damInertiaHSustained()[1] = 10;
    l.damInertiaHSustainedElevation()[1] = 35;
    l.massInertiaVSustained()[1] = -4.5;
    l.massInertiaVSustainedX()[1] = 6.25;

    // Item 11 reads the peak arrays, so the sustained values set above must not show here.
    const SummaryGrid peak = seismicSummary(m, 11);
    EXPECT_EQ(peak.cell(3, 1), "      20.00");
    EXPECT_EQ(peak.cell(3, 2), "     30.000");

    const SummaryGrid stability = seismicSummary(m, 12);
    EXPECT_EQ(stability.caption, "Pseudo-static - stability analysis");
    EXPECT_EQ(headerRow(stability, 1),
              (Cells{" Elevation", "     Qh'", "  elevation", "     Qv'", " position x",
                     "     Mdh'", "  elevation", "     Mdv'", " position x"}));
    // Item 12 shows the sustained values and primes every symbol. Column 7 is Mdv', the vertical
    // mass inertia, and column 8 is its x position.
    EXPECT_EQ(stability.cell(3, 1), "      10.00");
    EXPECT_EQ(stability.cell(3, 2), "     35.000");
    EXPECT_EQ(stability.cell(3, 7), "      -4.50");
    EXPECT_EQ(stability.cell(3, 8), "      6.250");
}

// With every group defined, the pseudo-dynamic grid has 16 force pairs. The expected lists give
// their order.
TEST(SeismicSummary, PseudoDynamicColumnsInGroupOrder)
{
    const SummaryGrid grid =
        seismicSummary(withGroups(masses | normalLevel | tailwater | silt), 13);
    EXPECT_EQ(grid.caption, "Pseudo-dynamic - stress analysis");
    Cells forces;
    Cells symbols;
    // Stepping by 2 from column 1 lands on the first column of each pair, which carries the force
    // name and symbol.
    for (int c = 1; c < grid.columnCount(); c += 2) {
        forces.push_back(grid.cell(0, c));
        symbols.push_back(grid.cell(1, c));
    }
    EXPECT_EQ(forces,
              (Cells{"Dam first mode", "Dam higher modes", "Dam inertia (v)", "Mass first mode",
                     "Mass higher modes", "Mass inertia (v)", "Reservoir first mode",
                     "Reservoir higher modes", "U/S reservoir (v)", "Total first mode",
                     "Total higher modes", "Mode combination", "D/S reservoir (h)",
                     "D/S reservoir (v)", "Silt (horizontal)", "Silt (vertical)"}));
    EXPECT_EQ(symbols,
              (Cells{"     Eq1", "     Eqs", "     Eqv", "     Mqh", "     Mqv", "     Mqv",
                     "     Hd1", "     Hds", "     Vdu", "     Em1", "     Ems", "     Emc",
                     "     Hdd", "     Vdd", "     Sdh", "     Sdv"}));
    // Vertical forces are placed by x, the others by elevation.
    EXPECT_EQ(grid.cell(1, 6), " position x");
    EXPECT_EQ(grid.cell(1, 4), "  elevation");
}

// Row 4 is joint 2. With only masses defined, the pairs run Eq1, Eqs, Eqv, Mqh, Mqv, Mqv, Em1,
// Ems, Emc. Column 11 is therefore the second Mqv, and column 17 is Emc.
TEST(SeismicSummary, PseudoDynamicVariantsReadTheirOwnArrays)
{
    TParametres m = withGroups(masses);
    Tjointload& l = m.jointLoads;
    l.damFirstMode()[2] = 100;
    l.damFirstModeSustained()[2] = 60;
    l.damVerticalDynamicX()[2] = 8;
    l.damVerticalDynamicSustainedX()[2] = 9;
    l.massInertiaV()[2] = -7;
    l.massInertiaVSustained()[2] = -3;
    l.modeCombinationSustained()[2] = 75.5;
    // Stress: Eq1 in column 1, Eqv's x in 6, Mqv (vertical) in 11. Row 4 is joint 2.
    const SummaryGrid stress = seismicSummary(m, 13);
    EXPECT_EQ(stress.cell(4, 1), "     100.00");
    EXPECT_EQ(stress.cell(4, 6), "      8.000");
    EXPECT_EQ(stress.cell(4, 11), "      -7.00");
    // Stability: the same columns from the sustained arrays; Emc' is column 17.
    const SummaryGrid stability = seismicSummary(m, 14);
    EXPECT_EQ(stability.caption, "Pseudo-dynamic - stability analysis");
    EXPECT_EQ(stability.cell(4, 1), "      60.00");
    EXPECT_EQ(stability.cell(4, 6), "      9.000");
    EXPECT_EQ(stability.cell(4, 11), "      -3.00");
    EXPECT_EQ(stability.cell(1, 17), "     Emc'");
    EXPECT_EQ(stability.cell(4, 17), "      75.50");
}

// The data rows list the lift joints top down by upstream elevation with three decimals, and the
// base joint last as "Base".
TEST(SeismicSummary, JointColumnOfTheLoadItems)
{
    const SummaryGrid grid = seismicSummary(withGroups(none), 11);
    EXPECT_EQ(test::dataColumn(grid, 0), (Cells{"     47.250", "     20.500", "      Base"}));
}

// 10 and 15 are the nearest item numbers on either side of the accepted range 11..14.
TEST(SeismicSummary, RejectsOtherItems)
{
    const TParametres m = test::twoLiftJointModel();
    EXPECT_THROW(seismicSummary(m, 10), std::out_of_range);
    EXPECT_THROW(seismicSummary(m, 15), std::out_of_range);
}

} // namespace
} // namespace kelvo
