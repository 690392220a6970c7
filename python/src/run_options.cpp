/*
 * Builds the Monte-Carlo options and performs the range checks shared by the bindings, raising
 * pybind11::value_error with the option's name. modelForScript gives every computation a copy of
 * the model that writes no parametric text files.
 */
#include "run_options.h"

#include <pybind11/pybind11.h>

namespace kelvo::python {

MonteCarloOptions monteCarloOptions(std::optional<int> threads, std::optional<std::uint64_t> seed,
                                    const std::atomic<bool>& running)
{
    MonteCarloOptions options;
    if (threads && *threads < 0)
        throw pybind11::value_error("threads: " + std::to_string(*threads) +
                                    " is negative (None or 0 uses every core)");
    // Zero is kept as given; None becomes 0 as well, which the error message above calls every
    // core.
    options.threads = threads.value_or(0);
    options.seed = seed.value_or(defaultMonteCarloSeed);
    // Only a pointer is stored, so `running` must outlive every use of the returned options.
    options.running = &running;
    return options;
}

void checkSamplingLimits(double cov, std::int64_t maximumEvaluations)
{
    // The negated form also rejects NaN, which fails both comparisons.
    if (!(cov >= 1e-3 && cov <= 1.0))
        throw pybind11::value_error("cov: " + std::to_string(cov) + " is not within 0.001 to 1");
    if (maximumEvaluations < 100 || maximumEvaluations > 100'000'000)
        throw pybind11::value_error("max_evaluations: " + std::to_string(maximumEvaluations) +
                                    " is not within 100 to 100000000");
}

void checkFailureOutputs(const std::vector<int>& outputs)
{
    for (int k : outputs)
        if (k < 1 || k > 7)
            throw pybind11::value_error("outputs: " + std::to_string(k) +
                                        " is not an output 1 to 7");
}

TParametres modelForScript(const TParametres& model)
{
    TParametres copy = model;
    // Clearing every save flag and incremental saving is what stops the copy from writing files;
    // results reach the caller as objects instead.
    copy.probabilisticSaveFlags.fill(false);
    copy.incrementalSaveToFile = false;
    return copy;
}

} // namespace kelvo::python
