/*
 * Tests for the helpers that put one drawn value into a model: the tailwater level that follows a
 * drawn upstream level over the crest, the last applied force rescaled along its fixed direction,
 * and the earthquake accelerations rescaled by a drawn peak horizontal acceleration. Each helper
 * gets the deterministic values separately from the model it writes, so the tests can check that
 * repeated calls start from those values and not from what the previous call wrote.
 */
#include "parametric/parametric_inputs.h"

#include <gtest/gtest.h>

namespace kelvo {
namespace {

// z0 and d0 are the deterministic upstream and downstream levels, z the drawn upstream level,
// expected the downstream level the helper must return.
struct DownstreamCase {
    const char* name;
    double z0, d0, z, expected;
};

// Crest G = 50, downstream foundation I = 10.
const DownstreamCase downstreamCases[] = {
    // No overtopping in the deterministic model: rho = 1, the tailwater rises with the
    // overtopping, 15 + (53 - 50).
    {"notOvertoppingFollows", 45, 15, 53, 18},
    {"belowCrestUnchanged", 45, 15, 48, 15},
    // Overtopping by 2 without tailwater (d0 = 8 below I): rho = 0.
    {"overtoppingWithoutTailwater", 52, 8, 56, 8},
    // Overtopping by 2 with 6 of tailwater (16 - 10): rho = 3, 16 + 3 x (55 - 50).
    {"overtoppingWithTailwater", 52, 16, 55, 31},
    // A lower reservoir below the crest leaves the tailwater as it is.
    {"overtoppingLoweredBelowCrest", 52, 16, 40, 16},
};

class DownstreamLevel : public ::testing::TestWithParam<DownstreamCase> {};

TEST_P(DownstreamLevel, FollowsTheOvertopping)
{
    const DownstreamCase& k = GetParam();
    // The crest (50) and the downstream foundation (10) are the same for every case.
    EXPECT_DOUBLE_EQ(raisedDownstreamLevel(k.z0, k.d0, 50, 10, k.z), k.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, DownstreamLevel, ::testing::ValuesIn(downstreamCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LastAppliedForce, KeepsItsDirection)
{
    TParametres model;
    initNewModel(model);
    // Each item is {x, elevation, horizontalForce, verticalForce}, as the checks on items[1] below
    // show; only the last item is rescaled.
    model.forces.items = {{1, 2, 50, 50}, {3, 4, 300, -400}};
    model.forces.count = model.forceCount = 2;
    // The copy is taken before any call, so both calls scale the direction of the same
    // deterministic force.
    const TAppliedForce deterministic = model.forces.items.back();
    // Magnitude 500 along (0.6, -0.8): 1000 gives (600, -800).
    setLastAppliedForceMagnitude(model, deterministic, 1000);
    EXPECT_DOUBLE_EQ(model.forces.items[1].horizontalForce, 600);
    EXPECT_DOUBLE_EQ(model.forces.items[1].verticalForce, -800);
    EXPECT_EQ(model.forces.items[1].x, 3);
    EXPECT_EQ(model.forces.items[1].elevation, 4);
    EXPECT_EQ(model.forces.items[0].horizontalForce, 50);
    // A negative magnitude reverses the direction: -250 / 500 = -0.5 gives (-150, 200), computed
    // from the saved force and not from (600, -800).
    setLastAppliedForceMagnitude(model, deterministic, -250);
    EXPECT_DOUBLE_EQ(model.forces.items[1].horizontalForce, -150);
    EXPECT_DOUBLE_EQ(model.forces.items[1].verticalForce, 200);
}

TEST(LastAppliedForce, WithoutDirectionStaysZero)
{
    TParametres model;
    initNewModel(model);
    model.forces.items = {{3, 4, 0, 0}};
    model.forces.count = model.forceCount = 1;
    setLastAppliedForceMagnitude(model, model.forces.items.back(), 1000);
    EXPECT_EQ(model.forces.items[0].horizontalForce, 0);
    EXPECT_EQ(model.forces.items[0].verticalForce, 0);

    TParametres noForces;
    initNewModel(noForces);
    // With no forces, a default force passed as the deterministic one must not add an item.
    setLastAppliedForceMagnitude(noForces, {}, 1000);
    EXPECT_TRUE(noForces.forces.items.empty());
}

struct AccelerationCase {
    const char* name;
    SeismicAccelerations deterministic;
    double hpga;
    SeismicAccelerations expected;
};

const AccelerationCase accelerationCases[] = {
    // 0.3 is 1.5 times 0.2: every other acceleration grows by half.
    {"scalesTheOthers", {0.2, 0.1, 0.5, 0.08, 0.04, 0.3}, 0.3, {0.3, 0.15, 0.75, 0.12, 0.06, 0.45}},
    // Without a deterministic value there is nothing to scale by: the others stay.
    {"withoutDeterministicValue",
     {0, 0.1, 0.5, 0.08, 0.04, 0.3},
     0.3,
     {0.3, 0.1, 0.5, 0.08, 0.04, 0.3}},
};

class PeakHorizontalAcceleration : public ::testing::TestWithParam<AccelerationCase> {};

TEST_P(PeakHorizontalAcceleration, KeepsTheShapeOfTheEarthquake)
{
    const AccelerationCase& k = GetParam();
    TParametres model;
    initNewModel(model);
    // The model is read back through seismicAccelerations, so every one of the six values must be
    // written into it.
    setPeakHorizontalAcceleration(model, k.deterministic, k.hpga);
    const SeismicAccelerations a = seismicAccelerations(model);
    EXPECT_DOUBLE_EQ(a.peakHorizontal, k.expected.peakHorizontal);
    EXPECT_DOUBLE_EQ(a.peakVertical, k.expected.peakVertical);
    EXPECT_DOUBLE_EQ(a.peakSpectral, k.expected.peakSpectral);
    EXPECT_DOUBLE_EQ(a.sustainedHorizontal, k.expected.sustainedHorizontal);
    EXPECT_DOUBLE_EQ(a.sustainedVertical, k.expected.sustainedVertical);
    EXPECT_DOUBLE_EQ(a.sustainedSpectral, k.expected.sustainedSpectral);
}

INSTANTIATE_TEST_SUITE_P(Cases, PeakHorizontalAcceleration, ::testing::ValuesIn(accelerationCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kelvo
