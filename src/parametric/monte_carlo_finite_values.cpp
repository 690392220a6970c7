/*
 * Stops a Monte-Carlo run at the first value that is not finite, throwing ENonFiniteResultError
 * with a message naming the 1-based sample and the input or output by its caption.
 * checkFiniteSamples scans sample by sample, a sample's inputs before its outputs, so the value
 * reported is the earliest in that order. checkFiniteStatistics scans every input series, then
 * every output series, testing the mean, deviation, extremes and each density entry. seriesName
 * builds the quoted name from the caption tables with trailing spaces trimmed.
 */
#include "parametric/monte_carlo_finite_values.h"

#include "analysis/finite_results.h"
#include "parametric/monte_carlo_setup.h"
#include "parametric/parametric_outputs.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace kelvo {

namespace {

// "the input "Ice load"" for an input series (its code is the parameter), "the output "Final
// Uplift Force"" for an output series (its code is the output number).
std::string seriesName(const MonteCarloSeries& series, bool isOutput)
{
    // Input codes index the parameter texts directly, output codes use code - 1; at() throws
    // std::out_of_range for a code outside its table.
    std::string name = isOutput
                           ? parametricOutputCaptions.at(static_cast<std::size_t>(series.code - 1))
                           : probabilisticParameterTexts.at(static_cast<std::size_t>(series.code));
    // For an empty or all-space caption find_last_not_of returns npos, npos + 1 wraps to 0, and
    // the whole string is erased.
    name.erase(name.find_last_not_of(' ') + 1);
    return std::string(isOutput ? "the output \"" : "the input \"") + name + '"';
}

bool statisticsAreFinite(const MonteCarloSeries& series)
{
    const SeriesStatistics& s = series.statistics;
    return std::isfinite(s.mean) && std::isfinite(s.stdDev) && std::isfinite(s.minimum) &&
           std::isfinite(s.maximum) &&
           std::all_of(series.pdf.begin(), series.pdf.end(),
                       [](double p) { return std::isfinite(p); });
}

} // namespace

void checkFiniteSamples(std::span<const MonteCarloSeries> inputs,
                        std::span<const MonteCarloSeries> outputs, int samples)
{
    // values[] is read unchecked, so samples must not exceed any series' length; s + 1 reports
    // index 0 as sample 1.
    for (std::size_t s = 0; s < static_cast<std::size_t>(samples); ++s) {
        for (const MonteCarloSeries& input : inputs)
            if (!std::isfinite(input.values[s]))
                throw ENonFiniteResultError(
                    "Monte-Carlo simulation, sample " + std::to_string(s + 1) + ": " +
                    seriesName(input, false) +
                    " is not a finite number. The bounds of its distribution are too large or "
                    "are not numbers.");
        for (const MonteCarloSeries& output : outputs)
            if (!std::isfinite(output.values[s]))
                throw ENonFiniteResultError("Monte-Carlo simulation, sample " +
                                            std::to_string(s + 1) + ": " +
                                            seriesName(output, true) +
                                            " is not a finite number. An input of the model is "
                                            "too large or is not a number.");
    }
}

void checkFiniteStatistics(std::span<const MonteCarloSeries> inputs,
                           std::span<const MonteCarloSeries> outputs)
{
    // Inputs are checked first, so a bad input is reported before any bad output.
    for (const bool isOutput : {false, true})
        for (const MonteCarloSeries& series : isOutput ? outputs : inputs)
            if (!statisticsAreFinite(series))
                throw ENonFiniteResultError("Monte-Carlo simulation: the statistics of " +
                                            seriesName(series, isOutput) +
                                            " are not finite numbers. Its sampled values are "
                                            "too large.");
}

} // namespace kelvo
