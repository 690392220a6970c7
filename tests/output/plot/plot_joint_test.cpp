/*
 * Tests how jointPlot turns the stored results of one joint under one load combination into plot
 * data: the ligament between the cracks, the normal stress polygon over it, the factored uplift
 * diagram, the shear parabola of an uncracked joint and the resultant position. A hand-built model
 * with one cracked lift joint feeds most tests, while the shear test walks every joint of an
 * analysed dam. Further tests cover the helpers that size the stress axis, choose axis decimals,
 * fill the joint and combination lists, print the values text and readouts, draw the resultant
 * arrow and label the uplift scale.
 */
#include "output/plot/plot_joint.h"

#include "analysis/joint_frame.h"
#include "parametric/dam_fixture.h"

#include <gtest/gtest.h>

namespace kelvo {
namespace {

// One lift joint 20 long above a base joint 40 long; combination 1 (usual) holds results set
// by each test, combination 3 is enabled too.
TParametres resultModel()
{
    TParametres m;
    initNewModel(m);
    m.liftJointCount = 1;
    // Sizes the per-joint arrays for one lift joint, so each holds two joints with the base at
    // index 0.
    allocateJointArrays(m, 1);
    m.joints.length = {40, 20};
    // The lift joint's upstream elevation is what its list entry shows, "  47.250 m".
    m.joints.upstreamY = {0, 47.25};
    // Only combinations 1 and 3 are enabled, so the combination list holds two entries.
    m.combinationEnabled = {true, false, true, false, false, false, false};
    // Combination 1 scales uplift by 1.5: pressures of 100 are drawn as -150 and a final uplift of
    // 600 becomes a force of 900.
    m.combinationFactors.upliftFactors()[0] = 1.5;
    return m;
}

// Writes one result through entry, which takes the combination by its number from 1 and the joint
// index.
template <typename Group> void set(Group& group, int combination, int joint, double value)
{
    entry(group, combination, joint) = value;
}

void setUpliftPoint(TParametres& m, int point, int j, double position, double pressure)
{
    // The diagram arrays are indexed by the flat point index k first and the joint second.
    const auto k = static_cast<std::size_t>(upliftPointIndex(point, 1));
    m.joints.upliftDiagrams.upliftPointDistances[k][static_cast<std::size_t>(j)] = position;
    m.joints.upliftDiagrams.upliftPointPressures[k][static_cast<std::size_t>(j)] = pressure;
}

// Joint 1 cracked from upstream over 25 % (open) and from downstream over 10 % (closed), with
// an uplift diagram stepping down at the crack tip and padded by repeats of its last point.
TParametres crackedJointModel()
{
    TParametres m = resultModel();
    TJoint& g = m.joints;
    set(g.upstreamCrackLengths, 1, 1, 0.25);
    set(g.downstreamCrackLengths, 1, 1, -0.1);
    set(g.ligamentUpstreamCrack, 1, 1, 0.25);
    set(g.ligamentDownstreamCrack, 1, 1, 0);
    // Unlike set, this array is indexed directly, so combination 1 is at [0].
    g.closedCracks[0][1] = TClosedCrack::ccDown;
    set(g.stresses.upstreamNormalStress, 1, 1, -12.5);
    set(g.stresses.downstreamNormalStress, 1, 1, -347);
    set(g.resultants.normalForce, 1, 1, -2500);
    set(g.resultants.shearForce, 1, 1, 900);
    set(g.resultants.ligamentCentreMoment, 1, 1, 1234.4);
    set(g.resultants.resultantPosition, 1, 1, 70);
    set(g.safetyFactors.slidingSafetyPeak, 1, 1, 2.5);
    set(g.safetyFactors.slidingSafetyResidual, 1, 1, 1.25);
    set(g.safetyFactors.overturningSafetyUpstream, 1, 1, 150);
    set(g.safetyFactors.overturningSafetyDownstream, 1, 1, 3);
    set(g.safetyFactors.upliftingSafety, 1, 1, 100);
    // With the factor 1.5 this gives the uplift force of 900 seen in the plot and the values text.
    m.jointLoads.finalUplift(1)[1] = 600;
    setUpliftPoint(m, 0, 1, 0, 100);
    setUpliftPoint(m, 1, 1, 5, 100);
    setUpliftPoint(m, 2, 1, 5, 60);
    // The remaining points repeat (20, 0), so the plot must keep a single copy of them.
    for (int p = 3; p < upliftPointCount; ++p)
        setUpliftPoint(m, p, 1, 20, 0);
    return m;
}

TEST(JointPlot, CrackedJointShowsItsLigamentAndCracksButNoShearParabola)
{
    TParametres m = crackedJointModel();
    const JointPlot plot = jointPlot(m, 1, 1);

    // Crack lengths are fractions of the 20 m joint: 0.25 × 20 gives the ligament start at 5.
    EXPECT_DOUBLE_EQ(plot.ligamentStart, 5);
    EXPECT_DOUBLE_EQ(plot.ligamentEnd, 20);
    const std::vector<PlotPoint> normal{{5, 0}, {5, -12.5}, {20, -347}, {20, 0}};
    EXPECT_EQ(plot.normalStressDiagram, normal);
    ASSERT_TRUE(plot.upstreamCrackSegment);
    EXPECT_EQ(*plot.upstreamCrackSegment, (PlotRange{0, 5}));
    // The closed downstream crack is still a crack of the joint.
    ASSERT_TRUE(plot.downstreamCrackSegment);
    // The downstream crack length is stored negative; its 0.1 × 20 = 2 m gives the segment from 18
    // to 20, even though the crack is closed and the ligament still ends at 20.
    EXPECT_DOUBLE_EQ(plot.downstreamCrackSegment->minimum, 18);
    EXPECT_DOUBLE_EQ(plot.downstreamCrackSegment->maximum, 20);
    // The open upstream ligament crack is enough to leave the shear parabola out.
    EXPECT_FALSE(plot.shearDrawn);
    EXPECT_TRUE(plot.shearDiagram.empty());
    // A resultant position of 70 % of the 20 m joint gives x = 14.
    EXPECT_DOUBLE_EQ(plot.resultantX, 14);
}

TEST(JointPlot, UpliftPointsAreKeptBeforeTheLoadFactorAndDrawnDownwardAfterIt)
{
    TParametres m = crackedJointModel();
    const JointPlot plot = jointPlot(m, 1, 1);

    // Each distinct point once, then the downstream end of the joint.
    const std::vector<PlotPoint> kept{{0, 100}, {5, 100}, {5, 60}, {20, 0}};
    EXPECT_EQ(plot.upliftPoints, kept);
    // The drawn diagram is the kept points with their pressures multiplied by -1.5, so uplift
    // points downward.
    const std::vector<PlotPoint> drawn{{0, -150}, {5, -150}, {5, -90}, {20, 0}};
    EXPECT_EQ(plot.upliftDiagram, drawn);
    EXPECT_DOUBLE_EQ(plot.upliftForce, 900);
}

TEST(JointPlot, NoUpliftWithoutFinalUpliftOrLoadFactor)
{
    // Each case removes one of the two inputs to the uplift; either one alone empties both point
    // lists, and the values text still prints the uplift header followed by a blank line.
    for (const bool noFactor : {false, true}) {
        TParametres m = crackedJointModel();
        if (noFactor)
            m.combinationFactors.upliftFactors()[0] = 0;
        else
            m.jointLoads.finalUplift(1)[1] = 0;
        const JointPlot plot = jointPlot(m, 1, 1);
        EXPECT_TRUE(plot.upliftPoints.empty()) << noFactor;
        EXPECT_TRUE(plot.upliftDiagram.empty()) << noFactor;
        const std::string text = graphicValuesText(plot);
        EXPECT_NE(text.find("    Position       Pressure\n\n"), std::string::npos) << noFactor;
    }
}

TEST(JointPlot, ShearParabolaRunsThroughTheEndStressesAndCarriesTheShearForce)
{
    TParametres m = test::analysedDam();
    bool checked = false;
    // Checks every joint of the analysed dam under combinations 1, 2, 3, 4 and 7; the parabola is
    // drawn exactly when neither ligament crack is open and the shear force is nonzero.
    for (int c : {1, 2, 3, 4, 7}) {
        for (int j = 0; j <= m.liftJointCount; ++j) {
            const JointPlot plot = jointPlot(m, j, c);
            const bool open = entry(m.joints.ligamentUpstreamCrack, c, j) != 0 ||
                              entry(m.joints.ligamentDownstreamCrack, c, j) != 0;
            ASSERT_EQ(plot.shearDrawn, !open && plot.shearForce != 0) << c << " " << j;
            if (!plot.shearDrawn)
                continue;
            checked = true;
            ASSERT_EQ(plot.shearPoints.size(), 11u);
            const double length = m.joints.length[static_cast<std::size_t>(j)];
            // The eleven points run from the downstream end at x = length back to the upstream end
            // at x = 0 in tenths of the length.
            for (std::size_t k = 0; k < 11; ++k)
                EXPECT_NEAR(plot.shearPoints[k].x, length * (10.0 - k) / 10, 1e-9);
            EXPECT_NEAR(plot.shearPoints.front().y,
                        entry(m.joints.stresses.downstreamShearStress, c, j), 1e-6);
            EXPECT_NEAR(plot.shearPoints.back().y,
                        entry(m.joints.stresses.upstreamShearStress, c, j), 1e-6);
            // Simpson's rule over the ten steps is exact for a parabola.
            double simpson = 0;
            for (std::size_t k = 0; k < 11; ++k)
                simpson += plot.shearPoints[k].y * (k == 0 || k == 10 ? 1 : k % 2 ? 4 : 2);
            // With step h = length/10, Simpson's sum times h/3 is sum × length/30.
            EXPECT_NEAR(simpson * length / 30, plot.shearForce, 1e-6 * std::abs(plot.shearForce));
            EXPECT_EQ(plot.shearDiagram.front(), (PlotPoint{length, 0}));
            EXPECT_EQ(plot.shearDiagram.back(), (PlotPoint{0, 0}));
            // The shear diagram is the eleven points closed by (length, 0) in front and (0, 0)
            // behind.
            EXPECT_EQ(plot.shearDiagram.size(), 13u);
            // Every drawn stress fits in the ordinate range.
            for (const PlotPoint& p : plot.shearPoints)
                EXPECT_LE(std::abs(p.y), plot.stressRange);
        }
    }
    EXPECT_TRUE(checked) << "no joint without cracks in the fixture";
}

TEST(JointPlot, StressRangeHoldsTheLargestPlottedValue)
{
    struct Case {
        std::vector<double> values;
        double range;
    };
    // The range is the largest magnitude rounded up to one significant digit: 347 and 370 both
    // give 400, 9.5 gives 10 and 0.0347 gives 0.04. 300.0000001 stays at 300, so a tiny excess
    // does not round up, and all zeros give 1.
    const std::vector<Case> cases{
        {{-347, 12}, 400}, {{370}, 400}, {{300.0000001, -5}, 300},
        {{0.0347}, 0.04},  {{-9.5}, 10}, {{0, 0}, 1},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(symmetricStressRange(c.values), c.range, 1e-12) << c.values.front();
}

TEST(JointPlot, AxisDecimalsFollowTheVisibleRange)
{
    struct Case {
        double range;
        int offset;
        int decimals;
    };
    // The cases fit offset - 1 - floor(log10 range), never below one: 0.004 with offset 2 gives 2
    // - 1 + 3 = 4, 600 falls to 1, and a zero range also gives 1.
    for (const Case& c : std::vector<Case>{{0.05, 2, 3},
                                           {0.05, 1, 2},
                                           {0.5, 2, 2},
                                           {0.004, 2, 4},
                                           {1, 2, 1},
                                           {600, 2, 1},
                                           {0, 2, 1}})
        EXPECT_EQ(axisDecimals(c.range, c.offset), c.decimals) << c.range << " " << c.offset;
}

TEST(JointPlot, ListsAndTitles)
{
    TParametres m = resultModel();
    // The list runs from the top joint down to the base, and jointOfListEntry maps a row back to
    // its joint index, giving -1 for a row past the end.
    EXPECT_EQ(jointListEntries(m), (std::vector<std::string>{"  47.250 m", "base"}));
    EXPECT_EQ(jointOfListEntry(m, 0), 1);
    EXPECT_EQ(jointOfListEntry(m, 1), 0);
    EXPECT_EQ(jointOfListEntry(m, 2), -1);

    const std::vector<CombinationEntry> combinations = combinationListEntries(m);
    ASSERT_EQ(combinations.size(), 2u);
    EXPECT_EQ(combinations[1].combination, 3);
    EXPECT_EQ(combinations[1].text, "Seismic #1 - stress");
    // The match needs the exact list text; the same name with more words after it gives -1.
    EXPECT_EQ(combinationOfListEntry("Seismic #1 - stress"), 3);
    EXPECT_EQ(combinationOfListEntry("Seismic #1 - stress analysis"), -1);

    EXPECT_EQ(jointAxisTitles(m).ordinate, "Effective stresses (kPa)");
    m.imperialUnits = true;
    m.internalUplift = true;
    // internalUplift switches "Effective" to "Total" and imperialUnits switches kPa and m to ksf
    // and ft.
    EXPECT_EQ(jointAxisTitles(m).ordinate, "Total stresses (ksf)");
    EXPECT_EQ(jointAxisTitles(m).abscissa, "Position from the upstream side (ft)");
}

TEST(JointPlot, ValuesTextAndReadouts)
{
    TParametres m = crackedJointModel();
    const JointPlot plot = jointPlot(m, 1, 1);
    // Crack lengths print as percentages of their magnitudes, and safety factors above 100 print
    // as ">100".
    EXPECT_EQ(graphicValuesText(plot), R"(Load combination = usual
Joint number = 1

******    C R A C K   L E N G T H S    ******
Upstream crack   =    25.000000%
Downstream crack =    10.000000%

******  N O R M A L   S T R E S S E S  ******
    Position         Stress
    5.000000     -12.500000
   20.000000    -347.000000

****** U P L I F T   P R E S S U R E S ******
    Position       Pressure
    0.000000     100.000000
    5.000000     100.000000
    5.000000      60.000000
   20.000000       0.000000

****** G L O B A L   F O R C E S   &   M O M E N T S ******
Normal force =           -2500.00000
Shear force =              900.00000
Uplift force =             900.00000
Moments =                 1234.40000
Resultant position. =       70.00000% from U/S

******    S A F E T Y   F A C T O R S    ******
Peak sliding safety factor =                    2.500000
Residual sliding safety factor =                1.250000
Overturning safety factor toward upstream =   >100
Overturning safety factor toward downstream =   3.000000
Uplifting safety factor =                     >100
)");

    const JointReadouts r = jointReadouts(plot);
    EXPECT_EQ(r.normal, " -2500.00kN");
    EXPECT_EQ(r.uplift, "   900.00kN");
    // The moment is printed without decimals, so 1234.4 shows as 1234.
    EXPECT_EQ(r.moment, "     1234kN·m");
    EXPECT_EQ(r.crackUp, "  25.000 %");
    EXPECT_EQ(r.crackDown, "  10.000 %");
    EXPECT_EQ(stressReadout(-12.34), "   -12.3");
    EXPECT_EQ(positionReadout(5), "   5.000");
}

TEST(JointPlot, ResultantArrowEndsOnTheJointAndPointsAlongTheResultant)
{
    JointPlot plot;
    plot.shearForce = 300;
    plot.normalForce = -400;
    plot.resultantX = 10;
    // 0.1 units of x and 1 unit of y per pixel; 200 pixels high: a 40-pixel shaft.
    const auto arrow = resultantArrow(plot, {0, 40}, {-100, 100}, 400, 200);
    ASSERT_TRUE(arrow);
    // The forces (300, -400) have length 500, so the direction is (0.6, -0.8). The tip sits on the
    // joint at (10, 0), and the tail lies 40 pixels back along that direction: x = 10 - 0.6 × 40 ×
    // 0.1 = 7.6 and y = 0.8 × 40 = 32.
    EXPECT_EQ(arrow->shaft[1], (PlotPoint{10, 0}));
    EXPECT_NEAR(arrow->shaft[0].x, 10 - 0.6 * 40 * 0.1, 1e-9);
    EXPECT_NEAR(arrow->shaft[0].y, 0.8 * 40, 1e-9);
    // Head strokes of 5 pixels at 60 degrees on either side of the shaft.
    for (const auto& stroke : {arrow->leftStroke, arrow->rightStroke}) {
        EXPECT_EQ(stroke[1], (PlotPoint{10, 0}));
        const double px = (stroke[0].x - 10) / 0.1;
        const double py = stroke[0].y;
        EXPECT_NEAR(std::hypot(px, py), 5, 1e-9);
        // The stroke in pixels, dotted with the reversed direction (-0.6, 0.8) and divided by its
        // length, is cos 60° = 0.5.
        EXPECT_NEAR((px * -0.6 + py * 0.8) / 5, 0.5, 1e-9);
    }
    EXPECT_NE(arrow->leftStroke[0], arrow->rightStroke[0]);

    plot.shearForce = plot.normalForce = 0;
    // With no force there is no direction, so no arrow is returned.
    EXPECT_FALSE(resultantArrow(plot, {0, 40}, {-100, 100}, 400, 200));
}

TEST(JointPlot, UpliftScaleLabelsTheTicksBelowTheAxis)
{
    const std::vector<double> ticks = axisTicks({-300, 300});
    EXPECT_EQ(ticks, (std::vector<double>{-300, -200, -100, 0, 100, 200, 300}));
    // Labels go only to the ticks at or below zero, four of the seven, and show their magnitudes
    // with the given decimals, -300 first as "  300.0".
    const std::vector<ScaleLabel> labels = upliftScaleLabels(ticks, 1);
    ASSERT_EQ(labels.size(), 4u);
    EXPECT_EQ(labels[0].text, "  300.0");
    EXPECT_EQ(labels[3].text, "    0.0");
    EXPECT_EQ(upliftScaleLabels(std::vector<double>{-0.5}, 0)[0].text, "    0");
    EXPECT_EQ(upliftScaleLabels(std::vector<double>{-0.25}, 8)[0].text, "0.25000");
}

} // namespace
} // namespace kelvo
