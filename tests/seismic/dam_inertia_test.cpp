/*
 * Checks that computeDamInertia turns each of four seismic accelerations into a force equal to
 * minus that acceleration times the self-weight of the section above joint 0. The horizontal
 * forces are placed at the centroid's elevation and the vertical ones at its x. Clearing the
 * pseudo-static flag and calling again leaves all eight values at 0.
 */
#include "geometry/joint_geometry.h"
#include "geometry/section.h"
#include "seismic/pseudo_static.h"
#include "seismic_fixture.h"

#include <gtest/gtest.h>

namespace kelvo {
namespace {

using test::expectClose;

TEST(DamInertia, AccelerationTimesSelfWeightAtTheCentroid)
{
    // Rectangle 5 wide, 10 high: area 50, centroid (2.5, 5),
    //   W = -50 × 2400 × 9.81 / 1000 = -1177.2.
    //   HPGA 0.2: -235.44 at elevation 5; VPGA 0.1: -117.72 at x 2.5;
    //   HSA 0.1: -117.72; VSA 0.05: -58.86.
    TParametres m;
    initNewModel(m);
    // These six dimensions give the 5 wide, 10 high rectangle of the comment above.
    m.baseLength = 5;
    m.downstreamSlopeOffset = 5;
    m.crestWidth = 5;
    m.upstreamBatterTopElevation = 10;
    m.downstreamSlopeTopElevation = 10;
    m.crestElevation = 10;
    rebuildBaseJoint(m);
    sectionAboveJoint(m, 0);
    m.setFlag(sfPseudoStatic);
    m.peakHorizontalAcceleration = 0.2;
    m.peakVerticalAcceleration = 0.1;
    m.sustainedHorizontalAcceleration = 0.1;
    m.sustainedVerticalAcceleration = 0.05;
    computeDamInertia(m, 0);
    const Tjointload& l = m.jointLoads;
    expectClose(l.damInertiaH()[0], -235.44);
    expectClose(l.damInertiaV()[0], -117.72);
    expectClose(l.damInertiaHSustained()[0], -117.72);
    expectClose(l.damInertiaVSustained()[0], -58.86);
    // Peak and sustained forces share a position: horizontal at elevation 5, vertical at x 2.5.
    expectClose(l.damInertiaHElevation()[0], 5);
    expectClose(l.damInertiaHSustainedElevation()[0], 5);
    expectClose(l.damInertiaVX()[0], 2.5);
    expectClose(l.damInertiaVSustainedX()[0], 2.5);

    // Indices are checked raw, so a failure names the array through jointLoadName.
    m.setFlag(sfPseudoStatic, false);
    computeDamInertia(m, 0);
    for (int index : {25, 26, 35, 36, 128, 129, 138, 139})
        EXPECT_EQ(m.jointLoads.arrays[index][0], 0) << jointLoadName(index);
}

} // namespace
} // namespace kelvo
