#pragma once

// What the Monte-Carlo chart shows: the list of sampled inputs and collected outputs, and the
// probability density or cumulative distribution of one of them with its statistics.

#include "model/parametres.h"
#include "output/plot/plot_scale.h"

#include <string>
#include <string_view>
#include <vector>

namespace kelvo {

// The sections of the window's list: the random inputs, then the outputs.
enum class MonteCarloSection { inputs = 1, outputs = 2 };

struct MonteCarloEntry {
    MonteCarloSection section = MonteCarloSection::inputs;
    int item = 0; // input row 1..11 or output 1..11
    std::string_view text;
    bool operator==(const MonteCarloEntry&) const = default;
};

// Each active input row under the name of its parameter, then each collected output.
std::vector<MonteCarloEntry> monteCarloListEntries(const TParametres& model);

// The name of input parameter 1..14 ("Tensile Strength (ft)    ", ...) and of output 1..11.
std::string_view randomInputName(int parameter);
std::string_view monteCarloPlotOutputName(int output);

struct MonteCarloCurve {
    // The samples of the variable did not vary (or it has no statistics): no curve, only
    // the text "No variation".
    bool noVariation = false;
    std::vector<PlotPoint> points; // pdfIntervalCount + 1 points
    PlotRange x;
    PlotRange y;
    int xDecimals = 1;
    int yDecimals = 1;
    std::string yTitle; // "Probability density" or "Cumulative probability"
    // Texts of the statistics labels.
    std::string mean;
    std::string stdDev;
    std::string minimum;
    std::string maximum;
    std::string failureProbability; // "N/A" for inputs and for outputs without one
};

// The density (or, with `cumulative`, the distribution) of entry `item` of `section` after a
// Monte-Carlo run.
MonteCarloCurve monteCarloCurve(const TParametres& model, MonteCarloSection section, int item,
                                bool cumulative);

// The statistics of a chart saved without its window, on one line: "Mean = 2.9100   St. Dev =
// 0.9000   Minimum = 1.0000   Maximum = 4.0000   p (failure) = N/A".
std::string monteCarloStatisticsLine(const MonteCarloCurve& curve);

// The ordinate of the curve at abscissa x, linear between its points and held at its ends.
double curveValueAt(const MonteCarloCurve& curve, double x);

// Status-bar read-outs of the tracking cross-hair: "X = %8.4f" and "Y = %8.5f".
std::string trackingXText(double x);
std::string trackingYText(double y);

} // namespace kelvo
