#include "analysis/applied_forces.h"

#include "load_fixture.h"

namespace kelvo {
namespace {

using test::batteredSection;
using test::expectClose;

void addForce(TParametres& m, double x, double elevation, double h, double v)
{
    m.forces.items.push_back({x, elevation, h, v});
    m.forces.count = static_cast<int>(m.forces.items.size());
    m.forceCount = m.forces.count;
}

struct ForceCase {
    const char* what;
    int joint;
    double h, elevation, v, x;
};

TEST(AppliedForces, SumOfTheForcesAboveEachJoint)
{
    // Joint 0 the base at 0, joint 2 horizontal at 20. Forces: (10, 30) H 100 V -50;
    // (20, 25) H -40 V 20; (5, 20) H 1000 V 1000, on joint 2's line.
    TParametres m = batteredSection();
    addForce(m, 10, 30, 100, -50);
    addForce(m, 20, 25, -40, 20);
    addForce(m, 5, 20, 1000, 1000);
    const ForceCase cases[] = {
        // the force on the line belongs to the joints below: H 100 - 40 = 60 at
        // (3000 - 1000) / 60; V -50 + 20 = -30 at (-500 + 400) / -30
        {"force on the joint line left out", 2, 60, 2000 / 60.0, -30, 100 / 30.0},
        // all three: H 1060 at (3000 - 1000 + 20000) / 1060; V 970 at (-500 + 400 + 5000) / 970
        {"all forces above the base", 0, 1060, 22000 / 1060.0, 970, 4900 / 970.0},
    };
    for (const auto& c : cases) {
        computeAppliedForces(m, c.joint);
        const Tjointload& l = m.jointLoads;
        expectClose(l.appliedForceH()[c.joint], c.h, c.what);
        expectClose(l.appliedForceHElevation()[c.joint], c.elevation, c.what);
        expectClose(l.appliedForceV()[c.joint], c.v, c.what);
        expectClose(l.appliedForceVX()[c.joint], c.x, c.what);
    }
}

TEST(AppliedForces, ForcesExactlyOnInclinedJointLinesDoNotCount)
{
    struct Case {
        const char* what;
        double upX, upY, downX, downY, angle;
        double forceX, forceY;
        bool counted;
    };
    const Case cases[] = {
        // rising joint (0, 10) - (10, 20): at elevation 14 the line is at x = 4; points
        // upstream of it are above
        {"rising, on the line", 0, 10, 10, 20, 45, 4, 14, false},
        {"rising, above", 0, 10, 10, 20, 45, 3, 14, true},
        {"rising, below", 0, 10, 10, 20, 45, 5, 14, false},
        // falling joint (0, 20) - (10, 10): at elevation 14 the line is at x = 6; points
        // downstream of it are above
        {"falling, on the line", 0, 20, 10, 10, -45, 6, 14, false},
        {"falling, above", 0, 20, 10, 10, -45, 7, 14, true},
        {"falling, below", 0, 20, 10, 10, -45, 5, 14, false},
        {"horizontal, on the line", 0, 20, 10, 20, 0, 5, 20, false},
        {"horizontal, above", 0, 20, 10, 20, 0, 5, 20.001, true},
    };
    for (const auto& c : cases) {
        TParametres m = batteredSection();
        test::setJoint(m, 2, c.upX, c.upY, c.downX, c.downY, c.angle);
        addForce(m, c.forceX, c.forceY, 10, -20);
        computeAppliedForces(m, 2);
        expectClose(m.jointLoads.appliedForceH()[2], c.counted ? 10 : 0, c.what);
        expectClose(m.jointLoads.appliedForceV()[2], c.counted ? -20 : 0, c.what);
    }
}

TEST(AppliedForces, CancellingForcesKeepTheirCoupleFarAway)
{
    // H +100 at 30 and -100 at 25: sum 0, moment 3000 - 2500 = 500, placed at
    // 500 / (0.0001 * 100); no vertical component and no moment: x = 0.
    TParametres m = batteredSection();
    addForce(m, 10, 30, 100, 0);
    addForce(m, 12, 25, -100, 0);
    computeAppliedForces(m, 0);
    const Tjointload& l = m.jointLoads;
    expectClose(l.appliedForceH()[0], 0, "H");
    expectClose(l.appliedForceHElevation()[0], 50000, "elevation");
    expectClose(l.appliedForceV()[0], 0, "V");
    expectClose(l.appliedForceVX()[0], 0, "x");
}

} // namespace
} // namespace kelvo
