/*
 * Turns the stored results of an incremental load analysis into curves against the incremented
 * quantity, along with the titles, the check-list entries and the cross-hair lookup around them.
 * outputSteps alone decides which stored values count as computed: incrementalOutputEntries
 * enables an output only when it yields values, and incrementalPlot draws only those. The x values
 * come from the start and step of the chosen loading kind, so all curves of one plot share them.
 * trackIncremental reads only the finished plot, never the model.
 */
#include "output/plot/plot_incremental.h"

#include "geometry/numeric.h"
#include "model/units.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace kelvo {

namespace {

// Indexed by the loading kind itself, so entry 0 titles any unknown kind and kinds
// 1..incrementalKindCount follow it.
constexpr std::array<std::string_view, incrementalKindCount + 1> loadingNames{
    "None",
    "Normal Upstream Reservoir Elevation",
    "Flood Upstream Reservoir elevation",
    "Horizontal Peak Ground Acceleration",
    "Last Applied Force",
    "Post-Tension",
    "Ice Load",
    "Drain Effectiveness",
};

constexpr std::array<std::string_view, incrementalOutputCount> outputTexts{
    "U/S crack length",        "D/S crack length",       "Peak sliding SF",
    "Residual sliding SF",     "Overturning SF --> U/S", "Overturning SF --> D/S",
    "Uplifting safety factor", "Maximum normal stress",  "Minimum normal stress",
    "Resultant position",
};

// Indexed by output - 1, in the same order as outputTexts.
constexpr std::array<CurveStyle, incrementalOutputCount> curveStyles{{
    {"U/S crack (%)  ", {255, 0, 0}},
    {"D/S crack (%)", {128, 0, 0}},
    {"Peak SSF", {0, 0, 0}},
    {"Residual SSF", {128, 128, 128}},
    {"OSF --> U/S", {0, 0, 255}},
    {"OSF --> D/S", {0, 0, 128}},
    {"Uplifting SF", {0, 255, 255}},
    {"Max norm stress", {0, 128, 0}},
    {"Min norm stress", {0, 255, 0}},
    {"Resultant pos.", {128, 128, 0}},
}};

std::size_t at(int index)
{
    return static_cast<std::size_t>(index);
}

bool knownLoading(int kind)
{
    return kind >= 1 && kind <= incrementalKindCount;
}

// Kinds 1 and 2 are lengths, 3 is in g and 7 has no unit; every other kind, 4 to 6 included, falls
// to the force unit.
std::string_view loadingUnit(int kind, bool imperial)
{
    switch (kind) {
    case 1:
    case 2:
        return unitLabel(UnitKind::length, imperial);
    case 3:
        return "g";
    case 7:
        return "-";
    default:
        return unitLabel(UnitKind::force, imperial);
    }
}

// The values of output i after each of the steps done, element s - 1 for step s.
std::span<const double> outputSteps(const TParametres& model, int output)
{
    // Element 0 is skipped, and an unticked output or fewer than two stored values give no steps.
    const std::vector<double>& values = model.incrementalResult.outputValues[at(output - 1)];
    if (!model.incrementalOutputSelected[at(output - 1)] || values.size() < 2)
        return {};
    // The count is clamped to the stored values and to the step count, a negative count reading as
    // 0: with 6 stored values and 10 steps 5 are used, with 3 steps only 3.
    const auto steps = std::min(values.size() - 1, at(std::max(model.incrementalStepCount, 0)));
    return std::span<const double>(values).subspan(1, steps);
}

// The y range of the curves: their extremes, a flat set of curves widened to ±1 around its
// value, then a twentieth of the span added below and above.
PlotRange curvesRange(double lowest, double highest)
{
    if (lowest == highest) {
        lowest -= 1;
        highest += 1;
    }
    // The upper margin is taken after the lower bound has moved, so a flat set at 2 becomes 1..3,
    // then 0.9..3.105.
    lowest -= (highest - lowest) / 20;
    highest += (highest - lowest) / 20;
    return {lowest, highest};
}

} // namespace

const CurveStyle& parametricCurveStyle(int output)
{
    return curveStyles[at(output - 1)];
}

std::string incrementalQuantityTitle(int kind, bool imperialUnits)
{
    if (!knownLoading(kind))
        return std::string(loadingNames[0]);
    return std::string(loadingNames[at(kind)]) + " (" +
           std::string(loadingUnit(kind, imperialUnits)) + ")";
}

std::string incrementalAbscissaTitle(const TParametres& model)
{
    return incrementalQuantityTitle(model.incrementalLoading, model.imperialUnits);
}

std::vector<IncrementalOutputEntry> incrementalOutputEntries(const TParametres& model)
{
    std::vector<IncrementalOutputEntry> entries;
    // Every output 1..incrementalOutputCount gets an entry; only its enabled flag depends on the
    // results.
    for (int i = 1; i <= incrementalOutputCount; ++i)
        entries.push_back({i, outputTexts[at(i - 1)], !outputSteps(model, i).empty()});
    return entries;
}

IncrementalPlot incrementalPlot(const TParametres& model, std::span<const int> tickedOutputs)
{
    IncrementalPlot plot;
    const int kind = model.incrementalLoading;
    // An unknown loading kind has no start or step, so the plot stays empty.
    if (!knownLoading(kind))
        return plot;
    const double start = model.incrementalStart[at(kind - 1)];
    const double step = model.incrementalStep[at(kind - 1)];
    double lowest = std::numeric_limits<double>::infinity();
    double highest = -lowest;
    for (int output : tickedOutputs) {
        // Out-of-range and uncomputed ticks are skipped; a repeated tick adds the same curve
        // twice.
        if (output < 1 || output > incrementalOutputCount)
            continue;
        const std::span<const double> values = outputSteps(model, output);
        if (values.empty())
            continue;
        IncrementalCurve& curve = plot.curves.emplace_back();
        curve.output = output;
        curve.label = parametricCurveStyle(output).label;
        curve.colour = parametricCurveStyle(output).colour;
        for (std::size_t s = 0; s < values.size(); ++s) {
            // Point s lies at start + s·step: with start 100 and step 2 the third value is drawn
            // at x = 104, and a negative step runs the curve leftward.
            curve.points.push_back({start + static_cast<double>(s) * step, values[s]});
            lowest = std::min(lowest, values[s]);
            highest = std::max(highest, values[s]);
        }
    }
    if (plot.curves.empty())
        return plot;

    // The x range comes from the first curve only; equal ends, as with one step or a zero step,
    // widen to a unit range.
    const double first = plot.curves.front().points.front().x;
    const double last = plot.curves.front().points.back().x;
    plot.x = first == last ? PlotRange{first, first + 1}
                           : PlotRange{std::min(first, last), std::max(first, last)};
    plot.y = curvesRange(lowest, highest);
    plot.xDecimals = axisDecimals(plot.x.span(), fullViewDecimalsOffset);
    plot.yDecimals = axisDecimals(plot.y.span(), fullViewDecimalsOffset);
    return plot;
}

std::optional<TrackedPoint> trackIncremental(const IncrementalPlot& plot, double x, double y)
{
    std::optional<TrackedPoint> tracked;
    double nearest = std::numeric_limits<double>::infinity();
    for (const IncrementalCurve& curve : plot.curves) {
        const std::vector<PlotPoint>& p = curve.points;
        // A one-point curve has no segment, so it is matched and tracked at its constant value.
        if (p.size() == 1) {
            if (std::abs(p[0].y - y) < nearest) {
                nearest = std::abs(p[0].y - y);
                tracked = TrackedPoint{curve.output, {x, p[0].y}};
            }
            continue;
        }
        // The increments bracketing x; the first or last segment beyond the ends.
        const bool rising = p.back().x >= p.front().x;
        // The search stops short of the last point, so a cursor past the end lands on the last
        // segment and one before the start on the first: with points at x 0, 1, 2 a cursor at 0.5
        // brackets 0..1 and one at 5 brackets 1..2.
        const auto beyond = std::find_if(p.begin() + 1, p.end() - 1, [&](const PlotPoint& q) {
            return rising ? q.x > x : q.x < x;
        });
        const PlotPoint& below = *(beyond - 1);
        const PlotPoint& above = *beyond;
        // Distance is measured at the lower bracketing point, not at the interpolated value, and
        // the strict comparison keeps the earlier curve on a tie.
        if (std::abs(below.y - y) < nearest) {
            nearest = std::abs(below.y - y);
            tracked =
                TrackedPoint{curve.output, {x, linearAt(x, below.x, below.y, above.x, above.y)}};
        }
    }
    return tracked;
}

} // namespace kelvo
