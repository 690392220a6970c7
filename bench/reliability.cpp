// Reliability of the peak sliding of the base joint of the imperial example, with its three
// Monte-Carlo rows (normal level, peak friction, drain effectiveness) and the friction
// weakened so that sliding fails about once in a million: FORM then importance sampling to a
// coefficient of variation of 10 %, where a Monte-Carlo run of 250 000 samples sees no
// failure. Beside it, the evaluations per second of the limit state and the samples per second
// of the Monte-Carlo run of the same model, each with one and two threads.

#include "../tests/reliability/imperial_variants.h"
#include "parametric/monte_carlo.h"
#include "parametric/parametric_outputs.h"
#include "reliability/dam_reliability.h"
#include "reliability/fragility_curve.h"
#include "reliability/limit_state.h"

#include <benchmark/benchmark.h>

namespace {

using namespace kelvo;

void BM_RareSlidingFormAndImportanceSampling(benchmark::State& state)
{
    const TParametres model = test::imperialVariant(test::rareFailureFriction);
    ReliabilityOptions options;
    // The loop reads estimate 0 as FORM and estimate 1 as importance sampling, that is, in the
    // order of this list.
    options.methods = {ReliabilityMethod::form, ReliabilityMethod::importanceSampling};
    const int threads = static_cast<int>(state.range(0));
    ReliabilityEstimate sampled;
    std::int64_t evaluations = 0;
    for (auto _ : state) {
        // The model is const and each iteration calls the whole analysis afresh, so iterations do
        // not depend on each other.
        const DamReliability r = analyseDamReliability(model, {poSlidingPeak}, options, threads);
        const auto& estimates = r.outputs.at(0).estimates;
        sampled = estimates.at(1);
        // The evaluations counted are those of both methods together.
        evaluations = estimates.at(0).evaluations + sampled.evaluations;
    }
    // Checked once after the loop, on the last iteration's estimate. It fails when no estimate was
    // obtained or when its coefficient of variation is above the 0.1 target.
    if (!sampled.obtained || sampled.coefficientOfVariation > 0.1)
        state.SkipWithError("no estimate within the target coefficient of variation");
    state.counters["Pf"] = sampled.failureProbability;
    state.counters["CoV"] = sampled.coefficientOfVariation;
    state.counters["evaluations"] = static_cast<double>(evaluations);
}

void BM_LimitStateEvaluations(benchmark::State& state)
{
    const TParametres model = test::imperialVariant(test::rareFailureFriction);
    // The limit state takes the thread count from `Arg`, so its evaluation of a batch can be split
    // across threads.
    DamLimitState g(model, poSlidingPeak, static_cast<int>(state.range(0)));
    // There are 10 000 points of three coordinates each, stored one point after another. The
    // coordinates run linearly from 1180 to 1198, from 0.5 to 1.5, and from 0.8 down to 0.2; at t
    // = 0.5 the point is {1189, 1.0, 0.5}.
    constexpr int batch = 10000;
    std::vector<double> points;
    for (int i = 0; i < batch; ++i) {
        const double t = static_cast<double>(i) / batch;
        points.insert(points.end(), {1180 + 18 * t, 0.5 + t, 0.2 + 0.6 * (1 - t)});
    }
    // There is one margin per point. The vector is allocated once outside the loop, so the timing
    // leaves out its allocation.
    std::vector<double> margins(batch);
    for (auto _ : state) {
        g.evaluate(points, margins);
        benchmark::DoNotOptimize(margins.data());
    }
    // Items are points evaluated, which gives limit-state evaluations per second.
    state.SetItemsProcessed(state.iterations() * batch);
}

void BM_MonteCarloSamplesOfTheSameModel(benchmark::State& state)
{
    TParametres model = test::imperialVariant(test::rareFailureFriction);
    // The sample count is cut to 50 000 per run, and each iteration copies the model because
    // `runMonteCarlo` writes its results into it.
    model.simulationCount = 50000;
    MonteCarloOptions options;
    options.threads = static_cast<int>(state.range(0));
    for (auto _ : state) {
        TParametres m = model;
        runMonteCarlo(m, options);
        benchmark::DoNotOptimize(m.monteCarloMean);
    }
    state.SetItemsProcessed(state.iterations() * model.simulationCount);
}

void BM_FragilityCurveBySubsetSimulation(benchmark::State& state)
{
    std::ifstream file(KELVO_SOURCE_DIR "/examples/fragility/weakened-imperial-dam.json");
    TParametres model = modelFromJson(nlohmann::ordered_json::parse(file));
    runDeterministicAnalysis(model, [](AnalysisSection, const std::string&) {});
    FragilitySettings settings;
    // Load quantity 1, the normal upstream level in the binding's list, is stepped from 1164 to
    // 1198 at 20 points, with up to 10 million evaluations.
    settings.quantity = 1;
    settings.from = 1164;
    settings.to = 1198;
    settings.points = 20;
    settings.outputs = {poSlidingPeak};
    settings.reliability.maximumEvaluations = 10'000'000;
    settings.threads = static_cast<int>(state.range(0));
    // Nothing sets the flag to false, so it never cuts the run short.
    const std::atomic<bool> running{true};
    FragilityResult result;
    for (auto _ : state)
        result = analyseFragility(model, settings, {}, running);
    double smallest = 1;
    double largestCoV = 0;
    std::int64_t evaluations = 0;
    // Only the last iteration's result is scanned. The first point without an estimate fails the
    // benchmark with its own message and returns before any counter is set.
    for (const ReliabilityEstimate& e : result.curves.at(0).points) {
        if (!e.obtained) {
            state.SkipWithError(e.failure.c_str());
            return;
        }
        // `smallest` starts at 1, the largest possible probability, and `largestCoV` starts at 0,
        // so the first point sets both.
        smallest = std::min(smallest, e.failureProbability);
        largestCoV = std::max(largestCoV, e.coefficientOfVariation);
        evaluations += e.evaluations;
    }
    state.counters["smallestPf"] = smallest;
    state.counters["largestCoV"] = largestCoV;
    state.counters["evaluations"] = static_cast<double>(evaluations);
}

BENCHMARK(BM_RareSlidingFormAndImportanceSampling)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_LimitStateEvaluations)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MonteCarloSamplesOfTheSameModel)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK(BM_FragilityCurveBySubsetSimulation)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

} // namespace
