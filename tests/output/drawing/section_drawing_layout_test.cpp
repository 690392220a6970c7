/*
 * Tests the scenic view of the section. scenicFrame chooses a scale and pixel offsets that fit the
 * drawn height into 70 % of the picture. toPixel and toModel map points through that frame, and
 * scenicLayout builds the drawable items on the frame: water bodies with labels, mass ellipses,
 * force arrows, the drain, the gallery, cables and lift joints. Text is measured through a
 * callback plus a fixed text height, so the overlap test can rebuild each label's box with the
 * same measure.
 */
#include "output/drawing/section_drawing_layout.h"

#include "geometry/joint_geometry.h"
#include "geometry/section_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace kelvo {
namespace {

using test::modelWithSection;

// 100 wide and 10 high: the width decides the scale.
constexpr test::SectionDims wide{100, 0, 20, 5, 0, 0, 0, 0, 10, 10, 10};

// Texts 7 pixels a character, 12 pixels high.
int sevenPerCharacter(const std::string& text)
{
    // The layout and the overlap test both use this width, so the boxes the test checks match
    // those the layout avoided.
    return 7 * static_cast<int>(text.size());
}

std::optional<ScenicLayout> layoutOf(const TParametres& model, int width = 800, int height = 600)
{
    // Uses an 800 × 600 picture unless given otherwise, with text 12 pixels high.
    return scenicLayout(model, width, height, 12, sevenPerCharacter);
}

TParametres drawable(const test::SectionDims& dims)
{
    // The section fixture gives the dimensions, and sfGeometry marks the model as drawable.
    // Without the flag scenicLayout returns nothing.
    TParametres model = modelWithSection(dims);
    model.setFlag(sfGeometry);
    return model;
}

// One frame case: the picture size, the expected scale and offsets, and the pixels expected for
// the heel and for the upstream end of the crest.
struct FrameCase {
    const char* name;
    test::SectionDims dims;
    int width, height;
    double scale;
    int offsetX, offsetY;
    PixelPoint heel, crestUpstream;
};

TEST(ScenicFrame, ScaleOffsetsAndPlacement)
{
    // By these numbers a point lands at nint(0.15·width) + offsetX + nint(s·x) across and
    // nint(0.85·height) − offsetY − nint(s·height above the heel) down. For the tall case the
    // crest is at 510 − nint(25 × 16.8) = 90 and at 316 + nint(2 × 16.8) = 350.
    const FrameCase cases[] = {
        // s = min(0.7·600/10, 0.7·800/100) = 5.6; ox = (560 − 560) div 2; oy = (420 − 56) div 2.
        {"wide", wide, 800, 600, 5.6, 0, 182, {120, 328}, {120, 272}},
        // s = min(0.7·600/25, 0.7·800/10) = 16.8; ox = (560 − 168) div 2; oy = 0.
        {"tall", test::heelBelowToe, 800, 600, 16.8, 196, 0, {316, 510}, {350, 90}},
        // 0.15·830 = 124.5 and 0.85·610 = 518.5 round to the even neighbours 124 and 518;
        // ox = nint(581 − 170.8) div 2 = 410 div 2.
        {"ties", test::heelBelowToe, 830, 610, 17.08, 205, 0, {329, 518}, {363, 91}},
    };
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Dereferenced without a check, since each case has a geometry and a non-zero picture.
        const ScenicFrame frame = *scenicFrame(drawable(c.dims), c.width, c.height);
        EXPECT_DOUBLE_EQ(frame.scale, c.scale);
        EXPECT_EQ(frame.offsetX, c.offsetX);
        EXPECT_EQ(frame.offsetY, c.offsetY);
        EXPECT_EQ(toPixel(frame, {0, c.dims.a}), c.heel);
        EXPECT_EQ(toPixel(frame, {c.dims.l2, c.dims.g}), c.crestUpstream);
    }
}

TEST(ScenicFrame, DrawnHeightReachesWaterAndMassesAboveTheCrest)
{
    struct Case {
        const char* name;
        void (*prepare)(TParametres&);
        double drawnHeight;
    };
    // The drawn height is the highest of the crest, any upstream level whose flag is set, and any
    // mass elevation. A flood level of 30 without sfFloodLevel leaves it at 25.
    const Case cases[] = {
        {"crest", [](TParametres&) {}, 25},
        {"operating level above the crest",
         [](TParametres& m) {
             m.setFlag(sfNormalLevel);
             m.upstreamNormalLevel = 27;
         },
         27},
        {"flood level above the crest",
         [](TParametres& m) {
             m.setFlag(sfFloodLevel);
             m.upstreamFloodLevel = 30;
         },
         30},
        {"flood level not defined", [](TParametres& m) { m.upstreamFloodLevel = 30; }, 25},
        {"mass above the crest",
         [](TParametres& m) {
             m.masses.items = {{4, 20, 1000, 1000}, {4, 32, 1000, 1000}};
             m.masses.count = m.massCount = 2;
         },
         32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TParametres model = drawable(test::heelBelowToe);
        c.prepare(model);
        const ScenicFrame frame = *scenicFrame(model, 800, 600);
        EXPECT_DOUBLE_EQ(frame.drawnHeight, c.drawnHeight);
        // The top of the drawn height stays inside the picture.
        EXPECT_GE(toPixel(frame, {0, c.drawnHeight}).y, 0);
    }
}

TEST(ScenicFrame, ModelPointUnderAPixelInvertsThePlacement)
{
    const ScenicFrame frame = *scenicFrame(drawable(test::heelBelowToe), 830, 610);
    for (const Point p : {Point{0, 0}, Point{10, 2}, Point{6, 25}, Point{-3.5, 12.25}}) {
        const PixelPoint pixel = toPixel(frame, p);
        // toPixel rounds to whole pixels, so mapping back lands within half a pixel, 0.5 / scale
        // in model units.
        const Point back = toModel(frame, pixel.x, pixel.y);
        EXPECT_NEAR(back.x, p.x, 0.5 / frame.scale);
        EXPECT_NEAR(back.y, p.y, 0.5 / frame.scale);
    }
}

TEST(ScenicLayout, NothingToDrawWithoutAGeometry)
{
    TParametres noFlag = modelWithSection(test::heelBelowToe);
    TParametres noBase = drawable(test::heelBelowToe);
    noBase.baseLength = 0;
    TParametres unreadable = drawable(test::heelBelowToe);
    unreadable.crestElevation = std::numeric_limits<double>::infinity();
    const TParametres fine = drawable(test::heelBelowToe);
    // A layout needs all of these: the geometry flag, a base length other than zero, finite
    // dimensions and a picture with non-zero width.
    EXPECT_FALSE(layoutOf(noFlag));
    EXPECT_FALSE(layoutOf(noBase));
    EXPECT_FALSE(layoutOf(unreadable));
    EXPECT_FALSE(layoutOf(fine, 0, 600));
    EXPECT_TRUE(layoutOf(fine));
}

TEST(ScenicLayout, WaterFollowsTheFaceAndIsLabelledBesideItsSurface)
{
    // Tall frame: s = 16.8, heel at (316, 510). Upstream normal level 15 lies on the batter,
    // whose x there is 2·(15 − 5)/15 = 1.333: column 316 + nint(22.4).
    TParametres model = drawable(test::heelBelowToe);
    model.setFlag(sfNormalLevel);
    model.upstreamNormalLevel = 15;
    // The downstream level lies below the downstream foundation at 3, so only the upstream water
    // body remains.
    model.downstreamNormalLevel = 1; // below the downstream foundation: not drawn
    model.downstreamFoundationElevation = 3;
    const auto layout = layoutOf(model);
    ASSERT_TRUE(layout);
    ASSERT_EQ(layout->water.size(), 1u);
    const WaterBody& water = layout->water[0];
    // The surface sits 15 × 16.8 = 252 pixels above the heel row. The outline starts at the left
    // edge, meets the face at 316 + 22 = 338, and ends at the left edge on the heel row.
    const int surface = 510 - 252;
    EXPECT_EQ(water.outline.front(), (PixelPoint{0, surface}));
    EXPECT_EQ(water.outline[1], (PixelPoint{338, surface}));
    EXPECT_EQ(water.outline.back(), (PixelPoint{0, 510}));
    EXPECT_EQ(water.label.text, "Operating 15.000 m");
    EXPECT_FALSE(water.label.alignRight);
    // The upstream label is left-aligned and its baseline stands above the surface row.
    EXPECT_LT(water.label.anchor.y, surface);
}

TEST(ScenicLayout, LabelsStayInsideThePictureAndClearOfEachOther)
{
    // Flood levels 3 pixels above the operating levels, and forces at the upstream face whose
    // values would stand beyond the left edge of a narrow picture, over the water labels.
    TParametres model = drawable(test::heelBelowToe);
    model.setFlag(sfNormalLevel);
    model.setFlag(sfFloodLevel);
    model.upstreamNormalLevel = 20;
    model.upstreamFloodLevel = 20.2;
    model.downstreamNormalLevel = 8;
    model.downstreamFloodLevel = 8.2;
    model.forces.items = {{2, 21, 1500, -2500}, {2, 22, 10, 0}};
    model.forces.count = model.forceCount = 2;
    const int width = 300, height = 500;
    const auto layout = layoutOf(model, width, height);
    ASSERT_TRUE(layout);
    // Both levels on both faces give four water bodies.
    ASSERT_EQ(layout->water.size(), 4u);
    // Flood water is drawn first, behind the operating water.
    EXPECT_TRUE(layout->water[0].flood);
    EXPECT_FALSE(layout->water.back().flood);

    struct Box {
        std::string text;
        int left, top, right, bottom;
    };
    std::vector<Box> boxes;
    // A label's anchor is its baseline, and it is its right end when alignRight is set. The box is
    // the text width by 12 pixels above that baseline.
    const auto add = [&](const TextLabel& label) {
        const int w = sevenPerCharacter(label.text);
        const int left = label.alignRight ? label.anchor.x - w : label.anchor.x;
        boxes.push_back({label.text, left, label.anchor.y - 12, left + w, label.anchor.y});
    };
    for (const WaterBody& water : layout->water)
        add(water.label);
    for (const ForceArrow& arrow : layout->forces)
        for (const TextLabel& label : arrow.labels)
            add(label);
    // Four water labels plus three force labels. The first force has two components and gets two
    // labels, and the second has only a horizontal component and gets one.
    ASSERT_EQ(boxes.size(), 4u + 3u);
    for (const Box& a : boxes) {
        EXPECT_GE(a.left, 0) << a.text;
        EXPECT_LE(a.right, width) << a.text;
        EXPECT_GE(a.top, 0) << a.text;
        EXPECT_LE(a.bottom, height) << a.text;
        for (const Box& b : boxes)
            if (&a != &b) {
                // Two boxes overlap only when they overlap on both axes. Boxes that merely touch
                // edges count as clear.
                EXPECT_FALSE(a.left < b.right && b.left < a.right && a.top < b.bottom &&
                             b.top < a.bottom)
                    << a.text << " covers " << b.text;
            }
    }
    // The flood labels stand above the operating labels.
    for (const bool right : {false, true}) {
        // Returns the first matching label's row, or −1 when none matches.
        const auto labelOf = [&](bool flood) {
            for (const WaterBody& water : layout->water)
                if (water.flood == flood && water.label.alignRight == right)
                    return water.label.anchor.y;
            return -1;
        };
        EXPECT_LT(labelOf(true), labelOf(false));
    }
}

TEST(ScenicLayout, MassEllipsesHaveAVisibleSize)
{
    // Tall frame, s = 16.8: a mass of 100 m² of concrete has half-axes nint(0.5·16.8·10) = 84;
    // a tiny one is drawn 4 pixels wide.
    TParametres model = drawable(test::heelBelowToe);
    // The vertical mass of 0.001 would round to a half-axis near zero, so the 4-pixel minimum
    // applies to the half-height.
    model.masses.items = {{4, 20, 2400 * 100, 0.001}};
    model.masses.count = model.massCount = 1;
    const auto layout = layoutOf(model);
    ASSERT_TRUE(layout);
    ASSERT_EQ(layout->masses.size(), 1u);
    EXPECT_EQ(layout->masses[0].centre, toPixel(layout->frame, {4, 20}));
    EXPECT_EQ(layout->masses[0].halfWidth, 84);
    EXPECT_EQ(layout->masses[0].halfHeight, 4);
}

TEST(ScenicLayout, ForceArrowsPointAlongTheForceAtItsPoint)
{
    struct Case {
        const char* name;
        double horizontal, vertical;
        int dxSign, dySign; // of tip − tail in pixels
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {"downstream", 1500, 0, 1, 0, {"1500.00 kN"}},
        {"upstream", -20, 0, -1, 0, {"-20.00 kN"}},
        {"downward", 0, -250.5, 0, 1, {"-250.50 kN"}},
        {"upward and downstream", 10, 10, 1, -1, {"10.00 kN", "10.00 kN"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TParametres model = drawable(test::heelBelowToe);
        // The second force has no components and must get no arrow.
        model.forces.items = {{2, 15, c.horizontal, c.vertical}, {3, 3, 0, 0}};
        model.forces.count = model.forceCount = 2;
        const auto layout = layoutOf(model);
        ASSERT_TRUE(layout);
        ASSERT_EQ(layout->forces.size(), 1u) << "a force without components has no arrow";
        const ForceArrow& arrow = layout->forces[0];
        // The tip sits on the point of application and the tail lies behind it along the force.
        // Pixel y grows downward, so a downward force gives a positive dy.
        EXPECT_EQ(arrow.tip, toPixel(layout->frame, {2, 15}));
        const int dx = arrow.tip.x - arrow.tail.x, dy = arrow.tip.y - arrow.tail.y;
        EXPECT_EQ((dx > 0) - (dx < 0), c.dxSign);
        EXPECT_EQ((dy > 0) - (dy < 0), c.dySign);
        // The head's wings lie behind the tip, one on each side of the line.
        const auto side = [&](PixelPoint p) {
            // A 2D cross product with the line from tail to tip. Its sign tells which side of the
            // line a point lies on, so a negative product means the two wings are on opposite
            // sides.
            return dx * (p.y - arrow.tail.y) - dy * (p.x - arrow.tail.x);
        };
        EXPECT_LT(side(arrow.headLeft) * side(arrow.headRight), 0);
        // One label per non-zero component, each to two decimals with the force unit.
        ASSERT_EQ(arrow.labels.size(), c.labels.size());
        for (std::size_t k = 0; k < c.labels.size(); ++k)
            EXPECT_EQ(arrow.labels[k].text, c.labels[k]);
    }
}

TEST(ScenicLayout, LevelAndForceLabelsCarryTheUnitsOfTheModel)
{
    TParametres model = drawable(test::heelBelowToe);
    model.imperialUnits = true;
    model.setFlag(sfNormalLevel);
    model.upstreamNormalLevel = 15;
    model.forces.items = {{2, 15, 12.5, 0}};
    model.forces.count = model.forceCount = 1;
    const auto layout = layoutOf(model);
    ASSERT_TRUE(layout);
    // Imperial models label levels in ft and forces in kip. The numbers are not converted.
    EXPECT_EQ(layout->water.at(0).label.text, "Operating 15.000 ft");
    EXPECT_EQ(layout->forces.at(0).labels.at(0).text, "12.50 kip");
}

TEST(ScenicLayout, DrainsGalleryAndCablesRunDownToTheBottomOfThePicture)
{
    // Tall frame: s = 16.8, heel at (316, 510); the picture is 600 high.
    TParametres model = drawable(test::heelBelowToe);
    model.drainsPresent = true;
    model.drainX = 4;
    model.galleryElevation = 6;
    model.setFlag(sfPostTension);
    model.postTensionForce = 1000;
    model.postTensionPosition = 1;
    model.postTensionForce2 = 500;
    model.postTensionX = 8;
    model.postTensionElevation = 12;
    model.postTensionAngle = 45; // one pixel upstream for each pixel down

    struct Case {
        const char* what;
        bool imperial;
        bool aboveGallery;
        double galleryHalfWidth, galleryHeight, drainTop;
    };
    // In metres the drain starts at the gallery elevation and the gallery is 2 wide and 2.5 high.
    // In feet, with drainAboveGallery, the drain starts at highestDrainedElevation and the gallery
    // is 6 wide and 8 high.
    for (const Case& c : {Case{"metres, drains from the gallery", false, false, 1, 2.5, 6},
                          Case{"feet, drains above the gallery", true, true, 3, 8, 20}}) {
        SCOPED_TRACE(c.what);
        model.imperialUnits = c.imperial;
        model.drainAboveGallery = c.aboveGallery;
        model.highestDrainedElevation = 20;
        const auto layout = layoutOf(model);
        ASSERT_TRUE(layout);
        const ScenicFrame& frame = layout->frame;
        ASSERT_TRUE(layout->drain);
        EXPECT_EQ(layout->drain->first, toPixel(frame, {4, c.drainTop}));
        // The drain runs straight down to row 600, the bottom of the picture.
        EXPECT_EQ(layout->drain->second, (PixelPoint{layout->drain->first.x, 600}));
        const PixelPoint low = toPixel(frame, {4 - c.galleryHalfWidth, 6});
        const PixelPoint high = toPixel(frame, {4 + c.galleryHalfWidth, 6 + c.galleryHeight});
        // The corners run from the lower upstream corner to the lower downstream, upper downstream
        // and upper upstream corners. low.y is the lower edge on screen, a larger row number.
        EXPECT_EQ(layout->gallery, (PixelPolygon{low, {high.x, low.y}, high, {low.x, high.y}}));

        ASSERT_EQ(layout->cables.size(), 2u);
        // The first cable starts on the crest at postTensionPosition past the upstream offset and
        // drops vertically.
        const PixelPoint crest = toPixel(frame, {model.upstreamOffset + 1, model.crestElevation});
        EXPECT_EQ(layout->cables[0], std::pair(crest, PixelPoint{crest.x, 600}));
        const PixelPoint start = toPixel(frame, {8, 12});
        // At 45° the second cable moves one pixel upstream for each pixel it falls to row 600.
        EXPECT_EQ(layout->cables[1], std::pair(start, PixelPoint{start.x - (600 - start.y), 600}));
    }

    model.drainsPresent = false;
    model.setFlag(sfPostTension, false);
    // Without drains or post-tension the layout has no drain, no gallery and no cables.
    const auto bare = layoutOf(model);
    ASSERT_TRUE(bare);
    EXPECT_FALSE(bare->drain);
    EXPECT_TRUE(bare->gallery.empty());
    EXPECT_TRUE(bare->cables.empty());
}

TEST(ScenicLayout, LiftJointsAreDrawnAcrossTheSection)
{
    TParametres model = modelWithSection(test::heelBelowToe, {{15, 0}});
    model.setFlag(sfGeometry);
    // Joint geometry must be computed first, so that upstreamX and downstreamX hold the face
    // positions at the joint elevation.
    computeJointGeometry(model);
    const auto layout = layoutOf(model);
    ASSERT_TRUE(layout);
    ASSERT_EQ(layout->liftJoints.size(), 1u);
    // Entry 1 is the lift joint, because entry 0 of the joint arrays is the base joint.
    EXPECT_EQ(layout->liftJoints[0].first, toPixel(layout->frame, {model.joints.upstreamX[1], 15}));
    EXPECT_EQ(layout->liftJoints[0].second,
              toPixel(layout->frame, {model.joints.downstreamX[1], 15}));
}

} // namespace
} // namespace kelvo
