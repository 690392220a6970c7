/*
 * Exposes `fragility` to Python. `fragilityCall` checks the arguments, then builds the settings
 * and reads the optional hazard curve. `fragility` adds joint, combination, seed and threads, and
 * analyses a copy of the model deterministically. It then checks the settings against that model
 * and computes the curves, plus each curve's annual failure probability when a hazard curve is
 * given. Argument faults become ValueError, an unreadable hazard file a FileFailure, and errors of
 * the computation an AnalysisFailure.
 */
#include "bindings.h"
#include "errors.h"
#include "json_objects.h"
#include "run_options.h"

#include "analysis/analysis_driver.h"
#include "output/json/fragility_json.h"
#include "reliability/annual_failure.h"
#include "reliability/dam_reliability.h"
#include "reliability/fragility_curve.h"
#include "reliability/hazard_curve.h"
#include "reliability/reliability_choices.h"

#include <pybind11/stl.h>
#include <pybind11/stl/filesystem.h>

#include <filesystem>
#include <string>
#include <vector>

namespace kelvo::python {

namespace py = pybind11;

namespace {

// Carries the checked settings and the hazard curve read from file from argument checking to the
// run.
struct FragilityCall {
    FragilitySettings settings;
    std::optional<HazardCurve> hazard;
};

FragilityCall fragilityCall(int quantity, double from, double to, int steps,
                            const std::vector<int>& outputs, const std::string& method, double cov,
                            std::int64_t maximumEvaluations,
                            const std::optional<std::filesystem::path>& hazard)
{
    // The seven quantities are those of the docstring below, numbered 1 to 7.
    if (quantity < 1 || quantity > 7)
        throw py::value_error("quantity: " + std::to_string(quantity) +
                              " is not a load quantity 1 to 7");
    // A curve needs at least two points, and the upper limit is `maximumFragilityPoints`; 1 point
    // is refused, and 2 is accepted.
    if (steps < 2 || steps > maximumFragilityPoints)
        throw py::value_error("steps: " + std::to_string(steps) + " is not within 2 to " +
                              std::to_string(maximumFragilityPoints));
    // These checks run before any file is read or any model is analysed.
    checkFailureOutputs(outputs);
    checkSamplingLimits(cov, maximumEvaluations);
    FragilityCall call;
    FragilitySettings& s = call.settings;
    s.quantity = quantity;
    s.from = from;
    s.to = to;
    s.points = steps;
    // An unknown method name's `invalid_argument` is reported as ValueError, with its message
    // prefixed by "method: ".
    try {
        s.method = fragilityMethodNamed(method);
    } catch (const std::invalid_argument& e) {
        throw py::value_error(std::string("method: ") + e.what());
    }
    s.reliability.targetCoefficientOfVariation = cov;
    s.reliability.maximumEvaluations = maximumEvaluations;
    // The hazard file is read and checked against the from–to range here, before the model's
    // analysis. Its `EHazardCurveError` becomes FileFailure, so Python sees ModelFileError.
    if (hazard) {
        try {
            call.hazard = readHazardFile(hazard->string());
            checkHazardOverlap(*call.hazard, from, to, hazard->string());
        } catch (const EHazardCurveError& e) {
            throw FileFailure(e.what());
        }
    }
    return call;
}

// The results of `kelvo-cli fragility --json`: the model's deterministic analysis, then the
// failure probability of the outputs at each value of the load quantity, and the annual failure
// probability of each curve under the hazard curve of the file `hazard` when one is given.
py::object fragility(const TParametres& model, int quantity, double from, double to, int steps,
                     std::optional<int> joint, std::optional<int> combination,
                     const std::vector<int>& outputs, const std::string& method, double cov,
                     std::int64_t maximumEvaluations,
                     const std::optional<std::filesystem::path>& hazard,
                     std::optional<std::uint64_t> seed, std::optional<int> threads)
{
    FragilityCall call =
        fragilityCall(quantity, from, to, steps, outputs, method, cov, maximumEvaluations, hazard);
    const std::atomic<bool> running{true};
    const MonteCarloOptions runOptions = monteCarloOptions(threads, seed, running);
    // A None joint or combination passes as an empty optional; the docstring below says the
    // Monte-Carlo ones are then used.
    call.settings.joint = joint;
    call.settings.combination = combination;
    // Seed and threads come from `monteCarloOptions`, so a None seed or thread count is resolved
    // there.
    call.settings.reliability.seed = runOptions.seed;
    call.settings.threads = runOptions.threads;
    // The analysis works on this copy, and the const `model` argument stays as passed.
    TParametres analysed = modelForScript(model);
    nlohmann::ordered_json results;
    {
        py::gil_scoped_release computing;
        // The deterministic analysis runs first, since `reliabilityOutputs` and
        // `checkFragilitySettings` are both given the analysed model.
        analysing([&] {
            runDeterministicAnalysis(analysed, [](AnalysisSection, const std::string&) {});
        });
        call.settings.outputs = reliabilityOutputs(analysed, outputs);
        try {
            // Setting faults and ENoRandomInputs become ValueError. `bad_alloc` is rethrown
            // unchanged so Python sees MemoryError, and any other error becomes AnalysisFailure.
            checkFragilitySettings(analysed, call.settings);
        } catch (const EFragilitySettingsError& e) {
            throw py::value_error(e.what());
        } catch (const ENoRandomInputs& e) {
            throw py::value_error(e.what());
        } catch (const std::bad_alloc&) {
            throw;
        } catch (const std::exception& e) {
            throw AnalysisFailure(e.what());
        }
        results = analysing([&] {
            // `running` stays true throughout, so nothing stops the computation early.
            const FragilityResult result = analyseFragility(analysed, call.settings, {}, running);
            std::vector<CurveAnnualFailure> annual;
            // Without a hazard curve, the annual list stays empty and only the curves reach the
            // JSON.
            if (call.hazard)
                for (const FragilityCurve& curve : result.curves)
                    annual.push_back(annualFailureOfCurve(result, curve, *call.hazard));
            return fragilityToJson(result, annual);
        });
    }
    return pythonFromJson(results, NumberLists::asArrays);
}

} // namespace

void bindFragility(py::module_& module)
{
    // The Python names `start`, `stop` and `max_evaluations` map to `from`, `to` and
    // `maximumEvaluations`. An empty `outputs` list is the default.
    module.def("fragility", &fragility, py::arg("model"), py::arg("quantity"), py::arg("start"),
               py::arg("stop"), py::arg("steps"), py::arg("joint") = py::none(),
               py::arg("combination") = py::none(), py::arg("outputs") = std::vector<int>{},
               py::arg("method") = "subset", py::arg("cov") = 0.1,
               py::arg("max_evaluations") = defaultFragilityEvaluations,
               py::arg("hazard") = py::none(), py::arg("seed") = py::none(),
               py::arg("threads") = py::none(),
               "The results of `kelvo-cli fragility --json`: the failure probability of "
               "outputs 1 to 7 of a joint and combination (None: the Monte-Carlo ones) at "
               "`steps` values of load quantity `quantity` (1 normal upstream level, 2 flood "
               "upstream level, 3 peak ground acceleration, 4 last applied force, 5 "
               "post-tensioning, 6 ice load, 7 drain effectiveness) from `start` to `stop`, "
               "by `method` (\"subset\", \"importance\", \"form\", \"sorm\", \"montecarlo\"), "
               "and under the hazard curve of the CSV file `hazard` the annual failure "
               "probability.");
}

} // namespace kelvo::python
