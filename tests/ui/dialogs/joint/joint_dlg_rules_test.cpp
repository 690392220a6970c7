/*
 * Tests, with GoogleTest, the widget-free rules behind the lift joints dialog by applying
 * generateJoints, createJoint, removeJoints, baseJointCracks with applyJointOk, offeredMaterials
 * and jointListRow straight to a TParametres. Lift joints are numbered from 1 and stored from the
 * top down, while slot 0 of each per-joint vector is the base joint, so those vectors hold
 * liftJointCount + 1 entries. generateJoints and createJoint return an empty string when they
 * succeed and a message when they refuse. removeJoints takes 0-based list rows, so row r is joint
 * r + 1. The analysis-joint indices and each joint's cracks move with their joint as joints are
 * inserted or removed.
 */
#include "ui/dialogs/joint/joint_dlg_rules.h"

#include <gtest/gtest.h>

using namespace kelvo;
using namespace kelvo::ui;

namespace {

// A dam from A = B = 0 up to G = 60, with materials 1 "Lift" and 2 "Weak".
TParametres damWithMaterials(double a = 0, double b = 0)
{
    // a is the heel elevation and b is the toe elevation; the upstream batter bottom and
    // downstream toe top both sit at the higher of the two. Unlike the dialog test's model, this
    // one sets names only and no sfMaterials flag.
    TParametres m;
    initNewModel(m);
    m.baseLength = 40;
    m.crestWidth = 5;
    m.downstreamSlopeOffset = 30;
    m.heelElevation = a;
    m.toeElevation = b;
    m.upstreamBatterBottomElevation = m.downstreamToeTopElevation = std::max(a, b);
    m.upstreamBatterTopElevation = m.downstreamSlopeTopElevation = 50;
    m.crestElevation = 60;
    m.setFlag(sfGeometry);
    resizeJointMaterials(m, 2);
    m.materialCount = 2;
    m.jointMaterials[1].name = "Lift";
    m.jointMaterials[2].name = "Weak";
    return m;
}

// Skips slot 0, the base joint, so the result lists lift joints 1.. in their stored top-down
// order.
std::vector<double> elevations(const TParametres& m)
{
    return {m.joints.elevation.begin() + 1, m.joints.elevation.end()};
}

// range is {start, end, increment}; created holds the expected elevations from the top down.
struct GenerateCase {
    const char* name;
    TJointRange range;
    std::vector<double> created;
};

class GenerateTest : public testing::TestWithParam<GenerateCase> {};

TEST_P(GenerateTest, CreatesTheJointsWithinTheDamFromTheTopDown)
{
    const auto& c = GetParam();
    TParametres m = damWithMaterials();
    generateJoints(m, c.range, 5, 2);
    EXPECT_EQ(elevations(m), c.created);
    EXPECT_EQ(m.liftJointCount, static_cast<int>(c.created.size()));
    for (int j = 1; j <= m.liftJointCount; ++j) {
        EXPECT_EQ(m.joints.angle[j], 5);
        EXPECT_EQ(m.joints.materialIndex[j], 2);
    }
}

// {0, 60, 20} gives candidates 0, 20, 40 and 60, but 0 is the base and 60 the crest, so only 40
// and 20 are created. 35 plus half an increment reaches 40, while 34 falls one short of it. An
// equal start and end, an increment of zero or less, or an increment beyond the 40 of the range
// each create no joint, not even one at the start.
INSTANTIATE_TEST_SUITE_P(
    Ranges, GenerateTest,
    testing::Values(GenerateCase{"Regular", {10, 50, 10}, {50, 40, 30, 20, 10}},
                    GenerateCase{"FromTheBaseToTheCrest", {0, 60, 20}, {40, 20}},
                    GenerateCase{"HalfAnIncrementBeyondTheEnd", {10, 35, 10}, {40, 30, 20, 10}},
                    GenerateCase{"LessThanHalfBeyond", {10, 34, 10}, {30, 20, 10}},
                    GenerateCase{"ReversedRange", {50, 10, 10}, {}},
                    GenerateCase{"EmptyRange", {10, 10, 1}, {}},
                    GenerateCase{"ZeroIncrement", {10, 50, 0}, {}},
                    GenerateCase{"NegativeIncrement", {10, 50, -10}, {}},
                    GenerateCase{"IncrementBeyondTheRange", {10, 50, 41}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The joint at 25 already exists, so generation skips it and inserts 40 above it. It becomes joint
// 2 and keeps its angle, material and cracks, and probabilisticJoint moves with it from 1 to 2.
TEST(GenerateJoints, SkipsDuplicatesAndKeepsWhatTheJointsCarry)
{
    TParametres m = damWithMaterials();
    createJoint(m, 25, -10, 1);
    m.preCracks.up[1] = 0.2;
    m.preCracks.down[1] = -0.1;
    m.probabilisticJoint = 1;
    generateJoints(m, {10, 40, 15}, 3, 2);
    EXPECT_EQ(elevations(m), (std::vector<double>{40, 25, 10}));
    EXPECT_EQ(m.joints.angle[2], -10);
    EXPECT_EQ(m.joints.materialIndex[2], 1);
    EXPECT_EQ(m.preCracks.up[2], 0.2);
    EXPECT_EQ(m.preCracks.down[2], -0.1);
    EXPECT_EQ(m.probabilisticJoint, 2);

    // Rounded to three decimals, 24.9996, 40.0004 and 24.9996 + 15.0004 = 40.0000 all match
    // existing joints, so the count stays at 3.
    generateJoints(m, {24.9996, 40.0004, 15.0004}, 3, 2);
    EXPECT_EQ(m.liftJointCount, 3);
}

TEST(GenerateJoints, SkipsTheBaseOfADamWhoseToeIsHigher)
{
    TParametres m = damWithMaterials(0, 10);
    // Candidates are 0..20 in steps of 5. Elevation 0 lies at the heel, below both heel and toe,
    // and is skipped, while 5 is kept.
    generateJoints(m, {0, 20, 5}, 0, 1);
    EXPECT_EQ(elevations(m), (std::vector<double>{20, 15, 10, 5}));
}

// message is what the second generation returns, and count is liftJointCount afterwards.
struct TooManyCase {
    const char* name;
    TJointRange range;
    std::string message;
    int count;
};

class TooManyJointsTest : public testing::TestWithParam<TooManyCase> {};

// The model starts with 600 joints every 0.1 from 0.05 to 59.95.
TEST_P(TooManyJointsTest, GenerationBeyondTheMaximumIsRefusedWhole)
{
    const auto& c = GetParam();
    TParametres m = damWithMaterials();
    // (59.95 - 0.05) / 0.1 = 599 steps, which gives 600 joints.
    ASSERT_EQ(generateJoints(m, {0.05, 59.95, 0.1}, 0, 1), "");
    ASSERT_EQ(m.liftJointCount, 600);
    EXPECT_EQ(generateJoints(m, c.range, 0, 1), c.message);
    EXPECT_EQ(m.liftJointCount, c.count);
}

INSTANTIATE_TEST_SUITE_P(
    Increments, TooManyJointsTest,
    testing::Values(
        TooManyCase{"TinyIncrement", {10, 50, 1e-9}, tooManyJointsFromIncrementMessage, 600},
        TooManyCase{"MoreThanTheMaximumWithinTheDam",
                    {0, 60, 0.05},
                    tooManyJointsFromIncrementMessage,
                    600},
        TooManyCase{
            "TooManyWithTheJointsThere", {0.1, 59.9, 0.1}, tooManyJointsFromIncrementMessage, 600},
        TooManyCase{"OnlyDuplicates", {0.05, 59.95, 0.1}, "", 600},
        TooManyCase{"FarBelowTheDamFewWithinIt", {-999999999.5, 1e9, 1}, "", 660}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CreateJoint, NoRoomBeyondTheMaximum)
{
    TParametres m = damWithMaterials();
    // 0.1 + 997 × 0.06 = 59.92 lies only 0.02 past 59.9, less than half of 0.06, so it is kept,
    // giving 998 joints, the maximum.
    ASSERT_EQ(generateJoints(m, {0.1, 59.9, 0.06}, 0, 1), "");
    ASSERT_EQ(m.liftJointCount, maxLiftJointCount);
    EXPECT_EQ(createJoint(m, 59.95, 0, 1), tooManyJointsMessage);
    // A duplicate is skipped with no message even when the model is full.
    EXPECT_EQ(createJoint(m, 0.1, 0, 1), "");
    EXPECT_EQ(m.liftJointCount, maxLiftJointCount);
}

// a and b are the heel and toe elevations passed to damWithMaterials.
struct CreateCase {
    const char* name;
    double a, b, elevation;
    bool created;
};

class CreateTest : public testing::TestWithParam<CreateCase> {};

TEST_P(CreateTest, RefusesAJointOutsideTheDamWithItsMessage)
{
    const auto& c = GetParam();
    TParametres m = damWithMaterials(c.a, c.b);
    const std::string message = createJoint(m, c.elevation, 0, 1);
    EXPECT_EQ(message, c.created ? "" : jointOutsideDamMessage);
    EXPECT_EQ(m.liftJointCount, c.created ? 1 : 0);
}

// A joint must lie strictly below the crest and strictly above the lower of heel and toe. With the
// heel at 10 and the toe at 0, 5 is accepted; with the heel at 10 and the toe at 5, 4 is refused.
INSTANTIATE_TEST_SUITE_P(Elevations, CreateTest,
                         testing::Values(CreateCase{"Inside", 0, 0, 30, true},
                                         CreateCase{"AtTheCrest", 0, 0, 60, false},
                                         CreateCase{"AboveTheCrest", 0, 0, 70, false},
                                         CreateCase{"AtTheBase", 0, 0, 0, false},
                                         CreateCase{"BelowTheHeelAboveTheToe", 10, 0, 5, true},
                                         CreateCase{"BelowHeelAndToe", 10, 5, 4, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CreateJoint, ADuplicateToThreeDecimalsAddsNothingAndSaysNothing)
{
    TParametres m = damWithMaterials();
    createJoint(m, 20, 0, 1);
    // 20.0004 rounds to 20.000, so no joint is added and the existing one keeps its angle of 0.
    // 20.0006 rounds to 20.001 and is new.
    EXPECT_EQ(createJoint(m, 20.0004, 5, 2), "");
    EXPECT_EQ(m.liftJointCount, 1);
    EXPECT_EQ(m.joints.angle[1], 0);
    createJoint(m, 20.0006, 5, 2);
    EXPECT_EQ(m.liftJointCount, 2);
}

TEST(RemoveJoints, TheAnalysisJointsFollowTheirJointOrFallBackToTheBase)
{
    TParametres m = damWithMaterials();
    // The trailing comment already gives joints 1..4; removing row 0 (40) shifts 3 to 2 and 4 to
    // 3. Removing rows 1 and 2 then takes both analysis joints away, so both fall back to 0.
    generateJoints(m, {10, 40, 10}, 0, 1); // joints 1..4 at 40, 30, 20, 10
    m.probabilisticJoint = 3;              // 20
    m.incrementalJoint = 4;                // 10
    removeJoints(m, {0});
    EXPECT_EQ(elevations(m), (std::vector<double>{30, 20, 10}));
    EXPECT_EQ(m.probabilisticJoint, 2);
    EXPECT_EQ(m.incrementalJoint, 3);
    removeJoints(m, {1, 2});
    EXPECT_EQ(elevations(m), (std::vector<double>{30}));
    EXPECT_EQ(m.probabilisticJoint, 0);
    EXPECT_EQ(m.incrementalJoint, 0);
}

TEST(RebuildJoints, EveryPerJointArrayFollowsTheNewCount)
{
    TParametres m = damWithMaterials();
    generateJoints(m, {10, 40, 10}, 0, 1);
    // The vector at index 6 of upstreamCrackLengths is checked for its size as well as the one at
    // index 2, for its value.
    m.joints.upstreamCrackLengths[2][1] = 0.5;
    removeJoints(m, {3});
    // Removing row 3, the joint at 10, leaves 3 joints, so every per-joint vector holds 4 entries.
    EXPECT_EQ(m.joints.length.size(), 4u);
    EXPECT_EQ(m.joints.upstreamCrackLengths[6].size(), 4u);
    EXPECT_EQ(m.joints.materialIndex.size(), 4u);
    EXPECT_EQ(m.preCracks.up.size(), 4u);
    // The value set for joint 1 reads 0 after the rebuild, even though joint 1 was not removed.
    EXPECT_EQ(m.joints.upstreamCrackLengths[2][1], 0);
}

TEST(JointOk, TheBaseJointKeepsItsCracksAndTheFlagsFollow)
{
    TParametres m = damWithMaterials();
    m.preCracks.up[0] = 0.25;
    m.preCracks.down[0] = -0.05;
    m.setFlag(sfAnalysed);
    // The base cracks are taken before generation, which resets preCracks.up[0] to 0 as checked
    // below.
    const TBaseJointCracks kept = baseJointCracks(m);
    generateJoints(m, {10, 40, 10}, 0, 1);
    EXPECT_EQ(m.preCracks.up[0], 0);
    // OK restores the kept base cracks, sets sfLiftJoints and clears sfAnalysed. It also fills the
    // drain effectiveness with count + 1 = 5 zeros and gives joint 0 the base length of 40.
    applyJointOk(m, kept);
    EXPECT_EQ(m.preCracks.up[0], 0.25);
    EXPECT_EQ(m.preCracks.down[0], -0.05);
    EXPECT_TRUE(m.hasFlag(sfLiftJoints));
    EXPECT_FALSE(m.hasFlag(sfAnalysed));
    EXPECT_EQ(m.drainEfficiency.effectiveness, std::vector<double>(5, 0.0));
    EXPECT_EQ(m.joints.length[0], 40);

    // With every lift joint removed, OK clears sfLiftJoints.
    removeJoints(m, {0, 1, 2, 3});
    applyJointOk(m, kept);
    EXPECT_FALSE(m.hasFlag(sfLiftJoints));
}

TEST(JointList, RowsShowTheElevationAndTheMaterialByItsNumber)
{
    TParametres m = damWithMaterials();
    m.jointMaterials[2].number = 7; // lists offer materials by their number
    // Offered materials are material numbers, and createJoint's last argument takes such a number,
    // here 7.
    EXPECT_EQ(offeredMaterials(m), (std::vector<std::int32_t>{1, 7}));
    // The crest is raised to 2000 so that 1234.5 lies inside the dam.
    m.crestElevation = 2000;
    createJoint(m, 12.3456, 0, 7);
    createJoint(m, 1234.5, 0, 1);
    // Each row has the elevation to three decimals, right-aligned in nine characters, then three
    // spaces and the material name. Row 1 is the joint at 1234.5 because joints run from the top
    // down, and 12.3456 shows as 12.346.
    EXPECT_EQ(jointListRow(m, 1), " 1234.500   Lift");
    EXPECT_EQ(jointListRow(m, 2), "   12.346   Weak");
}

} // namespace
