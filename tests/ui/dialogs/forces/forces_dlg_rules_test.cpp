/*
 * Tests the pure rules behind the applied forces dialogs, all on copies of forceSection.
 * forcePoint moves an entered point onto the chosen face. forceLocationBoxes sets which boxes are
 * enabled and their limits. checkForce refuses a zero force. forceListLine formats a list row.
 * forcesWithoutRows removes the selected rows. applyForcesOk writes the result into the model and
 * its flags.
 */
#include "ui/dialogs/forces/add_force_dlg_rules.h"
#include "ui/dialogs/forces/force_section.h"
#include "ui/dialogs/forces/forces_dlg_rules.h"

#include <gtest/gtest.h>

#include <string>

using namespace kelvo;
using namespace kelvo::ui;

namespace {

struct PointCase {
    const char* name;
    TForceLocation location;
    TForcePoint entered;
    TForcePoint expected;
};

class ForcePointTest : public testing::TestWithParam<PointCase> {};

// The upstream x is 0 below C = 10, 2 halfway up the batter at 20, and 4 above E = 30. An
// elevation above the crest is clamped to 60. Crest points take elevation 60, with x clamped to
// 12. The downstream x values are 20 at 55, 34 at 28 and 40 on the toe face. An elevation below B
// is raised to 2. User-defined points are kept exactly as entered.
TEST_P(ForcePointTest, PutsTheForceOnItsFace)
{
    const auto& c = GetParam();
    const TForcePoint p = forcePoint(forceSection(), c.location, c.entered);
    EXPECT_DOUBLE_EQ(p.x, c.expected.x);
    EXPECT_DOUBLE_EQ(p.elevation, c.expected.elevation);
}

INSTANTIATE_TEST_SUITE_P(
    AppliedForces, ForcePointTest,
    testing::Values(PointCase{"UpstreamBelowBatter", flUpstreamFace, {7, 5}, {0, 5}},
                    PointCase{"UpstreamAtBatterFoot", flUpstreamFace, {7, 10}, {0, 10}},
                    PointCase{"UpstreamOnBatter", flUpstreamFace, {7, 20}, {2, 20}},
                    PointCase{"UpstreamAtBatterTop", flUpstreamFace, {7, 30}, {4, 30}},
                    PointCase{"UpstreamAboveBatter", flUpstreamFace, {7, 45}, {4, 45}},
                    PointCase{"UpstreamAboveCrest", flUpstreamFace, {7, 70}, {4, 60}},
                    PointCase{"CrestTakesTheCrestElevation", flCrest, {9, 3}, {9, 60}},
                    PointCase{"CrestBeyondItsEnd", flCrest, {20, 3}, {12, 60}},
                    PointCase{"DownstreamUpperFace", flDownstreamFace, {0, 55}, {20, 55}},
                    PointCase{"DownstreamSlope", flDownstreamFace, {0, 28}, {34, 28}},
                    PointCase{"DownstreamToeFace", flDownstreamFace, {0, 4}, {40, 4}},
                    PointCase{"DownstreamBelowToe", flDownstreamFace, {0, 1}, {40, 2}},
                    PointCase{"UserDefinedAsEntered", flUserDefined, {-3, 70}, {-3, 70}}),
    [](const auto& info) { return std::string(info.param.name); });

// The upstream elevation runs from A = 0 to G = 60 with x disabled. The crest fixes the elevation
// at 60 and limits x to 4 through 12. The downstream minimum is B = 2. User-defined enables both
// boxes, with limits of zero.
TEST(AppliedForces, LocationSetsTheBoxesAndTheirLimits)
{
    const TParametres m = forceSection();
    const TForceLocationBoxes upstream = forceLocationBoxes(m, flUpstreamFace);
    EXPECT_TRUE(upstream.elevation.enabled);
    EXPECT_EQ(upstream.elevation.limits.minimum, 0);
    EXPECT_EQ(upstream.elevation.limits.maximum, 60);
    EXPECT_FALSE(upstream.position.enabled);
    EXPECT_FALSE(upstream.focusOnPosition);

    const TForceLocationBoxes crest = forceLocationBoxes(m, flCrest);
    EXPECT_FALSE(crest.elevation.enabled);
    EXPECT_EQ(crest.elevationValue, 60);
    EXPECT_EQ(crest.position.limits.minimum, 4);
    EXPECT_EQ(crest.position.limits.maximum, 12);
    EXPECT_TRUE(crest.focusOnPosition);

    EXPECT_EQ(forceLocationBoxes(m, flDownstreamFace).elevation.limits.minimum, 2);
    const TForceLocationBoxes user = forceLocationBoxes(m, flUserDefined);
    EXPECT_TRUE(user.elevation.enabled && user.position.enabled);
    EXPECT_FALSE(user.elevation.limits.minimum || user.position.limits.maximum);
}

// checkForce takes x, elevation, horizontal and vertical force. One non-zero component is enough
// to pass.
TEST(AppliedForces, OnlyAForceWithoutAnyComponentIsRefused)
{
    EXPECT_EQ(checkForce({1, 2, 0, 0}), "Force is zero!");
    EXPECT_FALSE(checkForce({1, 2, 0, -5}));
    EXPECT_FALSE(checkForce({1, 2, 3, 0}));
}

// Metric rows show forces to one decimal, so 1000.04 becomes 1000.0 and -250.06 becomes -250.1.
// Imperial rows keep three decimals for kips.
TEST(AppliedForces, ListLineShowsThePlaceAndTheComponents)
{
    EXPECT_EQ(forceListLine({12.5, -3.25, 1000.04, -250.06}, false),
              "(x:  12.500 m, el:  -3.250 m) (H:  1000.0 kN, V:  -250.1 kN)");
    // A force of a few kips keeps the decimals that a tenth of a kip would lose.
    EXPECT_EQ(forceListLine({41, 10.5, 2.2481, -0.0004}, true),
              "(x:  41.000 ft, el:  10.500 ft) (H:   2.248 kip, V:   0.000 kip)");
}

TEST(AppliedForces, RemovingKeepsTheOtherForcesInOrder)
{
    const std::vector<TAppliedForce> forces{{1, 0, 1, 0}, {2, 0, 1, 0}, {3, 0, 1, 0}};
    // Rows can be given in any order. Rows 2 and 0 remove the first and third forces and keep the
    // one with x = 2.
    const auto kept = forcesWithoutRows(forces, {2, 0});
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].x, 2);
    EXPECT_TRUE(forcesWithoutRows(forces, {0, 1, 2}).empty());
}

// applyForcesOk sets both counts from the list, sets sfAppliedForces only when the list is not
// empty, and clears sfAnalysed.
TEST(AppliedForces, OkFlagFollowsTheCount)
{
    TParametres m = forceSection();
    m.setFlag(sfAnalysed);
    applyForcesOk(m, {{1, 2, 3, 4}});
    EXPECT_EQ(m.forceCount, 1);
    EXPECT_EQ(m.forces.count, 1);
    EXPECT_TRUE(m.hasFlag(sfAppliedForces));
    EXPECT_FALSE(m.hasFlag(sfAnalysed));
    applyForcesOk(m, {});
    EXPECT_EQ(m.forceCount, 0);
    EXPECT_TRUE(m.forces.items.empty());
    EXPECT_FALSE(m.hasFlag(sfAppliedForces));
}

} // namespace
