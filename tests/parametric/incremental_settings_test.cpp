#include "parametric/incremental_settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kelvo {
namespace {

struct StepTotalCase {
    const char* name;
    double start, end, step;
    int total;
};

// total = 1 + |nearest integer to (end - start) / step|, a half going to the even integer.
const StepTotalCase stepTotalCases[] = {
    {"hundredToHundredTwentyByOne", 100, 120, 1, 21}, // ratio 20
    {"ratioTwentyAndAHalf", 0, 20.5, 1, 21},          // 20.5 -> 20 (even), 1 + 20
    {"ratioTwentyOneAndAHalf", 0, 21.5, 1, 23},       // 21.5 -> 22 (even), 1 + 22
    {"ratioTwoAndAHalf", 0, 5, 2, 3},                 // 2.5 -> 2
    {"ratioOneHalf", 0, 0.5, 1, 1},                   // 0.5 -> 0
    {"ratioOneAndAHalf", 0, 3, 2, 3},                 // 1.5 -> 2
    {"belowAHalfRoundsDown", 0, 20.25, 1, 21},        // 20.25 -> 20
    {"aboveAHalfRoundsUp", 0, 20.75, 1, 22},          // 20.75 -> 21
    {"downward", 10, 0, 0.5, 21},                     // ratio -20, absolute value 20
    {"negativeStep", 0, 10, -0.5, 21},                // ratio -20
    {"dialogLimit", 0, 100000, 1, 100001},            // ratio 100000 is still accepted
    {"zeroStep", 0, 10, 0, 1},                        // no increment: the first value only
    {"zeroStepNoRange", 5, 5, 0, 1},                  // 0 / 0: the first value only
    {"noRange", 5, 5, 1, 1},                          // ratio 0
};

class StepTotal : public ::testing::TestWithParam<StepTotalCase> {};

TEST_P(StepTotal, CountsTheStepsWithTiesToEven)
{
    const StepTotalCase& k = GetParam();
    EXPECT_EQ(incrementalStepTotal(k.start, k.end, k.step), k.total);
}

INSTANTIATE_TEST_SUITE_P(Cases, StepTotal, ::testing::ValuesIn(stepTotalCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StepTotal, RefusesMoreIncrementsThanTheDialogAccepts)
{
    // 100000.5 increments, and a step so small that the ratio would overflow a step counter.
    EXPECT_THROW(incrementalStepTotal(0, 100000.5, 1), EIncrementalSettingsError);
    EXPECT_THROW(incrementalStepTotal(0, 1, 1e-300), EIncrementalSettingsError);
    EXPECT_THROW(incrementalStepTotal(0, std::numeric_limits<double>::infinity(), 1),
                 EIncrementalSettingsError);
}

TEST(IncrementalValue, RunsFromTheFirstValueOfTheChosenQuantity)
{
    TParametres model;
    initNewModel(model);
    model.incrementalLoading = ilIceLoad;
    model.incrementalStart[5] = 100;
    model.incrementalStep[5] = 2.5;
    model.incrementalStart[0] = -1; // another quantity's values are not read
    EXPECT_EQ(incrementalValue(model, 1), 100);
    EXPECT_EQ(incrementalValue(model, 5), 110); // 100 + 4 x 2.5
    model.incrementalLoading = ilNone;
    EXPECT_EQ(incrementalValue(model, 5), 0);
}

TEST(AnalysedCombination, SeismicVariantsAndLowCodesFollowTheDialog)
{
    TParametres model;
    initNewModel(model);
    const int expected[][2] = {{-3, 1}, {0, 1}, {1, 1}, {2, 2}, {3, 3},
                               {4, 3},  {5, 5}, {6, 5}, {7, 7}};
    for (const auto& [stored, analysed] : expected) {
        model.incrementalCombination = stored;
        EXPECT_EQ(incrementalAnalysedCombination(model), analysed) << stored;
    }
    model.incrementalCombination = 8;
    EXPECT_THROW(incrementalAnalysedCombination(model), EIncrementalSettingsError);
}

} // namespace
} // namespace kelvo
