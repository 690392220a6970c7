#include "analysis/joint_stresses.h"

#include "analysis/ligament_shear.h"
#include "analysis/rock_wedge.h"
#include "analysis/safety_factors.h"
#include "joint_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kelvo {
namespace {

using test::at;
using test::straightJointModel;
using test::weightAndWaterModel;

struct StressCase {
    const char* name;
    bool internalUplift;
    double uplift;      // factored total uplift, at 10/3 from the heel
    double crackUplift; // internal mode: uplift over the crack, at 1 from the heel
    TClosedCrack state;
    double downstreamCrack;
    double upstreamCrack;
    double normal, moment, position, upstreamStress, downstreamStress;
};

// Weight 1000 at x = 4 and water 200 at elevation 3 on the joint (0, 0)-(10, 0): N = -1000
// and V = 200 throughout; sigma = N/L +- 6M/L^2 over the ligament of length L.
const StressCase stressCases[] = {
    // Whole joint, centre 5: M = -1000 (5 - 4) + 200 (3 - 0) = -400;
    // sigma = -100 -+ 24. The resultant (200, -1000) through the moment -4600 about the
    // heel (-1000 * 4 - 200 * 3) cuts the joint at 4600 / 1000 = 4.6, 46 %.
    {"selfWeightAndWater", false, 0, 0, TClosedCrack::ccNone, 0, 0, -1000, -400, 46, -124, -76},
    // Uplift 300 at 10/3: N = -700, M = -400 + 300 (5 - 10/3) = 100, sigma = -70 +- 6;
    // moment about the heel -4600 + 300 * 10/3 = -3600, 3600 / 700 = 5.142857.
    {"externalUplift", false, 300, 0, TClosedCrack::ccNone, 0, 0, -700, 100, 51.428571428571, -64,
     -76},
    // Internal uplift: the ligament sees the weight, the water and the crack uplift 100 at
    // 1: Neff = -900, M = -400 + 100 (5 - 1) = 0, sigma = -90; N = -900 + 300 - 100.
    // The position still follows the whole uplift: 5.142857 as above.
    {"internalUplift", true, 300, 100, TClosedCrack::ccNone, 0, 0, -700, 0, 51.428571428571, -90,
     -90},
    // Upstream crack closed, downstream crack 0.4: ligament 0..6, L = 6, centre 3:
    // M = -1000 (3 - 4) + 600 = 1600; sigma = -1000/6 +- 6 * 1600 / 36.
    {"ligamentOfSixTenthsCentredAtThreeTenths", false, 0, 0, TClosedCrack::ccUp, -0.4, 0, -1000,
     1600, 46, -1000.0 / 6 + 9600.0 / 36, -1000.0 / 6 - 9600.0 / 36},
    // Downstream crack closed, upstream crack 0.5: ligament 5..10, L = 5, centre 7.5:
    // M = -1000 (7.5 - 4) + 600 = -2900; sigma = -200 -+ 6 * 2900 / 25 = -200 -+ 696.
    {"upstreamCrackGoverns", false, 0, 0, TClosedCrack::ccDown, -0.3, 0.5, -1000, -2900, 46, -896,
     496},
};

class JointStressTable : public ::testing::TestWithParam<StressCase> {};

TEST_P(JointStressTable, ResultantsAndLinearStresses)
{
    const StressCase& k = GetParam();
    TParametres model = weightAndWaterModel();
    model.internalUplift = k.internalUplift;
    model.combinationFactors.upliftFactors()[0] = 1;
    model.jointLoads.finalUplift(1)[0] = k.uplift;
    model.jointLoads.finalUpliftPosition(1)[0] = 10.0 / 3;
    model.jointLoads.crackUplift(1)[0] = k.crackUplift;
    model.jointLoads.crackUpliftPosition(1)[0] = 1;
    model.joints.closedCracks[0][0] = k.state;

    computeJointStresses(model, 0, 1, false, k.downstreamCrack, k.upstreamCrack);

    const TResultants& r = model.joints.resultants;
    EXPECT_NEAR(at(r.normalForce), k.normal, 1e-9);
    EXPECT_NEAR(at(r.shearForce), 200, 1e-9);
    EXPECT_NEAR(at(r.ligamentCentreMoment), k.moment, 1e-9);
    EXPECT_NEAR(at(r.resultantPosition), k.position, 1e-9);
    EXPECT_NEAR(at(model.joints.stresses.upstreamNormalStress), k.upstreamStress, 1e-9);
    EXPECT_NEAR(at(model.joints.stresses.downstreamNormalStress), k.downstreamStress, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(HorizontalJoint, JointStressTable, ::testing::ValuesIn(stressCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(JointStresses, ResultantPositionIsMeasuredAlongAnInclinedJoint)
{
    // Joint (0, 0)-(8, 6), length 10, rising at 36.87 degrees; a weight of 100 straight
    // above its middle (4, 3): N = -100 cos = -80, V = -100 sin = -60, no moment, and the
    // resultant cuts the joint at its middle, 50 % of its length.
    TParametres model = straightJointModel(0, 0, 8, 6);
    model.jointLoads.selfWeight()[0] = -100;
    model.jointLoads.selfWeightX()[0] = 4;
    model.combinationFactors.deadLoadFactors()[0] = 1;
    computeJointStresses(model, 0, 1, false, 0, 0);
    const TResultants& r = model.joints.resultants;
    EXPECT_NEAR(at(r.normalForce), -80, 1e-9);
    EXPECT_NEAR(at(r.shearForce), -60, 1e-9);
    EXPECT_NEAR(at(r.ligamentCentreMoment), 0, 1e-9);
    EXPECT_NEAR(at(r.resultantPosition), 50, 1e-9);
}

struct ZeroFactorCase {
    const char* name;
    std::uint8_t method;
    bool passive;
    double sliding;
};

class ZeroFactors : public ::testing::TestWithParam<ZeroFactorCase> {};

TEST_P(ZeroFactors, GiveTheConventionalValues)
{
    TParametres model = weightAndWaterModel();
    model.jointLoads.finalUplift(1)[0] = 300;
    model.jointLoads.downstreamPostTensionH()[0] = -50;
    model.combinationFactors.arrays = {};
    model.shearStrengthMethod = GetParam().method;
    model.postTensionPassive = GetParam().passive;
    computeJointStresses(model, 0, 1, true, 0, 0);
    const TSafetyFactor& sf = model.joints.safetyFactors;
    EXPECT_EQ(at(model.joints.resultants.normalForce), 0);
    EXPECT_EQ(at(model.joints.resultants.resultantPosition), 50);
    EXPECT_EQ(at(sf.overturningSafetyUpstream), 1000);
    EXPECT_EQ(at(sf.overturningSafetyDownstream), 1000);
    EXPECT_EQ(at(sf.upliftingSafety), 1000);
    EXPECT_EQ(at(sf.slidingSafetyPeak), GetParam().sliding);
    EXPECT_EQ(at(sf.slidingSafetyResidual), GetParam().sliding);
}

INSTANTIATE_TEST_SUITE_P(AllFactorsZero, ZeroFactors,
                         ::testing::Values(ZeroFactorCase{"limitEquilibrium", 0, false, 1000},
                                           ZeroFactorCase{"shearFriction", 1, false, 1000},
                                           ZeroFactorCase{"limitEquilibriumPassive", 0, true, 1e10},
                                           ZeroFactorCase{"shearFrictionPassive", 1, true, 1e10}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SlidingCase {
    const char* name;
    std::uint8_t method;
    double cohesion;
    double cohesionStress;
    bool bilinear;
    double postTensionH; // at elevation 2, factor 1
    bool passive;
    double expected;
};

// Weight 1000 and water 200 on the horizontal joint of length 10, friction angle 30
// degrees (tan = 0.577350), no uplift. The stresses -124 .. -76 compress the whole joint.
const SlidingCase slidingCases[] = {
    // (1000 tan 30 + 100 * 10) / 200
    {"shearFriction", 1, 100, 0, false, 0, false, (1000 * 0.5773502691896258 + 1000) / 200},
    // The same on a horizontal joint: tan 30 |N| + c Lc over V.
    {"limitEquilibrium", 0, 100, 0, false, 0, false, (1000 * 0.5773502691896258 + 1000) / 200},
    // Bilinear envelope, cohesion 50 mobilised at 100 of compression: phi' =
    // atan((100 tan 30 + 50) / 100) = atan(1.0773503). The stress reaches -100 at 5:
    // N2 = (-124 - 100) / 2 * 5 = -560 and N1 = (-100 - 76) / 2 * 5 = -440, Lc = 5:
    // (1.0773503 * 440 + 0.5773503 * 560 + 50 * 5) / 200.
    {"limitEquilibriumBilinear", 0, 50, 100, true, 0, false,
     (1.0773502691896258 * 440 + 0.5773502691896258 * 560 + 250) / 200},
    // A cable pulling 50 upstream: active, it lowers the driving force to 150.
    {"shearFrictionActiveCable", 1, 100, 0, false, -50, false,
     (1000 * 0.5773502691896258 + 1000) / 150},
    // Passive: the driving force stays 200 and the 50 resists.
    {"shearFrictionPassiveCable", 1, 100, 0, false, -50, true,
     (1000 * 0.5773502691896258 + 1000 + 50) / 200},
    {"limitEquilibriumPassiveCable", 0, 100, 0, false, -50, true,
     (1000 * 0.5773502691896258 + 1000 + 50) / 200},
};

class SlidingTable : public ::testing::TestWithParam<SlidingCase> {};

TEST_P(SlidingTable, PeakSlidingSafety)
{
    const SlidingCase& k = GetParam();
    TParametres model = weightAndWaterModel();
    TJointMaterial& m = model.jointMaterials[0];
    m.peakFrictionAngle = 30;
    m.peakCohesion = k.cohesion;
    m.peakCohesionStress = k.cohesionStress;
    m.peakStrengthModel = k.bilinear ? 1 : 0;
    model.jointLoads.downstreamPostTensionH()[0] = k.postTensionH;
    model.jointLoads.downstreamPostTensionElevation()[0] = 2;
    model.combinationFactors.postTensionFactors()[0] = 1;
    model.shearStrengthMethod = k.method;
    model.postTensionPassive = k.passive;
    computeJointStresses(model, 0, 1, true, 0, 0);
    EXPECT_NEAR(at(model.joints.safetyFactors.slidingSafetyPeak), k.expected, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(HorizontalJoint, SlidingTable, ::testing::ValuesIn(slidingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OverturningSafety, RatioOfResistingToTippingMoments)
{
    // Weight 1000 at x = 4, water 200 at elevation 3, tailwater 50 pushing upstream at
    // elevation 1, on the joint (0, 0)-(10, 0).
    TParametres model = weightAndWaterModel();
    model.jointLoads.downstreamHydrostaticHNormal()[0] = -50;
    model.jointLoads.downstreamHydrostaticHNormalElevation()[0] = 1;
    model.combinationFactors.downstreamWaterNormalFactors()[0] = 1;
    // Heel: the weight (1000 * 4) and the water (200 * 3) hold, the tailwater (50 * 1)
    // tips upstream: 4600 / 50. Toe: the weight (1000 * 6) and the tailwater (50) hold,
    // the water (600) tips: 6050 / 600.
    EXPECT_NEAR(computeOverturningSafety(model, 0, 1, false), 92, 1e-12);
    EXPECT_NEAR(computeOverturningSafety(model, 0, 1, true), 6050.0 / 600, 1e-12);

    // An uplift of 300 at 10/3 tips upstream about the heel (1000) and downstream about the
    // toe (300 * 20/3 = 2000).
    model.combinationFactors.upliftFactors()[0] = 1;
    model.jointLoads.finalUplift(1)[0] = 300;
    model.jointLoads.finalUpliftPosition(1)[0] = 10.0 / 3;
    EXPECT_NEAR(computeOverturningSafety(model, 0, 1, false), 4600.0 / 1050, 1e-12);
    EXPECT_NEAR(computeOverturningSafety(model, 0, 1, true), 6050.0 / 2600, 1e-12);
}

TEST(UpliftingSafety, WholeUpliftActsNormalToAnInclinedJoint)
{
    // Joint rising at 36.87 degrees (cos 0.8); weight 100 presses 80 on it, the uplift
    // diagram pushes 20 normal to it: 80 / 20.
    TParametres model = straightJointModel(0, 0, 8, 6);
    model.jointLoads.selfWeight()[0] = -100;
    model.jointLoads.selfWeightX()[0] = 4;
    model.jointLoads.finalUplift(1)[0] = 20;
    model.combinationFactors.deadLoadFactors()[0] = 1;
    model.combinationFactors.upliftFactors()[0] = 1;
    EXPECT_NEAR(computeUpliftingSafety(model, 0, 1), 4, 1e-12);
}

// Section with an upstream batter leaning 2 in 10 (from elevation -5 to 5) and a
// downstream slope leaning 3 in 10 (from -5 to 5), cut by the joint at elevation 0.
TParametres batteredSection()
{
    TParametres model = weightAndWaterModel();
    model.baseLength = 10;
    model.upstreamOffset = 2;
    model.downstreamSlopeOffset = 5;
    model.crestWidth = 4;
    model.heelElevation = model.toeElevation = -5;
    model.upstreamBatterBottomElevation = model.downstreamToeTopElevation = -5;
    model.upstreamBatterTopElevation = model.downstreamSlopeTopElevation = 5;
    model.crestElevation = 20;
    return model;
}

TEST(LigamentShear, EndStressesFollowTheFreeFaces)
{
    // sigma_u = -124, sigma_d = -76, V = 200, ligament 10. Free faces: the heel stress
    // flows along the batter, tau_u = sigma_u tan(11.31) = -124 * 0.2 = -24.8 (towards
    // upstream), and along the downstream slope, tau_d = -sigma_d * 0.3 = 22.8.
    // Parabola from the toe end: q = (3 * -24.8 + 3 * 22.8 - 6 * 200 / 10) / 100 = -1.26,
    // r = -(2 * -24.8 + 4 * 22.8 - 120) / 10 = 7.84; vertex at 7.84 / 2.52 = 3.1111 from
    // the toe, tau = 22.8 + 7.84 * 3.1111 - 1.26 * 3.1111^2 = 34.99556, at 68.889 %.
    TParametres model = batteredSection();
    computeJointStresses(model, 0, 1, true, 0, 0);
    const TJointStress& st = model.joints.stresses;
    EXPECT_NEAR(at(st.upstreamShearStress), -24.8, 1e-9);
    EXPECT_NEAR(at(st.downstreamShearStress), 22.8, 1e-9);
    EXPECT_NEAR(at(st.upstreamFaceStress), -124 * 1.04, 1e-9);
    EXPECT_NEAR(at(st.downstreamFaceStress), -76 * 1.09, 1e-9);

    const LigamentShear shear = computeLigamentShear(model, 1, 0);
    EXPECT_NEAR(shear.q, -1.26, 1e-12);
    EXPECT_NEAR(shear.r, 7.84, 1e-12);
    EXPECT_NEAR(shear.downstreamShear, 22.8, 1e-12);
    EXPECT_NEAR(shear.maximum, 34.995555555556, 1e-9);
    EXPECT_NEAR(shear.position, 68.888888888889, 1e-9);
}

TEST(LigamentShear, LargestMagnitudeWinsOverAShallowVertex)
{
    // Weight only, straight over the middle: sigma = -100 everywhere, V = 0. Vertical
    // upstream face: tau_u = 0; tau_d = 100 * 0.3 = 30. q = 90 / 100 = 0.9,
    // r = -(120) / 10 = -12: the vertex at 6.667 from the toe holds only
    // 30 - 80 + 40 = -10; the largest shear is the 30 at the toe end (100 %).
    TParametres model = batteredSection();
    model.upstreamBatterTopElevation = -5;
    model.jointLoads.selfWeightX()[0] = 5;
    model.combinationFactors.upstreamWaterNormalFactors()[0] = 0;
    computeJointStresses(model, 0, 1, true, 0, 0);
    const LigamentShear shear = computeLigamentShear(model, 1, 0);
    EXPECT_NEAR(shear.q, 0.9, 1e-12);
    EXPECT_NEAR(shear.maximum, 30, 1e-9);
    EXPECT_NEAR(shear.position, 100, 1e-9);
}

struct FaceCase {
    const char* name;
    double batterBottom; // C
    double toeTop;       // D
    double joint;        // elevation of the horizontal joint
    double upstream, downstream;
};

// Section with L1 = 10, L2 = 2, L3 = 5, L4 = 4, heel and toe at 0, batter and slope ending at
// 5, crest at 20: batter atan(2 / (5 - C)), slope atan(3 / (5 - D)), top slope atan(1 / 15).
// Where two face segments meet the joint end takes the one above it.
const FaceCase faceCases[] = {
    {"batterStartingAtTheHeel", 0, 2, 0, 21.801409486352, 0},
    {"slopeStartingAtTheToe", 2, 0, 0, 0, 30.963756532073},
    {"jointWhereTheBatterAndSlopeStart", 2, 2, 2, 33.690067525980, 45},
    {"jointWhereTheBatterAndSlopeEnd", 2, 2, 5, 0, 3.814074834290},
};

class FaceAngleTable : public ::testing::TestWithParam<FaceCase> {};

TEST_P(FaceAngleTable, FaceAboveTheJointEnd)
{
    const FaceCase& k = GetParam();
    TParametres model = straightJointModel(0, k.joint, 10, k.joint);
    model.baseLength = 10;
    model.upstreamOffset = 2;
    model.downstreamSlopeOffset = 5;
    model.crestWidth = 4;
    model.upstreamBatterBottomElevation = k.batterBottom;
    model.downstreamToeTopElevation = k.toeTop;
    model.upstreamBatterTopElevation = model.downstreamSlopeTopElevation = 5;
    model.crestElevation = 20;
    const FaceAngles angles = faceAngles(model, 0);
    EXPECT_NEAR(angles.upstream, k.upstream, 1e-9);
    EXPECT_NEAR(angles.downstream, k.downstream, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Section, FaceAngleTable, ::testing::ValuesIn(faceCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct WedgeCase {
    const char* name;
    double shearForce;
    double upstreamFoundation;   // H
    double downstreamFoundation; // I
    double waterLevel;           // both sides
    double rockFrictionAngle;
    double expected;
};

// Joint (0, 0)-(10, 0); rock 5 deep in front of it, friction angle 30, failure plane 30
// degrees, unit weight 2400 * 9.81 / 1000 = 23.544, no cohesion. Base 5 / sin 30 = 10,
// width 8.660254: weight 5 * 8.660254 / 2 * 23.544 = 509.7426, P = tan 60 * 509.7426.
const WedgeCase wedgeCases[] = {
    {"downstreamDry", 100, 0, 5, -10, 30, 882.9},
    {"upstreamMirrorsDownstream", -100, 5, 0, -10, 30, 882.9},
    // Water 3 above the rock: the wedge weighs its submerged weight,
    // 21.650635 * (23.544 - 9.81) = 297.34, times tan 60.
    {"downstreamSubmerged", 100, 0, 5, 8, 30,
     21.650635094610966 * (23.544 - 9.81) * std::sqrt(3.0)},
    {"slidingAwayFromTheWedge", -100, 0, 5, -10, 30, 0},
    {"jointAboveTheRock", 100, 0, -1, -10, 30, 0},
    // 60 + 30 degrees: no admissible failure plane.
    {"planeTooSteepForTheFriction", 100, 0, 5, -10, 60, 0},
};

class RockWedgeTable : public ::testing::TestWithParam<WedgeCase> {};

TEST_P(RockWedgeTable, PassiveResistance)
{
    const WedgeCase& k = GetParam();
    TParametres model = straightJointModel(0, 0, 10, 0);
    model.rockPassiveStrength = true;
    model.rockFrictionAngle = k.rockFrictionAngle;
    model.rockWedgeAngle = 30;
    model.downstreamToeTopElevation = 10;
    model.upstreamFoundationElevation = k.upstreamFoundation;
    model.downstreamFoundationElevation = k.downstreamFoundation;
    model.upstreamNormalLevel = model.downstreamNormalLevel = k.waterLevel;
    EXPECT_NEAR(rockWedgeResistance(model, 0, 1, k.shearForce).resistance, k.expected, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Base, RockWedgeTable, ::testing::ValuesIn(wedgeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(JointStresses, JointOfNoLengthGivesFiniteResults)
{
    // A lift joint whose line leaves the section nowhere has both ends at one point.
    TParametres model = straightJointModel(5, 5, 5, 5);
    Tjointload& l = model.jointLoads;
    l.selfWeight()[0] = -1000;
    l.selfWeightX()[0] = 4;
    l.upstreamHydrostaticHNormal()[0] = 200;
    l.finalUplift(1)[0] = 300;
    TCombinationFactors& f = model.combinationFactors;
    f.deadLoadFactors()[0] = f.upstreamWaterNormalFactors()[0] = f.upliftFactors()[0] = 1;
    model.jointMaterials[0].peakCohesion = 100;
    model.jointMaterials[0].peakCohesionStress = 50;
    for (TClosedCrack state : {TClosedCrack::ccNone, TClosedCrack::ccUp, TClosedCrack::ccDown}) {
        model.joints.closedCracks[0][0] = state;
        for (std::uint8_t method : {0, 1}) {
            model.shearStrengthMethod = method;
            computeJointStresses(model, 0, 1, true, -0.5, 0.5);
            const TJointStress& st = model.joints.stresses;
            const TSafetyFactor& sf = model.joints.safetyFactors;
            for (double v :
                 {at(st.upstreamNormalStress), at(st.downstreamNormalStress),
                  at(st.upstreamShearStress), at(st.downstreamShearStress),
                  at(st.upstreamFaceStress), at(st.downstreamFaceStress),
                  at(model.joints.resultants.resultantPosition), at(sf.slidingSafetyPeak),
                  at(sf.slidingSafetyResidual), at(sf.overturningSafetyUpstream),
                  at(sf.overturningSafetyDownstream), at(sf.upliftingSafety)})
                EXPECT_TRUE(std::isfinite(v));
            EXPECT_TRUE(std::isfinite(computeLigamentShear(model, 1, 0).maximum));
        }
    }
}

} // namespace
} // namespace kelvo
