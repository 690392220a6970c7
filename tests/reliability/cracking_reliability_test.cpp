#include "analysis/analysis_driver.h"
#include "model/model_json.h"
#include "parametric/monte_carlo.h"
#include "parametric/monte_carlo_setup.h"
#include "parametric/parametric_outputs.h"
#include "reliability/dam_reliability.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

namespace kelvo {
namespace {

// The plain Monte-Carlo runs of 100 000 samples these tests compare with take a few seconds in
// an optimised build and minutes under the sanitisers of the debug build, which run every other
// test here.
#ifdef NDEBUG

// The metric example's base joint, which has no tensile strength, under the flood combination
// with three random rows: the flood's rise above the normal level (normal, bounded to 0..8 m),
// the drain effectiveness (uniform on 0.3..0.9) and the peak friction coefficient (normal,
// bounded to 0.3..2). A high flood opens a crack at the heel: the uplift then acts on the
// cracked length and the joint slides, or the crack runs through it.
struct FloodCase {
    double floodMean;
    double floodStdDev;
    double frictionMean;
};

TParametres floodCrackingModel(const FloodCase& c)
{
    std::ifstream file(KELVO_SOURCE_DIR "/examples/metric-dam.json");
    TParametres m = modelFromJson(nlohmann::ordered_json::parse(file));
    const auto row = [&m](std::size_t k, int parameter, int law, double mean, double stdDev,
                          double lower, double upper) {
        m.probabilisticInputActive[k] = true;
        m.probabilisticInputParameter[k] = parameter;
        m.probabilisticDistribution[k] = law;
        m.probabilisticMean[k] = mean;
        m.probabilisticStdDev[k] = stdDev;
        m.probabilisticLowerBound[k] = lower;
        m.probabilisticUpperBound[k] = upper;
    };
    row(0, mpFloodIncrease, mdNormal, c.floodMean, c.floodStdDev, 0, 8);
    row(1, mpDrainEffectiveness, mdUniform, 0, 0, 0.3, 0.9);
    row(2, mpPeakFriction, mdNormal, c.frictionMean, 0.15, 0.3, 2);
    m.probabilisticCombination = 2;
    m.probabilisticJoint = 0;
    m.monteCarloOutputSelected.fill(false);
    m.monteCarloOutputSelected[poUpstreamCrack - 1] = true;
    m.monteCarloOutputSelected[poSlidingPeak - 1] = true;
    m.probabilisticSaveFlags = {false, false, false, false};
    runDeterministicAnalysis(m, [](AnalysisSection, const std::string&) {});
    return m;
}

const MonteCarloSeries& seriesOf(const MonteCarloRun& run, int output)
{
    for (const MonteCarloSeries& s : run.outputs)
        if (s.code == output)
            return s;
    throw std::logic_error("output not collected");
}

TEST(CrackingReliability, SubsetSimulationAgreesWithMonteCarloWhereFailureComesThroughACrack)
{
    struct Case {
        const char* what;
        FloodCase flood;
        int output;
    };
    const Case cases[] = {
        // Pf near 5e-3; FORM finds the design point of sliding without a crack and misses
        // the floods that crack the joint, which give most of the failures.
        {"peak sliding after cracking", {1.0, 0.8, 1.19}, poSlidingPeak},
        // Pf near 4e-2; a fifth of the floods crack the joint, a quarter of those through.
        {"crack through the joint", {2.2, 1.0, 1.3}, poUpstreamCrack},
        // Pf near 8e-3; one flood in thirteen cracks the joint at all, so that the first step
        // toward the crack through it has to tell apart the joints left uncracked.
        {"crack through a joint that mostly stays uncracked", {2.0, 0.8, 1.3}, poUpstreamCrack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TParametres model = floodCrackingModel(c.flood);
        TParametres run = model;
        run.simulationCount = 100000;
        const MonteCarloRun samples = runMonteCarlo(run);
        const SampleValues& crack = seriesOf(samples, poUpstreamCrack).values;
        const SampleValues& sliding = seriesOf(samples, poSlidingPeak).values;
        const SampleValues& failing = seriesOf(samples, c.output).values;
        int failures = 0;
        int crackedFailures = 0;
        for (std::size_t s = 0; s < failing.size(); ++s) {
            const bool failed =
                c.output == poUpstreamCrack ? std::abs(crack[s]) == 100 : sliding[s] < 1;
            failures += failed;
            crackedFailures += failed && crack[s] != 0;
        }
        ASSERT_GT(failures, 200);
        EXPECT_GT(crackedFailures, failures / 2) << "most failures come through a crack";
        const ReliabilityEstimate monteCarlo = monteCarloEstimate(
            static_cast<double>(failures) / samples.completed, samples.completed);

        ReliabilityOptions options;
        options.methods = {ReliabilityMethod::subsetSimulation};
        options.maximumEvaluations = 200000;
        const ReliabilityEstimate subset =
            analyseDamReliability(model, {c.output}, options, 0).outputs.at(0).estimates.at(0);
        ASSERT_TRUE(subset.obtained) << subset.failure;
        // Within the 95 % interval of the difference of the two independent estimates.
        const double sigma =
            std::hypot(subset.coefficientOfVariation * subset.failureProbability,
                       monteCarlo.coefficientOfVariation * monteCarlo.failureProbability);
        EXPECT_NEAR(subset.failureProbability, monteCarlo.failureProbability, 1.96 * sigma)
            << "Monte-Carlo " << monteCarlo.failureProbability;
    }
}
#endif

} // namespace
} // namespace kelvo
