#include "analysis/uplift.h"

#include "analysis/uplift_fixture.h"
#include "analysis/uplift_quantities.h"

#include <gtest/gtest.h>

namespace kelvo {
namespace {

using namespace test;

TEST(UpliftStorage, UncrackedUpliftOfTheNormalAndFloodLevels)
{
    TParametres model = upliftFixture();
    model.upstreamFloodLevel = 14;  // J = 12
    model.downstreamFloodLevel = 1; // K = 5
    computeUplift(model, 0, 1, cuModified, 0, 0);
    computeUplift(model, 0, 2, cuModified, 0, 0);
    const Tjointload& loads = model.jointLoads;
    // Normal: (0,10)-(10,4): area 70, moment 300.
    EXPECT_NEAR(loads.upliftNormal()[0], 700, 1e-9);
    EXPECT_NEAR(loads.upliftNormalPosition()[0], 300.0 / 70, 1e-9);
    // Flood: (0,12)-(10,5): area 85, moment 10*(12*10 + 5*20)/6 = 366.67.
    EXPECT_NEAR(loads.upliftFlood()[0], 850, 1e-9);
    EXPECT_NEAR(loads.upliftFloodPosition()[0], 2200.0 / 6 / 85, 1e-9);
    EXPECT_NEAR(loads.finalUplift(2)[0], 850, 1e-9);

    // A cracked joint leaves the uncracked uplift alone: U3 with cu = 0.4 has area 94.
    computeUplift(model, 0, 1, cuModified, 0, 0.4);
    EXPECT_NEAR(loads.finalUplift(1)[0], 940, 1e-9);
    EXPECT_NEAR(loads.upliftNormal()[0], 700, 1e-9);
}

TEST(UpliftStorage, UsbrRatioOfAnUncrackedJoint)
{
    TParametres model = upliftFixture();
    applyDrainage(model, usbr, 3);
    model.drainEffectivenessValue = 2.0 / 3;
    computeUplift(model, 0, 1, cuModified, 0, 0);
    // X = 4 + 6/3 = 6: (0,10)-(5,6): 40, 5*(10*5 + 6*10)/6 = 91.67; (5,6)-(10,4): 25,
    // 5*(6*20 + 4*25)/6 = 183.33. R = 65, R s = 275. The ratio
    // (R/T + R (T/2 - s) (T/2) 12/T^3) / J = (6.5 + 6 (325 - 275)/100) / 10 = 0.95.
    EXPECT_NEAR(model.jointLoads.usbrUpliftRatio(1)[0], 0.95, 1e-9);

    // A crack leaves the ratio of the uncracked joint.
    computeUplift(model, 0, 1, cuModified, 0, 0.2);
    EXPECT_NEAR(model.jointLoads.usbrUpliftRatio(1)[0], 0.95, 1e-9);

    TParametres usaceModel = upliftFixture();
    applyDrainage(usaceModel, usace, 0);
    computeUplift(usaceModel, 0, 1, cuModified, 0, 0);
    EXPECT_EQ(usaceModel.jointLoads.usbrUpliftRatio(1)[0], 0);
}

struct CrackUpliftCase {
    const char* name;
    int option;
    double cd;
    double cu;
    double area;     // head area over the cracked lengths
    double position; // its centroid
};

const std::vector<CrackUpliftCase> crackUpliftCases = {
    // U3, crack 0..4: (0,10)-(4,12.4): 44.8, 92.8.
    {"UpstreamCrackFullPressure", cuModified, 0, 0.4, 44.8, 92.8 / 44.8},
    // Unchanged uplift: the line (0,10)-(10,4) over 0..4 ends at 7.6: 35.2,
    // 4*(10*4 + 7.6*8)/6 = 67.2.
    {"UpstreamCrackUnchangedUplift", cuUnchanged, 0, 0.4, 35.2, 67.2 / 35.2},
    // U5, crack 7..10: (7,2.2)-(10,4): 9.3, 80.4.
    {"DownstreamCrack", cuModified, -0.3, 0, 9.3, 80.4 / 9.3},
    // U15: (0,10)-(2,11.2): 21.2, 21.6 plus (7,2.2)-(10,4): 9.3, 80.4.
    {"BothCracks", cuModified, -0.3, 0.2, 30.5, 102.0 / 30.5},
};

class CrackUplift : public testing::TestWithParam<CrackUpliftCase> {};

TEST_P(CrackUplift, InternalModeIntegratesTheCrackedLengths)
{
    const CrackUpliftCase& k = GetParam();
    TParametres model = upliftFixture();
    model.internalUplift = true;
    computeUplift(model, 0, 1, k.option, k.cd, k.cu);
    EXPECT_NEAR(model.jointLoads.crackUplift(1)[0], 10 * k.area, 1e-9);
    EXPECT_NEAR(model.jointLoads.crackUpliftPosition(1)[0], k.position, 1e-9);

    model.internalUplift = false;
    computeUplift(model, 0, 1, k.option, k.cd, k.cu);
    EXPECT_EQ(model.jointLoads.crackUplift(1)[0], 0);
    EXPECT_EQ(model.jointLoads.crackUpliftPosition(1)[0], 0);
}

INSTANTIATE_TEST_SUITE_P(Cracks, CrackUplift, testing::ValuesIn(crackUpliftCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UpliftStorage, ClosedDownstreamCrackCountsAsNone)
{
    TParametres model = upliftFixture();
    model.joints.downstreamCrackLengths[0][0] = -0.3;
    model.joints.ligamentDownstreamCrack[0][0] = 0; // the crack has closed
    computeUplift(model, 0, 1, cuModified, -0.3, 0);
    EXPECT_NEAR(model.jointLoads.finalUplift(1)[0], 700, 1e-9); // U1: area 70

    model.closedCrackRestoresUplift = false;
    computeUplift(model, 0, 1, cuModified, -0.3, 0);
    EXPECT_NEAR(model.jointLoads.finalUplift(1)[0], 520, 1e-9); // U5: area 52
}

TEST(UpliftStorage, ClosedCrackOfAnEarlierRunDoesNotCrackTheLoadStage)
{
    // An earlier run left a downstream crack of 0.3 whose open part is 0.1.
    TParametres model = upliftFixture();
    model.joints.downstreamCrackLengths[0][0] = -0.3;
    model.joints.ligamentDownstreamCrack[0][0] = -0.1;
    computeUplift(model, 0, 1, cuModified, 0, 0);
    EXPECT_NEAR(model.jointLoads.finalUplift(1)[0], 700, 1e-9); // U1: area 70
    EXPECT_NEAR(model.jointLoads.upliftNormal()[0], 700, 1e-9);
}

TEST(UpliftStorage, JointAboveTheGalleryIsUndrainedUnlessTheDrainsReachIt)
{
    TParametres model = upliftFixture();
    applyDrainage(model, usace, 0);
    model.galleryElevation = 1; // below the joint's elevation 2
    computeUplift(model, 0, 1, cuModified, 0, 0);
    EXPECT_NEAR(model.jointLoads.finalUplift(1)[0], 700, 1e-9); // U1: area 70

    model.drainAboveGallery = true;
    model.highestDrainedElevation = 3;
    computeUplift(model, 0, 1, cuModified, 0, 0);
    // U2: Lg = 1 - (-1) = 2 < K, so X = 5.5 as before; area 62.5.
    EXPECT_NEAR(model.jointLoads.finalUplift(1)[0], 625, 1e-9);
}

} // namespace
} // namespace kelvo
