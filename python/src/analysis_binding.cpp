/*
 * Exposes `analyze` to Python. It copies the model through `modelForScript`, releases the GIL, and
 * runs `runAnalysis` inside `analysing`, collecting every report entry. It then converts the JSON
 * of all results into Python objects, with NumPy arrays for number lists.
 */
#include "bindings.h"
#include "errors.h"
#include "json_objects.h"
#include "run_options.h"

#include "output/json/all_results_json.h"
#include "parametric/analysis_run.h"

#include <pybind11/stl.h>

#include <string>
#include <vector>

namespace kelvo::python {

namespace py = pybind11;

namespace {

// The results of `kelvo-cli analyze --json` for the model: its deterministic analysis, then the
// Monte-Carlo and incremental analyses it asks for.
py::object analyze(const TParametres& model, std::optional<int> threads,
                   std::optional<std::uint64_t> seed)
{
    TParametres analysed = modelForScript(model);
    const std::atomic<bool> running{true};
    const MonteCarloOptions options = monteCarloOptions(threads, seed, running);
    nlohmann::ordered_json results;
    {
        // The GIL is released only for the core computation. `pythonFromJson` after this block
        // builds Python objects and needs it back.
        py::gil_scoped_release computing;
        results = analysing([&] {
            std::vector<std::string> entries;
            AnalysisRunEvents events;
            events.entryAdded = [&](AnalysisSection, const std::string& entry) {
                entries.push_back(entry);
            };
            const AnalysisRunResult run = runAnalysis(analysed, events, options);
            // This is false only when a Monte-Carlo run exists and was declined for lack of
            // memory. A model without a Monte-Carlo run counts as done.
            const bool monteCarloDone = !run.monteCarlo || !run.monteCarlo->memoryDeclined;
            return allResultsToJson(analysed, entries, monteCarloDone);
        });
    }
    return pythonFromJson(results, NumberLists::asArrays);
}

} // namespace

void bindAnalysis(py::module_& module)
{
    module.def("analyze", &analyze, py::arg("model"), py::arg("threads") = py::none(),
               py::arg("seed") = py::none(),
               "The results of `kelvo-cli analyze --json` as Python objects, NumPy arrays for "
               "the lists of numbers (per-joint values, densities).");
}

} // namespace kelvo::python
