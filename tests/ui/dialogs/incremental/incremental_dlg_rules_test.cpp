/*
 * Checks the window-free rules of the incremental dialog and of the shared joint list. It covers
 * the value checks and their warnings, which quantity OK checks, what OK writes into the model,
 * and which quantities and combinations a model offers. It also covers the units shown and how
 * joints map to list positions and back. Models come either from the metric example or from
 * withEveryLoad, which sets just the flags and counts the quantities depend on.
 */
#include "ui/dialogs/incremental/incremental_dlg_rules.h"
#include "ui/widgets/parametric_choice_rules.h"

#include "model/model_file.h"

#include <gtest/gtest.h>

using namespace kelvo;
using namespace kelvo::ui;

namespace {

const std::string invalid =
    "Values are invalid.  Start value must be less than end value, or Increment is too big";

TParametres metricExample()
{
    return readModelFile(KELVO_SOURCE_DIR "/examples/metric-dam.dam");
}

// A model with every load the quantities need and only the combinations `enabled`.
TParametres withEveryLoad(std::initializer_list<int> enabled)
{
    // A default model gets the load flags, one applied force, drains with guideline 2 and the
    // listed combinations; combination c sets slot c − 1.
    TParametres m;
    for (int bit : {sfNormalLevel, sfFloodLevel, sfPostTension, sfIce, sfPseudoDynamic})
        m.setFlag(bit);
    m.forceCount = 1;
    m.drainsPresent = true;
    m.upliftGuideline = 2;
    for (int c : enabled)
        m.combinationEnabled[static_cast<std::size_t>(c - 1)] = true;
    return m;
}

} // namespace

TEST(IncrementalDlgRules, ValueChecksGiveOneWarningOfEachGroup)
{
    struct Case {
        double start, end, step;
        std::vector<std::string> warnings;
    };
    // With start 100 and end 120, a step of 0.001 still passes while 0.0001 is too small, and a
    // step of 2 is already too big; each group warns at most once, the invalid text first.
    const std::vector<Case> cases{
        {100, 120, 1, {}},
        {100, 120, 0.001, {}},
        {100, 120, 0.0001, {"Increment is too small!"}},
        {100, 120, 2, {"Increment is too big"}},          // 10 increments
        {120, 100, 1, {invalid, "Increment is too big"}}, // a negative count
        {100, 100, 0, {invalid, "Increment is zero"}},
        {100, 120, 25, {invalid, "Increment is too big"}}, // the step exceeds the range
        {100, 120, -1, {"Increment is too big"}},
    };
    // The streamed values name the failing case in the test output.
    for (const Case& c : cases)
        EXPECT_EQ(incrementalValueWarnings(c.start, c.end, c.step), c.warnings)
            << c.start << " " << c.end << " " << c.step;
}

// The values of the chosen quantity are checked, the others kept as they are; nothing is
// checked while the analysis is not asked for, so that it can always be switched off.
TEST(IncrementalDlgRules, OkChecksOnlyTheChosenQuantityOfAnAskedAnalysis)
{
    // Only slot 5 gets a valid range; quantity 1 keeps start equal to end and a zero step, as its
    // two warnings below show.
    TIncrementalInput input = incrementalInput(TParametres{});
    // Loading is the 1-based quantity, so 6 selects slot 5.
    input.loading = 6;
    input.start[5] = 0;
    input.end[5] = 200;
    input.step[5] = 10;
    EXPECT_TRUE(incrementalOkWarnings(input).empty());
    input.enabled = true;
    EXPECT_TRUE(incrementalOkWarnings(input).empty());
    input.loading = 1;
    EXPECT_EQ(incrementalOkWarnings(input),
              (std::vector<std::string>{invalid, "Increment is zero"}));
    // Loading 0 selects no listed quantity, yet still gives exactly one warning.
    input.loading = 0;
    EXPECT_EQ(incrementalOkWarnings(input).size(), 1u);
    // With the analysis off, no check runs whatever the values hold.
    input.enabled = false;
    EXPECT_TRUE(incrementalOkWarnings(input).empty());
}

TEST(IncrementalDlgRules, OkWritesTheInputAndKeepsEachQuantitysValues)
{
    TParametres m = metricExample();
    TIncrementalInput input = incrementalInput(m);
    input.enabled = true;
    input.combination = 5;
    input.loading = 3;
    input.start = {1, 2, 0, 4, 5, 6, 7};
    input.end = {11, 12, 0.4, 14, 15, 16, 17};
    input.step = {0.1, 0.2, 0.01, 0.4, 0.5, 0.6, 0.7};
    input.joint = 2;
    input.outputs.outputSelected.fill(false);
    input.outputs.outputSelected[9] = true;
    input.outputs.saveToFile = true;
    // A 300-character name is stored cut to 255.
    input.outputs.fileName = std::string(300, 'x');
    applyIncrementalOk(m, input);
    EXPECT_TRUE(m.incrementalAnalysisEnabled);
    EXPECT_EQ(m.incrementalCombination, 5);
    EXPECT_EQ(m.incrementalLoading, 3);
    EXPECT_EQ(m.incrementalStart, input.start);
    EXPECT_EQ(m.incrementalEnd, input.end);
    EXPECT_EQ(m.incrementalStep, input.step);
    EXPECT_EQ(m.incrementalJoint, 2);
    EXPECT_EQ(m.incrementalOutputSelected, input.outputs.outputSelected);
    EXPECT_TRUE(m.incrementalSaveToFile);
    EXPECT_EQ(m.incrementalFileName.size(), 255u);
}

TEST(IncrementalDlgRules, QuantitiesOfferedByCombination)
{
    // With every combination enabled and every load present, combinations 1 and 7 offer the same
    // five quantities, 2 offers quantity 2 in place of 1 and drops 6, and 3 and 5 offer quantity 3
    // in place of the level.
    const TParametres m = withEveryLoad({1, 2, 3, 4, 5, 6, 7});
    EXPECT_EQ(offeredQuantities(m, 1), (std::vector<int>{1, 4, 5, 6, 7}));
    EXPECT_EQ(offeredQuantities(m, 7), (std::vector<int>{1, 4, 5, 6, 7}));
    EXPECT_EQ(offeredQuantities(m, 2), (std::vector<int>{2, 4, 5, 7}));
    EXPECT_EQ(offeredQuantities(m, 3), (std::vector<int>{3, 4, 5, 6, 7}));
    EXPECT_EQ(offeredQuantities(m, 5), (std::vector<int>{3, 4, 5, 6, 7}));

    TParametres bare;
    bare.drainsPresent = true; // drains without an uplift guideline do not count
    // Without load flags, forces or a guideline, neither combination offers a quantity.
    EXPECT_TRUE(offeredQuantities(bare, 1).empty());
    EXPECT_TRUE(offeredQuantities(bare, 3).empty());
}

TEST(IncrementalDlgRules, CombinationsListedAreTheEnabledOnes)
{
    // Of the enabled 1, 3, 4 and 7, combination 4 is not listed, so three choices remain.
    const auto choices = incrementalCombinationChoices(withEveryLoad({1, 3, 4, 7}));
    ASSERT_EQ(choices.size(), 3u);
    EXPECT_EQ(choices[0].caption, "Usual Combination");
    EXPECT_EQ(choices[1].combination, 3);
    EXPECT_EQ(choices[2].caption, "Post-Seismic Combination");

    struct Case {
        int stored, index;
    };
    // Stored combinations map to list positions: 1 to 0, 3 and 4 to 1, 7 to 2; 0 and the unlisted
    // 2 and 5 fall back to the first choice.
    for (const Case& c :
         {Case{0, 0}, Case{1, 0}, Case{3, 1}, Case{4, 1}, Case{7, 2}, Case{2, 0}, Case{5, 0}})
        EXPECT_EQ(combinationChoiceIndex(choices, c.stored), c.index) << c.stored;
    // An empty list has nothing to select and gives -1.
    EXPECT_EQ(combinationChoiceIndex({}, 1), -1);
}

TEST(IncrementalDlgRules, UnitsOfTheQuantities)
{
    // The second argument picks the imperial unit: quantity 1 in metres, 2 in feet, 3 in g, forces
    // 5 and 6 in kN or kip, and quantity 7 has no unit.
    EXPECT_EQ(incrementalQuantityUnit(1, false), "m");
    EXPECT_EQ(incrementalQuantityUnit(2, true), "ft");
    EXPECT_EQ(incrementalQuantityUnit(3, true), "g");
    EXPECT_EQ(incrementalQuantityUnit(5, false), "kN");
    EXPECT_EQ(incrementalQuantityUnit(6, true), "kip");
    EXPECT_EQ(incrementalQuantityUnit(7, false), "");
}

TEST(IncrementalDlgRules, FloodBelowTheNormalLevelIsHinted)
{
    TParametres m;
    m.upstreamNormalLevel = 150;
    // Only quantity 2 is compared with the normal level, and only a value strictly below it is
    // hinted: 149.9 is, 150 is not, and quantity 1 at 100 is not.
    EXPECT_NE(floodBelowNormalHint(m, 2, 149.9), "");
    EXPECT_EQ(floodBelowNormalHint(m, 2, 150), "");
    EXPECT_EQ(floodBelowNormalHint(m, 1, 100), "");
}

TEST(IncrementalDlgRules, OptionsNeedAFileNameWhenSaving)
{
    TIncrementalOutputOptions options;
    options.saveToFile = true;
    // Saving without a file name is a problem, and the same options pass once a name is given.
    EXPECT_NE(incrementalOutputOptionsProblem(options), "");
    options.fileName = "run.out";
    EXPECT_EQ(incrementalOutputOptionsProblem(options), "");
    // Default options do not save, so an empty name passes.
    options = {};
    EXPECT_EQ(incrementalOutputOptionsProblem(options), "");
}

TEST(JointChoiceRules, LiftJointsFromTheTopThenTheBase)
{
    TParametres m;
    m.liftJointCount = 2;
    // The lift joints 1 and 2 are listed first with their elevations rounded to three decimals
    // (123.4567 gives 123.457), and the base joint comes last without its elevation.
    m.joints.elevation = {100, 150.5, 123.4567};
    EXPECT_EQ(jointChoiceTexts(m),
              (std::vector<std::string>{"#1  Elev.    150.500", "#2  Elev.    123.457",
                                        "#3  Base joint"}));
    struct Case {
        int joint, index;
    };
    // Joints 1 and 2 sit at positions 0 and 1 and the base joint 0 at position 2; an unknown joint
    // 5 falls back to the base position, which reads back as joint 0.
    for (const Case& c : {Case{1, 0}, Case{2, 1}, Case{0, 2}, Case{5, 2}}) {
        EXPECT_EQ(jointChoiceIndex(m, c.joint), c.index) << c.joint;
        EXPECT_EQ(jointOfChoice(m, c.index), c.joint == 5 ? 0 : c.joint);
    }
}
