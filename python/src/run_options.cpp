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
    options.threads = threads.value_or(0);
    options.seed = seed.value_or(defaultMonteCarloSeed);
    options.running = &running;
    return options;
}

TParametres modelForScript(const TParametres& model)
{
    TParametres copy = model;
    copy.probabilisticSaveFlags.fill(false);
    copy.incrementalSaveToFile = false;
    return copy;
}

} // namespace kelvo::python
