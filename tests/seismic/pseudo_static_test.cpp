#include "seismic/pseudo_static.h"
#include "seismic_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kelvo {
namespace {

TEST(PseudoStatic, PeakForcesAreTwiceTheSustainedOnesForHalvedAccelerations)
{
    // Every force is linear in the accelerations, and with the sustained set exactly half the
    // peak set every peak force is twice its twin at the same position. The model loads all
    // ten forces: batter, downstream water on the slope, silt on the batter, masses, static
    // water and silt weights, and the vertical acceleration on the static thrusts.
    TParametres m = test::verticalFaceModel();
    m.upstreamOffset = 10;
    m.peakVerticalAcceleration = 0.1;
    m.sustainedVerticalAcceleration = 0.05;
    m.verticalAccelerationOnHydrostatic = true;
    m.downstreamNormalLevel = 20;
    m.siltElevation = 10;
    m.masses.items = {{1, 12, 1000, 500}};
    m.masses.count = m.massCount = 1;
    Tjointload& l = m.jointLoads;
    l.selfWeight() = {-80000, -70000};
    l.selfWeightX() = {30, 28};
    l.selfWeightElevation() = {40, 45};
    l.upstreamHydrostaticHNormal() = {49050, 41202};
    l.upstreamHydrostaticHNormalElevation() = {33.3, 38.7};
    l.upstreamHydrostaticVNormal() = {-4000, -3000};
    l.upstreamHydrostaticVNormalX() = {4, 5};
    l.downstreamHydrostaticHNormal() = {-1962, -706};
    l.downstreamHydrostaticHNormalElevation() = {6.7, 12};
    l.downstreamHydrostaticVNormal() = {-1373, -494};
    l.downstreamHydrostaticVNormalX() = {76, 74};
    l.siltH() = {140, 14};
    l.siltHElevation() = {3.3, 8.7};
    l.siltV() = {-35, -10};
    l.siltVX() = {0.7, 1.8};

    for (int j : {0, 1}) {
        computeDamInertia(m, j);
        computeMassInertia(m, j);
        computeReservoirHydrodynamics(m, j, m.inclinedFaceCorrection);
        computeSiltHydrodynamics(m, j);
    }
    // Peak forces at 25..34 and their positions at 128..137; the sustained twins ten further.
    for (int peak = 25; peak <= 34; ++peak) {
        for (int j : {0, 1}) {
            SCOPED_TRACE(testing::Message() << jointLoadName(peak) << " joint " << j);
            const double force = l.arrays[peak][j];
            if (j == 0) {
                EXPECT_NE(force, 0);
            }
            EXPECT_NEAR(force, 2 * l.arrays[peak + 10][j], 1e-9 * std::abs(force));
            EXPECT_NEAR(l.arrays[peak + 103][j], l.arrays[peak + 113][j],
                        1e-9 * std::abs(l.arrays[peak + 103][j]));
        }
    }
}

} // namespace
} // namespace kelvo
