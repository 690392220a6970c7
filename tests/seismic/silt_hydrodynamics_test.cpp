#include "seismic/pseudo_static.h"
#include "seismic_fixture.h"

#include <gtest/gtest.h>

namespace kelvo {
namespace {

using test::expectClose;

// Silt 10 deep (top at 10, foundation at 0) against the fixture's vertical face, γs = 7:
//   F = 0.543 × 7 × sqrt10 × 10^1.5 = 0.543 × 7 × 100 = 380.1, at 10 - 6 = 4.
TEST(SiltHydrodynamics, IncompressibleAndWithoutDepthLimit)
{
    // The water's compressibility and depth limit do not apply to the silt: with them set
    // (and a period too short for the 100 m reservoir) the silt still gets
    //   H = -0.2 × 380.1 = -76.02 at 4, H' = -0.1 × 380.1 = -38.01.
    TParametres m = test::verticalFaceModel();
    m.siltElevation = 10;
    m.waterCompressibility = true;
    m.accelerogramPeriod = 0.01;
    m.westergaardDepthLimited = true;
    m.westergaardDepthLimit = 2;
    computeSiltHydrodynamics(m, 0);
    const Tjointload& l = m.jointLoads;
    expectClose(l.siltDynamicH()[0], -76.02);
    expectClose(l.siltDynamicHElevation()[0], 4);
    expectClose(l.siltDynamicHSustained()[0], -38.01);
    expectClose(l.siltDynamicHSustainedElevation()[0], 4);
    EXPECT_EQ(l.siltDynamicV()[0], 0);
}

TEST(SiltHydrodynamics, HalfDepthRuleUsesTheSiltDepth)
{
    // Batter (0, 0)-(6, 30), cos² correction: R = atan(6/30), cos² R = 900/936 = 25/26.
    // The 100 m reservoir is more than twice as deep as the batter is high (50 > 30): the
    // water is uncorrected (-10653.66) and its face counts as vertical (no vertical force).
    // The 10 m silt is not (5 < 30): H = -0.2 × 25/26 × 380.1 = -73.0961538, and the
    // pressure normal to the batter gives V = -tan R × H = 14.6192308 at the heel line.
    TParametres m = test::verticalFaceModel();
    m.siltElevation = 10;
    m.upstreamOffset = 6;
    m.upstreamBatterTopElevation = 30;
    m.inclinedFaceCorrection = 0;
    computeSiltHydrodynamics(m, 0);
    computeReservoirHydrodynamics(m, 0, 0);
    expectClose(m.jointLoads.siltDynamicH()[0], -73.0961538);
    expectClose(m.jointLoads.siltDynamicV()[0], 14.6192308);
    expectClose(m.jointLoads.upstreamHydrodynamicH()[0], -10653.66);
    EXPECT_EQ(m.jointLoads.upstreamHydrodynamicV()[0], 0);
}

TEST(SiltHydrodynamics, VerticalAccelerationOnTheStaticSilt)
{
    // Static silt: weight -50 at x 1.5, thrust 140 at 10/3; VPGA = 0.1.
    //   V = -50 × 0.1 = -5 at 1.5
    //   with the thrust: H = -76.02 + 14 = -62.02 at
    //   (-76.02 × 4 + 14 × 10/3) / -62.02 = (-304.08 + 46.666667) / -62.02 = 4.15048914
    TParametres m = test::verticalFaceModel();
    m.siltElevation = 10;
    m.peakVerticalAcceleration = 0.1;
    Tjointload& l = m.jointLoads;
    l.siltV()[0] = -50;
    l.siltVX()[0] = 1.5;
    l.siltH()[0] = 140;
    l.siltHElevation()[0] = 10.0 / 3;
    computeSiltHydrodynamics(m, 0);
    expectClose(l.siltDynamicV()[0], -5);
    expectClose(l.siltDynamicVX()[0], 1.5);
    expectClose(l.siltDynamicH()[0], -76.02);

    m.verticalAccelerationOnHydrostatic = true;
    computeSiltHydrodynamics(m, 0);
    expectClose(l.siltDynamicH()[0], -62.02);
    expectClose(l.siltDynamicHElevation()[0], 4.15048914);
}

TEST(SiltHydrodynamics, NothingWithoutASeismicMethodOrAboveTheSilt)
{
    TParametres m = test::verticalFaceModel();
    m.siltElevation = 10;
    m.jointLoads.siltDynamicH() = {9, 9};
    computeSiltHydrodynamics(m, 1); // joint at 8, 2 below the silt top: loaded
    EXPECT_LT(m.jointLoads.siltDynamicH()[1], 0);
    m.siltElevation = 6; // now below the joint
    computeSiltHydrodynamics(m, 1);
    EXPECT_EQ(m.jointLoads.siltDynamicH()[1], 0);
    m.setFlag(sfPseudoStatic, false);
    computeSiltHydrodynamics(m, 0);
    EXPECT_EQ(m.jointLoads.siltDynamicH()[0], 0);
}

} // namespace
} // namespace kelvo
