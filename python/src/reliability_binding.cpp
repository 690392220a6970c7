/*
 * Exposes the reliability analysis to Python, giving the results of the command line's JSON output
 * as Python objects. reliability first checks the outputs and sampling limits. It then builds the
 * Monte-Carlo options, whose resolved seed the reliability methods share. Without the GIL it runs
 * the model's analysis and the reliability methods on the chosen outputs, and adds the model's
 * Monte-Carlo estimates when a run produced them. The JSON result is converted with number lists
 * as arrays.
 */
#include "bindings.h"
#include "errors.h"
#include "json_objects.h"
#include "run_options.h"

#include "output/json/reliability_json.h"
#include "parametric/analysis_run.h"
#include "parametric/monte_carlo_setup.h"
#include "reliability/reliability_choices.h"

#include <pybind11/stl.h>

#include <string>
#include <vector>

namespace kelvo::python {

namespace py = pybind11;

namespace {

ReliabilityOptions reliabilityOptions(const std::vector<std::string>& methods, double cov,
                                      std::int64_t maximumEvaluations, std::uint64_t seed)
{
    // The limits are checked before method names are parsed, so an out-of-range cov or budget is
    // reported first.
    checkSamplingLimits(cov, maximumEvaluations);
    ReliabilityOptions options;
    try {
        options.methods = reliabilityMethodsNamed(methods);
    } catch (const std::invalid_argument& e) {
        // Turns the name lookup's std::invalid_argument into a ValueError that names the option.
        throw py::value_error(std::string("methods: ") + e.what());
    }
    options.targetCoefficientOfVariation = cov;
    options.maximumEvaluations = maximumEvaluations;
    options.seed = seed;
    return options;
}

// The results of `kelvo-cli reliability --json`: the model's analysis with the parametric
// analyses it asks for, then the chosen methods on the outputs of its Monte-Carlo joint and
// combination, with the model's own Monte-Carlo estimates beside them.
py::object reliability(const TParametres& model, const std::vector<int>& outputs,
                       const std::vector<std::string>& methods, double cov,
                       std::int64_t maximumEvaluations, std::optional<int> threads,
                       std::optional<std::uint64_t> seed)
{
    // Checked before copying or computing, so an output outside 1 to 7 costs nothing.
    checkFailureOutputs(outputs);
    TParametres analysed = modelForScript(model);
    const std::atomic<bool> running{true};
    const MonteCarloOptions runOptions = monteCarloOptions(threads, seed, running);
    // The seed comes from runOptions rather than the argument, so a seed of None resolves to
    // defaultMonteCarloSeed once, and the Monte-Carlo run and the reliability methods use the same
    // one.
    const ReliabilityOptions options =
        reliabilityOptions(methods, cov, maximumEvaluations, runOptions.seed);
    nlohmann::ordered_json results;
    {
        py::gil_scoped_release computing;
        results = analysing([&] {
            const AnalysisRunResult run = runAnalysis(analysed, {}, runOptions);
            DamReliability estimates = analyseDamReliability(
                analysed, reliabilityOutputs(analysed, outputs), options, runOptions.threads);
            // Estimates are added only when probabilistic analysis is enabled and a Monte-Carlo
            // run took place without being declined for memory; otherwise the JSON holds the
            // chosen methods alone.
            if (analysed.probabilisticAnalysisEnabled && run.monteCarlo &&
                !run.monteCarlo->memoryDeclined)
                addMonteCarloEstimates(estimates, analysed);
            return reliabilityToJson(estimates, monteCarloJoint(analysed),
                                     monteCarloCombination(analysed));
        });
    }
    // NumberLists::asArrays returns lists of numbers in the JSON as NumPy arrays rather than
    // Python lists.
    return pythonFromJson(results, NumberLists::asArrays);
}

} // namespace

void bindReliability(py::module_& module)
{
    // The defaults are an empty outputs list, which lets the outputs be chosen from the model's
    // failure rules, and methods ["all"].
    module.def("reliability", &reliability, py::arg("model"),
               py::arg("outputs") = std::vector<int>{},
               py::arg("methods") = std::vector<std::string>{"all"}, py::arg("cov") = 0.1,
               py::arg("max_evaluations") = 100000, py::arg("threads") = py::none(),
               py::arg("seed") = py::none(),
               "The results of `kelvo-cli reliability --json`: the failure probabilities of "
               "outputs 1 to 7 of the model's Monte-Carlo joint and combination by FORM, SORM, "
               "importance sampling and subset simulation (`methods`: \"form\", \"sorm\", "
               "\"importance\", \"subset\", \"all\"), beside the model's own Monte-Carlo "
               "estimates. No outputs: those with a failure rule that the Monte-Carlo settings "
               "collect.");
}

} // namespace kelvo::python
