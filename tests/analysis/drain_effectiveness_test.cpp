#include "analysis/drain_effectiveness.h"

#include "analysis/uplift_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace kelvo {
namespace {

using namespace test;

// z = 5, s = 2, r = 0.05, T = 10:
// ln sinh(2π z/s) = ln sinh(15.707963) = 15.707963 - ln 2 = 15.014816;
// ln sinh(π r/s) = ln sinh(0.0785398) = ln 0.0786206 = -2.543122;
// g = (15.014816 + 2.543122) / 2π = 2.794433; R = (g - 2.5) / (g - 25/20) = 0.190641.
constexpr double effectivenessZ5 = 1 - 0.190641;

TEST(DrainEffectiveness, FormulaAgainstHandValue)
{
    EXPECT_NEAR(drainEffectivenessFormula(5, 2, 0.05, 10), effectivenessZ5, 2e-6);
}

// Narrow spacing, z = 10, s = 0.01, r = 0.0005, T = 20: sinh(2π z/s) = sinh(6283) overflows
// a double, but ln sinh(6283.19) = 6283.19 - ln 2. ln sinh(π r/s) = ln sinh(π/20) =
// ln 0.157727 = -1.846893, so g = 1000 + (1.846893 - 0.693147)/2π = 1000.183625 and
// R = 0.183625 / (1000.183625 - 100/0.2) = 0.183625 / 500.183625.
TEST(DrainEffectiveness, NarrowSpacingDoesNotOverflow)
{
    EXPECT_NEAR(drainEffectivenessFormula(10, 0.01, 0.0005, 20), 1 - 0.183625 / 500.183625, 1e-7);
}

TEST(DrainEffectiveness, FormulaKeptWithinZeroAndOne)
{
    // Drains of diameter 1 at spacing 2: ln sinh(π/4) = ln 0.868671 = -0.140790,
    // g = (15.014816 + 0.140790)/2π = 2.412091 < z/s = 2.5, so R = -0.087909/1.162091 < 0.
    EXPECT_EQ(drainEffectivenessFormula(5, 2, 0.5, 10), 1);
    // Drain beyond the downstream end, z = 10.5 > T = 10: g = 5.25 + 0.294433 = 5.544433,
    // R = 0.294433 / (5.544433 - 110.25/20) = 0.294433 / 0.031933 > 1.
    EXPECT_EQ(drainEffectivenessFormula(10.5, 2, 0.05, 10), 0);
    // Drains without a diameter: ln sinh(0) is -infinity, g and R have no finite value.
    EXPECT_EQ(drainEffectivenessFormula(5, 2, 0, 10), 0);
}

// The fixture's drain line x = 4 meets its joint (0,2)-(8,-4) at (4,-1), z = 4/0.8 = 5.
struct JointCase {
    const char* name;
    std::function<void(TParametres&)> adjust;
    double effectiveness;
};

const std::vector<JointCase> jointCases = {
    {"GivenValue", [](TParametres&) {}, 0.5},
    {"Computed",
     [](TParametres& m) {
         m.drainEfficiency.computeEffectiveness = true;
         m.drainEfficiency.drainSpacing = 2;
         m.drainEfficiency.drainDiameter = 0.1;
     },
     effectivenessZ5},
    {"DrainsEndBelowTheJoint", [](TParametres& m) { m.highestDrainedElevation = -2; }, 0},
    {"DrainLineAtTheUpstreamEnd", [](TParametres& m) { m.drainX = 0; }, 0},
    // The drains end at the lower base corner: the drain segment has no length, but its line
    // still crosses the joint.
    {"DrainsEndingAtTheLowerBaseCorner",
     [](TParametres& m) {
         m.heelElevation = -1;
         m.toeElevation = -1;
         m.highestDrainedElevation = -1;
     },
     0.5},
};

class DrainEffectivenessOfJoint : public testing::TestWithParam<JointCase> {};

TEST_P(DrainEffectivenessOfJoint, Rules)
{
    TParametres model = upliftFixture();
    GetParam().adjust(model);
    computeDrainEffectiveness(model, 0);
    EXPECT_NEAR(model.drainEfficiency.effectiveness[0], GetParam().effectiveness, 2e-6);
}

INSTANTIATE_TEST_SUITE_P(Joints, DrainEffectivenessOfJoint, testing::ValuesIn(jointCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kelvo
