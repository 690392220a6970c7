#include "seismic/pseudo_static.h"
#include "seismic_fixture.h"

#include <gtest/gtest.h>

namespace kelvo {
namespace {

using test::expectClose;

TParametres modelWithMasses(bool imperial)
{
    TParametres m = test::verticalFaceModel();
    m.imperialUnits = imperial;
    m.peakVerticalAcceleration = 0.1;
    m.sustainedVerticalAcceleration = 0.05;
    // x, elevation, horizontal mass, vertical mass; joint 1 is horizontal at elevation 8.
    m.masses.items = {{1, 12, 1000, 500}, {3, 8, 3000, 1500}, {2, 5, 9000, 9000}};
    m.masses.count = m.massCount = 3;
    return m;
}

TEST(MassInertia, MassesAboveTheJointIncludingOnIt)
{
    // Joint 1 at elevation 8 carries the first two masses (the second lies on the joint):
    //   horizontal 4000 at (1000 × 12 + 3000 × 8) / 4000 = 9; vertical 2000 at
    //   (500 × 1 + 1500 × 3) / 2000 = 2.5.
    //   metric: H = -4000 × 0.2 × 9.81 / 1000 = -7.848, V = -2000 × 0.1 × 9.81 / 1000 = -1.962,
    //           H' = -3.924, V' = -0.981
    //   imperial (a pound mass weighs a pound): H = -0.8, V = -0.2, H' = -0.4, V' = -0.1
    struct Case {
        bool imperial;
        double h, v, hSustained, vSustained;
    };
    for (const Case& c :
         {Case{false, -7.848, -1.962, -3.924, -0.981}, Case{true, -0.8, -0.2, -0.4, -0.1}}) {
        TParametres m = modelWithMasses(c.imperial);
        computeMassInertia(m, 1);
        const Tjointload& l = m.jointLoads;
        expectClose(l.massInertiaH()[1], c.h);
        expectClose(l.massInertiaV()[1], c.v);
        expectClose(l.massInertiaHSustained()[1], c.hSustained);
        expectClose(l.massInertiaVSustained()[1], c.vSustained);
        expectClose(l.massInertiaHElevation()[1], 9);
        expectClose(l.massInertiaHSustainedElevation()[1], 9);
        expectClose(l.massInertiaVX()[1], 2.5);
        expectClose(l.massInertiaVSustainedX()[1], 2.5);
    }
}

TEST(MassInertia, InclinedJointAndNoMass)
{
    // Joint 1 rising downstream from (0, 8) to (10, 13): the line is at x = 2 (y - 8) there.
    // The mass at (1, 12) is above it (line at x 8 at that height); the one at (3, 8) lies
    // below the line (its x 3 > 0) and so does (2, 5):
    //   H = -1000 × 0.2 × 9.81 / 1000 = -1.962 at 12.
    TParametres m = modelWithMasses(false);
    m.joints.angle[1] = 26.565051;
    m.joints.downstreamX[1] = 10;
    m.joints.downstreamY[1] = 13;
    computeMassInertia(m, 1);
    expectClose(m.jointLoads.massInertiaH()[1], -1.962);
    expectClose(m.jointLoads.massInertiaHElevation()[1], 12);

    // Without masses the forces and their positions are 0, even with accelerations.
    m.masses.items.clear();
    m.masses.count = m.massCount = 0;
    computeMassInertia(m, 1);
    for (int index : {33, 34, 43, 44, 136, 137, 146, 147})
        EXPECT_EQ(m.jointLoads.arrays[index][1], 0) << jointLoadName(index);
}

} // namespace
} // namespace kelvo
