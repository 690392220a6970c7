// Monte-Carlo runs of 250 000 simulations of the base joint of the example dam, usual
// combination: (a) the shear strengths only (stresses and safety factors per sample) and
// (b) the normal reservoir level (static loads and the crack analysis per sample), each with
// one and two threads.

#include "parametric/monte_carlo.h"
#include "analysis/analysis_driver.h"
#include "model/model_json.h"
#include "parametric/monte_carlo_setup.h"

#include <benchmark/benchmark.h>

#include <fstream>

namespace {

using namespace kelvo;

// The bundled metric example, analysed.
TParametres exampleDam()
{
    std::ifstream file(KELVO_SOURCE_DIR "/examples/metric-dam.json");
    TParametres m = modelFromJson(nlohmann::ordered_json::parse(file));
    runDeterministicAnalysis(m, [](AnalysisSection, const std::string&) {});
    m.simulationCount = 250000;
    m.probabilisticJoint = 0;
    m.probabilisticCombination = 1;
    // All save flags are off and every output is selected.
    m.probabilisticSaveFlags = {false, false, false, false};
    m.monteCarloOutputSelected.fill(true);
    m.probabilisticInputActive.fill(false);
    return m;
}

void setRow(TParametres& m, int row, int parameter, double mean, double stdDev, double lower,
            double upper)
{
    // Rows are numbered from 1, so row 1 fills index 0 of each array. Each active row samples a
    // normal distribution with the given mean and standard deviation, bounded by `lower` and
    // `upper`.
    const auto k = static_cast<std::size_t>(row - 1);
    m.probabilisticInputActive[k] = true;
    m.probabilisticInputParameter[k] = static_cast<std::int16_t>(parameter);
    m.probabilisticDistribution[k] = mdNormal;
    m.probabilisticMean[k] = mean;
    m.probabilisticStdDev[k] = stdDev;
    m.probabilisticLowerBound[k] = lower;
    m.probabilisticUpperBound[k] = upper;
}

void run(benchmark::State& state, const TParametres& model)
{
    MonteCarloOptions options;
    // `state.range(0)` is the value given by `Arg`, 1 or 2, used here as the thread count.
    options.threads = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // `runMonteCarlo` gets a modifiable model, so each iteration copies the unsampled one and
        // every timed run starts from the same state.
        TParametres m = model;
        const MonteCarloRun r = runMonteCarlo(m, options);
        benchmark::DoNotOptimize(m.monteCarloMean);
        // A run that ends short of `simulationCount` marks the benchmark as failed instead of
        // reporting a time for fewer samples.
        if (r.completed != m.simulationCount)
            state.SkipWithError("run stopped");
    }
    // Items are samples, so the report reads as samples per second; for example, 2 iterations of
    // 250 000 give 500 000 items.
    state.SetItemsProcessed(state.iterations() * model.simulationCount);
}

void BM_ShearStrengths(benchmark::State& state)
{
    TParametres m = exampleDam();
    const TJointMaterial& base = m.jointMaterials[0];
    // The friction angles are in degrees. The row's mean is the coefficient tan(angle), its
    // standard deviation is 10 % of it, and its bounds are 70 % and 130 % of it. For 30° that
    // gives 0.577, bounded by 0.404 and 0.750.
    const double friction = std::tan(base.peakFrictionAngle * M_PI / 180);
    const double residual = std::tan(base.residualFrictionAngle * M_PI / 180);
    setRow(m, 1, mpPeakCohesion, 200, 50, 0, 400);
    setRow(m, 2, mpPeakFriction, friction, 0.1 * friction, 0.7 * friction, 1.3 * friction);
    setRow(m, 3, mpResidualFriction, residual, 0.1 * residual, 0.7 * residual, 1.3 * residual);
    run(state, m);
}

void BM_ReservoirLevel(benchmark::State& state)
{
    TParametres m = exampleDam();
    const double level = m.upstreamNormalLevel;
    // The level has a standard deviation of 2 and may fall 8 below or rise 4 above the normal
    // level.
    setRow(m, 1, mpNormalLevel, level, 2, level - 8, level + 4);
    run(state, m);
}

// `UseRealTime` reports wall time, since the CPU time of the main thread would miss the work of
// the second thread. `Iterations(1)` below fixes one timed run per thread count instead of letting
// the library choose.
BENCHMARK(BM_ShearStrengths)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReservoirLevel)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

} // namespace
