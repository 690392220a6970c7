#pragma once

// Scales and axis decimals shared by the plots.

#include <span>
#include <string>
#include <vector>

namespace kelvo {

struct PlotPoint {
    double x = 0;
    double y = 0;
    bool operator==(const PlotPoint&) const = default;
};

struct PlotRange {
    double minimum = 0;
    double maximum = 0;
    double span() const { return maximum - minimum; }
    bool operator==(const PlotRange&) const = default;
};

// Half-height V of a stress chart drawn over -V..V: the largest magnitude of `values` rounded
// up to one significant digit (347 gives 400, 300 stays 300), so that no plotted value falls
// outside the chart. 1 when every value is zero.
double symmetricStressRange(std::span<const double> values);

// Decimal places of an axis showing `range`: 1 for a range of 1 or more (or an empty range),
// else `offset` + |the integer nearest to log10(range)|. The plots use an offset of 2 after a
// zoom or pan; the probabilistic and incremental plots use 1 when they draw at full view.
int axisDecimals(double range, int offset);

constexpr int zoomedDecimalsOffset = 2;
constexpr int fullViewDecimalsOffset = 1;

// Tick positions of an axis showing `range`: the multiples of a step of 1, 2 or 5 times a
// power of ten that give about ten intervals.
double tickInterval(PlotRange range);
std::vector<double> axisTicks(PlotRange range);

// printf format of an axis label with `decimals` places, e.g. "%.2f".
std::string axisLabelFormat(int decimals);

} // namespace kelvo
