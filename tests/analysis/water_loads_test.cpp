#include "analysis/reservoir_loads.h"

#include "load_fixture.h"

namespace kelvo {
namespace {

using test::batteredSection;
using test::expectLoad;

enum class Water { Hnu, Vnu, Hnd, Vnd, Vnc, Hfu, Vfu, Hfd, Vfd, Vfc };

PointLoad waterLoad(const TParametres& m, Water w, int j)
{
    const Tjointload& l = m.jointLoads;
    switch (w) {
    case Water::Hnu:
        return {l.upstreamHydrostaticHNormal()[j], l.upstreamHydrostaticHNormalElevation()[j]};
    case Water::Vnu:
        return {l.upstreamHydrostaticVNormal()[j], l.upstreamHydrostaticVNormalX()[j]};
    case Water::Hnd:
        return {l.downstreamHydrostaticHNormal()[j], l.downstreamHydrostaticHNormalElevation()[j]};
    case Water::Vnd:
        return {l.downstreamHydrostaticVNormal()[j], l.downstreamHydrostaticVNormalX()[j]};
    case Water::Vnc:
        return {l.crestWaterNormal()[j], l.crestWaterNormalX()[j]};
    case Water::Hfu:
        return {l.upstreamHydrostaticHFlood()[j], l.upstreamHydrostaticHFloodElevation()[j]};
    case Water::Vfu:
        return {l.upstreamHydrostaticVFlood()[j], l.upstreamHydrostaticVFloodX()[j]};
    case Water::Hfd:
        return {l.downstreamHydrostaticHFlood()[j], l.downstreamHydrostaticHFloodElevation()[j]};
    case Water::Vfd:
        return {l.downstreamHydrostaticVFlood()[j], l.downstreamHydrostaticVFloodX()[j]};
    case Water::Vfc:
        return {l.crestWaterFlood()[j], l.crestWaterFloodX()[j]};
    }
    return {};
}

struct WaterCase {
    const char* what;
    double hu, hd, fu, fd;
    int joint;
    Water load;
    PointLoad expected;
};

// Section of batteredSection(): batter x = (y - 10) / 4 from (0, 10) to (5, 30); downstream
// face x = 40 - 0.625 (y - 4) from (40, 4) to (15, 44), then x = 15 - (y - 44) * 2 / 3 up to
// (11, 50); crest G = 50 from x = 5 to 11; joints 0 (base, y = 0), 1 (y = 47), 2 (y = 20,
// upstream end (2.5, 20)). Unit weight of water 10. Overtopping fractions 1 and 0.5.
const WaterCase waterCases[] = {
    // Horizontal thrust 10 * depth^2 / 2 at a third of the depth.
    {"thrust on the base", 40, 0, 0, 0, 0, Water::Hnu, {10 * 40 * 40 / 2.0, 40 / 3.0}},
    {"thrust on a lift joint", 40, 0, 0, 0, 2, Water::Hnu, {10 * 20 * 20 / 2.0, 20 + 20 / 3.0}},
    {"level at the joint", 20, 0, 0, 0, 2, Water::Hnu, {0, 0}},
    {"level below the joint", 15, 0, 0, 0, 2, Water::Hnu, {0, 0}},
    // Overtopped by 4: pressures 540 at the base and 40 at the crest, a trapezoid over 50:
    // (540 + 40) / 2 * 50 = 14500 = 10 (54^2 - 4^2) / 2, at 50 (540 + 2 * 40) / (3 * 580).
    {"overtopped face", 54, 0, 0, 0, 0, Water::Hnu, {14500, 50 * 620 / 1740.0}},
    // Downstream water pushes upstream: -10 * 14^2 / 2 at 14 / 3.
    {"tailwater thrust", 0, 14, 0, 0, 0, Water::Hnd, {-980, 14 / 3.0}},
    {"overtopped tailwater", 0, 54, 0, 0, 0, Water::Hnd, {-14500, 50 * 620 / 1740.0}},

    // Water on the batter, base joint, level 40 above E: depth 30 at x = 0 and 10 at x = 5,
    // area 100; rectangle 50 at 2.5 plus triangle 50 at 5 / 3.
    {"batter, level above E", 40, 0, 0, 0, 0, Water::Vnu, {-1000, (125 + 250 / 3.0) / 100}},
    // Joint 2 at 20 (x = 2.5), level 40: depths 20 and 10 over [2.5, 5], area 37.5;
    // rectangle 25 at 3.75 plus triangle 12.5 at 2.5 + 2.5 / 3.
    {"batter above a joint",
     40,
     0,
     0,
     0,
     2,
     Water::Vnu,
     {-375, (25 * 3.75 + 12.5 * (2.5 + 2.5 / 3)) / 37.5}},
    // Joint 2, level 26 below E: the batter meets the surface at x = 4; triangle
    // (4 - 2.5) * 6 / 2 = 4.5 at 2.5 + 1.5 / 3.
    {"batter triangle above a joint", 26, 0, 0, 0, 2, Water::Vnu, {-45, 3}},
    // Base joint, level 26: triangle from the foot (0, 10): 16 * 4 / 2 = 32 at 4 / 3.
    {"batter triangle from the foot", 26, 0, 0, 0, 0, Water::Vnu, {-320, 4 / 3.0}},
    // Level 8 below the foot C = 10: the batter is dry (the triangle formula through the
    // batter line extended below C would give 10 * (8 - 10) * (-0.5) / 2 = -5).
    {"reservoir below the batter foot", 8, 0, 0, 0, 0, Water::Vnu, {0, 0}},
    {"reservoir at the batter foot", 10, 0, 0, 0, 0, Water::Vnu, {0, 0}},
    {"joint above the batter", 49, 0, 0, 0, 1, Water::Vnu, {0, 0}},

    // Tailwater 14 on the lower face from (40, 4): the surface meets the face at x = 33.75;
    // triangle 6.25 * 10 / 2 = 31.25 with vertices x 40, 40, 33.75.
    {"tailwater on the lower slope", 0, 14, 0, 0, 0, Water::Vnd, {-312.5, (40 + 40 + 33.75) / 3}},
    {"tailwater below a joint", 0, 14, 0, 0, 2, Water::Vnd, {0, 0}},
    // Tailwater 47 spans both segments. Horizontal strips: triangle (40, 4), (40, 44),
    // (15, 44) = 500 at x (40 + 40 + 15) / 3; above F the strip between the face and x = 40
    // from 44 to 47 = rectangle 25 * 3 = 75 at 27.5 plus triangle (15, 44), (15, 47), (13, 47)
    // = 3 at (15 + 15 + 13) / 3. Total 578.
    {"tailwater on both segments",
     0,
     47,
     0,
     0,
     0,
     Water::Vnd,
     {-5780, (500 * 95 / 3.0 + 75 * 27.5 + 3 * 43 / 3.0) / 578}},
    // Tailwater 47 on joint 1 at 47: nothing above it.
    {"tailwater at the joint", 0, 47, 0, 0, 1, Water::Vnd, {0, 0}},
    // Tailwater 54 over the crest: the upper face line continues to x = 15 - 10 * 2 / 3 at 54.
    // Lower segment: depths 50 at x = 40 and 10 at x = 15, area 750 at
    // 15 + 25 * (10 + 100) / (3 * 60); upper: triangle (15, 44), (15, 54), (25 / 3, 54) of
    // area (20 / 3) * 10 / 2 at 15 - (20 / 3) / 3.
    {"tailwater over the crest",
     0,
     54,
     0,
     0,
     0,
     Water::Vnd,
     {-10 * (750 + 100 / 3.0),
      (750 * (15 + 25 * 110 / 180.0) + 100 / 3.0 * (15 - 20 / 9.0)) / (750 + 100 / 3.0)}},

    // Overtopping by 4: heads 4 at x = 5 and 2 at x = 11; rectangle 2 * 6 at 8 plus triangle
    // 2 * 6 / 2 at 7: 18 at (96 + 42) / 18. It acts on every joint.
    {"crest water on the base", 54, 0, 0, 0, 0, Water::Vnc, {-180, 138 / 18.0}},
    {"crest water on the top joint", 54, 0, 0, 0, 1, Water::Vnc, {-180, 138 / 18.0}},
    {"level at the crest", 50, 0, 0, 0, 0, Water::Vnc, {0, 0}},

    // The flood level loads the flood arrays with the same rules.
    {"flood thrust", 0, 0, 40, 0, 2, Water::Hfu, {2000, 20 + 20 / 3.0}},
    {"flood batter", 0, 0, 26, 0, 2, Water::Vfu, {-45, 3}},
    {"flood tailwater", 0, 0, 0, 14, 0, Water::Hfd, {-980, 14 / 3.0}},
    {"flood tailwater weight", 0, 0, 0, 14, 0, Water::Vfd, {-312.5, (40 + 40 + 33.75) / 3}},
    {"flood crest water", 0, 0, 54, 0, 2, Water::Vfc, {-180, 138 / 18.0}},
    {"flood leaves normal thrust", 0, 0, 40, 0, 2, Water::Hnu, {0, 0}},
};

TEST(ReservoirLoads, WaterThrustsAndWeights)
{
    for (const auto& c : waterCases) {
        TParametres m = batteredSection();
        m.upstreamNormalLevel = c.hu;
        m.downstreamNormalLevel = c.hd;
        m.upstreamFloodLevel = c.fu;
        m.downstreamFloodLevel = c.fd;
        computeReservoirLoads(m, c.joint, false);
        expectLoad(waterLoad(m, c.load, c.joint), c.expected, c.what);
    }
}

TEST(ReservoirLoads, VerticalUpstreamFaceCarriesNoWaterWeight)
{
    TParametres m = batteredSection();
    m.upstreamOffset = 0;
    m.upstreamNormalLevel = 40;
    for (int j = 0; j <= 2; ++j) {
        computeReservoirLoads(m, j, false);
        expectLoad(waterLoad(m, Water::Vnu, j), {0, 0}, "L2 = 0");
    }
}

TEST(ReservoirLoads, BaseJointTakesTheHeelElevation)
{
    TParametres m = batteredSection();
    m.heelElevation = 2;
    m.joints.elevation[0] = -99;
    m.upstreamNormalLevel = 12;
    computeReservoirLoads(m, 0, false);
    EXPECT_EQ(m.joints.elevation[0], 2);
    // 10 * (12 - 2)^2 / 2 at 2 + 10 / 3.
    expectLoad(waterLoad(m, Water::Hnu, 0), {500, 2 + 10 / 3.0}, "heel at 2");
}

TEST(ReservoirLoads, HorizontalBatterStepCarriesTheWaterAboveIt)
{
    // C = E = 10: a step of width 5 at elevation 10.
    TParametres m = batteredSection();
    m.upstreamBatterTopElevation = 10;
    m.upstreamNormalLevel = 16;
    computeReservoirLoads(m, 0, false);
    // Rectangle 5 * 6 at x = 2.5.
    expectLoad(waterLoad(m, Water::Vnu, 0), {-300, 2.5}, "step below the joint");
    test::setJoint(m, 2, 5, 10, 30, 10, 0);
    computeReservoirLoads(m, 2, false);
    expectLoad(waterLoad(m, Water::Vnu, 2), {0, 0}, "step on the joint line");
}

TEST(ReservoirLoads, JointStartingOnTheBaseLineCarriesTheWaterOnTheWholeBatter)
{
    // Heel at 2 above the toe at 0: the base line runs y = 2 - x / 20, and a joint at 1
    // starts on it at x = 20, downstream of the batter foot (0, 10). The water on the batter
    // is measured from the foot, not from the joint's upstream end.
    TParametres m = batteredSection();
    m.heelElevation = 2;
    test::setJoint(m, 2, 20, 1, 40, 1, 0);
    struct Case {
        const char* what;
        double level;
        PointLoad expected;
    };
    const Case cases[] = {
        // triangle from the foot to (4, 26): 16 * 4 / 2 = 32 at 4 / 3
        {"level below E", 26, {-320, 4 / 3.0}},
        // depths 30 at x = 0 and 10 at x = 5: rectangle 50 at 2.5, triangle 50 at 5 / 3
        {"level above E", 40, {-1000, (125 + 250 / 3.0) / 100}},
    };
    for (const auto& c : cases) {
        m.upstreamNormalLevel = c.level;
        computeReservoirLoads(m, 2, false);
        expectLoad(waterLoad(m, Water::Vnu, 2), c.expected, c.what);
    }
}

TEST(ReservoirLoads, FloodResamplingMovesBothFloodLevels)
{
    struct Case {
        const char* what;
        double normal, floodDown, increase;
        double expectedUp, expectedDown;
        double floodThrust; // on the base, from the moved level
    };
    const Case cases[] = {
        // reset levels: overtopping 52 - 50 = 2, tailwater 8 - 0 = 8, ratio 4; new flood
        // 52 + 3 = 55 overtops by 5: 8 + 4 * 5
        {"tailwater follows the overtopping", 52, 8, 3, 55, 28, 10 * (55 * 55 - 5 * 5) / 2.0},
        // no overtopping at reset: ratio 1; 45 + 7 = 52 overtops by 2: 8 + 2
        {"no overtopping", 45, 8, 7, 52, 10, 10 * (52 * 52 - 2 * 2) / 2.0},
        // overtopping but no tailwater (level -1 below I = 0): ratio 0
        {"dry downstream", 52, -1, 3, 55, -1, 10 * (55 * 55 - 5 * 5) / 2.0},
        // the new flood stays below the crest: no rise
        {"below the crest", 40, 8, 5, 45, 8, 10 * 45 * 45 / 2.0},
    };
    for (const auto& c : cases) {
        TParametres m = batteredSection();
        m.upstreamNormalLevel = c.normal;
        m.upstreamFloodLevel = c.normal;
        m.downstreamFloodLevel = c.floodDown;
        m.sampledFloodIncrease = c.increase;
        computeReservoirLoads(m, 0, true);
        test::expectClose(m.upstreamFloodLevel, c.expectedUp, c.what);
        test::expectClose(m.downstreamFloodLevel, c.expectedDown, c.what);
        test::expectClose(m.jointLoads.upstreamHydrostaticHFlood()[0], c.floodThrust, c.what);
    }
}

} // namespace
} // namespace kelvo
