/*
 * Tests of runDeterministicAnalysis on the fixture reservoir model. They check the ordered
 * (section, entry) list reported through its callback and the loads, resultants and safety factors
 * it writes into the model. They also check the exceptions that end a run, which in each case
 * leave sfAnalysed unset.
 */
#include "analysis/analysis_driver.h"

#include "analysis/finite_results.h"
#include "analysis/reservoir_model_fixture.h"
#include "geometry/section_outline_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace kelvo {
namespace {

using Entries = std::vector<std::pair<AnalysisSection, std::string>>;

// Records each reported entry in call order, so tests can compare both content and sequence.
Entries runAndCollect(TParametres& model)
{
    Entries entries;
    runDeterministicAnalysis(model, [&](AnalysisSection section, const std::string& entry) {
        entries.emplace_back(section, entry);
    });
    return entries;
}

TEST(AnalysisDriver, ListsTheStepsWhoseConditionsHoldInOrder)
{
    // Ice and pseudo-static loads are added on top of the fixture. The peak acceleration of 0.2 is
    // the one the inertia check below multiplies by.
    TParametres model = test::reservoirModel();
    model.setFlag(sfIce);
    model.setFlag(sfPseudoStatic);
    model.pseudoStaticDefined = true;
    model.peakHorizontalAcceleration = 0.2;
    // Compared with exact equality, so any extra, missing or reordered entry fails the test.
    const Entries expected{
        {AnalysisSection::loads, "Geometry"},
        {AnalysisSection::loads, "Reservoir operating level"},
        {AnalysisSection::loads, "Reservoir flood level"},
        {AnalysisSection::loads, "Ice loads no joint"},
        {AnalysisSection::loads, "Uplift - operating level"},
        {AnalysisSection::loads, "Uplift - flood level"},
        {AnalysisSection::loads, "Pseudo-static - stress analysis"},
        {AnalysisSection::loads, "Pseudo-static - stability analysis"},
        {AnalysisSection::loadCombinations, "Usual"},
        {AnalysisSection::loadCombinations, "Flood"},
    };
    EXPECT_EQ(runAndCollect(model), expected);
    // A run that completes sets sfAnalysed on the model.
    EXPECT_TRUE(model.hasFlag(sfAnalysed));
    // Dam inertia of the base joint: 0.2 x the whole weight 5 x 10 x 2400 x 9.81 / 1000.
    EXPECT_NEAR(std::abs(model.jointLoads.damInertiaH()[0]), 0.2 * 50 * 2400 * 9.81 / 1000, 1e-9);
}

TEST(AnalysisDriver, ALoadThatLoadsNoJointIsNotListedAsALoad)
{
    // Each case pairs a description, printed on failure, with a setup and the load entry that
    // setup must produce.
    struct Case {
        const char* what;
        void (*prepare)(TParametres&);
        const char* listed;
    };
    const Case cases[] = {
        {"downstream cable anchored below the base",
         [](TParametres& m) {
             m.postTensionForce2 = 800;
             m.postTensionAngle = 45;
             m.postTensionElevation = -1;
             m.setFlag(sfPostTension);
         },
         "Post-tension loads no joint"},
        {"downstream cable on the face",
         [](TParametres& m) {
             m.postTensionForce2 = 800;
             m.postTensionAngle = 45;
             // A cable placed on the face at x = 5, elevation 7 is expected under the plain
             // "Post-tension" entry.
             m.postTensionX = 5;
             m.postTensionElevation = 7;
             m.setFlag(sfPostTension);
         },
         "Post-tension"},
        {"no applied force", [](TParametres& m) { m.setFlag(sfAppliedForces); },
         "Applied forces loads no joint"},
    };
    for (const Case& c : cases) {
        TParametres model = test::reservoirModel();
        c.prepare(model);
        const Entries entries = runAndCollect(model);
        // The whole pair is searched for, so the entry must appear in the loads section with
        // exactly this text.
        const auto listed = std::find(entries.begin(), entries.end(),
                                      std::pair{AnalysisSection::loads, std::string(c.listed)});
        EXPECT_NE(listed, entries.end()) << c.what;
    }
}

TEST(AnalysisDriver, ComputesLoadsAndCombinationsOfEveryJoint)
{
    TParametres model = test::reservoirModel();
    // The reported entries are not checked here; the results are read from the model.
    runAndCollect(model);
    // Self-weight of the part above the lift joint at 5 m: 5 x 5 x 2400 x 9.81 / 1000.
    EXPECT_NEAR(model.jointLoads.selfWeight()[1], -5 * 5 * 2400 * 9.81 / 1000, 1e-9);
    // Thrust on the base: 9.81 x 8^2 / 2 at 8/3 m.
    EXPECT_NEAR(model.jointLoads.upstreamHydrostaticHNormal()[0], 9.81 * 64 / 2, 1e-9);
    EXPECT_NEAR(model.jointLoads.upstreamHydrostaticHNormalElevation()[0], 8.0 / 3, 1e-9);
    // Combinations 1 and 2 are stored at index c - 1. Both the base joint 0 and lift joint 1 must
    // have a normal force below zero and a finite peak sliding factor.
    for (int c : {1, 2})
        for (int j : {0, 1}) {
            EXPECT_LT(model.joints.resultants.normalForce[c - 1][j], 0) << c << " " << j;
            EXPECT_TRUE(std::isfinite(model.joints.safetyFactors.slidingSafetyPeak[c - 1][j]));
        }
    // The flood thrust exceeds the normal one, so the flood sliding factor is lower.
    EXPECT_LT(model.joints.safetyFactors.slidingSafetyPeak[1][0],
              model.joints.safetyFactors.slidingSafetyPeak[0][0]);
}

TEST(AnalysisDriver, WithoutCombinationsOnlyLoadsAreListedAndTheModelIsAnalysed)
{
    TParametres model = test::reservoirModel();
    // With sfCombinations cleared, every reported entry must still be in the loads section.
    model.setFlag(sfCombinations, false);
    const Entries entries = runAndCollect(model);
    for (const auto& [section, entry] : entries)
        EXPECT_EQ(section, AnalysisSection::loads) << entry;
    EXPECT_TRUE(model.hasFlag(sfAnalysed));
}

TEST(AnalysisDriver, ImpossibleSectionEndsTheRunWithoutMarkingTheModel)
{
    // A freshly initialised model rather than the fixture; the expected message below shows it has
    // no base.
    TParametres model;
    initNewModel(model);
    model.setFlag(sfCombinations);
    model.usualCombination.enabled = true;
    Entries entries;
    try {
        runDeterministicAnalysis(
            model, [&](AnalysisSection s, const std::string& e) { entries.emplace_back(s, e); });
        // Reached only when the run returns without throwing.
        FAIL() << "a section without base must end the run";
    } catch (const ESectionError& e) {
        EXPECT_STREQ(e.what(), "The section has no base: L1 must be greater than 0.");
    }
    // Nothing is reported before the error, and the model stays unanalysed.
    EXPECT_TRUE(entries.empty());
    EXPECT_FALSE(model.hasFlag(sfAnalysed));
}

} // namespace
} // namespace kelvo

namespace kelvo {
namespace {

TEST(AnalysisDriver, RunsTheSeismicCombinationsOnPseudoDynamicLoads)
{
    TParametres model = test::reservoirModel();
    model.setFlag(sfPseudoDynamic);
    model.pseudoDynamicDefined = true;
    model.seismic1PseudoDynamic = true;
    model.peakSpectralAcceleration = 0.4;
    model.sustainedSpectralAcceleration = 0.2;
    model.seismic1Combination.enabled = true;
    // Factor arrays are indexed by combination - 1: entries 2 and 3 are combinations 3 and 4.
    // Combination 3 takes the peak pseudo-dynamic force and 4 the sustained one.
    auto& f = model.combinationFactors;
    for (int c : {3, 4}) {
        f.deadLoadFactors()[c - 1] = 1;
        f.upstreamWaterNormalFactors()[c - 1] = 1;
    }
    f.pseudoDynamicHFactors()[2] = 1;
    f.pseudoDynamicHSustainedFactors()[3] = 1;
    const Entries entries = runAndCollect(model);
    // Matches on the entry text alone, in any section.
    const auto listed = [&](const std::string& entry) {
        return std::find_if(entries.begin(), entries.end(),
                            [&](const auto& e) { return e.second == entry; }) != entries.end();
    };
    EXPECT_TRUE(listed("Pseudo-dynamic - stress analysis"));
    EXPECT_TRUE(listed("Seismic #1 - stability analysis"));
    // The peak spectral acceleration is twice the sustained one, and so are the forces.
    EXPECT_NE(model.jointLoads.modeCombination()[0], 0);
    // A peak of 0.4 against a sustained 0.2 gives the ratio 2 checked here.
    EXPECT_NEAR(model.jointLoads.modeCombination()[0],
                2 * model.jointLoads.modeCombinationSustained()[0], 1e-9);
    EXPECT_GT(model.fundamentalPeriod, 0);
    for (int c : {3, 4})
        EXPECT_TRUE(std::isfinite(model.joints.resultants.normalForce[c - 1][0]));
}

TEST(AnalysisDriver, RefusedSeismicInputEndsTheRunWithItsMessage)
{
    TParametres model = test::reservoirModel();
    model.setFlag(sfPseudoDynamic);
    model.pseudoDynamicDefined = true;
    // A division count of 1000 makes the run throw std::runtime_error before the model is marked
    // analysed.
    model.damDivisionCount = 1000;
    EXPECT_THROW(runAndCollect(model), std::runtime_error);
    EXPECT_FALSE(model.hasFlag(sfAnalysed));
}

} // namespace
} // namespace kelvo

namespace kelvo {
namespace {

TEST(AnalysisDriver, ResultsThatOverflowEndTheRunWithTheirCombinationAndJoint)
{
    // A dead-load factor far beyond any dam makes the Flood sums overflow; the Usual
    // combination before it is sound.
    TParametres model = test::reservoirModel();
    // Index 1 is combination 2, "Flood"; combination 1 keeps its fixture factors.
    model.combinationFactors.deadLoadFactors()[1] = -3e305;
    try {
        runAndCollect(model);
        FAIL() << "results that are not numbers must end the run";
    } catch (const ENonFiniteResultError& e) {
        // The message names the combination and the joint whose results were not finite.
        EXPECT_STREQ(e.what(), "Load combination \"Flood\": the results of the base joint are not "
                               "finite numbers. An input of the model is too large or is not a "
                               "number.");
    }
    EXPECT_FALSE(model.hasFlag(sfAnalysed));
}

} // namespace
} // namespace kelvo
