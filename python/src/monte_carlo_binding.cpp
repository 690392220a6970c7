/*
 * Exposes Monte-Carlo runs to Python. monte_carlo works on a copy of the model that writes no
 * files and releases the GIL for the computation. It runs the deterministic analysis and then the
 * Monte-Carlo run on that copy. With the GIL held again, it turns each input and output series
 * into a dict of NumPy arrays and statistics. _summarise_series recomputes the same statistics for
 * values gathered from ranges run apart, so that joined ranges are summarised as one run would
 * summarise them.
 */
#include "bindings.h"
#include "errors.h"
#include "run_options.h"

#include "analysis/analysis_driver.h"
#include "output/summary/parametric_summary.h"
#include "parametric/monte_carlo.h"
#include "parametric/monte_carlo_setup.h"

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <limits>

namespace kelvo::python {

namespace py = pybind11;

namespace {

// Allocates a one-dimensional NumPy array of the span's length and copies the values into its own
// buffer, so the array outlives the run it came from.
py::array_t<double> arrayOf(std::span<const double> values)
{
    py::array_t<double> array(static_cast<py::ssize_t>(values.size()));
    std::copy(values.begin(), values.end(), array.mutable_data());
    return array;
}

// What is derived from a series: its statistics, density and, for an output, failure
// probability, under the names of the model's result arrays.
void addSummary(py::dict& entry, const MonteCarloSeries& series, bool isOutput)
{
    entry["mean"] = series.statistics.mean;
    entry["stdDev"] = series.statistics.stdDev;
    entry["minimum"] = series.statistics.minimum;
    entry["maximum"] = series.statistics.maximum;
    entry["pdf"] = arrayOf(series.pdf);
    // Only output series have a failure rule, so input entries carry no failureProbability key.
    if (isOutput)
        entry["failureProbability"] = series.failureProbability;
}

// `row` is the model row the series was sampled for; the name is found by indexing
// probabilisticParameterTexts with the series code, so the code must be a valid index there.
py::dict inputEntry(int row, const MonteCarloSeries& series)
{
    py::dict entry;
    entry["row"] = row;
    entry["probabilisticInputParameter"] = series.code;
    entry["name"] = probabilisticParameterTexts[static_cast<std::size_t>(series.code)];
    entry["values"] = arrayOf(series.values);
    addSummary(entry, series, false);
    return entry;
}

py::dict outputEntry(const MonteCarloSeries& series)
{
    py::dict entry;
    entry["output"] = series.code;
    entry["name"] = monteCarloOutputName(series.code);
    entry["values"] = arrayOf(series.values);
    addSummary(entry, series, true);
    return entry;
}

py::dict monteCarlo(const TParametres& model, std::optional<std::int64_t> samples,
                    std::optional<std::uint64_t> seed, std::optional<int> threads,
                    std::uint64_t firstSample)
{
    // Rejected before any work because simulationCount is a 32-bit integer: for instance -1 or
    // 3000000000 raises ValueError, while None keeps the model's own count.
    if (samples && (*samples < 0 || *samples > std::numeric_limits<std::int32_t>::max()))
        throw py::value_error("samples: " + std::to_string(*samples) +
                              " is not a number of samples (0 to 2147483647)");
    // Every step below changes only this copy, so the caller's model object is left as it was.
    TParametres analysed = modelForScript(model);
    if (samples)
        analysed.simulationCount = static_cast<std::int32_t>(*samples);
    // The options poll this flag; nothing in this call clears it.
    const std::atomic<bool> running{true};
    MonteCarloOptions options = monteCarloOptions(threads, seed, running);
    options.firstSample = firstSample;
    MonteCarloRun run;
    {
        // The GIL is released only for the computation, so no Python object may be touched inside
        // this block; it is taken back when the block ends, before the dicts are built.
        py::gil_scoped_release computing;
        run = analysing([&] {
            // The Monte-Carlo run follows a deterministic analysis of the same copy; the entries
            // of the list of performed calculations are discarded.
            runDeterministicAnalysis(analysed, [](AnalysisSection, const std::string&) {});
            return runMonteCarlo(analysed, options);
        });
    }
    py::dict result;
    result["seed"] = options.seed;
    result["first_sample"] = firstSample;
    // Reports the count the run itself returns as completed, not the count asked for.
    result["samples"] = run.completed;
    result["probabilisticJoint"] = monteCarloJoint(analysed);
    result["probabilisticCombination"] = monteCarloCombination(analysed);
    result["pdfIntervalCount"] = monteCarloIntervals(analysed);
    // Rebuilt from the analysed copy to give each input series its model row; rows[r] is read for
    // every input series, so the samplers must line up with run.inputs in order and number.
    const std::vector<RowSampler> rows = setUpRowSamplers(analysed);
    py::list inputs;
    for (std::size_t r = 0; r < run.inputs.size(); ++r)
        inputs.append(inputEntry(rows[r].row, run.inputs[r]));
    result["inputs"] = inputs;
    py::list outputs;
    for (const MonteCarloSeries& series : run.outputs)
        outputs.append(outputEntry(series));
    result["outputs"] = outputs;
    return result;
}

// The statistics of the values of one series, as a run computes them for its samples: ranges
// of a run computed apart are joined and summarised here.
py::dict summarise(const py::array_t<double, py::array::c_style | py::array::forcecast>& values,
                   std::optional<int> output, int intervals)
{
    // An input series gets code 0; an output series gets its output number, which summariseSeries
    // uses when it is told the series is an output.
    MonteCarloSeries series;
    series.code = output.value_or(0);
    series.values.assign(values.data(), values.data() + values.size());
    // Fewer than one interval is raised to one, so intervals=0 or -5 gives a single density
    // interval.
    summariseSeries(series, output.has_value(), std::max(1, intervals));
    py::dict entry;
    addSummary(entry, series, output.has_value());
    return entry;
}

} // namespace

void bindMonteCarlo(py::module_& module)
{
    // first_sample defaults to 0, so a run without it draws from the streams of samples 0, 1, 2
    // and onwards.
    module.def("monte_carlo", &monteCarlo, py::arg("model"), py::arg("samples") = py::none(),
               py::arg("seed") = py::none(), py::arg("threads") = py::none(),
               py::arg("first_sample") = 0,
               "The Monte-Carlo run of the model's probabilistic settings after its "
               "deterministic analysis: every sample's inputs and outputs as NumPy arrays and "
               "the statistics. `samples` replaces simulationCount; sample k draws from the "
               "random stream of sample first_sample + k, so that ranges of one run can be "
               "computed apart and joined.");
    // All three arguments are required; `values` is converted by forcecast to a contiguous array
    // of doubles, so integer arrays are accepted too.
    module.def("_summarise_series", &summarise, py::arg("values"), py::arg("output"),
               py::arg("intervals"));
}

} // namespace kelvo::python
