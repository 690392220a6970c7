#pragma once

// What the incremental load chart shows: the outputs of the incremental load analysis that
// were computed, and the ticked ones as curves against the incremented quantity.

#include "model/parametres.h"
#include "output/plot/plot_scale.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kelvo {

// "Normal Upstream Reservoir Elevation (m)", ...: incremented quantity `kind`
// (IncrementalLoading) and its unit; "None" for another code.
std::string incrementalQuantityTitle(int kind, bool imperialUnits);

// The title of the model's incremented quantity.
std::string incrementalAbscissaTitle(const TParametres& model);

// The check list: outputs 1..10, enabled when the analysis computed them.
struct IncrementalOutputEntry {
    int output = 0;
    std::string_view text; // "U/S crack length", ...
    bool enabled = false;
};
std::vector<IncrementalOutputEntry> incrementalOutputEntries(const TParametres& model);

struct PlotColour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const PlotColour&) const = default;
};

// The label and colour of the curve of output 1..10 in the plots of the parametric analyses.
struct CurveStyle {
    std::string_view label;
    PlotColour colour;
};
const CurveStyle& parametricCurveStyle(int output);

struct IncrementalCurve {
    int output = 0;
    std::string_view label; // written at the first point
    PlotColour colour;
    std::vector<PlotPoint> points; // one per increment
};

struct IncrementalPlot {
    std::vector<IncrementalCurve> curves;
    PlotRange x;
    PlotRange y;
    int xDecimals = 1;
    int yDecimals = 1;
};

// The curves of the ticked outputs (computed ones only) against the value of each increment.
// With no curve the plot is empty and its ranges are meaningless.
IncrementalPlot incrementalPlot(const TParametres& model, std::span<const int> tickedOutputs);

// The curve the tracking cross-hair follows at the cursor (x, y): among the curves, the one
// whose value at the increment below x is nearest to y, with its value at x.
struct TrackedPoint {
    int output = 0;
    PlotPoint point;
};
std::optional<TrackedPoint> trackIncremental(const IncrementalPlot& plot, double x, double y);

} // namespace kelvo
