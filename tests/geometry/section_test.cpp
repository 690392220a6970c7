#include "geometry/section.h"

#include "geometry/joint_geometry.h"
#include "geometry/section_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kelvo {
namespace {

using test::modelWithSection;

TEST(SectionOutline, VerticesCounterClockwiseFromTheToe)
{
    const SectionOutline v = sectionOutline(modelWithSection(test::heelBelowToe));
    const Point expected[] = {{10, 2}, {10, 5}, {10, 20}, {6, 25},
                              {2, 25}, {2, 20}, {0, 5},   {0, 0}};
    for (int k = 0; k < sectionVertexCount; ++k) {
        EXPECT_EQ(v[k].x, expected[k].x) << "vertex " << k;
        EXPECT_EQ(v[k].y, expected[k].y) << "vertex " << k;
    }
}

TEST(SectionAboveJoint, RectangleAboveAHorizontalJoint)
{
    // 5 wide from elevation 4 to 10: area 30, centroid (2.5, 7). Self-weight in metric units:
    // -30 * 2400 * 9.81 / 1000 = -706.32 kN.
    TParametres model = modelWithSection(test::rectangle, {{4, 0}});
    computeJointGeometry(model);
    sectionAboveJoint(model, 1);
    EXPECT_NEAR(model.joints.areaAbove[1], 30, 1e-12);
    EXPECT_NEAR(model.jointLoads.selfWeightX()[1], 2.5, 1e-12);
    EXPECT_NEAR(model.jointLoads.selfWeightElevation()[1], 7, 1e-12);
    EXPECT_NEAR(model.jointLoads.selfWeight()[1], -706.32, 1e-9);
}

TEST(SectionAboveJoint, ImperialSelfWeightUsesTheDensityAlone)
{
    // 150 lb/ft3 over 30 ft2: -30 * 150 / 1000 = -4.5 kip, g plays no part.
    TParametres model = modelWithSection(test::rectangle, {{4, 0}});
    model.imperialUnits = true;
    model.concreteDensity = 150;
    model.gravity = 32.2;
    computeJointGeometry(model);
    sectionAboveJoint(model, 1);
    EXPECT_NEAR(model.jointLoads.selfWeight()[1], -4.5, 1e-12);
}

TEST(SectionAboveJoint, TrapezoidAboveARisingJoint)
{
    // The joint rises at 45 degrees from (0, 4) to (5, 9). Above it: the 5 x 6 rectangle over
    // elevation 4 less the triangle (0, 4), (5, 4), (5, 9) of area 12.5, so 17.5.
    // Centroid: rectangle (2.5, 7) weight 30, triangle ((0 + 5 + 5) / 3, (4 + 4 + 9) / 3)
    // weight -12.5: x = (75 - 41.6667) / 17.5 = 1.904762, y = (210 - 70.8333) / 17.5 = 7.952381.
    TParametres model = modelWithSection(test::rectangle, {{4, 45}});
    computeJointGeometry(model);
    sectionAboveJoint(model, 1);
    EXPECT_NEAR(model.joints.areaAbove[1], 17.5, 1e-9);
    EXPECT_NEAR(model.jointLoads.selfWeightX()[1], (75 - 125.0 / 3) / 17.5, 1e-9);
    EXPECT_NEAR(model.jointLoads.selfWeightElevation()[1], (210 - 12.5 * 17 / 3) / 17.5, 1e-9);
}

TEST(SectionAboveJoint, HeelAndToeOnEitherSideOfTheJoint)
{
    // Heel below the toe, joint at 1 from (0, 1) to (5, 1) on the base line. Area by parts:
    // 15 x 10 between elevations 5 and 20 less the batter triangle 2 x 15 / 2 = 135; crest
    // part between 20 and 25, widths 8 and 4 over 5: 30; between 2 and 5 the full 10: 30;
    // between 1 and 2 the width 5y above the base line y = x / 5: 2.5 (2^2 - 1^2) = 7.5.
    // Total 202.5. Heel above the toe is the mirror case (width 5y above y = 2 - x / 5).
    for (const auto& dims : {test::heelBelowToe, test::heelAboveToe}) {
        TParametres model = modelWithSection(dims, {{1, 0}});
        computeJointGeometry(model);
        sectionAboveJoint(model, 1);
        EXPECT_NEAR(model.joints.areaAbove[1], 202.5, 1e-9) << "A = " << dims.a;
    }
    // With the heel below the toe the toe (10, 2) lies above the joint and bounds the part.
    const TParametres model = [] {
        TParametres m = modelWithSection(test::heelBelowToe, {{1, 0}});
        computeJointGeometry(m);
        return m;
    }();
    const std::vector<Point> polygon = sectionPolygonAboveJoint(model, 1);
    EXPECT_TRUE(
        std::any_of(polygon.begin(), polygon.end(), [](Point p) { return p.x == 10 && p.y == 2; }));
}

TEST(SectionAboveJoint, BaseJointCarriesTheWholeSection)
{
    // Rectangle 5 x 10: area 50, centroid (2.5, 5).
    TParametres model = modelWithSection(test::rectangle);
    computeJointGeometry(model);
    sectionAboveJoint(model, 0);
    EXPECT_NEAR(model.joints.areaAbove[0], 50, 1e-12);
    EXPECT_NEAR(model.jointLoads.selfWeightX()[0], 2.5, 1e-12);
    EXPECT_NEAR(model.jointLoads.selfWeightElevation()[0], 5, 1e-12);
}

TEST(SectionAboveJoint, JointJustBelowTheCrestLeavesAThinSlice)
{
    // 5 wide and 0.001 high: area 0.005.
    TParametres model = modelWithSection(test::rectangle, {{9.999, 0}});
    computeJointGeometry(model);
    sectionAboveJoint(model, 1);
    EXPECT_GT(model.joints.areaAbove[1], 0);
    EXPECT_NEAR(model.joints.areaAbove[1], 0.005, 1e-9);
}

TEST(SectionAboveJoint, UndefinedSectionIsDegenerate)
{
    // A new model has no outline: every vertex lies at the base joint's elevation, so only
    // the joint's two (coincident) ends make the polygon.
    TParametres model;
    initNewModel(model);
    EXPECT_THROW(sectionAboveJoint(model, 0), EPolygonError);
}

struct MassCase {
    const char* name;
    double elevation, angle;
    Point mass;
    bool above;
};

TEST(PointAboveJoint, SideOfTheJointLine)
{
    const MassCase cases[] = {
        {"horizontal, on the joint", 4, 0, {3, 4}, true},
        {"horizontal, just below", 4, 0, {3, 3.999}, false},
        // Rising joint (0, 4) to (5, 9): at elevation y the line is at x = y - 4.
        {"rising, upstream of the line", 4, 45, {1, 8}, true},    // 1 <= 4
        {"rising, downstream of the line", 4, 45, {4, 6}, false}, // 4 > 2
        {"rising, on the line", 4, 45, {2, 6}, true},
        // Falling joint (0, 6) to (5, 1): at elevation y the line is at x = 6 - y.
        {"falling, downstream of the line", 6, -45, {4, 3}, true}, // 4 >= 3
        {"falling, upstream of the line", 6, -45, {1, 3}, false},  // 1 < 3
    };
    for (const auto& c : cases) {
        TParametres model = modelWithSection(test::rectangle, {{c.elevation, c.angle}});
        computeJointGeometry(model);
        EXPECT_EQ(pointAboveJoint(model, 1, c.mass), c.above) << c.name;
    }
}

TEST(MassesAboveJoint, WeightAndPositionOfTheMassesAbove)
{
    // Rising joint (0, 4) to (5, 9). Above: 1000 kg at x = 1 and 500 kg at x = 2 (on the
    // line); 3000 kg at (4, 6) is below. Mv = 1500, Mx = 1000 + 1000 = 2000, x = 4/3;
    // weight -1500 * 9.81 / 1000 = -14.715 kN, or -1.5 kip in imperial units.
    TParametres model = modelWithSection(test::rectangle, {{4, 45}});
    model.masses.items = {{1, 8, 0, 1000}, {4, 6, 7000, 3000}, {2, 6, 0, 500}};
    model.masses.count = model.massCount = 3;
    computeJointGeometry(model);
    massesAboveJoint(model, 1);
    EXPECT_NEAR(model.jointLoads.massWeight()[1], -14.715, 1e-12);
    EXPECT_NEAR(model.jointLoads.massWeightX()[1], 4.0 / 3, 1e-12);
    model.imperialUnits = true;
    massesAboveJoint(model, 1);
    EXPECT_NEAR(model.jointLoads.massWeight()[1], -1.5, 1e-12);
}

TEST(MassesAboveJoint, NoMassAboveGivesZeroWeightAtZero)
{
    TParametres model = modelWithSection(test::rectangle, {{4, 0}});
    model.masses.items = {{1, 2, 0, 1000}};
    model.masses.count = model.massCount = 1;
    computeJointGeometry(model);
    massesAboveJoint(model, 1);
    EXPECT_EQ(model.jointLoads.massWeight()[1], 0);
    EXPECT_EQ(model.jointLoads.massWeightX()[1], 0);
}

} // namespace
} // namespace kelvo
