/*
 * Computes the chart geometry of the section drawing: axis ranges that fit the section at equal
 * scale on both axes, tick steps, label decimals, and polylines for the outline, lift joints,
 * drains and cables. The ranges come from the section's geometric fields alone. The polylines read
 * the section outline, the joint coordinate arrays and drainsAndCables, with downward lines
 * stopping at a bottom edge set a little below the lowest base point.
 */
#include "output/drawing/section_chart_layout.h"

#include "geometry/section.h"
#include "output/drawing/drains_and_cables.h"

#include <algorithm>
#include <cmath>

namespace kelvo {

std::optional<ChartRanges> fittedChartRanges(const TParametres& model, double plotWidth,
                                             double plotHeight)
{
    // Returns no ranges until the geometry flag is set and the section is defined.
    if (!model.hasFlag(sfGeometry) || !sectionGeometryDefined(model))
        return std::nullopt;
    // A non-positive or NaN plot size is replaced by a square, which keeps the aspect ratio
    // finite.
    if (!(plotWidth > 0 && plotHeight > 0))
        plotWidth = plotHeight = 1;
    // x0 takes in both x = 0 and a negative upstream offset, and y0 is the lower of heel and toe.
    const double x0 = std::min(model.upstreamOffset, 0.0);
    const double y0 = std::min(model.heelElevation, model.toeElevation);
    const double w = model.baseLength - x0;
    const double h = model.crestElevation - y0;
    // e is the horizontal extent with a 30% margin, set by whichever of width or height is
    // tighter. For w = 50 and h = 40 on an 800 × 400 plot, 0.1 > 0.0625, so e = 1.3 × 800 × 40 /
    // 400 = 104 and ey = 52.
    const double e = h / plotHeight <= w / plotWidth ? 1.3 * w : 1.3 * plotWidth * h / plotHeight;
    // The vertical range follows from the horizontal one and the plot's shape, so that a
    // length reads the same on both axes and a tall section is never cut off.
    const double ey = e * plotHeight / plotWidth;
    ChartRanges ranges;
    // The section is centred: with x0 = 0 the range runs from -27 to 77, and yMin = y0 - 6.
    ranges.xMin = x0 - (e - w) / 2;
    ranges.xMax = ranges.xMin + e;
    ranges.yMin = y0 - (ey - h) / 2;
    ranges.yMax = ranges.yMin + ey;
    // Extreme or NaN geometry yields no ranges rather than unusable ones.
    if (!std::isfinite(ranges.xMin) || !std::isfinite(ranges.xMax) || !std::isfinite(ranges.yMin) ||
        !std::isfinite(ranges.yMax))
        return std::nullopt;
    return ranges;
}

int axisDecimals(double extent)
{
    // For example, an extent of 15 gets one decimal and 0.5 gets two.
    if (extent > 20)
        return 0;
    if (extent > 2)
        return 1;
    return 2;
}

double tickInterval(double extent)
{
    if (!(extent > 0) || !std::isfinite(extent))
        return 1;
    // The step aims at about eight ticks, rounded up to 1, 2 or 5 times a power of ten. An extent
    // of 104 gives rough = 13 and decade = 10, so the step is 20.
    const double rough = extent / 8;
    const double decade = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double step : {1.0, 2.0, 5.0})
        if (step * decade >= rough)
            return step * decade;
    return 10 * decade;
}

std::vector<Point> technicalOutline(const TParametres& model)
{
    // The outline is a closed polygon that starts and ends at the heel.
    const SectionOutline v = sectionOutline(model);
    return {
        v[svHeel],          v[svToe],       v[svToeTop],     v[svSlopeTop], v[svCrestDownstream],
        v[svCrestUpstream], v[svBatterTop], v[svBatterFoot], v[svHeel]};
}

std::vector<std::pair<Point, Point>> liftJointLines(const TParametres& model)
{
    const TJoint& joints = model.joints;
    // Bounding the loop by the shortest of the four coordinate arrays keeps every index in range.
    // Index 0 is skipped.
    const std::size_t available = std::min({joints.upstreamX.size(), joints.upstreamY.size(),
                                            joints.downstreamX.size(), joints.downstreamY.size()});
    std::vector<std::pair<Point, Point>> lines;
    for (std::size_t j = 1; j < available && j <= std::size_t(model.liftJointCount); ++j)
        lines.push_back({{joints.upstreamX[j], joints.upstreamY[j]},
                         {joints.downstreamX[j], joints.downstreamY[j]}});
    return lines;
}

ChartDrainsAndCables chartDrainsAndCables(const TParametres& model)
{
    const double lowest = std::min(model.heelElevation, model.toeElevation);
    // bottom lies a tenth of the section height below the lowest base point: lowest 100 and crest
    // 140 give 96.
    const double bottom = lowest - (model.crestElevation - lowest) / 10;
    // The end x moves upstream, toward smaller x, by upstreamPerDrop for each unit of drop down to
    // bottom.
    const auto down = [bottom](const DownwardLine& line) {
        const double drop = line.top.y - bottom;
        return std::vector<Point>{line.top, {line.top.x - line.upstreamPerDrop * drop, bottom}};
    };
    const DrainsAndCables items = drainsAndCables(model);
    ChartDrainsAndCables lines;
    if (items.drain)
        lines.drainage.push_back(down(*items.drain));
    if (items.gallery) {
        const Point low = items.gallery->lowerUpstream;
        const Point high = items.gallery->upperDownstream;
        // The gallery is drawn as a closed rectangle of five points.
        lines.drainage.push_back({low, {high.x, low.y}, high, {low.x, high.y}, low});
    }
    for (const DownwardLine& cable : items.cables)
        if (cable.top.y > bottom)
            lines.cables.push_back(down(cable));
    return lines;
}

} // namespace kelvo
