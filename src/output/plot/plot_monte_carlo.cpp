/*
 * Turns the statistics a Monte-Carlo run leaves in TParametres into what the chart window shows.
 * It builds the list of active input rows and selected outputs, and for one entry a density or
 * cumulative-probability curve with its formatted statistics. monteCarloListEntries yields
 * (section, item) pairs. monteCarloCurve takes those pairs back and maps them to the index of the
 * model's statistics arrays. curveValueAt and the tracking texts then serve the cross-hair over
 * the points monteCarloCurve built.
 */
#include "output/plot/plot_monte_carlo.h"

#include "geometry/numeric.h"
#include "output/format/summary_format.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kelvo {

namespace {

// Fourteen parameter names, all padded to one width, looked up by parameter number minus one.
constexpr std::array<std::string_view, 14> inputNames{
    "Tensile Strength (ft)    ", "Cohesion (Peak)          ", "Cohesion (Residual)      ",
    "Friction Angle (Peak)    ", "Friction Angle (Residual)", "Normal U/S Reservoir Elev",
    "U/S Res. Increase (Flood)", "Silt Elevation           ", "Silt Volumetric Weight   ",
    "Drain Efficiency (ke)    ", "Floating Debris          ", "Ice load                 ",
    "Last Applied Force       ", "Hor. Peak Ground Acceler.",
};

constexpr std::array<std::string_view, monteCarloOutputCount> outputNames{
    "U/S Crack (% of Joint)",  "D/S Crack (% of Joint)",    "Sliding SF (Peak)",
    "Sliding SF (Residual)",   "Overturning SF Toward U/S", "Overturning SF Toward D/S",
    "Uplifting Safety Factor", "Max. Compressive Stress",   "Max. Tensile Stress",
    "Resultant Position (%)",  "Final Uplift Force",
};

// The safety factors, outputs 3 to 7, show their probability of failure on the chart.
bool showsFailureProbability(MonteCarloSection section, int item)
{
    // Items are 1-based, so this selects the five safety-factor outputs in outputNames; any input
    // gets "N/A" instead.
    return section == MonteCarloSection::outputs && item >= 3 && item <= 7;
}

// Turns an int index into the size_t that std::array and vector subscripts take; a negative value
// would become a huge index.
std::size_t at(int index)
{
    return static_cast<std::size_t>(index);
}

} // namespace

std::string_view randomInputName(int parameter)
{
    // Parameter 0 and any number past the table give an empty view rather than an out-of-range
    // read.
    return parameter >= 1 && parameter <= static_cast<int>(inputNames.size())
               ? inputNames[at(parameter - 1)]
               : std::string_view();
}

std::string_view monteCarloPlotOutputName(int output)
{
    return output >= 1 && output <= monteCarloOutputCount ? outputNames[at(output - 1)]
                                                          : std::string_view();
}

std::vector<MonteCarloEntry> monteCarloListEntries(const TParametres& model)
{
    std::vector<MonteCarloEntry> entries;
    // Row k reads slot k - 1 of both the active flags and the parameter numbers. The entry keeps
    // the row number while its text comes from the parameter that row samples.
    for (int k = 1; k <= probabilisticRowCount; ++k)
        if (model.probabilisticInputActive[at(k - 1)])
            entries.push_back({MonteCarloSection::inputs, k,
                               randomInputName(model.probabilisticInputParameter[at(k - 1)])});
    // Only outputs ticked for collection are listed, each by its own 1-based number.
    for (int i = 1; i <= monteCarloOutputCount; ++i)
        if (model.monteCarloOutputSelected[at(i - 1)])
            entries.push_back({MonteCarloSection::outputs, i, monteCarloPlotOutputName(i)});
    return entries;
}

MonteCarloCurve monteCarloCurve(const TParametres& model, MonteCarloSection section, int item,
                                bool cumulative)
{
    // Input row k keeps its statistics at index k, output i at index 11 + i.
    const std::size_t k =
        at(section == MonteCarloSection::inputs ? item : probabilisticRowCount + item);
    MonteCarloCurve curve;
    curve.yTitle = cumulative ? "Cumulative probability" : "Probability density";
    // Only this read is checked with at(), so an index past the statistics throws
    // std::out_of_range here before the unchecked reads below.
    const double lo = model.monteCarloMinimum.at(k);
    const double hi = model.monteCarloMaximum[k];
    curve.mean = formatValue("%10.4f", model.monteCarloMean[k]);
    curve.stdDev = formatValue("%10.4f", model.monteCarloStdDev[k]);
    curve.minimum = formatValue("%10.4f", lo);
    curve.maximum = formatValue("%10.4f", hi);
    // Five decimals for a probability, while the other statistics use four.
    curve.failureProbability = showsFailureProbability(section, item)
                                   ? formatValue("%7.5f", model.monteCarloFailureProbability[k])
                                   : std::string("N/A");

    const int n = model.pdfIntervalCount;
    const std::vector<double>& density = model.monteCarloPdf[k];
    // A standard deviation that is zero, negative or NaN (the negated comparison catches NaN)
    // leaves the curve without points. So do no intervals or fewer than n + 1 density samples. The
    // statistics texts are already filled, so the labels still show.
    if (!(model.monteCarloStdDev[k] > 0) || n < 1 || density.size() < at(n + 1)) {
        curve.noVariation = true;
        return curve;
    }
    // n intervals give n + 1 abscissas: with lo 1, hi 4 and n 3, width is 1 and points fall at 1,
    // 2, 3 and 4.
    const double width = (hi - lo) / n;
    // The running sum includes each point's own sample, so with densities 0.25 and width 1 the
    // cumulative values are 0.25, 0.5, 0.75, 1.
    double sum = 0;
    for (int a = 0; a <= n; ++a) {
        sum += density[at(a)] * width;
        curve.points.push_back({lo + a * width, cumulative ? sum : density[at(a)]});
    }
    // Starting at 0 keeps zero on the ordinate, which runs from 0 to the largest y.
    double top = 0;
    for (const PlotPoint& p : curve.points)
        top = std::max(top, p.y);
    curve.x = {lo, hi};
    curve.y = {0, top};
    // For example a span of 0.05 gives log10 about -1.3, rounded to -1, so 1 + 1 = 2 places.
    curve.xDecimals = axisDecimals(curve.x.span(), fullViewDecimalsOffset);
    curve.yDecimals = axisDecimals(curve.y.span(), fullViewDecimalsOffset);
    return curve;
}

std::string monteCarloStatisticsLine(const MonteCarloCurve& curve)
{
    // find_first_not_of gives npos for an all-blank text; capping it at size() makes substr return
    // an empty string instead of throwing.
    const auto trimmed = [](const std::string& text) {
        return text.substr(std::min(text.find_first_not_of(' '), text.size()));
    };
    return "Mean = " + trimmed(curve.mean) + "   St. Dev = " + trimmed(curve.stdDev) +
           "   Minimum = " + trimmed(curve.minimum) + "   Maximum = " + trimmed(curve.maximum) +
           "   p (failure) = " + trimmed(curve.failureProbability);
}

double curveValueAt(const MonteCarloCurve& curve, double x)
{
    const std::vector<PlotPoint>& p = curve.points;
    // With no points, as for a "No variation" curve, the ordinate reads 0.
    if (p.empty())
        return 0;
    if (x <= p.front().x)
        return p.front().y;
    if (x >= p.back().x)
        return p.back().y;
    // The points are equally spaced: the segment holding x follows from its position.
    const double n = static_cast<double>(p.size() - 1);
    const auto e = std::min(p.size() - 1,
                            static_cast<std::size_t>((x - p.front().x) / curve.x.span() * n) + 1);
    const PlotPoint& a = p[e - 1];
    const PlotPoint& b = p[e];
    return linearAt(x, a.x, a.y, b.x, b.y);
}

std::string trackingXText(double x)
{
    // Four decimals for the abscissa, against five for the ordinate below, which is usually a
    // probability.
    return formatValue("X = %8.4f", x);
}

std::string trackingYText(double y)
{
    return formatValue("Y = %8.5f", y);
}

} // namespace kelvo
