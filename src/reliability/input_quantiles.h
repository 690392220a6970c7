#pragma once

#include "reliability/reliability_inputs.h"

namespace kelvo {

// The value of `input` whose probability to be exceeded (upperTail) or not to be reached is
// p, for p in [0, 1], for the laws that need no normal quantile: the uniform one, and the
// tabulated one, whose piecewise quadratic distribution function is inverted bin by bin. Each
// tail is found from its own end, so that a small p keeps its precision.
double uniformQuantile(const ReliabilityInput& input, double p, bool upperTail);
double tabulatedQuantile(const ReliabilityInput& input, double p, bool upperTail);

} // namespace kelvo
