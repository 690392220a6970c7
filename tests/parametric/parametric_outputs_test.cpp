/*
 * Checks that parametricOutput picks the right combination and field for a joint by filling every
 * result array with a value that encodes its combination number, so that a read from the wrong
 * slot gives a wrong number. Combinations are passed 1-based; the result arrays hold combination c
 * at index c - 1.
 */
#include "parametric/parametric_outputs.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kelvo {
namespace {

// Joint 1 of a two-joint model; every result of combination c holds a value that names it.
TParametres filledModel()
{
    TParametres model;
    initNewModel(model);
    model.liftJointCount = 1;
    // Index 1 is the joint every write below fills and every test reads.
    allocateJointArrays(model, 1);
    TJoint& g = model.joints;
    for (std::size_t c = 0; c < 7; ++c) {
        // k is the combination number, so combination 3 stores, for example, a peak sliding factor
        // of 33 and an upstream stress of 300.
        const double k = static_cast<double>(c + 1);
        // Crack lengths are stored as fractions and read back as percentages: 0.02 becomes 2.
        g.upstreamCrackLengths[c][1] = 0.01 * k;
        g.downstreamCrackLengths[c][1] = -0.02 * k;
        g.safetyFactors.slidingSafetyPeak[c][1] = 10 * k + 3;
        g.safetyFactors.slidingSafetyResidual[c][1] = 10 * k + 4;
        g.safetyFactors.overturningSafetyUpstream[c][1] = 10 * k + 5;
        g.safetyFactors.overturningSafetyDownstream[c][1] = 10 * k + 6;
        g.safetyFactors.upliftingSafety[c][1] = 10 * k + 7;
        g.stresses.upstreamNormalStress[c][1] = 100 * k;
        g.stresses.downstreamNormalStress[c][1] = -100 * k;
        g.resultants.resultantPosition[c][1] = 40 + k;
        // finalUplift takes the 1-based combination number, not the array index.
        model.jointLoads.finalUplift(static_cast<int>(c + 1))[1] = -1000 * k;
    }
    return model;
}

TEST(ParametricOutput, ReadsTheCombinationsResults)
{
    const TParametres model = filledModel();
    // Combination 2: cracks 2 % and 4 % (the downstream one made positive), safety factors
    // 23..27, stresses -200 and 200, resultant at 42 %, final uplift -2000.
    const double expected[] = {2, 4, 23, 24, 25, 26, 27, -200, 200, 42, -2000};
    for (int output = 1; output <= 11; ++output)
        EXPECT_NEAR(parametricOutput(model, 2, 1, output), expected[output - 1], 1e-12) << output;
}

TEST(ParametricOutput, SeismicSafetyFactorsComeFromTheStabilityVariant)
{
    const TParametres model = filledModel();
    // For combinations 3 and 5 the expected safety factor 10 (k + 1) + output is the one stored
    // for combination k + 1: combination 3 reads 43 for peak sliding, not 33. The other outputs
    // still come from combination c itself.
    for (int c : {3, 5}) {
        const double k = c;
        EXPECT_NEAR(parametricOutput(model, c, 1, poUpstreamCrack), k, 1e-12);
        for (int output = poSlidingPeak; output <= poUplifting; ++output)
            EXPECT_EQ(parametricOutput(model, c, 1, output), 10 * (k + 1) + output) << c;
        EXPECT_EQ(parametricOutput(model, c, 1, poMaximumTension), 100 * k);
        EXPECT_EQ(parametricOutput(model, c, 1, poResultantPosition), 40 + k);
        EXPECT_EQ(parametricOutput(model, c, 1, poFinalUplift), -1000 * k);
    }
}

TEST(ParametricOutput, UncrackedDownstreamIsPlusZero)
{
    TParametres model = filledModel();
    // Making the downstream crack positive by negating it would turn this 0 into -0.0, which
    // compares equal to 0; only signbit can tell the two apart.
    model.joints.downstreamCrackLengths[0][1] = 0;
    EXPECT_FALSE(std::signbit(parametricOutput(model, 1, 1, poDownstreamCrack)));
}

} // namespace
} // namespace kelvo
