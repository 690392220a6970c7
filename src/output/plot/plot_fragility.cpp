/*
 * Prepares fragility curves for a plot with a logarithmic probability axis, and finds the curve
 * nearest a pointer. fragilityPlot keeps only obtained, positive probabilities, adds the 95 % band
 * for sampled methods, and sizes the axes in whole decades with decadeRange. trackFragility reads
 * each curve at the pointer with valueAt and compares the values in log10.
 */
#include "output/plot/plot_fragility.h"

#include "geometry/numeric.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kelvo {

namespace {

bool sampled(const ReliabilityEstimate& e)
{
    return e.method != ReliabilityMethod::form && e.method != ReliabilityMethod::sorm;
}

// The value of a polyline at x, its end values beyond its ends.
double valueAt(const std::vector<PlotPoint>& p, double x)
{
    // valueAt needs a non-empty polyline sorted by x; trackFragility skips empty curves before
    // calling it.
    if (x <= p.front().x)
        return p.front().y;
    if (x >= p.back().x)
        return p.back().y;
    const auto above =
        std::find_if(p.begin(), p.end(), [x](const PlotPoint& q) { return q.x >= x; });
    // above cannot be begin here, since x is greater than the first point's x, so above - 1 is the
    // left end of the segment.
    const PlotPoint& below = *(above - 1);
    return linearAt(x, below.x, below.y, above->x, above->y);
}

} // namespace

PlotRange decadeRange(const std::vector<double>& values)
{
    double lowest = std::numeric_limits<double>::infinity();
    double highest = 0;
    for (const double v : values)
        if (v > 0) {
            lowest = std::min(lowest, v);
            highest = std::max(highest, v);
        }
    // Without any positive value the range falls back to 1e-6 .. 1.
    if (highest == 0)
        return {1e-6, 1};
    const double bottom = std::floor(std::log10(lowest));
    // The range always spans at least one decade; e.g. values 3e-4 and 5e-4 give bottom -4 and top
    // -3, so 1e-4 .. 1e-3.
    const double top = std::max(std::ceil(std::log10(highest)), bottom + 1);
    return {std::pow(10.0, bottom), std::pow(10.0, top)};
}

FragilityPlot fragilityPlot(const FragilityResult& result, const HazardCurve* hazard,
                            bool imperialUnits)
{
    FragilityPlot plot;
    plot.abscissaTitle = incrementalQuantityTitle(result.quantity, imperialUnits);
    // values must not be empty: its front and back give the abscissa range.
    plot.x = {result.values.front(), result.values.back()};
    std::vector<double> drawn;
    for (const FragilityCurve& curve : result.curves) {
        FragilityPlotCurve& c = plot.curves.emplace_back();
        c.output = curve.output;
        c.label = std::string(parametricCurveStyle(curve.output).label);
        c.colour = parametricCurveStyle(curve.output).colour;
        for (std::size_t i = 0; i < curve.points.size(); ++i) {
            const ReliabilityEstimate& e = curve.points[i];
            // !(p > 0) also drops NaN, which the log axis could not place.
            if (!e.obtained || !(e.failureProbability > 0))
                continue;
            const double x = result.values[i];
            c.points.push_back({x, e.failureProbability});
            drawn.push_back(e.failureProbability);
            if (sampled(e)) {
                c.lower.push_back({x, e.lower95});
                c.upper.push_back({x, e.upper95});
                drawn.push_back(e.upper95);
            }
        }
    }
    plot.probability = {decadeRange(drawn).minimum, 1};
    // Lower bounds are raised to the axis minimum, so that a zero or tiny lower bound still lies
    // on the log axis.
    for (FragilityPlotCurve& c : plot.curves)
        for (PlotPoint& p : c.lower)
            p.y = std::max(p.y, plot.probability.minimum);
    if (hazard) {
        std::vector<double> exceedance;
        for (std::size_t i = 0; i < hazard->values.size(); ++i)
            if (hazard->exceedance[i] > 0) {
                plot.hazard.push_back({hazard->values[i], hazard->exceedance[i]});
                exceedance.push_back(hazard->exceedance[i]);
            }
        plot.hazardRange = decadeRange(exceedance);
    }
    return plot;
}

std::optional<TrackedFragilityPoint> trackFragility(const FragilityPlot& plot, double x, double y)
{
    std::optional<TrackedFragilityPoint> tracked;
    // A pointer at or below zero has no logarithm, so nothing is tracked.
    if (!(y > 0))
        return tracked;
    double nearest = std::numeric_limits<double>::infinity();
    for (const FragilityPlotCurve& curve : plot.curves) {
        if (curve.points.empty())
            continue;
        const double value = valueAt(curve.points, x);
        // Distance is measured in decades, so 1e-3 against a pointer at 1e-2 counts 1, as does
        // 1e-5 against 1e-4.
        const double distance = std::abs(std::log10(value) - std::log10(y));
        if (distance < nearest) {
            nearest = distance;
            tracked = TrackedFragilityPoint{curve.output, {x, value}};
        }
    }
    return tracked;
}

} // namespace kelvo
