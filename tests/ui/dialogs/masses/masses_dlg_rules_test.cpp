/*
 * Tests the rules behind the masses dialog without opening it: how one mass is written as a list
 * row, which caption the add or edit dialog gets, which negative mass is refused and which field
 * is then blamed, how adding, editing and removing change the list and its two counts, and which
 * buttons a selection enables. Each list test starts from the same four masses made by fourMasses
 * and reads the remaining x positions through positions, so a wrong index or a change of order
 * shows as a wrong sequence.
 */
#include "ui/dialogs/masses/masses_dlg_rules.h"

#include <gtest/gtest.h>

using namespace kelvo;
using namespace kelvo::ui;

namespace {

// Builds a mass from its x, elevation, horizontal and vertical mass with designated initialisers,
// so any other member keeps its default.
TConcentratedMass mass(double x, double elevation, double h, double v)
{
    return {.x = x, .elevation = elevation, .horizontalMass = h, .verticalMass = v};
}

// Four masses told apart by their x: 1, 2, 3, 4.
TParametres fourMasses()
{
    TParametres m;
    // The model is made new first, so the list holds only the four masses added below, as the
    // tests' expected sequences show.
    initNewModel(m);
    for (double x : {1, 2, 3, 4})
        addMass(m, mass(x, 100, 1000, 1000));
    return m;
}

std::vector<double> positions(const TParametres& m)
{
    // Each item's x, in list order: the tests compare this sequence to see which masses remain and
    // where they stand.
    std::vector<double> xs;
    for (const TConcentratedMass& item : m.masses.items)
        xs.push_back(item.x);
    return xs;
}

// One row case: the test name, the mass, the exact row text expected, and whether imperial units
// are asked for.
struct RowCase {
    const char* name;
    TConcentratedMass mass;
    const char* row;
    bool imperial = false;
};

class MassRowTest : public testing::TestWithParam<RowCase> {};

TEST_P(MassRowTest, ShowsPositionAndMasses)
{
    // The row must match character for character, so the widths and rounding are checked too: in
    // UpstreamOfTheHeel 12.3456 m shows as 12.346 and 250.04 kg as 250.0.
    EXPECT_EQ(massListRow(GetParam().mass, GetParam().imperial), GetParam().row);
}

INSTANTIATE_TEST_SUITE_P(
    Masses, MassRowTest,
    testing::Values(RowCase{"Crest", mass(5, 100, 1000, 1000),
                            "(x:   5.000 m, el: 100.000 m) (H:  1000.0 kg, V:  1000.0 kg)"},
                    RowCase{"UpstreamOfTheHeel", mass(-2.5, 12.3456, 0, 250.04),
                            "(x:  -2.500 m, el:  12.346 m) (H:     0.0 kg, V:   250.0 kg)"},
                    RowCase{"WiderThanItsColumn", mass(12345.678, 0, 123456789, 1),
                            "(x:12345.678 m, el:   0.000 m) (H:123456789.0 kg, V:     1.0 kg)"},
                    RowCase{"TinyNegativeShowsNoSign", mass(-0.0001, 0, -0.01, 0),
                            "(x:   0.000 m, el:   0.000 m) (H:     0.0 kg, V:     0.0 kg)"},
                    RowCase{"Imperial", mass(16.4, 328, 2200, 0),
                            "(x:  16.400 ft, el: 328.000 ft) (H:  2200.0 lb, V:     0.0 lb)",
                            true}),
    [](const auto& info) { return info.param.name; });

TEST(MassDialogCaptionTest, AddsAZeroMassAndEditsAnyOther)
{
    // Only a mass whose four values are all zero counts as new; each mass below changes just one
    // of them, a negative vertical mass included, and gets the edit caption.
    EXPECT_EQ(massDialogCaption(mass(0, 0, 0, 0)), "Add a mass");
    for (const TConcentratedMass& m : {mass(1, 0, 0, 0), mass(0, 1, 0, 0), mass(0, 0, 1, 0),
                                       mass(0, 0, 0, -1)})
        EXPECT_EQ(massDialogCaption(m), "Edit mass properties");
}

struct CheckCase {
    const char* name;
    TConcentratedMass mass;
    const char* message;
    TMassField field;
};

class MassCheckTest : public testing::TestWithParam<CheckCase> {};

TEST_P(MassCheckTest, RefusesNegativeMasses)
{
    // An empty message with TMassField::none means the mass is accepted; otherwise the field names
    // the box the message is about.
    const TMassCheck check = checkMass(GetParam().mass);
    EXPECT_EQ(check.message, GetParam().message);
    EXPECT_EQ(check.field, GetParam().field);
}

INSTANTIATE_TEST_SUITE_P(
    Masses, MassCheckTest,
    testing::Values(
        CheckCase{"Positive", mass(-5, -10, 1000, 500), "", TMassField::none},
        CheckCase{"Zero", mass(0, 0, 0, 0), "", TMassField::none},
        CheckCase{"NegativeHorizontal", mass(0, 0, -1, 500),
                  "The horizontal mass cannot be negative.", TMassField::horizontalMass},
        CheckCase{"NegativeVertical", mass(0, 0, 1, -500), "The vertical mass cannot be negative.",
                  TMassField::verticalMass}),
    [](const auto& info) { return info.param.name; });

TEST(MassListTest, AMassWithoutHorizontalAndVerticalMassIsNotAdded)
{
    TParametres m = fourMasses();
    // A mass with both masses at zero is refused and leaves the list as it was; one non-zero mass,
    // either one, is enough to be added at the end.
    EXPECT_FALSE(addMass(m, mass(5, 100, 0, 0)));
    EXPECT_EQ(positions(m), (std::vector<double>{1, 2, 3, 4}));
    EXPECT_TRUE(addMass(m, mass(5, 100, 0, 10)));
    EXPECT_TRUE(addMass(m, mass(6, 100, 10, 0)));
    EXPECT_EQ(positions(m), (std::vector<double>{1, 2, 3, 4, 5, 6}));
    // The list's own count and the model's massCount must both follow the list.
    EXPECT_EQ(m.masses.count, 6);
    EXPECT_EQ(m.massCount, 6);
}

TEST(MassListTest, AnEditedMassStaysEvenWithoutMass)
{
    TParametres m = fourMasses();
    // The index counts from zero: index 2 replaces the mass at x 3 in its place, and stays even
    // with both masses at zero, which addMass would refuse.
    changeMass(m, 2, mass(30, 50, 0, 0));
    EXPECT_EQ(positions(m), (std::vector<double>{1, 2, 30, 4}));
    EXPECT_EQ(m.masses.items[2].verticalMass, 0);
    EXPECT_EQ(m.massCount, 4);
}

TEST(MassListTest, RemovalKeepsTheOthersInOrder)
{
    TParametres m = fourMasses();
    // Indices count from zero, refer to the list before any removal and may come in any order:
    // removing 2 and 0 from x 1, 2, 3, 4 leaves 2 and 4.
    removeMasses(m, {2, 0});
    EXPECT_EQ(positions(m), (std::vector<double>{2, 4}));
    EXPECT_EQ(m.masses.count, 2);
    EXPECT_EQ(m.massCount, 2);
}

TEST(MassesOkTest, TheFlagFollowsTheListAndTheModelIsNoLongerAnalysed)
{
    TParametres m = fourMasses();
    // The model is marked analysed first, so the test can see that accepting the masses clears
    // that mark.
    m.setFlag(sfAnalysed);
    applyMassesOk(m);
    EXPECT_TRUE(m.hasFlag(sfMasses));
    EXPECT_FALSE(m.hasFlag(sfAnalysed));

    removeMasses(m, {0, 1, 2, 3});
    applyMassesOk(m);
    // With the list emptied, the masses flag is cleared as well.
    EXPECT_FALSE(m.hasFlag(sfMasses));
    EXPECT_EQ(m.massCount, 0);
}

TEST(MassButtonsTest, RemoveNeedsARowAndEditExactlyOne)
{
    // No selected row enables neither button, one row enables both, and three rows enable only
    // remove.
    EXPECT_FALSE(massButtons(0).remove);
    EXPECT_FALSE(massButtons(0).edit);
    EXPECT_TRUE(massButtons(1).remove);
    EXPECT_TRUE(massButtons(1).edit);
    EXPECT_TRUE(massButtons(3).remove);
    EXPECT_FALSE(massButtons(3).edit);
}

} // namespace
