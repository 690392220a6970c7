#pragma once

// The options every computation of the module takes, checked as the command line checks them,
// and the copy of the model that a computation works on.

#include "model/parametres.h"
#include "parametric/monte_carlo.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

namespace kelvo::python {

// Monte-Carlo options of threads (None: every core) and seed (None: the program's fixed seed),
// polling `running`. Throws pybind11::value_error for a negative number of threads.
MonteCarloOptions monteCarloOptions(std::optional<int> threads, std::optional<std::uint64_t> seed,
                                    const std::atomic<bool>& running);

// Checks where the sampling methods stop, as the command line does: a target coefficient of
// variation `cov` within 0.001 to 1 and a budget of 100 to 100 000 000 evaluations. Throws
// pybind11::value_error naming the option.
void checkSamplingLimits(double cov, std::int64_t maximumEvaluations);

// Checks that every output is one of 1 to 7, those with a failure rule. Throws
// pybind11::value_error.
void checkFailureOutputs(const std::vector<int>& outputs);

// A copy of `model` for a computation from a script: it writes none of the text files of the
// parametric analyses, whose results the caller gets as objects.
TParametres modelForScript(const TParametres& model);

} // namespace kelvo::python
