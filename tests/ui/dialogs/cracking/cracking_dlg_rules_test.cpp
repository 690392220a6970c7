/*
 * Tests the rules behind the cracking options dialog, without widgets. crackingShown reduces the
 * model's seven-entry arrays to the four values the tabs show, reading indices 0, 1, 2 and 6.
 * applyCrackingOk writes them back: the seismic value goes to indices 2 to 5 and the static uplift
 * to 0 and 1, and the options are marked defined. The drain option helpers translate between the
 * listed numbers 1 to 4 and the stored codes.
 */
#include "ui/dialogs/cracking/cracking_dlg_rules.h"

#include <gtest/gtest.h>

#include <string>

using namespace kelvo;
using namespace kelvo::ui;

namespace {

TParametres newModel()
{
    TParametres m;
    initNewModel(m);
    return m;
}

TEST(CrackingOptions, SeismicTabShowsCombination3AndOkGivesItToAllFour)
{
    TParametres m = newModel();
    m.initiationFactors = {3, 2, 1.5, 1.6, 1.7, 1.8, 4};
    m.propagationFactors = {10, 9, 8, 7, 6, 5, 4};
    m.zeroTensileInitiation = {false, false, true, false, false, false, false};
    m.zeroTensilePropagation = {false, false, false, true, true, true, true};
    m.crackUpliftOptions = {2, 1, 0, 2, 2, 2, 2};

    const TCrackingChoice shown = crackingShown(m);
    EXPECT_EQ(shown.initiationFactors, (std::array<double, 4>{3, 2, 1.5, 4}));
    EXPECT_EQ(shown.zeroTensilePropagation, (std::array<bool, 4>{false, false, false, true}));
    EXPECT_EQ(shown.staticUplift, 2);
    EXPECT_EQ(shown.seismicUplift, 0);

    applyCrackingOk(m, shown);
    EXPECT_EQ(m.initiationFactors, (std::array<double, 7>{3, 2, 1.5, 1.5, 1.5, 1.5, 4}));
    EXPECT_EQ(m.propagationFactors, (std::array<double, 7>{10, 9, 8, 8, 8, 8, 4}));
    EXPECT_EQ(m.zeroTensileInitiation,
              (std::array<bool, 7>{false, false, true, true, true, true, false}));
    EXPECT_EQ(m.zeroTensilePropagation,
              (std::array<bool, 7>{false, false, false, false, false, false, true}));
    EXPECT_EQ(m.crackUpliftOptions, (std::array<std::uint8_t, 7>{2, 2, 0, 0, 0, 0, 2}));
}

// Seismic uplift 2 fills indices 2 to 5, while the static and post-seismic 1 fill 0, 1 and 6.
TEST(CrackingOptions, OkWritesEveryOptionAndMarksThemDefined)
{
    TParametres m = newModel();
    m.setFlag(sfAnalysed);
    TCrackingChoice c = crackingShown(m);
    c.crackingEnabled = false;
    c.initiationFactors = {5, 6, 7, 8};
    c.tensileDynamicFactor = 1.2;
    c.staticUplift = 1;
    c.seismicUplift = 2;
    c.postSeismicUplift = 1;
    c.closedCrackRestoresUplift = false;
    c.crackedDrainOption = 1;
    c.crackAccuracy = 2;
    applyCrackingOk(m, c);
    EXPECT_FALSE(m.crackingEnabled);
    // The factors are kept with cracking off: they come back when it is turned on again.
    EXPECT_EQ(m.initiationFactors, (std::array<double, 7>{5, 6, 7, 7, 7, 7, 8}));
    EXPECT_EQ(m.tensileDynamicFactor, 1.2);
    EXPECT_EQ(m.crackUpliftOptions, (std::array<std::uint8_t, 7>{1, 1, 2, 2, 2, 2, 1}));
    EXPECT_FALSE(m.closedCrackRestoresUplift);
    EXPECT_EQ(m.crackedDrainOption, 1);
    EXPECT_EQ(m.crackAccuracy, 2);
    EXPECT_TRUE(m.hasFlag(sfCrackingOptions));
    EXPECT_FALSE(m.hasFlag(sfAnalysed));
}

// A round trip through the shown values changes none of the cracking options, and crackSolver
// keeps 1.
TEST(CrackingOptions, ConfirmingANewModelsOptionsKeepsThem)
{
    TParametres m = newModel();
    m.crackSolver = 1;
    const TParametres before = m;
    applyCrackingOk(m, crackingShown(m));
    EXPECT_EQ(m.initiationFactors, before.initiationFactors);
    EXPECT_EQ(m.propagationFactors, before.propagationFactors);
    EXPECT_EQ(m.crackUpliftOptions, before.crackUpliftOptions);
    EXPECT_EQ(m.crackedDrainOption, before.crackedDrainOption);
    EXPECT_EQ(m.crackAccuracy, before.crackAccuracy);
    EXPECT_EQ(m.crackSolver, 1);
}

// Listed option n is stored as codes[n - 1], so option 1 is code 3. A code outside the table, such
// as 9, reads back as option 1.
TEST(CrackingOptions, DrainOptionsListedOneToFourAreStoredAsTheirCodes)
{
    const std::array<std::uint8_t, 4> codes{3, 0, 1, 2};
    for (int option = 1; option <= 4; ++option) {
        EXPECT_EQ(drainOptionCode(option), codes[option - 1]) << option;
        EXPECT_EQ(drainOption(codes[option - 1]), option) << option;
    }
    EXPECT_EQ(drainOption(9), 1);
}

} // namespace
