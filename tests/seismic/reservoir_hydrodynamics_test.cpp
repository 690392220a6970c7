#include "seismic/pseudo_static.h"
#include "seismic_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kelvo {
namespace {

using test::expectClose;

TEST(ReservoirHydrodynamics, WestergaardParabolaOnAVerticalFace)
{
    // h = 100, full-height base joint, HPGA = 0.2, HSA = 0.1 (see the segment test for the
    // integration): force 0.543 γ h² = 53268.3 per unit acceleration, at depth 0.6 h, that is
    // 0.4 h = 40 above the base.
    //   H  = -0.2 × 53268.3 = -10653.66,   H' = -0.1 × 53268.3 = -5326.83
    // A vertical face leaves all four treatments with the uncorrected horizontal force, and
    // a pressure normal to it has no vertical component.
    for (int type : {0, 1, 2, 3}) {
        SCOPED_TRACE(type);
        TParametres m = test::verticalFaceModel();
        computeReservoirHydrodynamics(m, 0, type);
        const Tjointload& l = m.jointLoads;
        expectClose(l.upstreamHydrodynamicH()[0], -10653.66);
        expectClose(l.upstreamHydrodynamicHElevation()[0], 40);
        expectClose(l.upstreamHydrodynamicHSustained()[0], -5326.83);
        expectClose(l.upstreamHydrodynamicHSustainedElevation()[0], 40);
        EXPECT_EQ(l.downstreamHydrodynamicH()[0], 0);
        EXPECT_EQ(l.downstreamHydrodynamicHElevation()[0], 0);
        EXPECT_EQ(l.upstreamHydrodynamicV()[0], 0);
        EXPECT_EQ(l.upstreamHydrodynamicVSustained()[0], 0);
    }
    TParametres cos2 = test::verticalFaceModel();
    TParametres none = test::verticalFaceModel();
    computeReservoirHydrodynamics(cos2, 0, 0);
    computeReservoirHydrodynamics(none, 0, 3);
    EXPECT_EQ(cos2.jointLoads.arrays, none.jointLoads.arrays);
}

TEST(ReservoirHydrodynamics, DepthLimitHoldsThePressureBelowIt)
{
    // Water 20 deep, limit 5, lift joint at elevation 8 (12 below the surface), type 3:
    //   [0, 5]  parabola 0.543 × 9.81 × 25 = 133.17075 at elevation 20 - 3 = 17
    //   [5, 12] uniform 0.543 × 9.81 × 5 × 7 = 186.43905 at elevation 20 - 8.5 = 11.5
    //   H = -0.2 × 0.543 × 9.81 × 60 = -63.92196
    //   elevation = (25 × 17 + 35 × 11.5) / 60 = 827.5 / 60 = 13.7916667
    TParametres m = test::verticalFaceModel();
    m.upstreamNormalLevel = 20;
    m.westergaardDepthLimited = true;
    m.westergaardDepthLimit = 5;
    computeReservoirHydrodynamics(m, 1, 3);
    expectClose(m.jointLoads.upstreamHydrodynamicH()[1], -63.92196);
    expectClose(m.jointLoads.upstreamHydrodynamicHElevation()[1], 13.7916667);
}

TEST(ReservoirHydrodynamics, CompressibilityScalesEveryForce)
{
    // Cc = 1 / sqrt(1 - 7.75 × (100 / 0.5 / 1000)²) = 1.2038585
    //   H = 1.2038585 × -10653.66 = -12825.5001
    TParametres m = test::verticalFaceModel();
    m.waterCompressibility = true;
    m.accelerogramPeriod = 0.5;
    computeReservoirHydrodynamics(m, 0, 2);
    expectClose(m.jointLoads.upstreamHydrodynamicH()[0], -12825.5001);
    expectClose(m.jointLoads.upstreamHydrodynamicHElevation()[0], 40);
}

TEST(ReservoirHydrodynamics, UncorrectableReservoirStopsBeforeWritingAnything)
{
    // The upstream face is fine (0.5 s > 0.279 s for 100 m); the downstream reservoir, 200 deep
    // over a foundation at -150, needs more than 200 × sqrt(7.75) / 1000 = 0.557 s.
    TParametres m = test::verticalFaceModel();
    m.waterCompressibility = true;
    m.accelerogramPeriod = 0.5;
    m.downstreamFoundationElevation = -150;
    m.downstreamNormalLevel = 50;
    for (auto& a : m.jointLoads.arrays)
        a.assign(a.size(), 7.0);
    EXPECT_THROW(computeReservoirHydrodynamics(m, 0, 2), ECompressibilityError);
    for (const auto& a : m.jointLoads.arrays)
        EXPECT_EQ(a[0], 7.0);
}

// Upstream batter from the heel (0, 0) to (10, 40), water at 40 on a foundation at 0, base
// joint, HPGA = 0.2, VPGA = 0.1, HSA = 0.1, VSA = 0. One parabola segment over the batter:
//   F = 0.543 × 9.81 × sqrt(40) × 40^1.5 = 0.543 × 9.81 × 1600 = 8522.928, at elevation
//   40 - 0.6 × 40 = 16. Batter angle R = atan(10 / 40) = 14.0362435°, tan R = 1/4:
//   cos² R = 1600 / 1700 = 16/17, cos R sin R = 400 / 1700 = 4/17.
// The pressure acts normal to the batter, which rises towards downstream: the added
// pressure, negative under positive accelerations, pulls the dam upstream and up, so V is
// the horizontal force times -tan R, of the opposite sign.
struct BatterCase {
    const char* what;
    int type;
    double batterOffset; // L2
    double batterTop;    // E
    double h, v, vX, hSustained, vSustained;
};

TEST(ReservoirHydrodynamics, InclinedFaceTreatmentsOnABatter)
{
    // Corns: 1 - 0.0090111 × 14.0362435 - 2.7777777e-6 × 14.0362435²
    //          - 2.2839506e-7 × 14.0362435³ = 1 - 0.1264820 - 0.0005473 - 0.0006316 = 0.8723391
    // Generalized Westergaard: a = cos R × 0.2 - sin R × 0.1 = 7 / sqrt(1700), and
    //   H = -a cos R F = -(280 / 1700) F, V = +a sin R F = (70 / 1700) F, at the batter's x
    //   at elevation 16: 10 × 16 / 40 = 4; sustained a' = cos R × 0.1.
    // A batter 2.5 wide up to E = 10 covers less than half the depth (20 > 10): the face
    // counts as vertical under the types with one factor for the whole face.
    const BatterCase cases[] = {
        // -0.2 × 16/17 F, +0.2 × 16/17 × 1/4 F; sustained with 0.1
        {"cos²", 0, 10, 40, -1604.31586, 401.078965, 0, -802.157929, 200.539482},
        // -0.2 × 0.8723391 F, +0.2 × 0.8723391 × 1/4 F
        {"Corns", 1, 10, 40, -1486.97674, 371.744186, 0, -743.488371, 185.872093},
        {"generalized", 2, 10, 40, -1403.77638, 350.944094, 4, -802.157929, 200.539482},
        // -0.2 F, +0.2 × 1/4 F
        {"no correction", 3, 10, 40, -1704.5856, 426.1464, 0, -852.2928, 213.0732},
        {"cos², short batter", 0, 2.5, 10, -1704.5856, 0, 0, -852.2928, 0},
        {"Corns, short batter", 1, 2.5, 10, -1704.5856, 0, 0, -852.2928, 0},
        {"no correction, short batter", 3, 2.5, 10, -1704.5856, 0, 0, -852.2928, 0},
        // A code the dialog shows as generalized Westergaard is computed as one.
        {"unknown code", 7, 10, 40, -1403.77638, 350.944094, 4, -802.157929, 200.539482},
    };
    for (const BatterCase& c : cases) {
        SCOPED_TRACE(c.what);
        TParametres m = test::verticalFaceModel();
        m.upstreamOffset = c.batterOffset;
        m.upstreamBatterTopElevation = c.batterTop;
        m.upstreamNormalLevel = 40;
        m.peakVerticalAcceleration = 0.1;
        computeReservoirHydrodynamics(m, 0, c.type);
        const Tjointload& l = m.jointLoads;
        expectClose(l.upstreamHydrodynamicH()[0], c.h);
        expectClose(l.upstreamHydrodynamicHElevation()[0], 16);
        expectClose(l.upstreamHydrodynamicV()[0], c.v);
        expectClose(l.upstreamHydrodynamicVX()[0], c.vX);
        expectClose(l.upstreamHydrodynamicHSustained()[0], c.hSustained);
        expectClose(l.upstreamHydrodynamicHSustainedElevation()[0], 16);
        expectClose(l.upstreamHydrodynamicVSustained()[0], c.vSustained);
        expectClose(l.upstreamHydrodynamicVSustainedX()[0], c.vX);
    }
}

TEST(ReservoirHydrodynamics, SustainedPositionsFollowTheirOwnAccelerations)
{
    // Vertical face up to C = 20, batter (0, 20)-(10, 40), water at 40, generalized
    // Westergaard, HPGA 0.2, VPGA 0.1, HSA 0.1, VSA 0. Batter angle atan(10/20):
    // cos = 2/sqrt5, sin = 1/sqrt5.
    //   [0, 20] on the batter: F1 = 0.543 × 9.81 × sqrt40 × 20^1.5 = 3013.31009 at elev 28,
    //           a = (0.4 - 0.1)/sqrt5, so H1 = -0.12 F1; a' = 0.2/sqrt5, H1' = -0.08 F1
    //   [20, 40] vertical: F2 = 0.543 × 9.81 × sqrt40 × (40^1.5 - 20^1.5) = 5509.61791,
    //           centre depth 0.6 (40^2.5 - 20^2.5) / (40^1.5 - 20^1.5) = 30.5630179,
    //           elev 9.4369821; H2 = -0.2 F2, H2' = -0.1 F2
    //   H  = -361.597211 - 1101.923582 = -1463.52079 at
    //        (361.597211 × 28 + 1101.923582 × 9.4369821) / 1463.52079 = 14.0234120
    //   H' = -241.064807 - 550.961791 = -792.026598 at
    //        (241.064807 × 28 + 550.961791 × 9.4369821) / 792.026598 = 15.0869064
    // The accelerations are not proportional, so the two resultants sit at different heights.
    //   V = +0.3/5 F1 = 180.798606 and V' = +0.2/5 F1 = 120.532404 (opposite to H on the
    //   batter), both at x = 10 × 8/20 = 4.
    TParametres m = test::verticalFaceModel();
    m.upstreamOffset = 10;
    m.upstreamBatterBottomElevation = 20;
    m.upstreamBatterTopElevation = 40;
    m.upstreamNormalLevel = 40;
    m.peakVerticalAcceleration = 0.1;
    computeReservoirHydrodynamics(m, 0, 2);
    const Tjointload& l = m.jointLoads;
    expectClose(l.upstreamHydrodynamicH()[0], -1463.52079);
    expectClose(l.upstreamHydrodynamicHElevation()[0], 14.0234120);
    expectClose(l.upstreamHydrodynamicHSustained()[0], -792.026598);
    expectClose(l.upstreamHydrodynamicHSustainedElevation()[0], 15.0869064);
    expectClose(l.upstreamHydrodynamicV()[0], 180.798606);
    expectClose(l.upstreamHydrodynamicVSustained()[0], 120.532404);
    expectClose(l.upstreamHydrodynamicVX()[0], 4);
    expectClose(l.upstreamHydrodynamicVSustainedX()[0], 4);
}

TEST(ReservoirHydrodynamics, OnlySustainedAccelerationStillPlacesItsForce)
{
    // HPGA = 0 with HSA = 0.1: the peak force is 0 (position 0), the sustained one
    // -0.1 × 53268.3 = -5326.83 still acts 40 above the base.
    TParametres m = test::verticalFaceModel();
    m.peakHorizontalAcceleration = 0;
    computeReservoirHydrodynamics(m, 0, 2);
    EXPECT_EQ(m.jointLoads.upstreamHydrodynamicH()[0], 0);
    EXPECT_EQ(m.jointLoads.upstreamHydrodynamicHElevation()[0], 0);
    expectClose(m.jointLoads.upstreamHydrodynamicHSustained()[0], -5326.83);
    expectClose(m.jointLoads.upstreamHydrodynamicHSustainedElevation()[0], 40);
}

// Downstream slope from the toe (80, 0) to (10, 100) of the fixture, water at 20 on a
// foundation at 0, base joint. One segment [0, 20] on the slope:
//   F = 0.543 × 9.81 × sqrt20 × 20^1.5 = 0.543 × 9.81 × 400 = 2130.732 at elevation 8, where
//   the face is at x = 80 - 70 × 8/100 = 74.4.
// Slope angle R = atan(70 / 100) = 34.9920202°: tan R = 0.7, cos² = 100/149,
// cos sin = 70/149, sin² = 49/149. The slope falls towards downstream, so the pressure normal
// to it pushes the dam upstream and down together: V has the sign of H.
TEST(ReservoirHydrodynamics, DownstreamFaceTreatments)
{
    // Type 0: one angle from the face's foot to the water line, atan((80 - 66) / 20), the same
    // plane, so H = -0.2 × 100/149 F = -286.0043, V = -0.2 × 70/149 F = -200.2030.
    // Type 1: Corns P = 1 - 0.0090111 × 34.9920202 - 2.7777777e-6 × 34.9920202²
    //   - 2.2839506e-7 × 34.9920202³ = 0.6714964, H = -0.2 P F = -286.1558,
    //   V = 0.7 H = -200.3091.
    // Type 2 on the same plane gives the same forces as type 0 when VPGA = 0. With VPGA = 0.1
    //   the acceleration normal to the slope is a = (10 × 0.2 - 7 × 0.1) / sqrt(149),
    //   H = -a cos F = -(13/149) F = -185.9028, V = -a sin F = -(9.1/149) F = -130.1320.
    // Type 3: H = -0.2 F = -426.1464, V = 0.7 H = -298.30248.
    // A vertical downstream face (L1 = L2 + L3 = 10) carries no vertical force under any type.
    struct Case {
        int type;
        double vpga;
        double baseLength;
        double h, v, vX;
    };
    const Case cases[] = {
        {0, 0, 80, -286.004295, -200.203007, 74.4},
        {1, 0, 80, -286.155790, -200.309053, 74.4},
        {2, 0, 80, -286.004295, -200.203007, 74.4},
        {2, 0.1, 80, -185.902791, -130.131953, 74.4},
        {3, 0, 80, -426.1464, -298.30248, 74.4},
        {0, 0.1, 10, -426.1464, 0, 0},
        {1, 0.1, 10, -426.1464, 0, 0},
        {2, 0.1, 10, -426.1464, 0, 0},
        {3, 0.1, 10, -426.1464, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", L1 " << c.baseLength);
        TParametres m = test::verticalFaceModel();
        m.baseLength = c.baseLength;
        m.upstreamNormalLevel = 0;
        m.downstreamNormalLevel = 20;
        m.peakVerticalAcceleration = c.vpga;
        computeReservoirHydrodynamics(m, 0, c.type);
        const Tjointload& l = m.jointLoads;
        expectClose(l.downstreamHydrodynamicH()[0], c.h);
        expectClose(l.downstreamHydrodynamicHElevation()[0], 8);
        expectClose(l.downstreamHydrodynamicV()[0], c.v);
        expectClose(l.downstreamHydrodynamicVX()[0], c.vX);
        EXPECT_EQ(l.upstreamHydrodynamicH()[0], 0);
    }
}

TEST(ReservoirHydrodynamics, VerticalAccelerationOnTheStaticWater)
{
    // Upstream: Westergaard H = -10653.66 at 40 and no V (vertical face, generalized
    // Westergaard). Static thrust 9.81 × 100² / 2 = 49050 at 100/3, water weight -300 at x 2.
    // VPGA = 0.1, VSA = 0:
    //   V = -300 × 0.1 = -30 at x = 2
    //   with the thrust:  H = -10653.66 + 4905 = -5748.66 at
    //   (-10653.66 × 40 + 4905 × 33.333333) / -5748.66 = 45.6882821
    // Downstream: no Westergaard force (dry face), static thrust -1962 at 20/3 enters with
    //   -VPGA: +196.2 at 6.6666667; water weight -500 at x 76 gives -50 at 76.
    TParametres m = test::verticalFaceModel();
    m.peakVerticalAcceleration = 0.1;
    Tjointload& l = m.jointLoads;
    l.upstreamHydrostaticHNormal()[0] = 49050;
    l.upstreamHydrostaticHNormalElevation()[0] = 100.0 / 3;
    l.upstreamHydrostaticVNormal()[0] = -300;
    l.upstreamHydrostaticVNormalX()[0] = 2;
    l.downstreamHydrostaticHNormal()[0] = -1962;
    l.downstreamHydrostaticHNormalElevation()[0] = 20.0 / 3;
    l.downstreamHydrostaticVNormal()[0] = -500;
    l.downstreamHydrostaticVNormalX()[0] = 76;

    computeReservoirHydrodynamics(m, 0, 2);
    expectClose(l.upstreamHydrodynamicH()[0], -10653.66);
    expectClose(l.upstreamHydrodynamicV()[0], -30);
    expectClose(l.upstreamHydrodynamicVX()[0], 2);
    expectClose(l.downstreamHydrodynamicV()[0], -50);
    expectClose(l.downstreamHydrodynamicVX()[0], 76);
    EXPECT_EQ(l.downstreamHydrodynamicH()[0], 0);
    // VSA = 0: the sustained forces take no static share.
    EXPECT_EQ(l.upstreamHydrodynamicVSustained()[0], 0);
    expectClose(l.upstreamHydrodynamicHSustained()[0], -5326.83);

    m.verticalAccelerationOnHydrostatic = true;
    computeReservoirHydrodynamics(m, 0, 2);
    expectClose(l.upstreamHydrodynamicH()[0], -5748.66);
    expectClose(l.upstreamHydrodynamicHElevation()[0], 45.6882821);
    expectClose(l.downstreamHydrodynamicH()[0], 196.2);
    expectClose(l.downstreamHydrodynamicHElevation()[0], 20.0 / 3);
}

TEST(ReservoirHydrodynamics, RunsForEitherSeismicMethodOnly)
{
    TParametres m = test::verticalFaceModel();
    m.setFlag(sfPseudoStatic, false);
    m.jointLoads.upstreamHydrodynamicH()[0] = 99;
    computeReservoirHydrodynamics(m, 0, 2);
    EXPECT_EQ(m.jointLoads.upstreamHydrodynamicH()[0], 0);
    EXPECT_EQ(m.jointLoads.upstreamHydrodynamicHElevation()[0], 0);

    m.setFlag(sfPseudoDynamic);
    computeReservoirHydrodynamics(m, 0, 2);
    expectClose(m.jointLoads.upstreamHydrodynamicH()[0], -10653.66);
}

TEST(ReservoirHydrodynamics, JointAboveTheWaterCarriesNothing)
{
    TParametres m = test::verticalFaceModel();
    m.upstreamNormalLevel = 5; // below the lift joint at 8
    computeReservoirHydrodynamics(m, 1, 2);
    EXPECT_EQ(m.jointLoads.upstreamHydrodynamicH()[1], 0);
    EXPECT_EQ(m.jointLoads.upstreamHydrodynamicHElevation()[1], 0);
}

} // namespace
} // namespace kelvo
