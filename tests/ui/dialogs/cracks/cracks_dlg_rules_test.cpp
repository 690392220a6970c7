/*
 * Tests the rules behind the pre-cracked joints dialog on the three-joint model, where cracks are
 * stored per joint as fractions of its length, upstream and downstream. crackListJoints orders the
 * rows, and crackListRow and crackBoxes turn the fractions into metres or percentages for display.
 * setCracks turns typed values back into fractions, refusing each joint where the two cracks
 * overlap or where lengths meet a joint of zero length, with one message per refused joint.
 * checkCracks refuses negative input, and applyCracksOk clears the analysed state only when a
 * crack changed.
 */
#include "ui/dialogs/cracks/cracks_dlg_rules.h"

#include "ui/dialogs/cracks/three_joints.h"

#include <gtest/gtest.h>

using namespace kelvo;
using namespace kelvo::ui;

namespace {

// The upstream and downstream fractions of every joint, compared as one value so that a failure
// shows both.
struct UpDown {
    std::vector<double> up;
    std::vector<double> down;
    bool operator==(const UpDown&) const = default;
};

UpDown cracksOf(const TParametres& m)
{
    return {m.preCracks.up, m.preCracks.down};
}

// Lets gtest print an UpDown in failure messages.
void PrintTo(const UpDown& c, std::ostream* os)
{
    *os << "up " << testing::PrintToString(c.up) << " down " << testing::PrintToString(c.down);
}

// A model with no lift joints lists the base joint alone.
TEST(CrackListTest, LiftJointsFirstThenTheBaseJoint)
{
    EXPECT_EQ(crackListJoints(threeJoints()), (std::vector<int>{1, 2, 0}));
    TParametres none;
    initNewModel(none);
    EXPECT_EQ(crackListJoints(none), (std::vector<int>{0}));
}

// Rows are fixed-width: elevation, material name and the two cracks, each with three decimals and
// right-aligned.
TEST(CrackListTest, RowsShowLengthsOrPercentages)
{
    TParametres m = threeJoints();
    ASSERT_TRUE(setCracks(m, {1}, TCrackMode::scalar, 2, 3).empty());
    EXPECT_DOUBLE_EQ(m.preCracks.up[1], 0.2);
    EXPECT_DOUBLE_EQ(m.preCracks.down[1], 0.3);
    EXPECT_EQ(crackListRow(m, 1, TCrackMode::scalar),
              "   50.000         Lift      2.000       3.000");
    EXPECT_EQ(crackListRow(m, 1, TCrackMode::percentage),
              "   50.000         Lift     20.000      30.000");
    EXPECT_EQ(crackListRow(m, 0, TCrackMode::scalar),
              "    0.000   Base joint      0.000       0.000");
}

// Joint 2 is 20 m long, so a downstream fraction of 0.25 shows as 5 m or as 25 %.
TEST(CrackListTest, BoxesShowTheCracksOfTheJointBothWays)
{
    TParametres m = threeJoints();
    m.preCracks.down[2] = 0.25;
    const TCrackBoxes boxes = crackBoxes(m, 2);
    EXPECT_DOUBLE_EQ(boxes.upstreamLength, 0);
    EXPECT_DOUBLE_EQ(boxes.upstreamPercentage, 0);
    EXPECT_DOUBLE_EQ(boxes.downstreamLength, 5);
    EXPECT_DOUBLE_EQ(boxes.downstreamPercentage, 25);
}

TEST(CrackListTest, HeadingsFollowUnitsAndMode)
{
    using Headings = std::array<std::string, 4>;
    EXPECT_EQ(crackColumnHeadings(false, TCrackMode::scalar),
              (Headings{"U/S elev. (m)", "Material name", "U/S crack (m)", "D/S crack (m)"}));
    EXPECT_EQ(crackColumnHeadings(true, TCrackMode::scalar),
              (Headings{"U/S elev. (ft)", "Material name", "U/S crack (ft)", "D/S crack (ft)"}));
    EXPECT_EQ(crackColumnHeadings(true, TCrackMode::percentage),
              (Headings{"U/S elev. (ft)", "Material name", "U/S crack (%)", "D/S crack (%)"}));
}

struct SetCase {
    const char* name;
    std::vector<int> joints;
    TCrackMode mode;
    double upstream;
    double downstream;
    UpDown cracks; // of joints 0, 1, 2 afterwards
    std::vector<std::string> messages;
};

class SetCracksTest : public testing::TestWithParam<SetCase> {};

// Each case starts from threeJoints, where joint 1 already has 0.1 upstream; unselected and
// refused joints keep their cracks.
TEST_P(SetCracksTest, SetsTheSelectedJointsThatCanTakeTheCracks)
{
    const SetCase& c = GetParam();
    TParametres m = threeJoints();
    EXPECT_EQ(setCracks(m, c.joints, c.mode, c.upstream, c.downstream), c.messages);
    EXPECT_EQ(cracksOf(m), c.cracks);
}

// The two sentences of a message are separated by a carriage return, and the elevation is
// right-aligned in ten characters.
const char* illegalAt50 =
    "Illegal values for Joint at elevation    50.000 m.\rCrack lengths are ignored for this joint.";
const char* illegalAt30 =
    "Illegal values for Joint at elevation    30.000 m.\rCrack lengths are ignored for this joint.";

// Percentages of 10 and 25 give the same fractions to joints 2 and 0 whatever their lengths. 100
// with 0 is accepted. 60 with 50 adds past 100, so both joints are refused, with the messages in
// selection order. Each case is named after its name field.
INSTANTIATE_TEST_SUITE_P(
    Cracks, SetCracksTest,
    testing::Values(
        // The same lengths give each joint the fractions of its own length.
        SetCase{"LengthsOnTwoJoints", {1, 2}, TCrackMode::scalar, 2, 4,
                {{0, 0.2, 0.1}, {0, 0.4, 0.2}}, {}},
        SetCase{"Percentages", {2, 0}, TCrackMode::percentage, 10, 25,
                {{0.1, 0.1, 0.1}, {0.25, 0, 0.25}}, {}},
        SetCase{"FullyCrackedFromUpstream", {2}, TCrackMode::percentage, 100, 0,
                {{0, 0.1, 1}, {0, 0, 0}}, {}},
        SetCase{"OverlappingOnEveryJoint", {1, 2}, TCrackMode::percentage, 60, 50,
                {{0, 0.1, 0}, {0, 0, 0}}, {illegalAt50, illegalAt30}},
        // 6 m + 6 m overlap on the 10 m joint, not on the 20 m one.
        SetCase{"OverlappingOnTheShortJoint", {1, 2}, TCrackMode::scalar, 6, 6,
                {{0, 0.1, 0.3}, {0, 0, 0.3}}, {illegalAt50}}),
    [](const auto& info) { return info.param.name; });

// Lengths cannot be converted on a zero-length joint, so it takes percentages only.
TEST(SetCracksTest, AJointWithoutLengthTakesPercentagesOnly)
{
    TParametres m = threeJoints();
    m.joints.length[2] = 0;
    EXPECT_EQ(setCracks(m, {2}, TCrackMode::scalar, 1, 0),
              std::vector<std::string>{"Joint at elevation    30.000 m has no length: give its "
                                       "cracks as percentages.\rCrack lengths are ignored for "
                                       "this joint."});
    EXPECT_EQ(m.preCracks.up[2], 0);
    EXPECT_TRUE(setCracks(m, {2}, TCrackMode::percentage, 50, 0).empty());
    EXPECT_EQ(m.preCracks.up[2], 0.5);
}

// In imperial units the refusal message names feet.
TEST(SetCracksTest, ImperialMessagesSayFeet)
{
    TParametres m = threeJoints();
    m.imperialUnits = true;
    EXPECT_EQ(setCracks(m, {1}, TCrackMode::scalar, 8, 8),
              std::vector<std::string>{"Illegal values for Joint at elevation    50.000 ft.\r"
                                       "Crack lengths are ignored for this joint."});
}

// Zero on both sides passes; the field names the box at fault, upstream being checked first.
TEST(CheckCracksTest, NegativeCracksAreRefused)
{
    EXPECT_EQ(checkCracks(0, 0).field, TCrackField::none);
    EXPECT_EQ(checkCracks(-1, 0).message, "The upstream crack cannot be negative.");
    EXPECT_EQ(checkCracks(-1, 0).field, TCrackField::upstream);
    EXPECT_EQ(checkCracks(1, -0.5).message, "The downstream crack cannot be negative.");
    EXPECT_EQ(checkCracks(1, -0.5).field, TCrackField::downstream);
}

// Setting sfAnalysed back after the change and comparing all the flags shows that no other flag
// moved.
TEST(CracksOkTest, AChangedCrackDropsTheResultsAndNothingElse)
{
    const TParametres original = threeJoints();
    TParametres edited = original;
    applyCracksOk(edited, original);
    EXPECT_EQ(edited.stateFlags, original.stateFlags);

    setCracks(edited, {0}, TCrackMode::percentage, 0, 10);
    applyCracksOk(edited, original);
    EXPECT_FALSE(edited.hasFlag(sfAnalysed));
    edited.setFlag(sfAnalysed);
    EXPECT_EQ(edited.stateFlags, original.stateFlags);
}

} // namespace
