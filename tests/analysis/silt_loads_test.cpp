#include "analysis/reservoir_loads.h"
#include "analysis/silt_loads.h"

#include "load_fixture.h"

#include <cmath>

namespace kelvo {
namespace {

using test::batteredSection;
using test::expectLoad;

TEST(SiltPressureCoefficient, FourPressureTypes)
{
    // sin 30 deg = 0.5: fluid 1, at rest 0.5, passive 1.5 / 0.5, active 0.5 / 1.5.
    test::expectClose(siltPressureCoefficient(0, 30), 1, "fluid");
    test::expectClose(siltPressureCoefficient(1, 30), 0.5, "at rest");
    test::expectClose(siltPressureCoefficient(2, 30), 3, "passive");
    test::expectClose(siltPressureCoefficient(3, 30), 1 / 3.0, "active");
    // The denominators vanish at 90 and -90 degrees: no thrust rather than infinity.
    EXPECT_EQ(siltPressureCoefficient(2, 90), 0);
    EXPECT_EQ(siltPressureCoefficient(3, -90), 0);
    test::expectClose(siltPressureCoefficient(3, 90), 0, "active at 90 degrees: 0 / 2");
}

// Section of batteredSection(): batter x = (y - 10) / 4 from (0, 10) to (5, 30); joints 0 at 0
// and 2 at 20 (upstream end x = 2.5). Silt 7 per unit volume, friction angle 30 degrees.
TEST(ReservoirLoads, SiltThrustAndWeight)
{
    struct Case {
        const char* what;
        double surface, foundation;
        std::uint8_t type;
        int joint;
        PointLoad horizontal, vertical;
    };
    const Case cases[] = {
        // depth 16 from the base: K * 7 * 16^2 / 2 = 896 K at 16 / 3; on the batter the
        // triangle from the foot (0, 10) to (1.5, 16): 6 * 1.5 / 2 = 4.5, at 0.5
        {"fluid", 16, 0, 0, 0, {896, 16 / 3.0}, {-31.5, 0.5}},
        {"at rest", 16, 0, 1, 0, {448, 16 / 3.0}, {-31.5, 0.5}},
        {"passive", 16, 0, 2, 0, {2688, 16 / 3.0}, {-31.5, 0.5}},
        {"active", 16, 0, 3, 0, {896 / 3.0, 16 / 3.0}, {-31.5, 0.5}},
        // foundation at 6: the depth is 10, from 6: 0.5 * 7 * 100 / 2 at 6 + 10 / 3; the
        // batter (from C = 10) is all above the foundation
        {"depth from the foundation", 16, 6, 1, 0, {175, 6 + 10 / 3.0}, {-31.5, 0.5}},
        // foundation at 12, above C: depth 4: 0.5 * 7 * 16 / 2 at 12 + 4 / 3; the silt on the
        // batter from (0.5, 12) to (1.5, 16): triangle 1 * 4 / 2 = 2 at 0.5 + 1 / 3
        {"foundation above the batter foot",
         16,
         12,
         1,
         0,
         {28, 12 + 4 / 3.0},
         {-14, 0.5 + 1 / 3.0}},
        {"silt below the joint", 16, 0, 1, 2, {0, 0}, {0, 0}},
        // surface 35 above E = 30, joint 2 at 20: depth 15: 0.5 * 7 * 225 / 2 at 25; on the
        // batter depths 15 at x = 2.5 and 5 at x = 5: rectangle 12.5 at 3.75 plus triangle
        // 12.5 at 2.5 + 2.5 / 3
        {"silt above the batter top",
         35,
         0,
         1,
         2,
         {393.75, 25},
         {-175, (12.5 * 3.75 + 12.5 * (2.5 + 2.5 / 3)) / 25}},
        // surface 8 below the batter foot: thrust only
        {"silt below the batter", 8, 0, 1, 0, {0.5 * 7 * 64 / 2, 8 / 3.0}, {0, 0}},
    };
    for (const auto& c : cases) {
        TParametres m = batteredSection();
        m.siltElevation = c.surface;
        m.upstreamFoundationElevation = c.foundation;
        m.siltPressureType = c.type;
        m.siltFrictionAngle = 30;
        m.siltUnitWeight = 7;
        computeReservoirLoads(m, c.joint, false);
        const Tjointload& l = m.jointLoads;
        expectLoad({l.siltH()[c.joint], l.siltHElevation()[c.joint]}, c.horizontal, c.what);
        expectLoad({l.siltV()[c.joint], l.siltVX()[c.joint]}, c.vertical, c.what);
    }
}

TEST(ReservoirLoads, PassiveSiltAtNinetyDegreesGivesNoThrustButKeepsItsWeight)
{
    TParametres m = batteredSection();
    m.siltElevation = 16;
    m.siltPressureType = 2;
    m.siltFrictionAngle = 90;
    m.siltUnitWeight = 7;
    computeReservoirLoads(m, 0, false);
    const Tjointload& l = m.jointLoads;
    expectLoad({l.siltH()[0], l.siltHElevation()[0]}, {0, 0}, "passive at 90 degrees");
    expectLoad({l.siltV()[0], l.siltVX()[0]}, {-31.5, 0.5}, "weight on the batter");
}

} // namespace
} // namespace kelvo
