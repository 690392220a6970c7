#include "analysis/reservoir_loads.h"

#include "load_fixture.h"

namespace kelvo {
namespace {

using test::batteredSection;
using test::expectLoad;

// Joints of batteredSection(): 0 at 0, 1 at 47, 2 at 20; crest G = 50.
TEST(ReservoirLoads, IceSheetAboveEachJoint)
{
    struct Case {
        const char* what;
        double load, thickness, level;
        int joint;
        PointLoad expected;
    };
    const Case cases[] = {
        // the whole sheet 46..48 lies above joint 2: the full load at its middle
        {"whole sheet", 100, 2, 48, 2, {100, 47}},
        // joint 1 at 47 cuts the sheet: the 1 of its 2 above the joint, at its middle
        {"joint inside the sheet", 100, 2, 48, 1, {50, 47.5}},
        // the reservoir at the joint: nothing of the sheet above it
        {"level at the joint", 100, 2, 47, 1, {0, 47}},
        {"level below the joint", 100, 2, 46, 1, {0, 0}},
        // overtopping by 1.5, within the thickness 2: the ice still acts
        {"thin overtopping", 100, 2, 51.5, 0, {100, 50.5}},
        // overtopping by 3, more than the thickness: the ice is gone
        {"deep overtopping", 100, 2, 53, 0, {0, 0}},
        // a load without thickness is no ice (the load divides by the thickness)
        {"no thickness", 100, 0, 48, 2, {0, 0}},
        {"no load", 0, 2, 48, 2, {0, 0}},
    };
    for (const auto& c : cases) {
        TParametres m = batteredSection();
        m.iceLoad = c.load;
        m.iceThickness = c.thickness;
        m.upstreamNormalLevel = c.level;
        computeReservoirLoads(m, c.joint, false);
        expectLoad({m.jointLoads.iceForce()[c.joint], m.jointLoads.iceForceElevation()[c.joint]},
                   c.expected, c.what);
    }
}

TEST(ReservoirLoads, FloatingDebrisAtTheFloodSurface)
{
    struct Case {
        const char* what;
        double flood;
        int joint;
        PointLoad expected;
    };
    // Force 30, applied 1 below the flood surface, gone 2 above the crest.
    const Case cases[] = {
        {"below the debris", 45, 2, {30, 44}},
        {"above the debris", 45, 1, {0, 0}},
        // surface 48: debris at 47, exactly at joint 1
        {"debris at the joint", 48, 1, {30, 47}},
        // 2 above the crest: still acting, at 51
        {"at the cut-off", 52, 0, {30, 51}},
        {"beyond the cut-off", 52.5, 0, {0, 0}},
    };
    for (const auto& c : cases) {
        TParametres m = batteredSection();
        m.floatingDebrisForce = 30;
        m.upstreamFloodLevel = c.flood;
        m.upstreamNormalLevel = 0;
        computeReservoirLoads(m, c.joint, false);
        expectLoad({m.jointLoads.floatingDebrisLoad()[c.joint],
                    m.jointLoads.floatingDebrisLoadElevation()[c.joint]},
                   c.expected, c.what);
    }
}

} // namespace
} // namespace kelvo
