#include "parametric/monte_carlo_statistics.h"

#include <algorithm>
#include <cmath>

namespace kelvo {

SeriesStatistics seriesStatistics(std::span<const double> values)
{
    SeriesStatistics s;
    if (values.empty())
        return s;
    // Sums of the differences from the first value: the same mean and deviation, without the
    // rounding that leaves a constant series a deviation of a few ulps.
    const double count = static_cast<double>(values.size());
    const double origin = values.front();
    double sum = 0;
    s.minimum = s.maximum = origin;
    for (const double x : values) {
        sum += x - origin;
        if (x < s.minimum)
            s.minimum = x;
        if (x > s.maximum)
            s.maximum = x;
    }
    const double offset = sum / count;
    s.mean = origin + offset;
    double squares = 0;
    for (const double x : values)
        squares += (x - origin - offset) * (x - origin - offset);
    s.stdDev = std::sqrt(squares / count);
    return s;
}

std::vector<double> pdfVector(std::span<const double> values, double minimum, double maximum,
                              int intervals)
{
    const auto entries = static_cast<std::size_t>(intervals + 1);
    std::vector<double> pdf(entries, 0.0);
    const double span = maximum - minimum;
    // A range without a finite width has no intervals to place a value in.
    if (!(maximum > minimum) || !std::isfinite(span) || intervals < 1)
        return pdf;
    double counted = 0;
    for (const double x : values) {
        if (!(x >= minimum && x <= maximum))
            continue;
        std::size_t entry = 0; // 0-based: entry 1 of the vector is index 0
        if (x == maximum)
            entry = entries - 1;
        else if (x > minimum)
            // A value just below the maximum whose scaled position rounds up to K belongs to
            // the last interval.
            entry = std::min(static_cast<std::size_t>((x - minimum) / span * intervals) + 1,
                             entries - 1);
        pdf[entry] += 1;
        counted += 1;
    }
    const double width = span / intervals;
    if (counted > 0)
        for (double& p : pdf)
            p /= counted * width;
    return pdf;
}

double failureProbability(int output, std::span<const double> values)
{
    if (values.empty() || output < 1 || output > 7)
        return 0;
    double failures = 0;
    for (const double x : values)
        if (output <= 2 ? std::abs(x) == 100 : x < 1)
            failures += 1;
    return failures / static_cast<double>(values.size());
}

void summariseSeries(MonteCarloSeries& series, bool isOutput, int intervals)
{
    series.statistics = seriesStatistics(series.values);
    series.pdf =
        pdfVector(series.values, series.statistics.minimum, series.statistics.maximum, intervals);
    series.failureProbability = isOutput ? failureProbability(series.code, series.values) : 0;
}

void storeSeriesStatistics(TParametres& model, std::size_t index, const MonteCarloSeries& series)
{
    model.monteCarloMean[index] = series.statistics.mean;
    model.monteCarloStdDev[index] = series.statistics.stdDev;
    model.monteCarloMinimum[index] = series.statistics.minimum;
    model.monteCarloMaximum[index] = series.statistics.maximum;
    model.monteCarloFailureProbability[index] = series.failureProbability;
    model.monteCarloPdf[index] = series.pdf;
}

} // namespace kelvo
