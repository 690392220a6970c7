/*
 * Tests the rules behind the dimension dialog without any widgets. leaveDimensionField runs when
 * one field is left: it pushes the other elevations back into order, moves the water and silt
 * levels that stood on a foundation, clamps negative lengths and weights, and returns a warning
 * when it refuses a foundation. applyDimensionOk, sectionDiffers, okNeedsEraseQuestion and
 * dimensionOkRefusal cover the OK button, and sketchSection covers the drawing. Each test starts
 * from its own copy of definedSection, so no state passes between tests.
 */
#include "ui/dialogs/dimension/dimension_dlg_rules.h"

#include "model/units.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kelvo;
using namespace kelvo::ui;
using F = TDimensionField;

namespace {

// A defined section: L1 = 40, A = B = 100, C = D = 105, E = F = 140, G = 160, H = I = 100,
// with the upstream normal level and the silt on the foundation and a flood level of 110.
TParametres definedSection()
{
    TParametres m;
    // Starts from the new-model defaults, so every input not set below keeps its default value.
    initNewModel(m);
    m.baseLength = 40;
    m.upstreamOffset = 2;
    m.downstreamSlopeOffset = 30;
    m.crestWidth = 8;
    // A and B are set equal at 100, so the base is level and the base joint built from it has
    // angle 0.
    m.heelElevation = m.toeElevation = 100;
    m.upstreamBatterBottomElevation = m.downstreamToeTopElevation = 105;
    m.upstreamBatterTopElevation = m.downstreamSlopeTopElevation = 140;
    m.crestElevation = 160;
    m.upstreamFoundationElevation = m.downstreamFoundationElevation = 100;
    // The upstream normal level and the silt sit exactly on H = 100, and the flood level sits
    // above it. The tests use this to tell a level that moves with the foundation from one that
    // stays.
    m.upstreamNormalLevel = 100;
    m.siltElevation = 100;
    m.upstreamFloodLevel = 110;
    m.downstreamNormalLevel = m.downstreamFloodLevel = 100;
    // Marks the section as defined. sketchSection and applyDimensionOk behave differently when the
    // section is not defined.
    m.setFlag(sfGeometry);
    return m;
}

struct Elevations {
    double a, b, c, d, e, f, g, h, i;
};

Elevations elevationsOf(const TParametres& m)
{
    return {m.heelElevation,
            m.toeElevation,
            m.upstreamBatterBottomElevation,
            m.downstreamToeTopElevation,
            m.upstreamBatterTopElevation,
            m.downstreamSlopeTopElevation,
            m.crestElevation,
            m.upstreamFoundationElevation,
            m.downstreamFoundationElevation};
}

// One field left with a value, and the nine elevations expected afterwards. name becomes the
// suffix of the test name.
struct ExitCase {
    const char* name;
    F field;
    double value;
    Elevations after;
};

class ElevationExitTest : public testing::TestWithParam<ExitCase> {};

TEST_P(ElevationExitTest, KeepsTheElevationsInOrder)
{
    const auto& c = GetParam();
    // A fresh section for each case, so one case's changes never reach another.
    TParametres m = definedSection();
    const TDimensionExit exit = leaveDimensionField(m, c.field, c.value);
    // None of these moves is refused. A warning is expected only for the foundation cases further
    // down.
    EXPECT_TRUE(exit.warning.empty());
    const Elevations got = elevationsOf(m);
    const Elevations& want = c.after;
    // EXPECT_EQ compares doubles exactly, so each expected value must match to the last bit.
    EXPECT_EQ(got.a, want.a);
    EXPECT_EQ(got.b, want.b);
    EXPECT_EQ(got.c, want.c);
    EXPECT_EQ(got.d, want.d);
    EXPECT_EQ(got.e, want.e);
    EXPECT_EQ(got.f, want.f);
    EXPECT_EQ(got.g, want.g);
    EXPECT_EQ(got.h, want.h);
    EXPECT_EQ(got.i, want.i);
}

//                                                        A    B    C    D    E    F    G    H    I
INSTANTIATE_TEST_SUITE_P(
    Fields, ElevationExitTest,
    testing::Values(
        ExitCase{"AAboveEverything",
                 F::heelElevation,
                 170,
                 {170, 100, 170, 105, 170, 140, 170, 170, 100}},
        ExitCase{"ALowered", F::heelElevation, 90, {90, 100, 105, 105, 140, 140, 160, 100, 100}},
        ExitCase{"BAboveF", F::toeElevation, 150, {100, 150, 105, 150, 140, 150, 160, 100, 150}},
        ExitCase{"CBelowA",
                 F::upstreamBatterBottomElevation,
                 95,
                 {95, 100, 95, 105, 140, 140, 160, 100, 100}},
        ExitCase{"CAboveE",
                 F::upstreamBatterBottomElevation,
                 150,
                 {100, 100, 150, 105, 150, 140, 160, 100, 100}},
        ExitCase{"DBelowB",
                 F::downstreamToeTopElevation,
                 98,
                 {100, 98, 105, 98, 140, 140, 160, 100, 100}},
        ExitCase{"EBelowC",
                 F::upstreamBatterTopElevation,
                 102,
                 {100, 100, 102, 105, 102, 140, 160, 100, 100}},
        ExitCase{"EAboveG",
                 F::upstreamBatterTopElevation,
                 170,
                 {100, 100, 105, 105, 170, 140, 170, 100, 100}},
        ExitCase{"FBelowB",
                 F::downstreamSlopeTopElevation,
                 90,
                 {100, 90, 105, 90, 140, 90, 160, 100, 100}},
        ExitCase{"GBelowA", F::crestElevation, 80, {80, 80, 80, 80, 80, 80, 80, 80, 80}},
        ExitCase{
            "GBetween", F::crestElevation, 120, {100, 100, 105, 105, 120, 120, 120, 100, 100}}),
    [](const auto& info) { return std::string(info.param.name); });

// Raising A from 100 to 103 lifts H, the upstream normal level and the silt, which all stood at
// 100. The flood level at 110 is already above and stays. The downstream normal level stays at 100
// because only upstream levels follow A.
TEST(DimensionExit, ARaisedDragsTheLevelsStandingOnTheFoundationAlong)
{
    TParametres m = definedSection();
    // The returned warning is ignored here. Only the side effects on the model are checked.
    leaveDimensionField(m, F::heelElevation, 103);
    EXPECT_EQ(m.upstreamFoundationElevation, 103);
    EXPECT_EQ(m.upstreamNormalLevel, 103);
    EXPECT_EQ(m.siltElevation, 103);
    EXPECT_EQ(m.upstreamFloodLevel, 110);
    EXPECT_EQ(m.downstreamNormalLevel, 100);
}

// A chain of moves on one model. Each step starts from the elevations the previous step left
// behind.
TEST(DimensionExit, CPushingAMovesTheFoundationAlone)
{
    TParametres m = definedSection();
    // As in ALowered, lowering A to 90 leaves H at 100.
    leaveDimensionField(m, F::heelElevation, 90);
    // Puts H and the normal level back on A = 90 by hand, so the crest step below starts with a
    // foundation standing on A.
    m.upstreamFoundationElevation = 90;
    m.upstreamNormalLevel = 90;
    // C = 95 is still above A = 90, so A has no reason to move.
    leaveDimensionField(m, F::upstreamBatterBottomElevation, 95);
    EXPECT_EQ(m.heelElevation, 90);
    // E = 93 below C = 95 pulls C down to 93, as in EBelowC. That is still above A = 90, so A
    // keeps its value.
    leaveDimensionField(m, F::upstreamBatterTopElevation, 93);
    EXPECT_EQ(m.heelElevation, 90);
    // A crest below the foundation brings it down, without the level that stood on it.
    leaveDimensionField(m, F::crestElevation, 85);
    EXPECT_EQ(m.heelElevation, 85);
    EXPECT_EQ(m.upstreamFoundationElevation, 85);
    EXPECT_EQ(m.upstreamNormalLevel, 90);
}

TEST(DimensionExit, BRaisedDragsTheDownstreamLevelsOnly)
{
    TParametres m = definedSection();
    // Puts the flood level above the new B, so the test can show that a level not standing on the
    // foundation is left alone.
    m.downstreamFloodLevel = 104;
    leaveDimensionField(m, F::toeElevation, 102);
    EXPECT_EQ(m.downstreamFoundationElevation, 102);
    EXPECT_EQ(m.downstreamNormalLevel, 102);
    EXPECT_EQ(m.downstreamFloodLevel, 104);
    EXPECT_EQ(m.siltElevation, 100);
}

// warning is the exact text expected back. kept is the value the field must hold after the
// refusal.
struct FoundationCase {
    const char* name;
    F field;
    double value;
    const char* warning;
    double kept;
};

class FoundationExitTest : public testing::TestWithParam<FoundationCase> {};

TEST_P(FoundationExitTest, RefusesAFoundationOutsideTheDam)
{
    const auto& c = GetParam();
    TParametres m = definedSection();
    m.heelElevation = 95;
    m.toeElevation = 97;
    const auto exit = leaveDimensionField(m, c.field, c.value);
    EXPECT_EQ(exit.warning, c.warning);
    // dimensionField reads the named field back from the model.
    EXPECT_EQ(dimensionField(m, c.field), c.kept);
    EXPECT_EQ(m.upstreamNormalLevel, 100);
    EXPECT_EQ(m.downstreamNormalLevel, 100);
}

INSTANTIATE_TEST_SUITE_P(
    Foundations, FoundationExitTest,
    testing::Values(FoundationCase{"HBelowA", F::upstreamFoundationElevation, 90,
                                   "Upstream foundation elevation lower then elevation A!", 95},
                    FoundationCase{"HAboveG", F::upstreamFoundationElevation, 161,
                                   "Upstream foundation elevation higher then crest elevation!",
                                   95},
                    FoundationCase{"IBelowB", F::downstreamFoundationElevation, 96,
                                   "Downstream foundation elevation lower then elevation B!", 97},
                    FoundationCase{"IAboveG", F::downstreamFoundationElevation, 170,
                                   "Downstream foundation elevation higher then crest elevation!",
                                   97}),
    [](const auto& info) { return std::string(info.param.name); });

// H = 102 lies between A = 100 and G = 160, so it is accepted. The normal level and silt that
// stood at 100 follow it to 102, and the flood level at 110 does not.
TEST(DimensionExit, HMovesTheLevelsThatStoodOnIt)
{
    TParametres m = definedSection();
    const auto exit = leaveDimensionField(m, F::upstreamFoundationElevation, 102);
    EXPECT_TRUE(exit.warning.empty());
    EXPECT_EQ(m.upstreamFoundationElevation, 102);
    EXPECT_EQ(m.upstreamNormalLevel, 102);
    EXPECT_EQ(m.siltElevation, 102);
    EXPECT_EQ(m.upstreamFloodLevel, 110);
}

// Each field is left on its own with a negative value. baseLength, downstreamSlopeOffset,
// crestWidth, gravity and concreteDensity become 0. upstreamOffset keeps -3.
TEST(DimensionExit, NegativeLengthsAndWeightsBecomeZeroExceptL2)
{
    TParametres m = definedSection();
    leaveDimensionField(m, F::baseLength, -5);
    leaveDimensionField(m, F::downstreamSlopeOffset, -1);
    leaveDimensionField(m, F::crestWidth, -2);
    leaveDimensionField(m, F::upstreamOffset, -3);
    leaveDimensionField(m, F::gravity, -9.81);
    leaveDimensionField(m, F::concreteDensity, -2400);
    EXPECT_EQ(m.baseLength, 0);
    EXPECT_EQ(m.downstreamSlopeOffset, 0);
    EXPECT_EQ(m.crestWidth, 0);
    EXPECT_EQ(m.upstreamOffset, -3);
    EXPECT_EQ(m.gravity, 0);
    EXPECT_EQ(m.concreteDensity, 0);
}

// A fresh model needs no erase question even with changed = true. OK copies the shown values in,
// sets sfGeometry and clears sfAnalysed. It starts the upstream levels and the silt at the shown H
// = 101 and the downstream levels at I = 102. It builds the base joint from L1 = 40 and the level
// base A = B = 100.
TEST(DimensionOk, ANewModelTakesTheSectionWithoutQuestion)
{
    TParametres m;
    initNewModel(m);
    TDimensionValues shown = dimensionValues(definedSection());
    // The shown foundations are moved off 100, so the test can see that the levels are taken from
    // H and I.
    shown[static_cast<int>(F::upstreamFoundationElevation)] = 101;
    shown[static_cast<int>(F::downstreamFoundationElevation)] = 102;
    ASSERT_FALSE(okNeedsEraseQuestion(m, true));
    // sfAnalysed is set after the question, so the test can check that applying OK clears it.
    m.setFlag(sfAnalysed);
    applyDimensionOk(m, shown, true, false);
    EXPECT_EQ(dimensionValues(m), shown);
    EXPECT_TRUE(m.hasFlag(sfGeometry));
    EXPECT_FALSE(m.hasFlag(sfAnalysed));
    EXPECT_EQ(m.upstreamNormalLevel, 101);
    EXPECT_EQ(m.upstreamFloodLevel, 101);
    EXPECT_EQ(m.siltElevation, 101);
    EXPECT_EQ(m.downstreamNormalLevel, 102);
    EXPECT_EQ(m.downstreamFloodLevel, 102);
    EXPECT_EQ(m.joints.length[0], 40);
    EXPECT_EQ(m.joints.angle[0], 0);
}

// The base joint is rebuilt from A, B and L1. With A = 100, B = 70 and L1 = 30, the base drops 30
// over 30, which gives an angle of -45 degrees and a length of 30 times the square root of 2,
// about 42.43. The 0.3 crack set on joint 0 for each combination is reset to 0.
TEST(DimensionOk, RebuildsTheBaseJointAndClearsItsCracks)
{
    TParametres m = definedSection();
    for (int c = 0; c < combinationCount; ++c)
        m.joints.upstreamCrackLengths[c][0] = 0.3;
    TDimensionValues shown = dimensionValues(m);
    shown[static_cast<int>(F::toeElevation)] = 70;
    shown[static_cast<int>(F::heelElevation)] = 100;
    shown[static_cast<int>(F::baseLength)] = 30;
    applyDimensionOk(m, shown, true, false);
    EXPECT_NEAR(m.joints.angle[0], -45, 1e-12);
    EXPECT_NEAR(m.joints.length[0], 30 * std::sqrt(2.0), 1e-12);
    for (int c = 0; c < combinationCount; ++c)
        EXPECT_EQ(m.joints.upstreamCrackLengths[c][0], 0);
}

// Gravity and concrete density are not part of the section compared by sectionDiffers, so changing
// only these gives changed = false and no erase question. OK then takes the two values and keeps
// the title and the upstream normal level of 150 that a new section would lose.
TEST(DimensionOk, GravityAloneKeepsEveryOtherInput)
{
    TParametres m = definedSection();
    m.projectTitle = "Dam";
    m.upstreamNormalLevel = 150;
    TDimensionValues shown = dimensionValues(m);
    shown[static_cast<int>(F::gravity)] = 9.8;
    shown[static_cast<int>(F::concreteDensity)] = 2500;
    const bool changed = sectionDiffers(shown, m);
    EXPECT_FALSE(changed);
    EXPECT_FALSE(okNeedsEraseQuestion(m, changed));
    applyDimensionOk(m, shown, changed, false);
    EXPECT_EQ(m.gravity, 9.8);
    EXPECT_EQ(m.concreteDensity, 2500);
    EXPECT_EQ(m.projectTitle, "Dam");
    EXPECT_EQ(m.upstreamNormalLevel, 150);
}

// A changed section of a defined model, applied with the erase answer true, resets the model. The
// title is emptied, the material count drops to 0, one joint material and one joint elevation
// remain, and there are no lift joints. The imperial units are kept, and the shown section and
// gravity of 32.2 are taken.
TEST(DimensionOk, ANewSectionOfADefinedModelStartsAfreshInItsUnits)
{
    TParametres m = definedSection();
    m.imperialUnits = true;
    m.projectTitle = "Dam";
    m.materialCount = 1;
    m.jointMaterials.resize(2);
    m.liftJointCount = 1;
    allocateJointArrays(m, 1);
    TDimensionValues shown = dimensionValues(m);
    shown[static_cast<int>(F::crestElevation)] = 170;
    shown[static_cast<int>(F::gravity)] = 32.2;
    ASSERT_TRUE(sectionDiffers(shown, m));
    ASSERT_TRUE(okNeedsEraseQuestion(m, true));

    applyDimensionOk(m, shown, true, true);

    // A reference new model converted to imperial units the same way. It supplies the expected
    // water unit weight without writing the number down.
    TParametres fresh;
    initNewModel(fresh);
    fresh.imperialUnits = true;
    convertUnits(fresh);
    EXPECT_TRUE(m.imperialUnits);
    EXPECT_EQ(m.projectTitle, "");
    EXPECT_EQ(m.materialCount, 0);
    EXPECT_EQ(m.jointMaterials.size(), 1u);
    EXPECT_EQ(m.liftJointCount, 0);
    EXPECT_EQ(m.joints.elevation.size(), 1u);
    EXPECT_EQ(m.waterUnitWeight, fresh.waterUnitWeight);
    EXPECT_EQ(m.gravity, 32.2);
    EXPECT_EQ(m.crestElevation, 170);
    EXPECT_TRUE(m.hasFlag(sfGeometry));
}

// The first pair has no base length. The second puts the crest G = 100 on a base at A = 100. In
// both cases, applying OK leaves sfGeometry cleared even though the model started defined.
TEST(DimensionOk, ASectionWithoutBaseOrHeightIsNotDefined)
{
    for (auto [l1, g] : {std::pair{0.0, 160.0}, std::pair{40.0, 100.0}}) {
        TParametres m = definedSection();
        TDimensionValues shown = dimensionValues(m);
        shown[static_cast<int>(F::baseLength)] = l1;
        shown[static_cast<int>(F::crestElevation)] = g;
        applyDimensionOk(m, shown, true, true);
        EXPECT_FALSE(m.hasFlag(sfGeometry)) << l1 << " " << g;
    }
}

} // namespace

namespace {

// A defined section is sketched as typed, with its own values. A section without a base or height
// gets drawn with fixed proportions instead. In that case l1 is positive and the crest lies above
// both A and B, while the sign of A minus B from the model is kept.
TEST(DimensionDlgRules, SketchDrawsTheTypedSectionOnceItCanBeDrawn)
{
    TParametres typed = definedSection();
    const TSketchSection drawn = sketchSection(typed);
    EXPECT_TRUE(drawn.asTyped);
    EXPECT_EQ(drawn.l1, typed.baseLength);
    EXPECT_EQ(drawn.l3, typed.downstreamSlopeOffset);
    EXPECT_EQ(drawn.g, typed.crestElevation);
    EXPECT_EQ(drawn.i, typed.downstreamFoundationElevation);

    // Each case breaks the section in one way while keeping the rest of the typed values.
    struct Case {
        const char* what;
        double l1, a, b, g;
        int heelAgainstToe; // the sign of a - b in the fixed proportions
    };
    for (const Case& c : {Case{"no base length, heel above toe", 0, 110, 100, 150, 1},
                          Case{"no base length, toe above heel", 0, 100, 110, 150, -1},
                          Case{"crest on the base", 40, 100, 100, 100, 0}}) {
        // A copy of the typed section, so the cases do not build on each other.
        TParametres m = typed;
        m.baseLength = c.l1;
        m.heelElevation = c.a;
        m.toeElevation = c.b;
        m.crestElevation = c.g;
        const TSketchSection fixed = sketchSection(m);
        EXPECT_FALSE(fixed.asTyped) << c.what;
        // (a > b) - (a < b) gives 1, -1 or 0, the sign of A minus B, without comparing doubles for
        // equality.
        EXPECT_EQ((fixed.a > fixed.b) - (fixed.a < fixed.b), c.heelAgainstToe) << c.what;
        EXPECT_GT(fixed.l1, 0) << c.what;
        EXPECT_GT(fixed.g, std::max(fixed.a, fixed.b)) << c.what;
    }
}

} // namespace

// OK judges the section shown, not the one the model held before.
TEST(DimensionOk, RefusesTheShownSectionWhenItCannotBeADam)
{
    // dimensionOkRefusal returns an empty result for an acceptable section and a message
    // otherwise. The unchanged defined section passes.
    TParametres m = definedSection();
    TDimensionValues shown = dimensionValues(m);
    EXPECT_FALSE(dimensionOkRefusal(m, shown));

    // L1 = 0 is refused, and the message names L1.
    shown[static_cast<int>(F::baseLength)] = 0;
    const auto noBase = dimensionOkRefusal(m, shown);
    ASSERT_TRUE(noBase);
    EXPECT_NE(noBase->find("L1"), std::string::npos) << *noBase;

    // The crest moved beyond the toe with the batter top brought down: the upstream face
    // cuts through the downstream slope.
    shown = dimensionValues(m);
    shown[static_cast<int>(F::upstreamOffset)] = 45;
    shown[static_cast<int>(F::upstreamBatterTopElevation)] = 105;
    // L2 = 45 lies beyond L1 = 40 while E is brought down to 105. The refusal message says the
    // section crosses itself.
    const auto crossing = dimensionOkRefusal(m, shown);
    ASSERT_TRUE(crossing);
    EXPECT_NE(crossing->find("crosses itself"), std::string::npos) << *crossing;

    m.baseLength = 0;
    EXPECT_FALSE(dimensionOkRefusal(m, dimensionValues(definedSection())));
}
