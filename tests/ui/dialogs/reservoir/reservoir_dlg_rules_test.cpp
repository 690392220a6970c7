/*
 * Tests the reservoir dialog's rules without any widgets. applyReservoirOk recomputes the normal
 * level, flood level, ice, silt and floating debris flags from the values, clears sfAnalysed and
 * keeps sfGeometry. shownReservoirField gives the number a box displays, held within that box's
 * limits, with the overtopping fractions shown as percentages. storeReservoirField converts a box
 * value back. Every case starts from a model with all flags set, so a flag expected true must come
 * from its value.
 */
#include "ui/dialogs/reservoir/reservoir_dlg_rules.h"

#include <gtest/gtest.h>

using namespace kelvo;
using namespace kelvo::ui;
using F = TReservoirField;

namespace {

// A section with its heel at 100, its toe at 95 and the upstream foundation at 102, the water
// and silt standing on the foundation and every flag of the dialog set, as an old analysis left it.
TParametres sectionWithAllFlags()
{
    TParametres m;
    initNewModel(m);
    m.heelElevation = 100;
    m.toeElevation = 95;
    // The upstream foundation at 102 sits above the heel. The silt limit therefore differs from
    // the water limit.
    m.upstreamFoundationElevation = 102;
    m.crestElevation = 160;
    m.upstreamNormalLevel = m.upstreamFloodLevel = 100;
    m.downstreamNormalLevel = m.downstreamFloodLevel = 95;
    m.siltElevation = 102;
    for (int bit :
         {sfGeometry, sfNormalLevel, sfFloodLevel, sfIce, sfSilt, sfFloatingDebris, sfAnalysed})
        m.setFlag(bit);
    return m;
}

// One case: a change applied to the section and the five flags expected after OK.
struct FlagCase {
    const char* name;
    void (*change)(TParametres&);
    bool normal, flood, ice, silt, debris;
};

// The first case shows that levels exactly on the heel and toe set no flag. Ice needs both a load
// and a thickness. Silt at 110 is above the foundation at 102 but sets nothing once its unit
// weight is 0. A downstream flood level of 96 sets the flood flag alone.
const FlagCase flagCases[] = {
    {"levels on the heel and toe", [](TParametres&) {}, false, false, false, false, false},
    {"upstream normal level above the heel", [](TParametres& m) { m.upstreamNormalLevel = 150; },
     true, false, false, false, false},
    {"only tailwater at flood", [](TParametres& m) { m.downstreamFloodLevel = 96; }, false, true,
     false, false, false},
    {"ice load without thickness", [](TParametres& m) { m.iceLoad = 100; }, false, false, false,
     false, false},
    {"ice load and thickness",
     [](TParametres& m) {
         m.iceLoad = 100;
         m.iceThickness = 0.5;
     },
     false, false, true, false, false},
    {"silt above the foundation", [](TParametres& m) { m.siltElevation = 110; }, false, false,
     false, true, false},
    {"weightless silt",
     [](TParametres& m) {
         m.siltElevation = 110;
         m.siltUnitWeight = 0;
     },
     false, false, false, false, false},
    {"floating debris", [](TParametres& m) { m.floatingDebrisForce = 20; }, false, false, false,
     false, true},
};

} // namespace

TEST(ReservoirDlgRules, OkRecomputesTheFlagsOfTheValuesAndClearsAnalysed)
{
    // SCOPED_TRACE names the failing case, because all cases share the same expectations.
    for (const FlagCase& c : flagCases) {
        SCOPED_TRACE(c.name);
        TParametres m = sectionWithAllFlags();
        c.change(m);
        applyReservoirOk(m);
        EXPECT_EQ(m.hasFlag(sfNormalLevel), c.normal);
        EXPECT_EQ(m.hasFlag(sfFloodLevel), c.flood);
        EXPECT_EQ(m.hasFlag(sfIce), c.ice);
        EXPECT_EQ(m.hasFlag(sfSilt), c.silt);
        EXPECT_EQ(m.hasFlag(sfFloatingDebris), c.debris);
        EXPECT_FALSE(m.hasFlag(sfAnalysed));
        EXPECT_TRUE(m.hasFlag(sfGeometry));
    }
}

TEST(ReservoirDlgRules, BoxesShowWhatTheModelHoldsWithinTheirLimits)
{
    // The field, a pointer to the model member that holds it, the value stored there and the
    // number the box is expected to show.
    struct Case {
        F field;
        double TParametres::*held;
        double value;
        double shown;
    };
    // Traced: an upstream normal level of 0 shows as the heel at 100, and a downstream flood level
    // of 90 as the toe at 95. A flood level of 180 above the crest shows unchanged. A friction
    // angle of 90 shows as 89.999, a fraction of 1.2 as 100 percent, and a debris depth of -1.5 as
    // stored.
    const Case cases[] = {
        {F::upstreamNormalLevel, &TParametres::upstreamNormalLevel, 0, 100},
        {F::upstreamFloodLevel, &TParametres::upstreamFloodLevel, 180, 180},
        {F::downstreamFloodLevel, &TParametres::downstreamFloodLevel, 90, 95},
        {F::siltFrictionAngle, &TParametres::siltFrictionAngle, 90, 89.999},
        {F::downstreamOvertoppingFraction, &TParametres::downstreamOvertoppingFraction, 1.2, 100},
        {F::floatingDebrisDepth, &TParametres::floatingDebrisDepth, -1.5, -1.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        TParametres m = sectionWithAllFlags();
        // Writes the case value through the member pointer into a fresh section.
        m.*c.held = c.value;
        EXPECT_DOUBLE_EQ(shownReservoirField(m, c.field), c.shown);
    }
    TParametres m = sectionWithAllFlags();
    // Going the other way, a box value of 25 percent is stored as 0.25.
    storeReservoirField(m, F::upstreamOvertoppingFraction, 25);
    EXPECT_DOUBLE_EQ(m.upstreamOvertoppingFraction, 0.25);
}

TEST(ReservoirDlgRules, OvertoppingFractionsAreShownAsPercentages)
{
    TParametres m = sectionWithAllFlags();
    m.downstreamOvertoppingFraction = 0.5;
    // 0.5 is shown as 50. A level field is shown unscaled: the level at 100 shows as 100.
    EXPECT_DOUBLE_EQ(shownReservoirField(m, F::downstreamOvertoppingFraction), 50);
    EXPECT_DOUBLE_EQ(shownReservoirField(m, F::upstreamNormalLevel), 100);
}
