#pragma once

#include "reliability/reliability_inputs.h"

#include <span>
#include <vector>

namespace kelvo {

// The methods work on independent standard normal variables u; input i takes the value whose
// probability under its own law equals that of u_i under the standard normal law:
// x_i = F_i^-1(Phi(u_i)). Each tail is computed from its own small probability, so values far
// in either tail keep their precision.
double inputValue(const ReliabilityInput& input, double u);

// x of every u of a batch (points one after the other, inputs.size() values each).
void inputValues(const std::vector<ReliabilityInput>& inputs, std::span<const double> u,
                 std::span<double> x);

} // namespace kelvo
