#pragma once

#include "model/parametres.h"
#include "parametric/uninitialised_allocator.h"

#include <span>
#include <vector>

namespace kelvo {

// Mean, standard deviation (population form) and extremes of one sampled series, reduced in
// sample order. An empty series gives zeros.
struct SeriesStatistics {
    double mean = 0;
    double stdDev = 0;
    double minimum = 0;
    double maximum = 0;
};

SeriesStatistics seriesStatistics(std::span<const double> values);

// Histogram density of a series over [minimum, maximum] with `intervals` (K) intervals of width
// w: K + 1 entries, entry 1 holding the values equal to the minimum, entry K + 1 those equal to
// the maximum and the interval j (1..K) of the others in entry j + 1; each count divided by the
// number of values counted times w. A value that is not a number is not counted. All zeros when
// maximum <= minimum or when the width of the range is not a finite number.
std::vector<double> pdfVector(std::span<const double> values, double minimum, double maximum,
                              int intervals);

// Share of the samples of output `output` (1..11) that count as failures: a crack through the
// whole joint (|value| = 100) for outputs 1 and 2, a safety factor below 1 for outputs 3 to 7;
// outputs 8 to 11 never fail. 0 for an empty series.
double failureProbability(int output, std::span<const double> values);

// The values of one series in sample order; entries not written yet are undefined.
using SampleValues = std::vector<double, UninitialisedAllocator<double>>;

// One sampled series of a run, an input row or an output, with what is derived from it.
struct MonteCarloSeries {
    int code = 0; // parameter code of an input row, number (1..11) of an output
    SampleValues values;
    SeriesStatistics statistics;
    std::vector<double> pdf; // K + 1 densities
    double failureProbability = 0;
};

// Fills the statistics, the density over `intervals` intervals and, for an output, the failure
// probability of a series whose values are set.
void summariseSeries(MonteCarloSeries& series, bool isOutput, int intervals);

// Stores what is derived from a series in the model's Monte-Carlo results at `index` (input
// row k at k, output i at 11 + i).
void storeSeriesStatistics(TParametres& model, std::size_t index, const MonteCarloSeries& series);

} // namespace kelvo
