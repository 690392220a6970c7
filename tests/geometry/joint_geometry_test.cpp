#include "geometry/joint_geometry.h"

#include "geometry/section_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace kelvo {
namespace {

using test::modelWithSection;
using test::SectionDims;

struct JointCase {
    const char* name;
    SectionDims section;
    double elevation, angle;
    double upX, downX, downY, length;
};

TEST(ComputeJointGeometry, EndPointsAndLength)
{
    const double r2 = std::sqrt(2.0);
    const JointCase cases[] = {
        // Horizontal at 4 from the upstream face x = 0 to the downstream face x = 5.
        {"rectangle, horizontal", test::rectangle, 4, 0, 0, 5, 4, 5},
        // Rising at 45 degrees from (0, 4): meets x = 5 at 4 + 5 = 9; length 5 sqrt 2.
        {"rectangle, rising", test::rectangle, 4, 45, 0, 5, 9, 5 * r2},
        // Falling at 45 degrees from (0, 6): meets x = 5 at 6 - 5 = 1.
        {"rectangle, falling", test::rectangle, 6, -45, 0, 5, 1, 5 * r2},
        // Pointing upstream: leaves through the upstream face, which is not searched.
        {"rectangle, pointing upstream", test::rectangle, 4, 180, 0, 0, 4, 0},
        // Starts on the upstream face below the batter (A <= 1 <= C) and meets the base line
        // y = x / 5 (from the heel (0, 0) to the toe (10, 2)) at x = 5.
        {"heel below toe", test::heelBelowToe, 1, 0, 0, 5, 1, 5},
        // Starts on the base line y = 2 - x / 5 at x = 5 and ends on the toe face x = 10.
        {"heel above toe", test::heelAboveToe, 1, 0, 5, 10, 1, 5},
        // On the batter from (0, 5) to (2, 20): at 12.5, x = 2 * 7.5 / 15 = 1; the downstream
        // face is vertical at x = 10 from 5 to 20.
        {"on the batter", test::heelBelowToe, 12.5, 0, 1, 10, 12.5, 9},
        // Above the batter top E = 20: x = L2 = 2; the face from (10, 20) to (6, 25) is at
        // x = 10 - 4 * 2.5 / 5 = 8 at elevation 22.5.
        {"above the batter", test::heelBelowToe, 22.5, 0, 2, 8, 22.5, 6},
    };
    for (const auto& c : cases) {
        TParametres model = modelWithSection(c.section, {{c.elevation, c.angle}});
        computeJointGeometry(model);
        const TJoint& j = model.joints;
        EXPECT_NEAR(j.upstreamX[1], c.upX, 1e-9) << c.name;
        EXPECT_EQ(j.upstreamY[1], c.elevation) << c.name;
        EXPECT_NEAR(j.downstreamX[1], c.downX, 1e-9) << c.name;
        EXPECT_NEAR(j.downstreamY[1], c.downY, 1e-9) << c.name;
        EXPECT_NEAR(j.length[1], c.length, 1e-9) << c.name;
    }
}

TEST(ComputeJointGeometry, JointAimedAtAnOutlineVertexKeepsItsDownstreamEnd)
{
    // Joints from the upstream face aimed exactly at the top of the toe face (L1, D): in
    // floating point the crossing can land a hair past the end of the toe face and a hair
    // before the start of the downstream slope; it must still be found.
    const double cases[][3] = {{14.04, 3.28, 3.24}, {19.83, 2.22, 2.14}, {31.53, 2.87, 2.86}};
    for (const auto& [l1, d, y] : cases) {
        const double angle = std::atan2(d - y, l1) * 180 / std::numbers::pi;
        TParametres model =
            modelWithSection({l1, 0, 0.3 * l1, 2, 0, 0, 0, d, 30, 30, 32}, {{y, angle}});
        computeJointGeometry(model);
        EXPECT_NEAR(model.joints.downstreamX[1], l1, 1e-9) << "L1 = " << l1;
        EXPECT_NEAR(model.joints.downstreamY[1], d, 1e-9) << "L1 = " << l1;
    }
}

TEST(ComputeJointGeometry, RebuildsTheBaseJoint)
{
    // A = 0, B = 1, L1 = 10: length sqrt(10^2 + 1^2) = sqrt(101), angle atan(0.1) = 5.710593
    // degrees.
    TParametres model = modelWithSection({10, 2, 6, 3, 0, 1, 4, 4, 20, 20, 25}, {{10, 0}});
    model.joints.materialIndex[0] = 3;
    computeJointGeometry(model);
    const TJoint& j = model.joints;
    EXPECT_EQ(j.elevation[0], 0);
    EXPECT_EQ(j.upstreamX[0], 0);
    EXPECT_EQ(j.upstreamY[0], 0);
    EXPECT_EQ(j.downstreamX[0], 10);
    EXPECT_EQ(j.downstreamY[0], 1);
    EXPECT_DOUBLE_EQ(j.length[0], std::sqrt(101.0));
    EXPECT_NEAR(j.angle[0], 5.710593, 1e-6);
    EXPECT_EQ(j.materialIndex[0], 0);
}

TEST(RebuildBaseJoint, UndefinedSectionGivesAFiniteAngle)
{
    TParametres model;
    initNewModel(model); // every dimension 0
    rebuildBaseJoint(model);
    EXPECT_EQ(model.joints.angle[0], 0);
    EXPECT_EQ(model.joints.length[0], 0);
}

TEST(LiftJointWithinDam, BelowTheCrestAndAboveTheHeelOrToe)
{
    const TParametres heelLow = modelWithSection(test::heelBelowToe);  // A = 0, B = 2, G = 25
    const TParametres heelHigh = modelWithSection(test::heelAboveToe); // A = 2, B = 0
    EXPECT_FALSE(liftJointWithinDam(heelLow, 25));                     // at the crest
    EXPECT_TRUE(liftJointWithinDam(heelLow, 24.999));
    EXPECT_TRUE(liftJointWithinDam(heelLow, 1));  // above the heel only
    EXPECT_TRUE(liftJointWithinDam(heelHigh, 1)); // above the toe only
    EXPECT_FALSE(liftJointWithinDam(heelLow, 0)); // at the lower base corner
    EXPECT_FALSE(liftJointWithinDam(heelHigh, -1));
}

} // namespace
} // namespace kelvo
