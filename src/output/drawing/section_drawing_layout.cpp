/*
 * Lays out the scenic drawing in integer pixels: scenicFrame fits the section, the water levels
 * and the masses into the central 70 % of the picture at one scale, and toPixel and toModel
 * convert between model and pixel coordinates through that frame. scenicLayout turns the section
 * outline and the model's water, silt, ice, lift joints, drains, cables, masses and forces into
 * polygons, lines, ellipses and arrows through the same frame. Each label is created beside its
 * item, and placeLabels moves it last, editing it in place through pointers into the finished
 * layout. No item may be added after those pointers are taken.
 */
#include "output/drawing/section_drawing_layout.h"

#include "geometry/numeric.h"
#include "geometry/section.h"
#include "output/drawing/drains_and_cables.h"
#include "output/drawing/section_chart_layout.h"
#include "output/format/summary_format.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kelvo {

namespace {

// The integer nearest to v, a tie going to the even one.
int nint(double v)
{
    // std::nearbyint follows the current floating-point rounding mode, so the tie rule holds under
    // the default mode.
    return static_cast<int>(std::nearbyint(v));
}

// A value in a printf format without the blanks that pad it.
std::string trimmedValue(const char* format, double value)
{
    std::string text = formatValue(format, value);
    // A text made only of blanks becomes empty, because find_first_not_of then gives npos and
    // erase removes everything; " %8.2f" of 12.5 gives "   12.50" and leaves "12.50".
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

// A face of the section as its vertices from the crest down.
using Face = std::vector<Point>;

// Both faces list their vertices from highest to lowest, which faceXAt and facePath rely on when
// they scan downward and clamp between front and back.
Face upstreamFace(const SectionOutline& v)
{
    return {v[svCrestUpstream], v[svBatterTop], v[svBatterFoot], v[svHeel]};
}

Face downstreamFace(const SectionOutline& v)
{
    return {v[svCrestDownstream], v[svSlopeTop], v[svToeTop], v[svToe]};
}

// The x of a face at elevation y; above the crest or below the foot the end vertex's x.
double faceXAt(const Face& face, double y)
{
    // A level at or above the first vertex takes its x, so water above the crest meets the face at
    // the crest.
    if (y >= face.front().y)
        return face.front().x;
    // The scan stops at the first vertex at or below y and interpolates on the segment from the
    // vertex just above it.
    for (std::size_t k = 1; k < face.size(); ++k)
        if (y >= face[k].y)
            return linearAt(y, face[k - 1].y, face[k - 1].x, face[k].y, face[k].x);
    // Reached only when y lies below the last vertex.
    return face.back().x;
}

// The points along a face from elevation `top` down to elevation `bottom`, both ends included
// and clamped to the face.
std::vector<Point> facePath(const Face& face, double top, double bottom)
{
    // Levels above the crest or below the foot are pulled onto the face, so a flood over the crest
    // starts the path at the crest vertex.
    top = std::clamp(top, face.back().y, face.front().y);
    // The bottom may not rise above the clamped top, so the path never runs upward.
    bottom = std::clamp(bottom, face.back().y, top);
    std::vector<Point> path{{faceXAt(face, top), top}};
    // Only vertices strictly between the ends are added, so an end that falls exactly on a vertex
    // is not listed twice.
    for (const Point& vertex : face)
        if (vertex.y < top && vertex.y > bottom)
            path.push_back(vertex);
    path.push_back({faceXAt(face, bottom), bottom});
    return path;
}

void appendPixels(PixelPolygon& polygon, const ScenicFrame& frame, const std::vector<Point>& path)
{
    for (const Point& p : path)
        polygon.push_back(toPixel(frame, p));
}

// Rows of the picture for model elevations, columns for model abscissas.
int rowOf(const ScenicFrame& frame, double y)
{
    // toPixel maps each axis on its own, so any abscissa gives the same row; x0 is merely a
    // convenient one.
    return toPixel(frame, {frame.x0, y}).y;
}
int columnOf(const ScenicFrame& frame, double x)
{
    return toPixel(frame, {x, frame.y0}).x;
}

PixelPolygon foundationPolygon(const ScenicFrame& frame, const SectionOutline& v,
                               const TParametres& model)
{
    // The ground runs from the left edge at the upstream foundation elevation down the upstream
    // face to the heel, along the base to the toe, up the downstream face to the downstream
    // foundation elevation, out to the right edge, and closes along the picture's bottom.
    const double h = model.upstreamFoundationElevation;
    const double i = model.downstreamFoundationElevation;
    PixelPolygon polygon{{0, rowOf(frame, h)}};
    appendPixels(polygon, frame, facePath(upstreamFace(v), h, v[svHeel].y));
    std::vector<Point> downstream = facePath(downstreamFace(v), i, v[svToe].y);
    // facePath runs from top to bottom; reversing it gives toe-to-surface order, so the polygon
    // continues from the heel without crossing itself.
    std::reverse(downstream.begin(), downstream.end());
    appendPixels(polygon, frame, downstream);
    polygon.push_back({frame.width, rowOf(frame, i)});
    polygon.push_back({frame.width, frame.height});
    polygon.push_back({0, frame.height});
    return polygon;
}

// Water (or silt) against the upstream face from `level` down to `bottom`, from the left edge
// of the picture. Above the crest it runs over the crest.
PixelPolygon upstreamBody(const ScenicFrame& frame, const SectionOutline& v, double level,
                          double bottom)
{
    const double crest = v[svCrestUpstream].y;
    PixelPolygon polygon{{0, rowOf(frame, level)}};
    // Above the upstream crest the water also covers the crest: the outline runs along the surface
    // row to above the downstream crest corner and drops to it, then facePath, clamped to the
    // crest, continues from the upstream crest corner down the face.
    if (level > crest) {
        polygon.push_back({columnOf(frame, v[svCrestDownstream].x), rowOf(frame, level)});
        polygon.push_back(toPixel(frame, v[svCrestDownstream]));
    }
    appendPixels(polygon, frame, facePath(upstreamFace(v), level, bottom));
    polygon.push_back({0, rowOf(frame, bottom)});
    return polygon;
}

// Water against the downstream face from `level` down to `bottom`, from the right edge.
PixelPolygon downstreamBody(const ScenicFrame& frame, const SectionOutline& v, double level,
                            double bottom)
{
    const double crest = v[svCrestDownstream].y;
    PixelPolygon polygon{{frame.width, rowOf(frame, level)}};
    // Mirror of upstreamBody: over the crest the surface reaches above the upstream crest corner
    // before descending the downstream face.
    if (level > crest) {
        polygon.push_back({columnOf(frame, v[svCrestUpstream].x), rowOf(frame, level)});
        polygon.push_back(toPixel(frame, v[svCrestUpstream]));
    }
    appendPixels(polygon, frame, facePath(downstreamFace(v), level, bottom));
    polygon.push_back({frame.width, rowOf(frame, bottom)});
    return polygon;
}

// Pixels between the picture's edge and a water label.
constexpr int labelMargin = 6;

void addWater(ScenicLayout& layout, const SectionOutline& v, const TParametres& model, bool flood)
{
    const ScenicFrame& frame = layout.frame;
    const std::string caption = flood ? "Flood" : "Operating";
    const double upstream = flood ? model.upstreamFloodLevel : model.upstreamNormalLevel;
    const double downstream = flood ? model.downstreamFloodLevel : model.downstreamNormalLevel;
    const auto labelOf = [&](double level) {
        return caption + " " + trimmedValue("%.3f", level) + " " +
               std::string(unitLabel(UnitKind::length, model.imperialUnits));
    };
    // A level at or below its foundation holds no water and gets neither a body nor a label.
    if (upstream > model.upstreamFoundationElevation) {
        // The label's bottom sits 2 pixels above the surface row; the upstream label is
        // left-aligned near the left edge, the downstream one right-aligned near the right edge.
        const PixelPoint anchor{labelMargin, rowOf(frame, upstream) - 2};
        layout.water.push_back({upstreamBody(frame, v, upstream, model.upstreamFoundationElevation),
                                flood,
                                {labelOf(upstream), anchor, false}});
    }
    if (downstream > model.downstreamFoundationElevation) {
        const PixelPoint anchor{frame.width - labelMargin, rowOf(frame, downstream) - 2};
        layout.water.push_back(
            {downstreamBody(frame, v, downstream, model.downstreamFoundationElevation),
             flood,
             {labelOf(downstream), anchor, true}});
    }
}

// The box a label covers: left, top, right, bottom.
struct LabelBox {
    int left, top, right, bottom;
    bool overlaps(const LabelBox& other) const
    {
        // Strict comparisons: boxes that only share an edge do not overlap, e.g. one ending at row
        // 10 and another starting at row 10.
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};

LabelBox boxOf(const TextLabel& label, int width, int height)
{
    // The box extends textHeight pixels up from the anchor row; for a right-aligned label its left
    // edge is width pixels left of the anchor.
    const int left = label.alignRight ? label.anchor.x - width : label.anchor.x;
    return {left, label.anchor.y - height, left + width, label.anchor.y};
}

// Brings every label inside the picture, then moves each one that covers a label placed
// before it: up above that label, or below it when there is no room above. The water labels
// come first, so that they stay beside their surfaces.
void placeLabels(const std::vector<TextLabel*>& labels, const ScenicFrame& frame, int textHeight,
                 const TextWidth& textWidth)
{
    std::vector<LabelBox> placed;
    for (TextLabel* label : labels) {
        const int width = textWidth(label->text);
        // The left edge is clamped into 0 to picture width minus text width; the max keeps that
        // range valid for a text wider than the picture, which then starts at column 0.
        const int left =
            std::clamp(boxOf(*label, width, textHeight).left, 0, std::max(0, frame.width - width));
        label->anchor.x = label->alignRight ? left + width : left;
        // An anchor row of at least textHeight keeps the box's top at row 0 or below.
        label->anchor.y = std::clamp(label->anchor.y, textHeight, frame.height);
        // Each move clears one placed label; as many moves as labels always suffice.
        for (std::size_t attempt = 0; attempt <= placed.size(); ++attempt) {
            const LabelBox box = boxOf(*label, width, textHeight);
            const auto covered = std::find_if(placed.begin(), placed.end(),
                                              [&](const LabelBox& p) { return p.overlaps(box); });
            if (covered == placed.end())
                break;
            // Moving up puts the box's bottom one row above the covering box; moving down puts its
            // top one row below. With textHeight 12 and a covering top at row 30 the new anchor is
            // 29; with the covering top at row 10 there is no room above, and the anchor becomes
            // that box's bottom plus 13.
            label->anchor.y = covered->top - 1 - textHeight >= 0 ? covered->top - 1
                                                                 : covered->bottom + textHeight + 1;
        }
        // The final box is recorded even if the last attempt still found a cover, and later labels
        // must clear it.
        placed.push_back(boxOf(*label, width, textHeight));
    }
}

MassEllipse massEllipse(const ScenicFrame& frame, const TConcentratedMass& mass,
                        double concreteDensity)
{
    const auto halfAxis = [&](double m) {
        // Each half axis is half the scale times the square root of mass over density; with scale
        // 2 and a ratio of 100 it is nint(0.5·2·10) = 10 pixels.
        const int pixels = nint(0.5 * frame.scale * std::sqrt(std::fabs(m / concreteDensity)));
        // Results of 0 to 2 pixels are raised to 4, so a small mass stays visible.
        return pixels < 3 ? 4 : pixels;
    };
    return {toPixel(frame, {mass.x, mass.elevation}), halfAxis(mass.horizontalMass),
            halfAxis(mass.verticalMass)};
}

} // namespace

std::optional<ScenicFrame> scenicFrame(const TParametres& model, int width, int height)
{
    // There is no frame without the geometry flag, a defined geometry and a non-empty picture.
    if (!model.hasFlag(sfGeometry) || !sectionGeometryDefined(model) || width <= 0 || height <= 0)
        return std::nullopt;
    ScenicFrame frame;
    frame.width = width;
    frame.height = height;
    // x0 and y0 are the model point drawn at the lower left of the section's box; a negative
    // upstream offset moves x0 left of the heel.
    frame.y0 = std::min(model.heelElevation, model.toeElevation);
    frame.x0 = std::min(model.upstreamOffset, 0.0);

    const double g = model.crestElevation;
    double hd = g - frame.y0;
    // The drawn height starts at the crest and grows to the operating level, then the flood level,
    // then each mass elevation, wherever one stands higher, so that all of them fit.
    if (model.hasFlag(sfNormalLevel) && model.upstreamNormalLevel > g)
        hd = model.upstreamNormalLevel - frame.y0;
    if (model.hasFlag(sfFloodLevel) && model.upstreamFloodLevel > frame.y0 + hd)
        hd = model.upstreamFloodLevel - frame.y0;
    for (const TConcentratedMass& mass : model.masses.items)
        if (mass.elevation > frame.y0 + hd)
            hd = mass.elevation - frame.y0;
    frame.drawnHeight = hd;

    const double drawnWidth = model.baseLength - frame.x0;
    // The smaller ratio makes both extents fit in 70 % of the picture: for 600 × 400 pixels, hd =
    // 50 and a drawn width of 40 it is min(5.6, 10.5) = 5.6 pixels per unit.
    frame.scale = std::min(0.7 * height / hd, 0.7 * width / drawnWidth);
    // A zero drawn height or width makes the ratio infinite or not a number, and a negative one
    // makes it negative; none of these gives a frame.
    if (!std::isfinite(frame.scale) || frame.scale <= 0)
        return std::nullopt;
    // The offsets centre the drawn extent in the 70 % box; in the example above ox = nint(420 −
    // 224) / 2 = 98 and oy = nint(280 − 280) / 2 = 0, the division truncating.
    frame.offsetX = nint(0.7 * width - drawnWidth * frame.scale) / 2;
    frame.offsetY = nint(0.7 * height - frame.scale * hd) / 2;
    return frame;
}

PixelPoint toPixel(const ScenicFrame& frame, Point p)
{
    // The 70 % box begins 15 % from the left and ends 15 % from the bottom, and rows decrease as
    // elevations rise. In the example (x0, y0) lands at column 90 + 98 = 188, row 340, and y0 + 50
    // lands at row 60.
    return {nint(0.15 * frame.width) + frame.offsetX + nint((p.x - frame.x0) * frame.scale),
            nint(0.85 * frame.height) - frame.offsetY - nint((p.y - frame.y0) * frame.scale)};
}

Point toModel(const ScenicFrame& frame, double column, double row)
{
    // Divides by the scale, so it needs a frame returned by scenicFrame, whose scale is finite and
    // positive.
    return {frame.x0 + (column - nint(0.15 * frame.width) - frame.offsetX) / frame.scale,
            frame.y0 + (nint(0.85 * frame.height) - frame.offsetY - row) / frame.scale};
}

namespace {

// Arrow sizes follow the picture so that a printed page shows the same proportions.
ForceArrow forceArrow(const ScenicFrame& frame, const TAppliedForce& force, bool imperial,
                      int textHeight)
{
    // The shaft is 8 % of the picture's shorter side but never under 24 pixels; the head is a
    // quarter of it, opened 25° to each side.
    const double length = std::max(24.0, 0.08 * std::min(frame.width, frame.height));
    const double head = length / 4;
    const double headHalfAngle = 25 * std::numbers::pi / 180;
    // Pixel rows grow downward, forces upward.
    const double norm = std::hypot(force.horizontalForce, force.verticalForce);
    const double dx = force.horizontalForce / norm;
    const double dy = -force.verticalForce / norm;
    ForceArrow arrow;
    arrow.tip = toPixel(frame, {force.x, force.elevation});
    // The tail lies one shaft length back from the tip, against the force, so the arrow ends at
    // the point of application.
    arrow.tail = {arrow.tip.x - nint(length * dx), arrow.tip.y - nint(length * dy)};
    // Each wing rotates the unit direction by the angle and steps back head pixels from the tip.
    const auto wing = [&](double angle) {
        const double c = std::cos(angle), s = std::sin(angle);
        return PixelPoint{arrow.tip.x - nint(head * (c * dx - s * dy)),
                          arrow.tip.y - nint(head * (s * dx + c * dy))};
    };
    arrow.headLeft = wing(headHalfAngle);
    arrow.headRight = wing(-headHalfAngle);

    // The values stand beyond the tail, on the side the arrow comes from.
    const bool fromLeft = arrow.tail.x <= arrow.tip.x;
    const int column = arrow.tail.x + (fromLeft ? -3 : 3);
    // For a downward force (dy > 0) the tail is above the tip, so the labels stack upward from 2
    // pixels above it; otherwise they stack downward from one text height below it.
    int row = arrow.tail.y + (dy > 0 ? -2 : textHeight);
    for (const double component : {force.horizontalForce, force.verticalForce}) {
        // A zero component gets no label, so a purely horizontal or vertical force shows one
        // value.
        if (component == 0)
            continue;
        arrow.labels.push_back({trimmedValue("%8.2f", component) + " " +
                                    std::string(unitLabel(UnitKind::force, imperial)),
                                {column, row},
                                fromLeft});
        row += dy > 0 ? -textHeight : textHeight;
    }
    return arrow;
}

// The picture has one scale in both directions: a slope keeps its run per drop in pixels.
std::pair<PixelPoint, PixelPoint> downToBottom(const ScenicFrame& frame, const DownwardLine& line)
{
    const PixelPoint top = toPixel(frame, line.top);
    // A positive upstreamPerDrop moves the bottom end left: from row 100 of a 400-row picture with
    // 0.1 per drop, the line ends 30 pixels left of its top, on the bottom row.
    return {top, {top.x - nint(line.upstreamPerDrop * (frame.height - top.y)), frame.height}};
}

void addDrainsAndCables(ScenicLayout& layout, const TParametres& model)
{
    const ScenicFrame& frame = layout.frame;
    const DrainsAndCables items = drainsAndCables(model);
    if (items.drain)
        layout.drain = downToBottom(frame, *items.drain);
    if (items.gallery) {
        const PixelPoint low = toPixel(frame, items.gallery->lowerUpstream);
        const PixelPoint high = toPixel(frame, items.gallery->upperDownstream);
        // The gallery is the axis-aligned rectangle with these two opposite corners, listed round
        // its edge.
        layout.gallery = {low, {high.x, low.y}, high, {low.x, high.y}};
    }
    for (const DownwardLine& cable : items.cables)
        layout.cables.push_back(downToBottom(frame, cable));
}

} // namespace

std::optional<ScenicLayout> scenicLayout(const TParametres& model, int width, int height,
                                         int textHeight, const TextWidth& textWidth)
{
    const auto drawable = scenicFrame(model, width, height);
    if (!drawable)
        return std::nullopt;
    ScenicLayout layout;
    layout.frame = *drawable;
    const ScenicFrame& frame = layout.frame;
    const SectionOutline v = sectionOutline(model);

    layout.foundation = foundationPolygon(frame, v, model);
    // Flood water is added before operating water, so it lies behind it in the list.
    if (model.hasFlag(sfFloodLevel))
        addWater(layout, v, model, true);
    if (model.hasFlag(sfNormalLevel))
        addWater(layout, v, model, false);

    const double h = model.upstreamFoundationElevation;
    // Silt at or below the upstream foundation draws nothing and leaves the polygon empty.
    if (model.hasFlag(sfSilt) && model.siltElevation > h)
        layout.silt = upstreamBody(frame, v, model.siltElevation, h);
    if (model.hasFlag(sfNormalLevel) && model.hasFlag(sfIce) && model.iceThickness > 0 &&
        model.upstreamNormalLevel > h) {
        const double top = model.upstreamNormalLevel;
        // The ice is a layer from the operating level down by its thickness, cut off at the
        // foundation: level 100, thickness 1.5 and foundation 99 give 99 to 100.
        layout.ice = upstreamBody(frame, v, top, std::max(top - model.iceThickness, h));
    }

    // The section polygon keeps the outline's vertex order.
    appendPixels(layout.section, frame, {v.begin(), v.end()});

    for (const auto& [upstream, downstream] : liftJointLines(model))
        layout.liftJoints.push_back({toPixel(frame, upstream), toPixel(frame, downstream)});

    addDrainsAndCables(layout, model);

    // Masses are drawn only with a positive density, which massEllipse divides by.
    if (model.concreteDensity > 0)
        for (const TConcentratedMass& mass : model.masses.items)
            layout.masses.push_back(massEllipse(frame, mass, model.concreteDensity));
    // Forces with both components zero are skipped, because forceArrow needs a non-zero norm.
    for (const TAppliedForce& force : model.forces.items)
        if (force.horizontalForce != 0 || force.verticalForce != 0)
            layout.forces.push_back(forceArrow(frame, force, model.imperialUnits, textHeight));

    // Operating labels before flood labels: a flood level close above the operating level
    // puts its label above the operating one.
    std::vector<TextLabel*> labels;
    // The pointers point into layout.water and the arrows' label vectors, which must not grow from
    // here on or the pointers would dangle.
    for (const bool flood : {false, true})
        for (WaterBody& water : layout.water)
            if (water.flood == flood)
                labels.push_back(&water.label);
    for (ForceArrow& arrow : layout.forces)
        for (TextLabel& label : arrow.labels)
            labels.push_back(&label);
    // Moves the anchors in place; the force labels come after all water labels, so they give way
    // to them.
    placeLabels(labels, frame, textHeight, textWidth);
    return layout;
}

} // namespace kelvo
