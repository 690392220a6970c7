/*
 * Tests the widget-free rules behind the load combinations dialog. They cover how
 * applyLoadCombinationsOk writes a TLoadCombinationsChoice into the model, how combinationBoxes
 * decides which family boxes are ticked and allowed, how seismicMethodRadios picks a seismic
 * method, how fillEmptyFamily fills an all-zero family, and how seismicFactorWords phrases a
 * factor. Most cases start from initNewModel. The main choice gives every factor a value that
 * names its family and load, so each entry of the factor arrays 0 to 37 can be traced back to
 * where it came from. Entries that OK must not write are first filled with the sentinel X and must
 * still hold it afterward.
 */
#include "ui/dialogs/load_combinations/load_combinations_dlg_rules.h"

#include <gtest/gtest.h>

#include <string>

using namespace kelvo;
using namespace kelvo::ui;

namespace {

// An entry OK must not write keeps this value.
constexpr double X = 99;

// Defines the flood level and both seismic methods, so no family box and no method is ruled out by
// the model.
TParametres modelWithAllMethods()
{
    TParametres m;
    initNewModel(m);
    m.setFlag(sfGeometry);
    m.setFlag(sfFloodLevel);
    m.pseudoStaticDefined = m.pseudoDynamicDefined = true;
    return m;
}

// Every factor tells its family (the units digit) and its load (the decimals); Seismic #1 uses
// the pseudo-static method, Seismic #2 the pseudo-dynamic one.
TLoadCombinationsChoice distinctFactors()
{
    TLoadCombinationsChoice c;
    // Each family takes its enabled flag first and then its load factors. The seismic families end
    // with the horizontal factor (x.1) and the vertical factor (x.2), as the checks on
    // horizontalSeismic 3.1 and verticalSeismic 4.2 below confirm. Flood keeps its floating debris
    // factor apart, in floatingDebrisFactor.
    c.usualCombination = {true, 1.01, 1.02, 1.03, 1.04, 1.05, 1.06, 1.07, 1.08};
    c.floodCombination = {true, 2.01, 2.02, 2.03, 2.04, 2.05, 2.07, 2.06};
    c.floatingDebrisFactor = 2.09;
    c.seismic1Combination = {true, 3.01, 3.02, 3.03, 3.04, 3.05, 3.07, 3.06, 3.08, 3.1, 3.2};
    c.seismic2Combination = {true, 4.01, 4.02, 4.03, 4.04, 4.05, 4.07, 4.06, 4.08, 4.1, 4.2};
    c.postSeismicCombination = {true, 5.01, 5.02, 5.03, 5.04, 5.05, 5.06, 5.07, 5.08};
    c.pseudoStatic = {true, false};
    return c;
}

// Every factor array and the debris factors are filled with X before OK, so any entry that OK
// leaves alone still reads 99 afterward.
TParametres confirmedWithDistinctFactors()
{
    TParametres m = modelWithAllMethods();
    for (auto& array : m.combinationFactors.arrays)
        array.fill(X);
    m.floatingDebrisFactors.fill(X);
    applyLoadCombinationsOk(m, distinctFactors());
    return m;
}

// index selects one of combinationFactors.arrays. expected holds its seven entries, one per
// combination: 0 usual, 1 flood, 2 and 3 Seismic #1, 4 and 5 Seismic #2, 6 post-seismic.
struct FactorArrayCase {
    int index;
    CombinationFactorArray expected;
};

class FactorArrayTest : public testing::TestWithParam<FactorArrayCase> {};

TEST_P(FactorArrayTest, TakesEachCombinationsFactorFromItsFamily)
{
    const TParametres m = confirmedWithDistinctFactors();
    const auto& c = GetParam();
    // The array's name is streamed into the failure message, so a failing entry points to its
    // array.
    EXPECT_EQ(m.combinationFactors.arrays[c.index], c.expected) << combinationFactorName(c.index);
}

// Gives each generated test the name of its array instead of a bare number.
std::string arrayName(const testing::TestParamInfo<FactorArrayCase>& info)
{
    return std::string(combinationFactorName(info.param.index));
}

// Read each case along the seven combinations. Array 0 takes every family's x.06 factor, and each
// seismic family fills two entries. Array 3 keeps X at entry 1 because flood never writes it,
// while arrays 5 and 6 are written for flood alone. For pseudo-static-only loads such as array 10,
// Seismic #1 puts 3.1 at entry 2 and 0 at entry 3, and pseudo-dynamic Seismic #2 gets 0. Arrays
// that are all X are never written.
INSTANTIATE_TEST_SUITE_P(
    LoadCombinations, FactorArrayTest,
    testing::Values(
        FactorArrayCase{0, {1.06, 2.06, 3.06, 3.06, 4.06, 4.06, 5.06}},
        FactorArrayCase{1, {1.01, 2.01, 3.01, 3.01, 4.01, 4.01, 5.01}},
        FactorArrayCase{2, {1.04, 2.04, 3.04, 3.04, 4.04, 4.04, 5.04}},
        FactorArrayCase{3, {1.02, X, 3.02, 3.02, 4.02, 4.02, 5.02}},
        FactorArrayCase{4, {1.03, X, 3.03, 3.03, 4.03, 4.03, 5.03}},
        FactorArrayCase{5, {X, 2.02, X, X, X, X, X}}, FactorArrayCase{6, {X, 2.03, X, X, X, X, X}},
        FactorArrayCase{7, {1.08, X, 3.08, 3.08, 4.08, 4.08, 5.08}},
        FactorArrayCase{8, {1.05, 2.05, 3.05, 3.05, 4.05, 4.05, 5.05}},
        FactorArrayCase{9, {1.07, 2.07, 3.07, 3.07, 4.07, 4.07, 5.07}},
        // Dam inertia and upstream hydrodynamics: the pseudo-static method only.
        FactorArrayCase{10, {X, X, 3.1, 0, 0, 0, X}}, FactorArrayCase{11, {X, X, 3.2, 0, 0, 0, X}},
        FactorArrayCase{12, {X, X, 3.1, 0, 0, 0, X}}, FactorArrayCase{13, {X, X, 3.2, 0, 0, 0, X}},
        // Downstream hydrodynamics and dynamic silt: either method.
        FactorArrayCase{14, {X, X, 3.1, 0, 4.1, 0, X}},
        FactorArrayCase{15, {X, X, 3.2, 0, 4.2, 0, X}},
        FactorArrayCase{16, {X, X, 3.1, 0, 4.1, 0, X}},
        FactorArrayCase{17, {X, X, 3.2, 0, 4.2, 0, X}},
        // The sustained arrays: the stability combinations 4 and 6 only.
        FactorArrayCase{18, {X, X, 0, 3.1, 0, 0, X}}, FactorArrayCase{19, {X, X, 0, 3.2, 0, 0, X}},
        FactorArrayCase{20, {X, X, 0, 3.1, 0, 0, X}}, FactorArrayCase{21, {X, X, 0, 3.2, 0, 0, X}},
        FactorArrayCase{22, {X, X, 0, 3.1, 0, 4.1, X}},
        FactorArrayCase{23, {X, X, 0, 3.2, 0, 4.2, X}},
        FactorArrayCase{24, {X, X, 0, 3.1, 0, 4.1, X}},
        FactorArrayCase{25, {X, X, 0, 3.2, 0, 4.2, X}}, FactorArrayCase{26, {X, X, X, X, X, X, X}},
        FactorArrayCase{27, {X, X, X, X, X, X, X}},
        // Pseudo-dynamic loads: Seismic #2 only.
        FactorArrayCase{28, {X, X, 0, 0, 4.2, 0, X}}, FactorArrayCase{29, {X, X, X, X, X, X, X}},
        FactorArrayCase{30, {X, X, X, X, X, X, X}}, FactorArrayCase{31, {X, X, X, X, X, X, X}},
        FactorArrayCase{32, {X, X, X, X, X, X, X}}, FactorArrayCase{33, {X, X, 0, 0, 0, 4.2, X}},
        FactorArrayCase{34, {X, X, X, X, X, X, X}}, FactorArrayCase{35, {X, X, X, X, X, X, X}},
        FactorArrayCase{36, {X, X, 0, 0, 4.1, 0, X}}, FactorArrayCase{37, {X, X, 0, 0, 0, 4.1, X}}),
    arrayName);

// Only the flood entry takes the debris factor 2.09. OK overwrites the other six X entries with 0
// rather than leaving them alone.
TEST(LoadCombinationsOk, FloatingDebrisLoadsTheFloodCombinationOnly)
{
    const TParametres m = confirmedWithDistinctFactors();
    EXPECT_EQ(m.floatingDebrisFactors, (std::array<double, 7>{0, 2.09, 0, 0, 0, 0, 0}));
}

// Checks the family records themselves, not only the arrays built from them: the record values are
// copied as chosen. The pseudo-static pair {true, false} becomes seismic1PseudoDynamic false and
// seismic2PseudoDynamic true.
TEST(LoadCombinationsOk, WritesTheRecordsMethodsSourceAndSlidingMethod)
{
    TParametres m = modelWithAllMethods();
    TLoadCombinationsChoice c = distinctFactors();
    c.shearStrengthMethod = 1;
    c.postSeismicSource = 2;
    applyLoadCombinationsOk(m, c);
    EXPECT_EQ(m.seismic1Combination.horizontalSeismic, 3.1);
    EXPECT_EQ(m.floodCombination.postTension, 2.06);
    EXPECT_EQ(m.postSeismicCombination.ice, 5.08);
    EXPECT_FALSE(m.seismic1PseudoDynamic);
    EXPECT_TRUE(m.seismic2PseudoDynamic);
    EXPECT_EQ(m.postSeismicSource, 2);
    EXPECT_EQ(m.shearStrengthMethod, 1);
}

// ticked gives the five family boxes (usual, flood, Seismic #1, Seismic #2, post-seismic).
// combinationEnabled is the seven combination flags that OK must write for them.
struct EnabledCase {
    const char* name;
    std::array<bool, 5> ticked;
    std::array<bool, 7> combinationEnabled;
};

class CombinationEnabledTest : public testing::TestWithParam<EnabledCase> {};

// sfAnalysed is set first, so the test can show that OK always marks the model as having
// combinations and as modified, and that it clears the analysis, even when no family is ticked.
TEST_P(CombinationEnabledTest, FollowsTheTickedFamiliesAndMarksTheCombinationsDefined)
{
    TParametres m = modelWithAllMethods();
    m.setFlag(sfAnalysed);
    TLoadCombinationsChoice c = distinctFactors();
    setTickedFamilies(c, GetParam().ticked);
    applyLoadCombinationsOk(m, c);
    EXPECT_EQ(m.combinationEnabled, GetParam().combinationEnabled);
    EXPECT_TRUE(m.hasFlag(sfCombinations));
    EXPECT_TRUE(m.hasFlag(sfModified));
    EXPECT_FALSE(m.hasFlag(sfAnalysed));
}

// Each seismic family maps onto two combinations. In "UsualAndSeismic2", ticking Seismic #2
// enables entries 4 and 5 besides Usual's entry 0.
INSTANTIATE_TEST_SUITE_P(LoadCombinations, CombinationEnabledTest,
                         testing::Values(EnabledCase{"None", {}, {}},
                                         EnabledCase{
                                             "UsualAndSeismic2",
                                             {true, false, false, true, false},
                                             {true, false, false, false, true, true, false}},
                                         EnabledCase{"All",
                                                     {true, true, true, true, true},
                                                     {true, true, true, true, true, true, true}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first four fields set up the model and what was clicked, with source as the post-seismic
// source that was clicked. The last four are what combinationBoxes must report for the ticks, the
// enabled boxes, the two source radios and the source shown.
struct BoxesCase {
    const char* name;
    bool floodLevel;
    bool pseudoStatic;
    bool pseudoDynamic;
    std::array<bool, 5> clicked;
    std::int32_t source;
    std::array<bool, 5> ticked;
    std::array<bool, 5> enabled;
    std::array<bool, 2> sourceEnabled;
    std::int32_t shownSource;
};

class CombinationBoxesTest : public testing::TestWithParam<BoxesCase> {};

TEST_P(CombinationBoxesTest, AllowOnlyCombinationsWhoseLoadsAreDefined)
{
    const auto& c = GetParam();
    TParametres m;
    initNewModel(m);
    m.setFlag(sfFloodLevel, c.floodLevel);
    m.pseudoStaticDefined = c.pseudoStatic;
    m.pseudoDynamicDefined = c.pseudoDynamic;
    // combinationBoxes does not touch the model. It turns the raw clicks into what the boxes may
    // show.
    const TCombinationBoxes boxes = combinationBoxes(m, c.clicked, c.source);
    EXPECT_EQ(boxes.ticked, c.ticked);
    EXPECT_EQ(boxes.enabled, c.enabled);
    EXPECT_EQ(boxes.postSeismicSourceEnabled, c.sourceEnabled);
    EXPECT_EQ(boxes.postSeismicSource, c.shownSource);
}

// Five true values: every family box clicked, ticked or enabled, depending on where the constant
// is used.
constexpr std::array<bool, 5> all{true, true, true, true, true};

// Traced cases: with no seismic method, the three seismic boxes are disabled and unticked even
// though clicked. Without Usual ticked, every other box is disabled and unticked. A clicked
// post-seismic box stays enabled but unticked until a seismic family is ticked. When only Seismic
// #2 is ticked, its source radio alone is enabled and the source becomes 2 even though 1 was
// clicked.
INSTANTIATE_TEST_SUITE_P(
    LoadCombinations, CombinationBoxesTest,
    testing::Values(BoxesCase{"NoSeismicMethod",
                              true,
                              false,
                              false,
                              all,
                              1,
                              {true, true, false, false, false},
                              {true, true, false, false, false},
                              {false, false},
                              1},
                    BoxesCase{"NoFloodLevel",
                              false,
                              true,
                              false,
                              all,
                              1,
                              {true, false, true, true, true},
                              {true, false, true, true, true},
                              {true, true},
                              1},
                    BoxesCase{"UsualUntickedUnticksAll",
                              true,
                              true,
                              true,
                              {false, true, true, true, true},
                              2,
                              {},
                              {true, false, false, false, false},
                              {false, false},
                              2},
                    BoxesCase{"PostSeismicNeedsASeismicCombination",
                              true,
                              true,
                              true,
                              {true, false, false, false, true},
                              1,
                              {true, false, false, false, false},
                              all,
                              {false, false},
                              1},
                    BoxesCase{"OnlySeismic2SelectsIt",
                              true,
                              true,
                              true,
                              {true, false, false, true, true},
                              1,
                              {true, false, false, true, true},
                              all,
                              {false, true},
                              2},
                    BoxesCase{"OnlySeismic1SelectsIt",
                              true,
                              false,
                              true,
                              {true, false, true, false, true},
                              2,
                              {true, false, true, false, true},
                              all,
                              {true, false},
                              1},
                    BoxesCase{
                        "BothKeepTheSource", true, true, true, all, 2, all, all, {true, true}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// storedPseudoDynamic holds the method flags stored for Seismic #1 and #2. pseudoStaticSelected is
// what the radios must show for each.
struct RadiosCase {
    const char* name;
    bool pseudoStatic;
    bool pseudoDynamic;
    std::array<bool, 2> storedPseudoDynamic;
    std::array<bool, 2> pseudoStaticSelected;
};

class SeismicMethodRadiosTest : public testing::TestWithParam<RadiosCase> {};

TEST_P(SeismicMethodRadiosTest, ShowADefinedMethod)
{
    const auto& c = GetParam();
    TParametres m;
    initNewModel(m);
    m.pseudoStaticDefined = c.pseudoStatic;
    m.pseudoDynamicDefined = c.pseudoDynamic;
    m.seismic1PseudoDynamic = c.storedPseudoDynamic[0];
    m.seismic2PseudoDynamic = c.storedPseudoDynamic[1];
    // Reads the method radios from the model alone. Each radio is enabled exactly when its method
    // is defined.
    const TSeismicMethodRadios radios = seismicMethodRadios(m);
    EXPECT_EQ(radios.pseudoStaticEnabled, c.pseudoStatic);
    EXPECT_EQ(radios.pseudoDynamicEnabled, c.pseudoDynamic);
    EXPECT_EQ(radios.pseudoStaticSelected, c.pseudoStaticSelected);
}

// When both methods are defined, the stored flags show (stored {false, true} shows pseudo-static
// {true, false}). When one method is defined, it is forced on both families. When neither is
// defined, pseudo-static is shown.
INSTANTIATE_TEST_SUITE_P(
    LoadCombinations, SeismicMethodRadiosTest,
    testing::Values(
        RadiosCase{"BothDefinedShowTheStoredOnes", true, true, {false, true}, {true, false}},
        RadiosCase{"OnlyPseudoDynamic", false, true, {false, false}, {false, false}},
        RadiosCase{"OnlyPseudoStatic", true, false, {true, true}, {true, true}},
        RadiosCase{"NeitherShowsPseudoStatic", false, false, {true, true}, {true, true}}),
    [](const auto& info) { return std::string(info.param.name); });

// Only the pseudo-dynamic method is defined while both families are stored as pseudo-static.
// Confirming what the dialog shows must therefore switch both families to pseudo-dynamic.
TEST(LoadCombinationsOk, PseudoDynamicOnlyModelLoadsThePseudoDynamicArrays)
{
    TParametres m;
    initNewModel(m);
    m.pseudoDynamicDefined = true;
    m.seismic1PseudoDynamic = m.seismic2PseudoDynamic = false;
    // The last two values are the horizontal factor 0.7 and the vertical factor 0.2.
    m.seismic1Combination = {true, 1, 1, 1, 1, 1, 1, 1, 1, 0.7, 0.2};
    m.seismic2Combination = m.seismic1Combination;
    // loadCombinationsShown builds the choice the dialog would open with, so this call stands for
    // pressing OK without changing anything.
    applyLoadCombinationsOk(m, loadCombinationsShown(m));
    const TCombinationFactors& a = m.combinationFactors;
    // Entries 2 to 5 are the seismic combinations. Each check adds the peak and the sustained
    // array, because one of the two holds the factor at a given entry and the other holds 0. For
    // example, 0.7 + 0 or 0 + 0.7 both give 0.7.
    for (int entry : {2, 3, 4, 5}) {
        EXPECT_EQ(a.damInertiaHFactors()[entry] + a.damInertiaHSustainedFactors()[entry], 0);
        EXPECT_EQ(a.upstreamHydrodynamicVFactors()[entry] +
                      a.upstreamHydrodynamicVSustainedFactors()[entry],
                  0);
        EXPECT_EQ(a.pseudoDynamicHFactors()[entry] + a.pseudoDynamicHSustainedFactors()[entry],
                  0.7);
        EXPECT_EQ(a.pseudoDynamicVFactors()[entry] + a.pseudoDynamicVSustainedFactors()[entry],
                  0.2);
    }
    EXPECT_TRUE(m.seismic1PseudoDynamic);
    EXPECT_TRUE(m.seismic2PseudoDynamic);
}

TEST(LoadCombinationsOk, ConfirmingWhatWasShownKeepsEveryFamilysSettings)
{
    TParametres m = modelWithAllMethods();
    // One row of six required safety factors for each of the five families. The distinct values
    // make any mix-up between rows or columns show.
    m.requiredSafetyFactors = {{{150, 1.5, 1.2, 1.2, 0, 0.3},
                                {2.5, 1.3, 1.1, 1.1, 0.5, 0.5},
                                {1.3, 1.0, 1.1, 1.1, 0.9, 0.9},
                                {1.4, 1.05, 1.15, 1.12, 0.8, 0.7},
                                {2.0, 1.1, 1.1, 1.1, 0.6, 0.6}}};
    const TLoadCombinationsChoice c = distinctFactors();
    m.usualCombination = c.usualCombination;
    m.floodCombination = c.floodCombination;
    m.seismic1Combination = c.seismic1Combination;
    m.seismic2Combination = c.seismic2Combination;
    m.postSeismicCombination = c.postSeismicCombination;
    m.seismic2PseudoDynamic = true;
    m.postSeismicSource = 2;
    m.shearStrengthMethod = 1;
    // A full copy taken before OK, so each setting can be compared with its value after the round
    // trip.
    const TParametres before = m;
    // Opening on the model and confirming at once must be a round trip: safety factors, factors,
    // methods, source and sliding method all come back equal.
    applyLoadCombinationsOk(m, loadCombinationsShown(m));
    EXPECT_EQ(m.requiredSafetyFactors, before.requiredSafetyFactors);
    EXPECT_EQ(m.seismic2Combination.verticalSeismic, 4.2);
    EXPECT_EQ(m.floodCombination.deadLoad, 2.01);
    EXPECT_EQ(m.seismic1PseudoDynamic, before.seismic1PseudoDynamic);
    EXPECT_EQ(m.seismic2PseudoDynamic, before.seismic2PseudoDynamic);
    EXPECT_EQ(m.postSeismicSource, 2);
    EXPECT_EQ(m.shearStrengthMethod, 1);
}

} // namespace

namespace {

// A family ticked with every factor at 0 gets 1 for each of its loads, and -1 for the
// horizontal seismic forces; a family with any factor left alone keeps them all.
TEST(EmptyFamily, TickedWithEveryFactorAtZeroGetsTheFactorOne)
{
    TLoadCombinationsChoice c;
    // A default choice has every flood factor at 0, so filling succeeds. All seven flood load
    // factors and the floating debris factor become 1.
    EXPECT_TRUE(fillEmptyFamily(c, cfFlood));
    const TCombinationFlood& flood = c.floodCombination;
    for (double f : {flood.deadLoad, flood.upstreamWater, flood.downstreamWater, flood.uplift,
                     flood.silt, flood.appliedForces, flood.postTension, c.floatingDebrisFactor})
        EXPECT_EQ(f, 1);
    // Only the family passed in is filled; the other families stay as they were.
    EXPECT_EQ(c.usualCombination.deadLoad, 0) << "another family";

    EXPECT_TRUE(fillEmptyFamily(c, cfSeismic2));
    EXPECT_EQ(c.seismic2Combination.ice, 1);
    EXPECT_EQ(c.seismic2Combination.verticalSeismic, 1);
    // The horizontal seismic factor is filled with -1 rather than 1, which the dialog test shows
    // in words as toward downstream.
    EXPECT_EQ(c.seismic2Combination.horizontalSeismic, -1);

    // A single nonzero factor is enough for the call to return false and leave the family's zeros
    // in place.
    c.seismic1Combination.horizontalSeismic = 0.5;
    EXPECT_FALSE(fillEmptyFamily(c, cfSeismic1));
    EXPECT_EQ(c.seismic1Combination.deadLoad, 0);
    // The same rule holds for post-seismic, where the nonzero factor is ice.
    c.postSeismicCombination.ice = 2;
    EXPECT_FALSE(fillEmptyFamily(c, cfPostSeismic));
    EXPECT_EQ(c.postSeismicCombination.deadLoad, 0);
}

// peak and sustained are the two accelerations in the direction given by horizontal. words is the
// expected phrase for factor.
struct SeismicWordsCase {
    double peak;
    double sustained;
    double factor;
    bool horizontal;
    const char* words;
};

// A positive factor under a positive acceleration turns the inertia and hydrodynamic forces
// upstream (horizontal) or downward (vertical); a negative acceleration turns them round.
TEST(SeismicFactorWords, SayWhichWayTheForcesAct)
{
    // The sign of the factor times the acceleration decides the direction. When the peak is 0, the
    // sustained acceleration takes its place: -0.1 with factor 1 gives downstream. When both are
    // 0, the factor alone decides as if the acceleration were positive, so -0.5 gives downstream.
    // A factor of 0 gives no force.
    const SeismicWordsCase cases[] = {
        {0.2, 0.1, 1, true, "forces act toward upstream"},
        {0.2, 0.1, -1, true, "forces act toward downstream"},
        {0.2, 0.1, 0, true, "no seismic force"},
        {-0.2, 0.1, 1, true, "forces act toward downstream"},
        {0, -0.1, 1, true, "forces act toward downstream"}, // no peak: the sustained one
        {0, 0, -0.5, true, "forces act toward downstream"},
        {0.2, 0.1, 1, false, "forces act downward"},
        {0.2, 0.1, -1, false, "forces act upward"},
    };
    for (const SeismicWordsCase& c : cases) {
        TParametres m;
        initNewModel(m);
        // Only the direction under test is given accelerations; the other keeps what initNewModel
        // set.
        if (c.horizontal) {
            m.peakHorizontalAcceleration = c.peak;
            m.sustainedHorizontalAcceleration = c.sustained;
        } else {
            m.peakVerticalAcceleration = c.peak;
            m.sustainedVerticalAcceleration = c.sustained;
        }
        // On failure, the inputs of the case are printed, since the loop runs every case inside
        // one test.
        EXPECT_EQ(seismicFactorWords(m, c.factor, c.horizontal), c.words)
            << "peak " << c.peak << ", sustained " << c.sustained << ", factor " << c.factor;
    }
}

} // namespace
