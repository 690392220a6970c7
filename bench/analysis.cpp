// Cost of one deterministic analysis of the bundled metric example, and of the crack analysis
// of one joint and one combination, the unit of work of a Monte-Carlo sample.

#include "analysis/analysis_driver.h"
#include "analysis/crack_analysis.h"
#include "model/model_json.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <stdexcept>

namespace {

kelvo::TParametres exampleModel()
{
    std::ifstream in(KELVO_SOURCE_DIR "/examples/metric-dam.json");
    if (!in)
        throw std::runtime_error("examples/metric-dam.json is missing");
    return kelvo::modelFromJson(nlohmann::ordered_json::parse(in));
}

void fullAnalysis(benchmark::State& state)
{
    const kelvo::TParametres example = exampleModel();
    for (auto _ : state) {
        kelvo::TParametres model = example;
        kelvo::runDeterministicAnalysis(model, [](kelvo::AnalysisSection, const std::string&) {});
        benchmark::DoNotOptimize(model.joints.safetyFactors.slidingSafetyPeak[0][0]);
    }
}
BENCHMARK(fullAnalysis)->Unit(benchmark::kMillisecond);

// Seismic #2 (stress analysis) of the base joint, which cracks over more than half its length
// under the example's pseudo-dynamic loads.
void crackAnalysisOfOneJoint(benchmark::State& state)
{
    kelvo::TParametres model = exampleModel();
    kelvo::runDeterministicAnalysis(model, [](kelvo::AnalysisSection, const std::string&) {});
    for (auto _ : state) {
        kelvo::analyseCombination(model, 5, 0);
        benchmark::DoNotOptimize(model.joints.downstreamCrackLengths[4][0]);
    }
}
BENCHMARK(crackAnalysisOfOneJoint)->Unit(benchmark::kMicrosecond);

} // namespace
