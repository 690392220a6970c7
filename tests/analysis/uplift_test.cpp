#include "analysis/uplift.h"

#include "analysis/uplift_diagram.h"
#include "analysis/uplift_fixture.h"
#include "analysis/uplift_quantities.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

namespace kelvo {
namespace {

using namespace test;

struct ShapeCase {
    const char* shape;
    Drainage drainage;
    int drainOption;
    int option; // uplift option of the call
    double cd;
    double cu;
    ExpectedDiagram expected;
    double drainX = 4;
};

// Expected values by hand. A segment from (s1, h1) to (s2, h2) of width w = s2 - s1 has the
// area w (h1 + h2) / 2 and the moment w (h1 (2 s1 + s2) + h2 (s1 + 2 s2)) / 6 about s = 0;
// the position is the total moment over the total area.
// clang-format off
const std::vector<ShapeCase> shapeCases = {
    // (0,10)-(10,4): area 10*14/2 = 70, moment 10*(10*10 + 4*20)/6 = 300, at 300/70.
    {"U1", undrained, 3, 2, 0, 0,
     {{{0, 10}, {10, 4}}, 10, 4, 70, 300.0 / 70}},
    // USACE: X = K + (J-K) I (T-sd)/T = 4 + 6*0.5*0.5 = 5.5 (below the undrained 7).
    // (0,10)-(5,5.5): 38.75, 87.5; (5,5.5)-(10,4): 23.75, 175. Total 62.5, 262.5.
    {"U2", usace, 0, 2, 0, 0,
     {{{0, 10}, {5, 5.5}, {10, 4}}, 10, 4, 62.5, 4.2}},
    // Tip at 4, head J + 0.4*6 = 12.4. (0,10)-(4,12.4): 44.8, 92.8; (4,12.4)-(10,4):
    // 49.2, 319.2. Total 94, 412.
    {"U3", undrained, 3, 2, 0, 0.4,
     {{{0, 10}, {4, 12.4}, {10, 4}}, 10, 4, 94, 412.0 / 94}},
    // cu - cd = 1: fully cracked, full head J + Δ = 16 at the downstream end.
    // (0,10)-(10,16): 130, 10*(10*10 + 16*20)/6 = 700.
    {"U3 fully cracked", undrained, 3, 2, -0.4, 0.6,
     {{{0, 10}, {10, 16}}, 10, 16, 130, 700.0 / 130}},
    // Tip at 2 (head 11.2) before the drain; drain head with J at the tip, code 0, Lg <= K:
    // K + (T-sd)/(T-cuT) (J-K) I = 4 + 5/8*6*0.5 = 5.875. (0,10)-(2,11.2): 21.2, 21.6;
    // (2,11.2)-(5,5.875): 25.6125, 85.65; (5,5.875)-(10,4): 24.6875, 181.25. Total 71.5, 288.5.
    {"U4", usace, 0, 2, 0, 0.2,
     {{{0, 10}, {2, 11.2}, {5, 5.875}, {10, 4}}, 10, 4, 71.5, 288.5 / 71.5}},
    // Tip at 7, head K + cd Δ = 4 - 1.8 = 2.2. (0,10)-(7,2.2): 42.7, 117.6; (7,2.2)-(10,4):
    // 9.3, 80.4. Total 52, 198.
    {"U5", undrained, 3, 2, -0.3, 0,
     {{{0, 10}, {7, 2.2}, {10, 4}}, 10, 4, 52, 198.0 / 52}},
    // Drained, tip at 4 (x = 3.2, before the drain), head 4 - 3.6 = 0.4. (0,10)-(4,0.4):
    // 20.8, 28.8; (4,0.4)-(10,4): 13.2, 103.2. Total 34, 132.
    {"U5 drained", usace, 0, 2, -0.6, 0,
     {{{0, 10}, {4, 0.4}, {10, 4}}, 10, 4, 34, 132.0 / 34}},
    // Tip at 7 (x = 5.6, beyond the drain), X = 5.5. (0,10)-(5,5.5): 38.75, 87.5;
    // (5,5.5)-(7,2.2): 7.7, 45.1; (7,2.2)-(10,4): 9.3, 80.4. Total 55.75, 213.
    {"U6", usace, 0, 2, -0.3, 0,
     {{{0, 10}, {5, 5.5}, {7, 2.2}, {10, 4}}, 10, 4, 55.75, 213.0 / 55.75}},
    // Tip at 7 past the drain, code 1: X = Kg + I (J - Kg) = 7, reservoir head at the drain
    // 10 + 0.5*6 = 13, tip head 7 + (0.7 - 0.5)*6 = 8.2. (0,10)-(5,13): 57.5, 150;
    // (5,7)-(7,8.2): 15.2, 91.6; (7,8.2)-(10,4): 18.3, 152.4. Total 91, 394.
    {"U7", usace, 1, 2, 0, 0.7,
     {{{0, 10}, {5, 13}, {5, 7}, {7, 8.2}, {10, 4}}, 10, 4, 91, 394.0 / 91}},
    // Fully cracked: the last point is dropped and the downstream mark is point 4, the tip
    // head at the end 7 + 0.5*6 = 10. (0,10)-(5,13): 57.5, 150; (5,7)-(10,10): 42.5,
    // 5*(7*20 + 10*25)/6 = 325. Total 100, 475.
    {"U7 fully cracked", usace, 1, 2, 0, 1,
     {{{0, 10}, {5, 13}, {5, 7}, {10, 10}}, 10, 10, 100, 4.75}},
    // Code 2: (0,10)-(5,7): 42.5, 100; then as U7: 15.2, 91.6; 18.3, 152.4. Total 76, 344.
    {"U8", usace, 2, 2, 0, 0.7,
     {{{0, 10}, {5, 7}, {7, 8.2}, {10, 4}}, 10, 4, 76, 344.0 / 76}},
    // Fully cracked: tip head at the end 7 + 0.5*6 = 10, downstream mark is point 3.
    // (0,10)-(5,7): 42.5, 100; (5,7)-(10,10): 42.5, 325. Total 85, 425.
    {"U8 fully cracked", usace, 2, 2, 0, 1,
     {{{0, 10}, {5, 7}, {10, 10}, {10, 4}}, 10, 10, 85, 5}},
    // No pressure in the crack; head at the tip on the line (0,10)-(10,4): 7.6.
    // Only (4,7.6)-(10,4) carries load: 34.8, 6*(7.6*18 + 4*24)/6 = 232.8.
    {"U9", undrained, 3, 0, 0, 0.4,
     {{{0, 0}, {4, 0}, {4, 7.6}, {10, 4}}, 0, 4, 34.8, 232.8 / 34.8}},
    // Tip at 2 before the drain: head on U2 there 10 + (5.5 - 10)*2/5 = 8.2.
    // (2,8.2)-(5,5.5): 20.55, 69.9; (5,5.5)-(10,4): 23.75, 175. Total 44.3, 244.9.
    {"U10", usace, 0, 0, 0, 0.2,
     {{{0, 0}, {2, 0}, {2, 8.2}, {5, 5.5}, {10, 4}}, 0, 4, 44.3, 244.9 / 44.3}},
    // Tip at 7 past the drain: 4 + (5.5 - 4)(1 - 2/5) = 4.9. (7,4.9)-(10,4): 13.35, 112.8.
    {"U11", usace, 0, 0, 0, 0.7,
     {{{0, 0}, {7, 0}, {7, 4.9}, {10, 4}}, 0, 4, 13.35, 112.8 / 13.35}},
    // Tip at 7: 4 + (10 - 4)*0.3 = 5.8. (0,10)-(7,5.8): 55.3, 7*(10*7 + 5.8*14)/6 = 176.4.
    {"U12", undrained, 3, 0, -0.3, 0,
     {{{0, 10}, {7, 5.8}, {7, 0}, {10, 0}}, 10, 0, 55.3, 176.4 / 55.3}},
    // Tip at 7 beyond the drain: 4.9 as in U11. (0,10)-(5,5.5): 38.75, 87.5;
    // (5,5.5)-(7,4.9): 10.4, 62.2. Total 49.15, 149.7.
    {"U13", usace, 0, 0, -0.3, 0,
     {{{0, 10}, {5, 5.5}, {7, 4.9}, {7, 0}, {10, 0}}, 10, 0, 49.15, 149.7 / 49.15}},
    // Tip at 4 before the drain: 10 + (5.5 - 10)*4/5 = 6.4. (0,10)-(4,6.4): 32.8, 60.8.
    {"U14", usace, 0, 0, -0.6, 0,
     {{{0, 10}, {4, 6.4}, {4, 0}, {10, 0}}, 10, 0, 32.8, 60.8 / 32.8}},
    // (0,10)-(2,11.2): 21.2, 21.6; (2,11.2)-(7,2.2): 33.5, 132; (7,2.2)-(10,4): 9.3, 80.4.
    // Total 64, 234.
    {"U15", undrained, 3, 2, -0.3, 0.2,
     {{{0, 10}, {2, 11.2}, {7, 2.2}, {10, 4}}, 11.2, 2.2, 64, 234.0 / 64}},
    // Tips at x 1.6 and 5.6 around the drain. (0,10)-(2,11.2): 21.2, 21.6;
    // (2,11.2)-(5,5.5): 25.05, 83.4; (5,5.5)-(7,2.2): 7.7, 45.1; (7,2.2)-(10,4): 9.3, 80.4.
    // Total 63.25, 230.5.
    {"U16", usace, 0, 2, -0.3, 0.2,
     {{{0, 10}, {2, 11.2}, {5, 5.5}, {7, 2.2}, {10, 4}}, 11.2, 2.2, 63.25, 230.5 / 63.25}},
    // Upstream tip at 5.5 (x 4.4) past the drain, code 2: tip head 5.5 + 0.05*6 = 5.8.
    // (0,10)-(5,5.5): 38.75, 87.5; (5,5.5)-(5.5,5.8): 2.825, 14.8375;
    // (5.5,5.8)-(7,2.2): 6, 36.825; (7,2.2)-(10,4): 9.3, 80.4. Total 56.875, 219.5625.
    {"U17", usace, 2, 2, -0.3, 0.55,
     {{{0, 10}, {5, 5.5}, {5.5, 5.8}, {7, 2.2}, {10, 4}}, 5.8, 2.2, 56.875, 219.5625 / 56.875}},
    // Code 1: full head to the drain, (0,10)-(5,13): 57.5, 150; then as U17 from (5,5.5).
    // Total 75.625, 282.0625.
    {"U18", usace, 1, 2, -0.3, 0.55,
     {{{0, 10}, {5, 13}, {5, 5.5}, {5.5, 5.8}, {7, 2.2}, {10, 4}}, 10, 4, 75.625, 282.0625 / 75.625}},
    // Tips at x 0.8 and 3.2, both before the drain: heads 10.6 and 0.4.
    // (0,10)-(1,10.6): 10.3, 5.2; (1,10.6)-(4,0.4): 16.5, 33.6; (4,0.4)-(10,4): 13.2, 103.2.
    // Total 40, 142.
    {"U19", usace, 0, 2, -0.6, 0.1,
     {{{0, 10}, {1, 10.6}, {4, 0.4}, {10, 4}}, 10, 4, 40, 3.55}},
    // CDSA alternative 1: heel head K1 J = 5. (0,5)-(10,4): 45, 10*(5*10 + 4*20)/6 = 216.67.
    {"U1 CDSA alternative 1", cdsaAlternative1, 3, 2, 0, 0,
     {{{0, 5}, {10, 4}}, 5, 4, 45, 1300.0 / 6 / 45}},
    // USACE with the drain line at x = 0.2 (sd = 0.25, sd/J = 0.025): the heel head drops to
    // X0 = Kg + (J - Kg) I = 7 (Lg = 2.5 - 1.85 = 0.65 < K). (0,7)-(10,4): 55, 250.
    {"U1 drains at the upstream face", usace, 0, 2, 0, 0,
     {{{0, 7}, {10, 4}}, 7, 4, 55, 250.0 / 55}, 0.2},
    // CDSA alternative 2, tip at 2 before the drain, code 0: U4 with X = K2 J + (1-K2) K = 7.
    // (0,10)-(2,11.2): 21.2, 21.6; (2,11.2)-(5,7): 27.3, 3*(11.2*9 + 7*12)/6 = 92.4;
    // (5,7)-(10,4): 27.5, 5*(7*20 + 4*25)/6 = 200. Total 76, 314.
    {"U4 CDSA alternative 2", cdsaAlternative2, 0, 2, 0, 0.2,
     {{{0, 10}, {2, 11.2}, {5, 7}, {10, 4}}, 10, 4, 76, 314.0 / 76}},
};
// clang-format on

class UpliftShape : public testing::TestWithParam<ShapeCase> {};

TEST_P(UpliftShape, PointsMarksAndResultant)
{
    const ShapeCase& k = GetParam();
    TParametres model = upliftFixture();
    applyDrainage(model, k.drainage, k.drainOption);
    model.drainX = k.drainX;
    computeUplift(model, 0, 1, k.option, k.cd, k.cu);
    expectStoredDiagram(model, 1, k.expected);
}

INSTANTIATE_TEST_SUITE_P(AllShapes, UpliftShape, testing::ValuesIn(shapeCases),
                         [](const testing::TestParamInfo<ShapeCase>& info) {
                             std::string name = info.param.shape;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

// Head at the drain line: point 2 of an uncracked U2, or point 3 of U4 with an upstream crack
// to 2 (cuT = 2 before the drain at sd = 5; (T - sd)/(T - cuT) = 5/8).
struct DrainHeadCase {
    const char* name;
    Drainage drainage;
    int drainOption;
    double cu;
    std::function<void(TParametres&)> adjust;
    double head;
};

const auto noChange = [](TParametres&) {};
// Gallery at 5.5: Lg = 5.5 - (-1) = 6.5 > K = 4, so Kg = 6.5.
const auto highGallery = [](TParametres& m) { m.galleryElevation = 5.5; };
const auto effectivenessTwoThirds = [](TParametres& m) { m.drainEffectivenessValue = 2.0 / 3; };

const std::vector<DrainHeadCase> drainHeadCases = {
    // Lg > K: Lg + I (K + (J-K)(T-sd)/T - Lg) = 6.5 + 0.5 (4 + 3 - 6.5) = 6.75 < undrained 7.
    {"UsaceGalleryAboveTailwater", usace, 0, 0, highGallery, 6.75},
    // Kg + (J-Kg) I (T-sd)/T = 6.5 + 3.5*0.25 = 7.375, limited to the undrained 7.
    {"Ferc1991LimitedToUndrainedLine", ferc1991, 1, 0, highGallery, 7},
    // E = 2/3: Kg + (J-Kg) I = 4 + 6/3 = 6 < 7.
    {"UsbrDrainInUpstreamTwoThirds", usbr, 3, 0, effectivenessTwoThirds, 6},
    // Drain at x = 6.4: sd = 8, elevation -2.8, Lg = 5.3 = Kg: 5.3 + 4.7/3 = 6.87, but the
    // undrained line there is only 4 + 0.2*6 = 5.2.
    {"UsbrDrainInDownstreamThird", usbr, 3, 0,
     [](TParametres& m) {
         m.drainEffectivenessValue = 2.0 / 3;
         m.drainX = 6.4;
     },
     5.2},
    // CDSA alternative 2 is not limited: K2 J + (1-K2) K = 8 + 0.8 = 8.8 > 7.
    {"CdsaAlternative2NotLimited", cdsaAlternative2, 3, 0, [](TParametres& m) { m.cdsaK2 = 0.8; },
     8.8},
    // Crack tip before the drain. Codes 0 and 1: K + 5/8 (J-K) I = 4 + 1.875 = 5.875.
    {"CrackTipCode1", usace, 1, 0.2, noChange, 5.875},
    // Code 2: Kg + (J-K)(b0 + cuT/sd (1-b0)), b0 = 0.5*0.5 = 0.25: 4 + 6 (0.25 + 0.4*0.75).
    {"CrackTipCode2", usace, 2, 0.2, noChange, 7.3},
    // Code 3, no drain effect: K + 5/8 (J-K) = 7.75.
    {"CrackTipCode3", usace, 3, 0.2, noChange, 7.75},
    // FERC 1991 takes the code 2 head for code 1.
    {"CrackTipFerc1991Code1", ferc1991, 1, 0.2, noChange, 7.3},
    // Lg > K: Lg + I (K + 5/8 (J-K) - Lg) = 6.5 + 0.5 (7.75 - 6.5) = 7.125.
    {"CrackTipGalleryAboveTailwater", usace, 0, 0.2, highGallery, 7.125},
};

class UpliftDrainHead : public testing::TestWithParam<DrainHeadCase> {};

TEST_P(UpliftDrainHead, HeadAtTheDrainLine)
{
    const DrainHeadCase& k = GetParam();
    TParametres model = upliftFixture();
    applyDrainage(model, k.drainage, k.drainOption);
    k.adjust(model);
    computeUplift(model, 0, 1, cuModified, 0, k.cu);
    const int drainPoint = k.cu > 0 ? 2 : 1;
    const UpliftPoint p = storedUpliftDiagram(model, 0, 1)[drainPoint];
    const double sd = model.drainX / 0.8; // x grows by 0.8 per unit along the joint
    EXPECT_NEAR(p.s, sd, 1e-9);
    EXPECT_NEAR(p.h, 10 * k.head, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Guidelines, UpliftDrainHead, testing::ValuesIn(drainHeadCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Seismic combination 3 built on the stored usual diagram (USACE, no crack):
// (0,10), (5,5.5), (10,4). Its heads at 2 and 7: 10 - 4.5*2/5 = 8.2 and 5.5 - 1.5*2/5 = 4.9.
struct SeismicCase {
    const char* name;
    int option;
    TClosedCrack state;
    ExpectedDiagram expected;
};

// clang-format off
const std::vector<SeismicCase> seismicCases = {
    // Full pressure: (0,10)-(2,11.2): 21.2, 21.6; (2,8.2)-(5,5.5): 20.55, 69.9;
    // (5,5.5)-(7,4.9): 10.4, 62.2; (7,4)-(10,4): 12, 102. Total 64.15, 255.7.
    {"FullPressureInCracks", cuModified, TClosedCrack::ccNone,
     {{{0, 10}, {2, 11.2}, {2, 8.2}, {5, 5.5}, {7, 4.9}, {7, 4}, {10, 4}}, 11.2, 4, 64.15,
      255.7 / 64.15}},
    // No pressure: the crack tips are marked by the usual heads. Total 30.95, 132.1.
    {"NoPressureInCracks", cuNoPressure, TClosedCrack::ccNone,
     {{{0, 0}, {2, 0}, {2, 8.2}, {5, 5.5}, {7, 4.9}, {7, 0}, {10, 0}}, 8.2, 4.9, 30.95,
      132.1 / 30.95}},
    // Upstream crack closed: the usual diagram up to the downstream crack.
    // (0,10)-(5,5.5): 38.75, 87.5; then 10.4, 62.2 and 12, 102. Total 61.15, 251.7.
    {"ClosedUpstreamCrack", cuModified, TClosedCrack::ccUp,
     {{{0, 10}, {5, 5.5}, {7, 4.9}, {7, 4}, {10, 4}}, 10, 4, 61.15, 251.7 / 61.15}},
    // Downstream crack closed: 21.2, 21.6; 20.55, 69.9; (5,5.5)-(10,4): 23.75, 175.
    // Total 65.5, 266.5.
    {"ClosedDownstreamCrack", cuModified, TClosedCrack::ccDown,
     {{{0, 10}, {2, 11.2}, {2, 8.2}, {5, 5.5}, {10, 4}}, 11.2, 4, 65.5, 266.5 / 65.5}},
};
// clang-format on

class UpliftSeismic : public testing::TestWithParam<SeismicCase> {};

TEST_P(UpliftSeismic, CracksCutIntoTheUsualDiagram)
{
    const SeismicCase& k = GetParam();
    TParametres model = upliftFixture();
    applyDrainage(model, usace, 0);
    computeUplift(model, 0, 1, cuModified, 0, 0);
    model.joints.closedCracks[2][0] = k.state;
    computeUplift(model, 0, 3, k.option, -0.3, 0.2);
    expectStoredDiagram(model, 3, k.expected);
}

INSTANTIATE_TEST_SUITE_P(Options, UpliftSeismic, testing::ValuesIn(seismicCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UpliftSeismic, NoWaterGivesAnEmptyDiagram)
{
    TParametres model = upliftFixture();
    computeUplift(model, 0, 1, cuModified, 0, 0);
    model.upstreamNormalLevel = 0;    // below the upstream end at 2
    model.downstreamNormalLevel = -5; // below the downstream end at -4
    computeUplift(model, 0, 4, cuModified, -0.3, 0.2);
    expectStoredDiagram(model, 4, {{{0, 0}}, 0, 0, 0, 0});
}

} // namespace
} // namespace kelvo
