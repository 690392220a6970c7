/*
 * Computes the scales the charts share: a symmetric stress half-height, axis decimal places, round
 * tick steps and their positions, and printf label formats. tickInterval feeds axisTicks, and
 * axisDecimals feeds axisLabelFormat in the chart code.
 */
#include "output/plot/plot_scale.h"

#include <algorithm>
#include <cmath>

namespace kelvo {

double symmetricStressRange(std::span<const double> values)
{
    double largest = 0;
    for (double v : values)
        largest = std::max(largest, std::abs(v));
    if (largest == 0 || !std::isfinite(largest))
        return 1;
    // For example 0.0123 gives a decade of 0.01, 1.23 rounds up to 2, so the half-height is 0.02.
    const double decade = std::pow(10.0, std::floor(std::log10(largest)));
    // A tiny tolerance keeps 300.0000000001 (a sum of rounded loads) at 300.
    const double digit = std::ceil(largest / decade - 1e-9);
    return digit * decade;
}

int axisDecimals(double range, int offset)
{
    if (!(range > 0) || range >= 1)
        return 1;
    // A span of 0.05 with offset 2: log10 is about -1.3, the nearest integer -1, so 3 places.
    return offset + static_cast<int>(std::abs(std::lround(std::log10(range))));
}

double tickInterval(PlotRange range)
{
    const double span = range.span();
    if (!(span > 0) || !std::isfinite(span))
        return 1;
    // Aims at ten intervals: a span of 37 gives rough 3.7, decade 1, mantissa 3.7 and so a step of
    // 5.
    const double rough = span / 10;
    const double decade = std::pow(10.0, std::floor(std::log10(rough)));
    const double mantissa = rough / decade;
    const double step = mantissa <= 1 ? 1 : mantissa <= 2 ? 2 : mantissa <= 5 ? 5 : 10;
    return step * decade;
}

std::vector<double> axisTicks(PlotRange range)
{
    const double step = tickInterval(range);
    std::vector<double> ticks;
    // The tolerance keeps an end tick lost to rounding, and a multiple within it of zero is stored
    // as 0 so it is not labelled -0.0.
    const double tolerance = step * 1e-9;
    for (double k = std::ceil(range.minimum / step - 1e-9); k * step <= range.maximum + tolerance;
         ++k)
        ticks.push_back(std::abs(k * step) < tolerance ? 0.0 : k * step);
    return ticks;
}

std::string axisLabelFormat(int decimals)
{
    return "%." + std::to_string(decimals) + "f";
}

} // namespace kelvo
