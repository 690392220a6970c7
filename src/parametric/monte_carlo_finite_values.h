#pragma once

#include "parametric/monte_carlo_statistics.h"

#include <span>

namespace kelvo {

// The checks that end a Monte-Carlo run whose values are not finite numbers: an input drawn from
// bounds too large to be told apart, or an output whose sums overflowed. Both throw
// ENonFiniteResultError, naming the sample and the input or output, so that no histogram and no
// statistic is made of such a value.

// Checks the first `samples` values of the input and output series, sample by sample, the inputs
// of a sample before its outputs.
void checkFiniteSamples(std::span<const MonteCarloSeries> inputs,
                        std::span<const MonteCarloSeries> outputs, int samples);

// Checks the statistics and the densities of summarised series, which overflow when the sampled
// values, finite each, are spread too far.
void checkFiniteStatistics(std::span<const MonteCarloSeries> inputs,
                           std::span<const MonteCarloSeries> outputs);

} // namespace kelvo
