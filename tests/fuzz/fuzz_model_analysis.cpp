// Reads arbitrary bytes as a model file and analyses every model that loads, as kelvo-cli
// analyze does: the deterministic analysis, then the Monte-Carlo and incremental analyses the
// model asks for. An analysis must end (the deterministic and Monte-Carlo ones with finite
// results, which the driver and the simulation check) or stop on one of the core's typed errors,
// with its message; anything else (a crash, undefined behaviour, another exception) is a
// finding.
//
// The work per input is bounded: a model with more lift joints or incremental steps than a
// quick run allows is not analysed, and the Monte-Carlo simulation is cut to a few samples.
// Section slicing beyond its node limit and increments beyond the dialog's limit are refused
// by the core itself.

#include "analysis/analysis_driver.h"
#include "analysis/finite_results.h"
#include "geometry/polygon.h"
#include "geometry/section_outline_check.h"
#include "model/model_file.h"
#include "parametric/incremental_analysis.h"
#include "parametric/incremental_settings.h"
#include "parametric/monte_carlo_setup.h"
#include "parametric/probabilistic_step.h"
#include "seismic/pseudo_dynamic_nodes.h"
#include "seismic/pseudo_static.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace {

constexpr int maxLiftJoints = 24;
constexpr int maxIncrementalSteps = 64;
constexpr std::int32_t maxSimulations = 16;

bool withinBudget(const kelvo::TParametres& model)
{
    if (model.liftJointCount > maxLiftJoints)
        return false;
    if (!model.incrementalAnalysisEnabled || model.incrementalLoading < 1 ||
        model.incrementalLoading > kelvo::incrementalKindCount)
        return true;
    const auto k = static_cast<std::size_t>(model.incrementalLoading - 1);
    try {
        return kelvo::incrementalStepTotal(model.incrementalStart[k], model.incrementalEnd[k],
                                           model.incrementalStep[k]) <= maxIncrementalSteps;
    } catch (const kelvo::EIncrementalSettingsError&) {
        return true; // the incremental run refuses it with this message
    }
}

void analyse(kelvo::TParametres& model)
{
    const auto ignore = [](kelvo::AnalysisSection, const std::string&) {};
    kelvo::runDeterministicAnalysis(model, ignore);

    // The parametric analyses write no files here.
    model.probabilisticSaveFlags.fill(false);
    model.incrementalSaveToFile = false;
    model.simulationCount = std::min(model.simulationCount, maxSimulations);
    const std::atomic<bool> running{true};
    kelvo::MonteCarloOptions monteCarlo;
    monteCarlo.threads = 1;
    monteCarlo.running = &running;
    monteCarlo.availableMemory = [] { return std::optional<std::int64_t>(); };
    kelvo::runProbabilisticAnalysisStep(
        model, monteCarlo, [](const std::string&) {}, ignore);
    kelvo::runIncrementalStage(model, ignore, {}, running);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    kelvo::TParametres model;
    try {
        model = kelvo::readModelBytes(std::span(data, size));
    } catch (const kelvo::ModelFileError&) {
        return 0;
    }
    if (!withinBudget(model))
        return 0;
    try {
        analyse(model);
    } catch (const kelvo::EPolygonError&) {
    } catch (const kelvo::ESectionError&) {
    } catch (const kelvo::ENonFiniteResultError&) {
    } catch (const kelvo::EPseudoDynamicError&) {
    } catch (const kelvo::ECompressibilityError&) {
    } catch (const kelvo::EIncrementalSettingsError&) {
    } catch (const kelvo::EMonteCarloSettingsError&) {
    }
    return 0;
}
