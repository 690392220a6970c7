#include "analysis/normal_force_split.h"

#include "joint_fixture.h"

#include <gtest/gtest.h>

namespace kelvo {
namespace {

struct SplitCase {
    const char* name;
    bool internalUplift;
    double heelStress;
    double partial, full;
    double crossing; // negative: none
};

// Joint of length 10 without cracks, linear stress from the heel stress to -150 at the toe,
// cohesion mobilised at 80 of compression. Uplift diagram: 40 at the heel falling to 24 at 4,
// a jump to 0 there, and 0 to the toe.
const SplitCase splitCases[] = {
    // Stress -50 - 10 s reaches -80 at s = 3: N1 = (-50 - 80) / 2 * 3,
    // N2 = (-80 - 150) / 2 * 7.
    {"externalUplift", false, -50, -195, -805, 3},
    // With the pore pressure: -10 - 14 s up to the jump (-66 at 4), then -90 .. -150; the
    // stress passes -80 only across the jump. N1 = (-10 - 66) / 2 * 4,
    // N2 = (-90 - 150) / 2 * 6.
    {"internalUpliftAcrossAJump", true, -50, -152, -720, -1},
    // Tension at the heel: 30 - 18 s, -80 at s = 55 / 9. The diagram point at 4 (-42) still
    // bounds a segment without pore pressure: 0..4 is partly in tension and counts in N2,
    // (30 - 42) / 2 * 4; 4..55/9 lies within -80..0, (-42 - 80) / 2 * 19 / 9; the rest is
    // beyond -80, (-80 - 150) / 2 * 35 / 9.
    {"externalUpliftWithTensionAtTheHeel", false, 30, -61 * 19.0 / 9, -24 - 115 * 35.0 / 9,
     55.0 / 9},
};

class NormalForceSplitTable : public ::testing::TestWithParam<SplitCase> {};

TEST_P(NormalForceSplitTable, TrapezoidsEitherSideOfTheCohesionStress)
{
    const SplitCase& k = GetParam();
    TParametres model = test::straightJointModel(0, 0, 10, 0);
    model.internalUplift = k.internalUplift;
    model.joints.stresses.upstreamNormalStress[0][0] = k.heelStress;
    model.joints.stresses.downstreamNormalStress[0][0] = -150;
    const double diagram[8][2] = {{0, 40}, {4, 24}, {4, 0},  {10, 0},
                                  {10, 0}, {10, 0}, {10, 0}, {10, 0}};
    for (int p = 0; p < 8; ++p) {
        const auto index = static_cast<std::size_t>(upliftPointIndex(p, 1));
        model.joints.upliftDiagrams.upliftPointDistances[index][0] = diagram[p][0];
        model.joints.upliftDiagrams.upliftPointPressures[index][0] = diagram[p][1];
    }

    const NormalForceSplit split = splitNormalForce(model, 0, 1, 80);
    EXPECT_NEAR(split.partialNormal, k.partial, 1e-9);
    EXPECT_NEAR(split.fullNormal, k.full, 1e-9);
    EXPECT_EQ(split.crossing.has_value(), k.crossing >= 0);
    if (split.crossing && k.crossing >= 0) {
        EXPECT_NEAR(*split.crossing, k.crossing, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(Ligament, NormalForceSplitTable, ::testing::ValuesIn(splitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CohesionLength, UniformStressMobilisesAllOrNothing)
{
    // Equal end stresses have no crossing point: the cohesion acts over the whole
    // ligament when the stress reaches the cohesion stress, nowhere otherwise.
    TParametres model = test::straightJointModel(0, 0, 10, 0);
    for (const auto& [stress, length] : {std::pair{-100.0, 10.0}, std::pair{-50.0, 0.0}}) {
        model.joints.stresses.upstreamNormalStress[0][0] = stress;
        model.joints.stresses.downstreamNormalStress[0][0] = stress;
        EXPECT_DOUBLE_EQ(cohesionSplit(model, 0, 1, 80, 0, stress * 10).cohesionLength, length);
    }
}

} // namespace
} // namespace kelvo
