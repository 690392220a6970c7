#include "analysis/crack_analysis.h"

#include "analysis/crack_solvers.h"
#include "analysis/uplift_state.h"
#include "joint_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kelvo {
namespace {

using test::at;
using test::straightJointModel;

// The joint (0, 0)-(10, 0) carrying a weight of 1000 at its middle and an upstream water
// thrust of 200 at `elevation`, with factor 1 in every combination and no uplift.
//
// With no tensile strength an upstream crack grows until the resultant sits at the third
// point of the ligament from its downstream end. Moment about the heel:
// -1000 * 5 - 200 * h, so the resultant cuts the joint at x = 5 + h / 5 and the crack is
// cu = 1 - 3 (10 - x) / 10: h = 10 gives x = 7 and cu = 0.1; h = 20 gives x = 9 and
// cu = 0.7; h = 30 puts the resultant beyond the toe and cracks the joint through.
TParametres crackingModel(double elevation)
{
    TParametres model = straightJointModel(0, 0, 10, 0);
    Tjointload& l = model.jointLoads;
    l.selfWeight()[0] = -1000;
    l.selfWeightX()[0] = 5;
    l.upstreamHydrostaticHNormal()[0] = 200;
    l.upstreamHydrostaticHNormalElevation()[0] = elevation;
    model.combinationFactors.deadLoadFactors().fill(1);
    model.combinationFactors.upstreamWaterNormalFactors().fill(1);
    return model;
}

struct UsualCrackCase {
    const char* name;
    double waterElevation;
    std::uint8_t solver;
    double upstream, downstream;
    TClosedCrack state;
};

const UsualCrackCase usualCrackCases[] = {
    {"thirdPointBisection", 10, 0, 0.1, 0, TClosedCrack::ccDown},
    {"thirdPointBrent", 10, 1, 0.1, 0, TClosedCrack::ccDown},
    {"longCrackBisection", 20, 0, 0.7, 0, TClosedCrack::ccDown},
    {"longCrackBrent", 20, 1, 0.7, 0, TClosedCrack::ccDown},
    {"crackedThrough", 30, 0, 1, 0, TClosedCrack::ccDown},
    // Water at -10 pushes the top upstream: the resultant cuts the joint at
    // 5 - 10 / 5 = 3 and a downstream crack leaves a ligament of 3 * 3 = 9.
    {"downstreamBisection", -10, 0, 0, -0.1, TClosedCrack::ccUp},
    {"downstreamBrent", -10, 1, 0, -0.1, TClosedCrack::ccUp},
    {"noCrack", 2, 0, 0, 0, TClosedCrack::ccNone},
};

class UsualCracks : public ::testing::TestWithParam<UsualCrackCase> {};

TEST_P(UsualCracks, CrackLengthAndState)
{
    const UsualCrackCase& k = GetParam();
    TParametres model = crackingModel(k.waterElevation);
    model.crackSolver = k.solver;
    analyseCombination(model, 1, -1);
    const TJoint& g = model.joints;
    EXPECT_NEAR(at(g.upstreamCrackLengths), k.upstream, 1e-6);
    EXPECT_NEAR(at(g.downstreamCrackLengths), k.downstream, 1e-6);
    EXPECT_EQ(at(g.closedCracks), k.state);
    if (k.state == TClosedCrack::ccDown) {
        EXPECT_EQ(at(g.ligamentUpstreamCrack), at(g.upstreamCrackLengths));
        EXPECT_EQ(at(g.ligamentDownstreamCrack), 0);
    }
    for (const auto* group : {&g.stresses.upstreamNormalStress, &g.stresses.downstreamNormalStress,
                              &g.safetyFactors.slidingSafetyPeak, &g.resultants.resultantPosition})
        EXPECT_TRUE(std::isfinite(at(*group)));
}

INSTANTIATE_TEST_SUITE_P(Usual, UsualCracks, ::testing::ValuesIn(usualCrackCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CrackAnalysis, StressAtTheCrackTipIsTheAllowableOne)
{
    // After the search the stress at the tip of the crack is zero (no tensile strength):
    // the ligament 1..10 carries -1000 with its resultant at 7, its third point.
    TParametres model = crackingModel(10);
    analyseCombination(model, 1, 0);
    EXPECT_NEAR(at(model.joints.stresses.upstreamNormalStress), 0, 1e-3);
    EXPECT_NEAR(at(model.joints.stresses.downstreamNormalStress), -2000.0 / 9, 1e-2);
    EXPECT_NEAR(at(model.joints.resultants.resultantPosition), 70, 1e-9);
}

TEST(CrackAnalysis, WithoutCrackingOnlyThePreExistingCracksRemain)
{
    TParametres model = crackingModel(30);
    model.crackingEnabled = false;
    model.preCracks.up[0] = 0.2;
    model.preCracks.down[0] = 0.1;
    analyseCombination(model, 1, 0);
    EXPECT_DOUBLE_EQ(at(model.joints.upstreamCrackLengths), 0.2);
    EXPECT_DOUBLE_EQ(at(model.joints.downstreamCrackLengths), -0.1);
}

TEST(CrackAnalysis, NegativePreExistingCracksCountAsNone)
{
    // The pre-cracked joints dialog accepts negative lengths as typed.
    TParametres model = crackingModel(2);
    model.preCracks.up[0] = -0.2;
    model.preCracks.down[0] = -0.3;
    analyseCombination(model, 1, 0);
    EXPECT_EQ(at(model.joints.upstreamCrackLengths), 0);
    EXPECT_EQ(at(model.joints.downstreamCrackLengths), 0);
}

TEST(CrackAnalysis, FloodCrackIsNeverShorterThanTheUsualOne)
{
    // Usual: water at 10 cracks 0.1 of the joint. Flood: water at 5 alone would leave
    // the joint compressed (sigma_u = -100 + 6 * 1000 / 100 = -40), yet the crack stays.
    TParametres model = crackingModel(10);
    analyseCombination(model, 1, 0);
    model.combinationFactors.upstreamWaterNormalFactors()[1] = 0;
    model.jointLoads.upstreamHydrostaticHFlood()[0] = 200;
    model.jointLoads.upstreamHydrostaticHFloodElevation()[0] = 5;
    model.combinationFactors.upstreamWaterFloodFactors()[1] = 1;
    analyseCombination(model, 2, 0);
    EXPECT_NEAR(at(model.joints.upstreamCrackLengths, 2), 0.1, 1e-6);
    EXPECT_GE(at(model.joints.upstreamCrackLengths, 2), at(model.joints.upstreamCrackLengths, 1));
}

TEST(CrackAnalysis, PreExistingCrackStaysUnderACrackThatReachesIt)
{
    // A pre-existing downstream crack of 0.06 and a Usual water load that cracks the joint
    // through from upstream: the joint is fully cracked and keeps its old toe crack.
    TParametres model = crackingModel(30);
    model.jointMaterials[0].tensileStrength = 100;
    model.preCracks.down[0] = 0.06;
    analyseCombination(model, 1, 0);
    EXPECT_EQ(at(model.joints.upstreamCrackLengths), 1);
    EXPECT_DOUBLE_EQ(at(model.joints.downstreamCrackLengths), -0.06);

    // Flood: the water at -10 tips the dam upstream and puts 20 of tension on the toe of the
    // whole joint, below the initiation strength 100 / 2 of a sound toe. The old crack has
    // no strength left: it opens, and its tip carries what a ligament of 9.4 gives,
    // -1000 / 9.4 + 6 * 1700 / 9.4^2 = 9.054, under the propagation strength 100 / 10.
    model.combinationFactors.upstreamWaterNormalFactors()[1] = 0;
    model.jointLoads.upstreamHydrostaticHFlood()[0] = 200;
    model.jointLoads.upstreamHydrostaticHFloodElevation()[0] = -10;
    model.combinationFactors.upstreamWaterFloodFactors()[1] = 1;
    analyseCombination(model, 2, 0);
    EXPECT_EQ(at(model.joints.closedCracks, 2), TClosedCrack::ccUp);
    EXPECT_NEAR(at(model.joints.downstreamCrackLengths, 2), -0.06, 1e-6);
    EXPECT_NEAR(at(model.joints.ligamentDownstreamCrack, 2), -0.06, 1e-6);
    EXPECT_NEAR(at(model.joints.stresses.downstreamNormalStress, 2), 9.054, 1e-3);
}

TEST(CrackAnalysis, NoCombinationShortensTheCracksItStartsFrom)
{
    // Usual: an upstream crack of 0.7 beside a pre-existing toe crack of 0.06. The seismic
    // and post-seismic combinations take half as much water again and crack through from
    // upstream; every crack of a combination's predecessor remains.
    TParametres model = crackingModel(20);
    model.preCracks.down[0] = 0.06;
    for (std::size_t k = 2; k < 7; ++k)
        model.combinationFactors.upstreamWaterNormalFactors()[k] = 1.5;
    for (int c = 1; c <= 7; ++c)
        analyseCombination(model, c, 0);
    const TJoint& g = model.joints;
    ASSERT_NEAR(at(g.upstreamCrackLengths, 1), 0.7, 1e-6);
    for (int c = 2; c <= 7; ++c) {
        const int p = predecessorCombination(model, c);
        EXPECT_GE(at(g.upstreamCrackLengths, c), at(g.upstreamCrackLengths, p)) << c;
        EXPECT_LE(at(g.downstreamCrackLengths, c), at(g.downstreamCrackLengths, p)) << c;
    }
    EXPECT_EQ(at(g.upstreamCrackLengths, 3), 1);
    EXPECT_DOUBLE_EQ(at(g.downstreamCrackLengths, 7), -0.06);
}

TEST(CrackAnalysis, PostSeismicKeepsTheUsualUpliftWithTheSeismicCracks)
{
    // Reservoir 10 above the heel, no tailwater, no drains: the Usual uplift is the
    // triangle 9.81 * 10 * 10 / 2 = 490.5 at a third of the joint.
    TParametres model = crackingModel(0);
    model.upstreamNormalLevel = 10;
    model.jointLoads.selfWeight()[0] = -3000;
    model.combinationFactors.upliftFactors().fill(1);
    model.crackUpliftOptions[6] = 1;
    analyseCombination(model, 1, 0);
    ASSERT_NEAR(model.jointLoads.finalUplift(1)[0], 490.5, 1e-9);
    ASSERT_NEAR(model.jointLoads.finalUpliftPosition(1)[0], 10.0 / 3, 1e-9);

    // The seismic stress combination left an upstream crack of a quarter of the joint.
    model.joints.upstreamCrackLengths[2][0] = 0.25;
    analyseCombination(model, 7, 0);
    EXPECT_NEAR(at(model.joints.upstreamCrackLengths, 7), 0.25, 1e-12);
    EXPECT_NEAR(model.jointLoads.finalUplift(7)[0], 490.5, 1e-9);
    EXPECT_NEAR(model.jointLoads.finalUpliftPosition(7)[0], 10.0 / 3, 1e-9);
}

TEST(CrackAnalysis, CrackSearchDoesNotDependOnTheOrderOfItsTrials)
{
    // Reservoir at 20 with no tailwater under a weight of 3000 and water of 200 at 10. The
    // Usual combination keeps no pressure in its crack (option 0); Seismic #1 starts from
    // its crack and copied uplift, and puts the full reservoir head into a longer crack
    // (option 2), which lengthens it.
    TParametres model = crackingModel(10);
    model.jointLoads.selfWeight()[0] = -3000;
    model.upstreamNormalLevel = 20;
    model.combinationFactors.upliftFactors().fill(1);
    model.crackUpliftOptions[0] = 0;
    model.crackUpliftOptions[2] = 2;
    analyseCombination(model, 1, 0);
    TJoint& g = model.joints;
    ASSERT_GT(at(g.upstreamCrackLengths), 0);
    for (TFullArrayDynamic* cracks : {&g.upstreamCrackLengths, &g.downstreamCrackLengths,
                                      &g.ligamentUpstreamCrack, &g.ligamentDownstreamCrack})
        (*cracks)[2][0] = (*cracks)[0][0];
    storeCombinationUplift(model, 0, 3, combinationUplift(model, 0, 1));
    g.closedCracks[2][0] = TClosedCrack::ccDown;
    const UpliftState copied = upliftState(model, 0, 3);

    // The bisection with its scan split at three places, and Brent, which visits the
    // trials in another order again.
    std::vector<double> cracks;
    for (const double split : {0.2, 0.5, 0.8}) {
        TParametres trial = model;
        const CrackSearch search{true, 0, 0.9999999, split, 1e-7};
        cracks.push_back(bisectionCrackSearch(
            [&](double x) { return crackResidual(trial, 0, 3, 2, x); }, search));
        EXPECT_TRUE(upliftState(trial, 0, 3) == copied) << "split " << split;
    }
    TParametres trial = model;
    cracks.push_back(brentCrackSearch([&](double x) { return crackResidual(trial, 0, 3, 2, x); },
                                      {true, 0, 0.9999999, 0.5, 1e-7}));
    EXPECT_GT(cracks[0], at(g.upstreamCrackLengths));
    for (const double crack : cracks)
        EXPECT_NEAR(crack, cracks[0], 1e-6);
}

struct PropagationCase {
    const char* name;
    int combination;
    bool crackingEnabled;
    double trial;
    double expected;
};

// Water at 10: an upstream crack x leaves the ligament L = 10 (1 - x) with the moment
// 2000 - 5000 x about its centre; the tip stress is -1000 / L + 6 M / L^2: -31.25 at
// x = 0.2 and -1000 / 6 at x = 0.4. Tensile strength 100 with k = 10: 10 beyond the crack
// of the preceding combination (0.3 for the Usual one, 0.2 for Seismic #1), 0 inside it;
// 1.5 times that in the seismic combinations.
const PropagationCase propagationCases[] = {
    {"usualOutsideAnyCrack", 1, true, 0.2, -31.25 - 10},
    {"floodInsideTheUsualCrack", 2, true, 0.2, -31.25},
    {"floodBeyondTheUsualCrack", 2, true, 0.4, -1000.0 / 6 - 10},
    {"seismicInsideTheUsualCrack", 3, true, 0.2, -31.25},
    {"seismicBeyondItIsStronger", 3, true, 0.4, -1000.0 / 6 - 15},
    {"postSeismicAtTheSeismicCrackTip", 7, true, 0.2, -31.25},
    {"withoutCrackingNoCrackGrows", 1, false, 0.2, -1e100},
};

class PropagationStrength : public ::testing::TestWithParam<PropagationCase> {};

TEST_P(PropagationStrength, ResidualAtTheTrialTip)
{
    const PropagationCase& k = GetParam();
    TParametres model = crackingModel(10);
    model.jointMaterials[0].tensileStrength = 100;
    model.crackingEnabled = k.crackingEnabled;
    model.joints.upstreamCrackLengths[0][0] = 0.3;
    model.joints.upstreamCrackLengths[2][0] = 0.2;
    model.joints.closedCracks[static_cast<std::size_t>(k.combination - 1)][0] =
        TClosedCrack::ccDown;
    EXPECT_NEAR(crackResidual(model, 0, k.combination, 1, k.trial), k.expected, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Strength, PropagationStrength, ::testing::ValuesIn(propagationCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct DrainSplitCase {
    const char* name;
    double drainX;
    double waterElevation;
    double upstream, downstream;
};

// Drain lines that do not cross the joint: the scan of the crack search is split in the
// middle and every trial stays on its own side of the joint.
const DrainSplitCase drainSplitCases[] = {
    {"drainUpstreamOfAnUpstreamCrack", -5, 10, 0.1, 0},
    {"drainDownstreamOfAnUpstreamCrack", 50, 10, 0.1, 0},
    {"drainDownstreamOfADownstreamCrack", 50, -10, 0, -0.1},
    {"drainUpstreamOfADownstreamCrack", -5, -10, 0, -0.1},
    {"drainOnTheJoint", 4, 10, 0.1, 0},
};

class DrainSplit : public ::testing::TestWithParam<DrainSplitCase> {};

TEST_P(DrainSplit, CrackFoundWithinTheJoint)
{
    const DrainSplitCase& k = GetParam();
    TParametres model = crackingModel(k.waterElevation);
    model.drainsPresent = true;
    model.drainX = k.drainX;
    analyseCombination(model, 1, 0);
    EXPECT_NEAR(at(model.joints.upstreamCrackLengths), k.upstream, 1e-6);
    EXPECT_NEAR(at(model.joints.downstreamCrackLengths), k.downstream, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Split, DrainSplit, ::testing::ValuesIn(drainSplitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CrackAnalysis, JointOfNoLengthGivesFiniteResults)
{
    TParametres model = crackingModel(10);
    model.joints.downstreamX[0] = 0;
    model.joints.length[0] = 0;
    model.drainsPresent = true;
    model.preCracks.up[0] = 0.3;
    for (int c = 1; c <= 7; ++c) {
        analyseCombination(model, c, -1);
        const TJoint& g = model.joints;
        for (const auto* group :
             {&g.upstreamCrackLengths, &g.downstreamCrackLengths, &g.stresses.upstreamNormalStress,
              &g.stresses.downstreamNormalStress, &g.stresses.upstreamShearStress,
              &g.safetyFactors.slidingSafetyPeak, &g.safetyFactors.overturningSafetyDownstream,
              &g.resultants.resultantPosition})
            EXPECT_TRUE(std::isfinite(at(*group, c))) << "combination " << c;
    }
}

} // namespace
} // namespace kelvo
