/*
 * Checks the stability drawings and the report that gathers them, by inspecting the texts and
 * shapes of the produced vector pictures. drawnModel gives a section with horizontal lift joints
 * and both reservoir levels, with the usual and flood combinations enabled. textsAt and shapesIn
 * pull the items a test cares about out of a picture by anchor column or by colour. Geometric
 * checks map model points through scenePoint with a fixed SceneFrame, so they hold only while that
 * frame matches the one the drawing uses.
 */
#include "output/report/stability_drawing.h"

#include "geometry/section_fixture.h"
#include "output/drawing/section_scene.h"
#include "output/report/report_drawings.h"
#include "output/report/report_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace kelvo;
using namespace kelvo::test;
using testing::Contains;

// A 40 m base, 60 m high section, its reservoir at 50 m (flood 55 m); lift joints at the given
// elevations, horizontal from the upstream face (x = 0) to the downstream slope.
TParametres drawnModel(std::initializer_list<std::pair<double, double>> joints = {{30, 0}})
{
    TParametres model = modelWithSection({40, 0, 10, 8, 0, 0, 0, 5, 0, 50, 60}, joints);
    model.stateFlags = (1u << sfGeometry) | (1u << sfNormalLevel) | (1u << sfFloodLevel);
    model.upstreamNormalLevel = 50;
    model.upstreamFloodLevel = 55;
    model.usualCombination.enabled = true;
    model.floodCombination.enabled = true;
    auto& j = model.joints;
    for (int k = 0; k <= model.liftJointCount; ++k) {
        const auto i = static_cast<std::size_t>(k);
        j.upstreamX[i] = 0;
        j.upstreamY[i] = j.elevation[i];
        j.downstreamY[i] = j.elevation[i];
        // Lift joints end on the downstream slope: a joint at 30 m ends at x = 40 − (30 − 5) × 30
        // / 45 ≈ 23.33. The base runs the full 40 m, and each length equals its end x because
        // every joint starts at x = 0.
        j.downstreamX[i] = k == 0 ? 40 : 40 - (j.elevation[i] - 5) * 30 / 45;
        j.length[i] = j.downstreamX[i];
    }
    return model;
}

// The texts of a picture written at column x.
std::vector<std::string> textsAt(const VectorPicture& picture, double x)
{
    std::vector<std::string> texts;
    // Positions are compared exactly, so x must be the very anchor the drawing writes.
    for (const PictureItem& item : picture.items)
        if (const auto* text = std::get_if<PictureText>(&item); text && text->at.x == x)
            texts.push_back(text->text);
    return texts;
}

std::vector<PictureShape> shapesIn(const VectorPicture& picture, PictureColor color)
{
    std::vector<PictureShape> shapes;
    for (const PictureItem& item : picture.items)
        if (const auto* shape = std::get_if<PictureShape>(&item); shape && shape->color == color)
            shapes.push_back(*shape);
    return shapes;
}

TEST(StabilityDrawing, WithoutLiftJointsTheBaseJointIsNumberedOneAndTheDepthIsFixed)
{
    // An empty joint list leaves only the base, and arrowLength matches the 36 depth.
    TParametres model = drawnModel({});
    const StabilityDrawingScales scales = stabilityDrawingScales(model, 1);
    EXPECT_EQ(scales.diagramDepth, 36); // 0.075 of half the drawing's width
    EXPECT_EQ(scales.arrowLength, 36);
    const VectorPicture picture = stabilityDrawing(model, 1, StabilityDrawingKind::stability);
    // "Joint #" then the single joint's number, right-aligned at the first column.
    EXPECT_EQ(textsAt(picture, 528), (std::vector<std::string>{"Joint #", "", "1"}));
}

TEST(StabilityDrawing, CracksShowInTheSideTablesAndAsRedLines)
{
    TParametres model = drawnModel();
    model.joints.upstreamCrackLengths[0][1] = 0.3;
    model.joints.downstreamCrackLengths[0][0] = -0.2;
    // Index [0][1] is joint 1 of the first combination and [0][0] is its base. Crack fractions
    // print as percentages: 0.3 as 30.000, and −0.2 as −20.000 with its sign kept.
    const VectorPicture picture = stabilityDrawing(model, 1, StabilityDrawingKind::stress);
    // Upstream table: crack at column 95, principal stress at column 191.
    EXPECT_THAT(textsAt(picture, 95), Contains(" 30.000"));
    EXPECT_THAT(textsAt(picture, 191), Contains("N/A"));
    // Downstream table: crack at column 779.
    EXPECT_THAT(textsAt(picture, 779), Contains("-20.000"));

    // Each crack is one red shape of line width 3. Joint 1's crack starts at its heel and runs 0.3
    // of the way to its toe. The base's crack starts at its toe and runs back 0.2 of its span.
    const std::vector<PictureShape> cracks = shapesIn(picture, colors::red);
    ASSERT_EQ(cracks.size(), 2u);
    // These frame values must match the drawing's own, or scenePoint maps the model points
    // elsewhere and the comparisons fail.
    const SceneFrame frame{0.075, 480, 580, 0, 240, 720, 36, 6, false};
    const PicturePoint heel = scenePoint(model, frame, 0, 30);
    const PicturePoint toe = scenePoint(model, frame, model.joints.downstreamX[1], 30);
    EXPECT_EQ(cracks[0].lineWidth, 3);
    EXPECT_EQ(cracks[0].points.front(), heel);
    EXPECT_DOUBLE_EQ(cracks[0].points.back().x, heel.x + 0.3 * (toe.x - heel.x));
    // The base joint's downstream crack runs back from its downstream end.
    const PicturePoint baseToe = scenePoint(model, frame, 40, 0);
    const PicturePoint baseHeel = scenePoint(model, frame, 0, 0);
    EXPECT_EQ(cracks[1].points.front(), baseToe);
    EXPECT_DOUBLE_EQ(cracks[1].points.back().x, baseToe.x - 0.2 * (baseToe.x - baseHeel.x));
}

TEST(StabilityDrawing, LargeSafetyFactorsAreCappedAndFailingOnesMarked)
{
    TParametres model = drawnModel();
    // Slot 0 is the base at 1.5 and slot 1 is joint 1 at 250. Printed top to bottom, they read >
    // 100 and then * 1.500.
    model.joints.safetyFactors.slidingSafetyPeak[0] = {1.5, 250};
    const VectorPicture picture = stabilityDrawing(model, 1, StabilityDrawingKind::stability);
    // The SSF (peak) column: titles, then joint 1 and the base joint, whose 1.5 falls below
    // the required 3.0 printed under the column.
    EXPECT_EQ(textsAt(picture, 576),
              (std::vector<std::string>{"SSF", "(peak)", "> 100", "* 1.500", "  3.000"}));
}

TEST(StabilityDrawing, TheFloodCombinationDrawsTheFloodLevels)
{
    const TParametres model = drawnModel();
    const SceneFrame frame{0.075, 480, 580, 0, 240, 720, 36, 6, false};
    // A water line is a blue two-point shape whose ends both lie on the picture y of the level,
    // taken at x = 0.
    const auto waterLineAt = [&](int combination, double level) {
        const double y = scenePoint(model, frame, 0, level).y;
        for (const PictureShape& shape : shapesIn(
                 stabilityDrawing(model, combination, StabilityDrawingKind::stress), colors::blue))
            if (shape.points.size() == 2 && shape.points[0].y == y && shape.points[1].y == y)
                return true;
        return false;
    };
    // Combination 1 draws only the 50 m normal level, and combination 2 draws only the 55 m flood
    // level.
    EXPECT_TRUE(waterLineAt(1, 50));
    EXPECT_FALSE(waterLineAt(1, 55));
    EXPECT_TRUE(waterLineAt(2, 55));
    EXPECT_FALSE(waterLineAt(2, 50));
}

TEST(StabilityDrawingsReport, TwoDrawingsForEachSelectedCombination)
{
    TParametres model = drawnModel();
    model.floodCombination.enabled = false;
    model.seismic2Combination.enabled = true;
    const ReportDocument report = stabilityDrawingsReport(model);
    std::vector<std::string> titles;
    for (const ReportBand& band : report.bands)
        if (const auto* picture = std::get_if<ReportPicture>(&band))
            titles.push_back(std::get<PictureText>(picture->picture.items.front()).text);
    // Flood is off, so usual comes first, then seismic #2 split into peak and sustained drawings.
    // Each appears as an effective stress picture followed by a stability picture.
    EXPECT_EQ(
        titles,
        (std::vector<std::string>{
            "Usual combination (effective stress analysis)",
            "Usual combination (stability analysis)",
            "Seismic #2 combination - Peak accelerations (stress analysis) (effective stress "
            "analysis)",
            "Seismic #2 combination - Peak accelerations (stress analysis) (stability analysis)",
            "Seismic #2 combination - Sustained accelerations (stability analysis) (effective "
            "stress analysis)",
            "Seismic #2 combination - Sustained accelerations (stability analysis) (stability "
            "analysis)"}));
}

} // namespace
