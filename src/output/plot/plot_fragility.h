#pragma once

// What the fragility chart shows: the failure probability of each output against the load
// quantity on a logarithmic axis, the 95 % interval of a sampling method as a band around it,
// and the hazard curve on a second logarithmic axis.

#include "output/plot/plot_incremental.h"
#include "reliability/fragility_curve.h"
#include "reliability/hazard_curve.h"

#include <optional>
#include <string>
#include <vector>

namespace kelvo {

struct FragilityPlotCurve {
    int output = 0;
    std::string label; // "Peak SSF"
    PlotColour colour;
    // The points with a positive probability (a logarithmic axis has no 0), and for a sampling
    // method the ends of their 95 % intervals, a lower end of 0 drawn at the axis' bottom.
    std::vector<PlotPoint> points;
    std::vector<PlotPoint> lower;
    std::vector<PlotPoint> upper;
};

struct FragilityPlot {
    std::string abscissaTitle;
    std::vector<FragilityPlotCurve> curves;
    PlotRange x;
    // The probability axis from the power of ten at or below the smallest value drawn, to 1.
    PlotRange probability{1e-6, 1};
    std::vector<PlotPoint> hazard; // the hazard points with a positive probability
    PlotRange hazardRange{1e-6, 1};
};

// The chart of `result`, with `hazard` when there is one.
FragilityPlot fragilityPlot(const FragilityResult& result, const HazardCurve* hazard,
                            bool imperialUnits);

// The power-of-ten range of a logarithmic axis holding the positive `values`: from 10^floor
// of the smallest to 10^ceil of the largest, a decade at least; 1e-6 to 1 without values.
PlotRange decadeRange(const std::vector<double>& values);

// The point the tracking cross-hair shows at cursor (x, y): on the curve whose value at x
// (linear between its points) is nearest to y on the logarithmic axis.
struct TrackedFragilityPoint {
    int output = 0;
    PlotPoint point;
};
std::optional<TrackedFragilityPoint> trackFragility(const FragilityPlot& plot, double x, double y);

} // namespace kelvo
