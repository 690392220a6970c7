/*
 * Draws the section into a VectorPicture at fractional coordinates: scenePoint maps model points
 * with fitSectionPoint, then moves them left by the frame's shift. drawSceneBackground appends the
 * hatched foundation, the water-level symbols, the silt band and the white-filled section, in that
 * order, placing each against face abscissas computed from the model's parameters.
 * drawDrainsAndCables appends the drain line, the gallery and the cables. sectionDrawing sets up a
 * frame over the whole picture and calls both, drawing the lift joints and their elevations in
 * between.
 */
#include "output/drawing/section_scene.h"

#include "geometry/numeric.h"
#include "geometry/section.h"
#include "output/drawing/drains_and_cables.h"
#include "output/format/report_format.h"
#include "output/format/summary_format.h"

#include <cmath>
#include <utility>

namespace kelvo {

namespace {

// The x of the upstream and of the downstream face at elevation y.
double upstreamFaceX(const TParametres& m, double y)
{
    // The upstream face is vertical at x = 0 below the batter, slopes from 0 to the upstream
    // offset between the batter's bottom and top, and stays at the offset above it.
    if (y <= m.upstreamBatterBottomElevation)
        return 0;
    if (y <= m.upstreamBatterTopElevation)
        return linearAt(y, m.upstreamBatterTopElevation, m.upstreamOffset,
                        m.upstreamBatterBottomElevation, 0);
    return m.upstreamOffset;
}

double downstreamFaceX(const TParametres& m, double y)
{
    // The downstream face stands at the base length up to the toe top, then slopes to
    // upstreamOffset + downstreamSlopeOffset at the slope top and on to the crest's downstream
    // corner at upstreamOffset + crestWidth.
    if (y <= m.downstreamToeTopElevation)
        return m.baseLength;
    if (y <= m.downstreamSlopeTopElevation)
        return linearAt(y, m.downstreamSlopeTopElevation,
                        m.upstreamOffset + m.downstreamSlopeOffset, m.downstreamToeTopElevation,
                        m.baseLength);
    return linearAt(y, m.crestElevation, m.upstreamOffset + m.crestWidth,
                    m.downstreamSlopeTopElevation, m.upstreamOffset + m.downstreamSlopeOffset);
}

PictureText label(PicturePoint at, std::string text, const SceneFrame& frame,
                  HorizontalAnchor horizontal = HorizontalAnchor::left)
{
    // Labels are anchored by their bottom, so the text sits above the point.
    return {at, std::move(text), frame.textSize, horizontal, VerticalAnchor::bottom};
}

// A water surface: a line of length lo outward from the face and the level symbol centred lo/2
// from the face (a downward triangle on the line and three shortening strokes under it).
void drawWaterLevel(VectorPicture& picture, const SceneFrame& frame, PicturePoint face, int outward,
                    double level)
{
    // The symbol size lo scales every part; outward is −1 on the upstream side, putting the line
    // left of the face, and +1 on the downstream side.
    const double lo = frame.symbol;
    const double y = face.y;
    picture.line(face, {face.x + outward * lo, y}, colors::blue);
    const double cx = face.x + outward * lo / 2;
    // The filled triangle has its apex on the surface and its base lo/4 above it, lo/2 wide.
    picture.items.emplace_back(
        PictureShape{{{cx, y}, {cx - lo / 4, y - lo / 4}, {cx + lo / 4, y - lo / 4}},
                     true,
                     colors::blue,
                     1,
                     LineStyle::solid,
                     FillStyle::solid,
                     colors::blue});
    // With lo = 40 the three strokes are 15, 10 and 5 wide at 5, 10 and 15 below the line, each
    // shorter as it goes deeper.
    const double halfWidths[] = {3 * lo / 16, lo / 8, lo / 16};
    const double depths[] = {lo / 8, lo / 4, 3 * lo / 8};
    for (int i = 0; i < 3; ++i)
        picture.line({cx - halfWidths[i], y + depths[i]}, {cx + halfWidths[i], y + depths[i]},
                     colors::blue);
    // The level's value sits centred on the triangle's base, in blue.
    if (frame.labels)
        picture.text({{cx, y - lo / 4},
                      formatValue("%5.3f", level),
                      frame.textSize,
                      HorizontalAnchor::centre,
                      VerticalAnchor::bottom,
                      false,
                      false,
                      colors::blue});
}

} // namespace

PicturePoint scenePoint(const TParametres& model, const SceneFrame& frame, double x, double y)
{
    const SectionPixel pixel =
        fitSectionPoint(model, frame.margin, frame.fitWidth, frame.height, x, y);
    // Only the column is moved, by frame.shift; the row is fitSectionPoint's own.
    return {static_cast<double>(pixel.column - frame.shift), static_cast<double>(pixel.row)};
}

void drawSceneBackground(VectorPicture& picture, const TParametres& m, const SceneFrame& frame,
                         SceneLevels levels)
{
    const auto at = [&](double x, double y) { return scenePoint(m, frame, x, y); };
    const double bottom = frame.height;
    const double left = frame.left;
    const double right = frame.right;

    // 1. The foundation.
    const double h = m.upstreamFoundationElevation;
    const double i = m.downstreamFoundationElevation;
    // The foundation surface meets each face at its own foundation elevation, so the ground can
    // step between the two sides.
    const PicturePoint upstreamFoot = at(upstreamFaceX(m, h), h);
    const PicturePoint downstreamFoot = at(downstreamFaceX(m, i), i);
    picture.items.emplace_back(PictureShape{{{left, upstreamFoot.y},
                                             upstreamFoot,
                                             downstreamFoot,
                                             {right, downstreamFoot.y},
                                             {right, bottom},
                                             {left, bottom}},
                                            true,
                                            colors::maroon,
                                            1,
                                            LineStyle::solid,
                                            FillStyle::diagonalHatch,
                                            colors::maroon});
    // Each foundation elevation is written just above its surface, 2 pixels in from the picture's
    // edge.
    if (frame.labels) {
        picture.text(label({left + 2, upstreamFoot.y - 1}, formatValue("%5.3f", h), frame));
        picture.text(label({right - 2, downstreamFoot.y - 1}, formatValue("%5.3f", i), frame,
                           HorizontalAnchor::right));
    }

    // 2. The water levels that hold water above the foundation.
    const auto water = [&](double upstream, double downstream) {
        // A level at or below its foundation draws no symbol on that side.
        if (upstream > h)
            drawWaterLevel(picture, frame, at(upstreamFaceX(m, upstream), upstream), -1, upstream);
        if (downstream > i)
            drawWaterLevel(picture, frame, at(downstreamFaceX(m, downstream), downstream), 1,
                           downstream);
    };
    // SceneLevels selects operating, flood or both levels, and each also needs its flag.
    if (levels != SceneLevels::flood && m.hasFlag(sfNormalLevel))
        water(m.upstreamNormalLevel, m.downstreamNormalLevel);
    if (levels != SceneLevels::normal && m.hasFlag(sfFloodLevel))
        water(m.upstreamFloodLevel, m.downstreamFloodLevel);

    // 3. The silt against the upstream face.
    if (m.hasFlag(sfSilt)) {
        const double s = m.siltElevation;
        const PicturePoint face = at(upstreamFaceX(m, s), s);
        // The silt is a hatched band half a symbol deep under its surface, from the left edge to
        // the upstream face, with its surface line drawn over it.
        const double depth = frame.symbol / 2.0;
        picture.items.emplace_back(
            PictureShape{{{left, face.y}, face, {face.x, face.y + depth}, {left, face.y + depth}},
                         true,
                         colors::olive,
                         1,
                         LineStyle::solid,
                         FillStyle::diagonalHatch,
                         colors::olive});
        picture.line({left, face.y}, face, colors::olive);
        if (frame.labels)
            picture.text({{left + 2, face.y - 1},
                          formatValue("%5.3f", s),
                          frame.textSize,
                          HorizontalAnchor::left,
                          VerticalAnchor::bottom,
                          false,
                          false,
                          colors::olive});
    }

    // 4. The section.
    PictureShape outline;
    outline.closed = true;
    outline.fill = FillStyle::solid;
    outline.fillColor = colors::white;
    const SectionOutline vertices = sectionOutline(m);
    // The outline starts at the heel and then takes the vertices from svToe up to the one before
    // svHeel in index order; since it is closed, it ends back at the heel.
    outline.points.push_back(at(vertices[svHeel].x, vertices[svHeel].y));
    for (int v = svToe; v < svHeel; ++v)
        outline.points.push_back(
            at(vertices[static_cast<std::size_t>(v)].x, vertices[static_cast<std::size_t>(v)].y));
    picture.items.emplace_back(std::move(outline));
}

void drawDrainsAndCables(VectorPicture& picture, const TParametres& m, const SceneFrame& frame)
{
    const auto at = [&](Point p) { return scenePoint(m, frame, p.x, p.y); };
    const double bottom = frame.height;
    // The picture has one scale in both directions: a slope keeps its run per drop in pixels.
    const auto down = [&](const DownwardLine& line) {
        const PicturePoint top = at(line.top);
        return std::pair{top,
                         PicturePoint{top.x - line.upstreamPerDrop * (bottom - top.y), bottom}};
    };
    const DrainsAndCables items = drainsAndCables(m);
    if (items.drain) {
        const auto [top, end] = down(*items.drain);
        picture.line(top, end);
    }
    if (items.gallery) {
        const PicturePoint low = at(items.gallery->lowerUpstream);
        const PicturePoint high = at(items.gallery->upperDownstream);
        // The gallery is a closed black rectangle through its lower upstream and upper downstream
        // corners.
        picture.items.emplace_back(
            PictureShape{{low, {high.x, low.y}, high, {low.x, high.y}}, true, colors::black});
    }
    for (const DownwardLine& cable : items.cables) {
        const auto [top, end] = down(cable);
        // Cables are dash-dot maroon lines; the drain is a line in the default style.
        picture.line(top, end, colors::maroon, 1, LineStyle::dashDot);
    }
}

VectorPicture sectionDrawing(const TParametres& m, int width, int height)
{
    VectorPicture picture;
    picture.width = width;
    picture.height = height;
    SceneFrame frame;
    // The margin and the picture size go to fitSectionPoint; the shift is half the width, rounded
    // down.
    frame.margin = 0.1;
    frame.fitWidth = width;
    frame.height = height;
    frame.shift = width / 2;
    frame.left = 0;
    frame.right = width;
    // The water-level symbol is 10 % of the width, e.g. 60 for a 600-pixel picture.
    frame.symbol = nint(0.1 * width);
    drawSceneBackground(picture, m, frame, SceneLevels::normalAndFlood);
    // Lift joints are indexed from 1 up to liftJointCount.
    for (int j = 1; j <= m.liftJointCount; ++j) {
        const auto k = static_cast<std::size_t>(j);
        const TJoint& joints = m.joints;
        const PicturePoint up = scenePoint(m, frame, joints.upstreamX[k], joints.upstreamY[k]);
        const PicturePoint down =
            scenePoint(m, frame, joints.downstreamX[k], joints.downstreamY[k]);
        picture.line(up, down, colors::black, 1, LineStyle::dotted);
        // Each joint's upstream elevation is written right-aligned just left of its upstream end;
        // the downstream elevation is added on the right only for a joint whose angle is non-zero.
        picture.text({{up.x - 2, up.y - 1},
                      formatValue("%5.3f", joints.upstreamY[k]),
                      frame.textSize,
                      HorizontalAnchor::right});
        if (joints.angle[k] != 0)
            picture.text({{down.x + 2, down.y - 1},
                          formatValue("%5.3f", joints.downstreamY[k]),
                          frame.textSize,
                          HorizontalAnchor::left});
    }
    // Drains and cables are appended last, after the section and the joints.
    drawDrainsAndCables(picture, m, frame);
    return picture;
}

} // namespace kelvo
