#include "reliability/dam_reliability.h"

#include "imperial_variants.h"
#include "parametric/monte_carlo.h"
#include "parametric/monte_carlo_setup.h"
#include "parametric/parametric_outputs.h"
#include "reliability/limit_state.h"

#include <gtest/gtest.h>

namespace kelvo {
namespace {

using test::imperialVariant;

TEST(FailureMargin, IsNegativeExactlyForTheFailuresOfTheMonteCarloRun)
{
    struct Case {
        int output;
        double value;
        double margin;
    };
    const Case cases[] = {
        {poSlidingPeak, 1.0, 0.0},        // a safety factor of exactly 1 holds
        {poSlidingResidual, 0.75, -0.25}, // below 1 fails
        {poUplifting, 2.5, 1.5},
        {poUpstreamCrack, 99.5, 0.5}, // a crack short of the whole joint holds
        {poUpstreamCrack, 100, -1},   // through the joint fails
        {poDownstreamCrack, 100, -1},
        {poDownstreamCrack, 0, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "output " << c.output << " value " << c.value);
        EXPECT_EQ(failureMargin(c.output, c.value), c.margin);
    }
}

TEST(CrackMargin, KeepsAnUncrackedJointAbove100AndFallsAsItsTensionRises)
{
    // Stresses in the model's units, tension positive.
    const double tensions[] = {-5000, -100, -1, 0, 1, 100, 5000};
    double previous = 200;
    for (const double tension : tensions) {
        SCOPED_TRACE(testing::Message() << "tension " << tension);
        const double margin = crackMargin(0, tension);
        EXPECT_GT(margin, 100);
        EXPECT_LT(margin, previous);
        previous = margin;
    }
    // A cracked joint keeps the failure margin of its crack, whatever the stresses.
    EXPECT_EQ(crackMargin(30, 1e6), 70);
    EXPECT_EQ(crackMargin(-100, -1e6), -1);
}

TEST(DamLimitState, GivesTheMarginOfEveryMonteCarloSampleFromItsDrawnValues)
{
    // The bundled rows: the normal level asks for the static loads and the crack analysis per
    // sample, so the whole per-sample analysis is compared.
    TParametres model = imperialVariant(test::weakenedFriction);
    model.simulationCount = 200;
    MonteCarloOptions options;
    options.threads = 1;
    TParametres run = model;
    const MonteCarloRun samples = runMonteCarlo(run, options);
    ASSERT_EQ(samples.completed, 200);

    for (const MonteCarloSeries& output : samples.outputs) {
        if (!outputHasFailureRule(output.code))
            continue;
        SCOPED_TRACE(testing::Message() << "output " << output.code);
        DamLimitState g(model, output.code, 2);
        ASSERT_EQ(g.dimension(), 3);
        std::vector<double> points;
        for (int s = 0; s < samples.completed; ++s)
            for (const MonteCarloSeries& input : samples.inputs)
                points.push_back(input.values[static_cast<std::size_t>(s)]);
        std::vector<double> margins(static_cast<std::size_t>(samples.completed));
        g.evaluate(points, margins);
        for (std::size_t s = 0; s < margins.size(); ++s) {
            const double value = output.values[s];
            // An uncracked joint keeps a margin above 100 that says how near it is to cracking.
            if (output.code <= poDownstreamCrack && value == 0) {
                EXPECT_GT(margins[s], 100) << "sample " << s;
                EXPECT_LT(margins[s], 200) << "sample " << s;
            } else {
                ASSERT_EQ(margins[s], failureMargin(output.code, value)) << "sample " << s;
            }
        }
    }
}

TEST(DamReliability, ModelWithoutActiveRowsIsRefused)
{
    TParametres model = imperialVariant(test::weakenedFriction);
    model.probabilisticInputActive.fill(false);
    EXPECT_THROW(analyseDamReliability(model, {poSlidingPeak}, {}, 1), ENoRandomInputs);
}

TEST(DamReliability, RowThatCannotBeDrawnIsRefusedAsByTheMonteCarloRun)
{
    TParametres model = imperialVariant(test::weakenedFriction);
    model.probabilisticStdDev[1] = 0;
    EXPECT_THROW(analyseDamReliability(model, {poSlidingPeak}, {}, 1), EMonteCarloSettingsError);
}

const std::vector<ReliabilityMethod> allMethods = {ReliabilityMethod::form, ReliabilityMethod::sorm,
                                                   ReliabilityMethod::importanceSampling,
                                                   ReliabilityMethod::subsetSimulation};

TEST(DamReliability, SameSeedGivesTheSameNumbersWithOneAndTwoThreads)
{
    const TParametres model = imperialVariant(test::weakenedFriction);
    ReliabilityOptions options;
    options.methods = allMethods;
    options.maximumEvaluations = 20000;
    const DamReliability one = analyseDamReliability(model, {poSlidingPeak}, options, 1);
    const DamReliability two = analyseDamReliability(model, {poSlidingPeak}, options, 2);
    const auto& a = one.outputs.at(0).estimates;
    const auto& b = two.outputs.at(0).estimates;
    ASSERT_EQ(a.size(), allMethods.size());
    ASSERT_EQ(b.size(), a.size());
    for (std::size_t m = 0; m < a.size(); ++m) {
        SCOPED_TRACE(reliabilityMethodName(a[m].method));
        ASSERT_TRUE(a[m].obtained) << a[m].failure;
        EXPECT_EQ(a[m].failureProbability, b[m].failureProbability);
        EXPECT_EQ(a[m].coefficientOfVariation, b[m].coefficientOfVariation);
        EXPECT_EQ(a[m].evaluations, b[m].evaluations);
        EXPECT_EQ(a[m].designPoint, b[m].designPoint);
    }
}

// 250 000 samples of the per-sample analysis take about a second in an optimised build and
// minutes under the sanitisers of the debug build, which run every other test here.
#ifdef NDEBUG
TEST(DamReliability, AgreesWithTheIntervalOfA250000SampleMonteCarloRun)
{
    const TParametres model = imperialVariant(test::weakenedFriction);
    TParametres run = model;
    run.simulationCount = 250000;
    runMonteCarlo(run);
    const ReliabilityEstimate monteCarlo = monteCarloEstimate(
        run.monteCarloFailureProbability[probabilisticRowCount + poSlidingPeak], 250000);
    ASSERT_GT(monteCarlo.failureProbability, 1e-3);
    ASSERT_LT(monteCarlo.failureProbability, 1e-2);

    // FORM is left out: the friction coefficient acts linearly but the drain effectiveness is
    // uniform, and FORM's plane through the design point overestimates this failure
    // probability by a third; the second-order correction brings it back.
    // The sampling methods are run to a coefficient of variation of 3 %, half that of the
    // Monte-Carlo estimate, so that their own scatter does not decide the comparison.
    ReliabilityOptions options;
    options.methods = {ReliabilityMethod::sorm, ReliabilityMethod::importanceSampling,
                       ReliabilityMethod::subsetSimulation};
    options.targetCoefficientOfVariation = 0.03;
    options.maximumEvaluations = 400000;
    const DamReliability r = analyseDamReliability(model, {poSlidingPeak}, options, 0);
    for (const ReliabilityEstimate& e : r.outputs.at(0).estimates) {
        SCOPED_TRACE(reliabilityMethodName(e.method));
        ASSERT_TRUE(e.obtained) << e.failure;
        EXPECT_GE(e.failureProbability, monteCarlo.lower95);
        EXPECT_LE(e.failureProbability, monteCarlo.upper95);
    }
}
#endif

TEST(DamReliability, FormIsExactWhenOnlyTheShearStrengthsVary)
{
    // The peak sliding factor is linear in the cohesion and the friction coefficient: with
    // only these two rows, both normal, FORM's plane is the limit state itself and SORM adds
    // nothing to it.
    TParametres model = imperialVariant(test::weakenedFriction);
    model.probabilisticInputActive = {false, true, true};
    model.probabilisticInputParameter[2] = mpPeakCohesion;
    model.probabilisticDistribution[2] = mdNormal;
    model.probabilisticMean[2] = 1;
    model.probabilisticStdDev[2] = 0.5;
    model.probabilisticLowerBound[2] = -10;
    model.probabilisticUpperBound[2] = 12;
    model.probabilisticLowerBound[1] = -1;
    model.probabilisticUpperBound[1] = 3;
    ReliabilityOptions options;
    options.methods = {ReliabilityMethod::form, ReliabilityMethod::sorm};
    const DamReliability r = analyseDamReliability(model, {poSlidingPeak}, options, 1);
    const auto& form = r.outputs.at(0).estimates.at(0);
    const auto& sorm = r.outputs.at(0).estimates.at(1);
    ASSERT_TRUE(form.obtained) << form.failure;
    ASSERT_TRUE(sorm.obtained) << sorm.failure;
    EXPECT_NEAR(sorm.reliabilityIndex, form.reliabilityIndex, 1e-4);

    // The margin is a + b c + d f; its coefficients from the limit state at three points give
    // beta = (mean margin) / (its standard deviation).
    DamLimitState g(model, poSlidingPeak, 1);
    const std::vector<double> points = {0.93, 1, 0.93, 2, 1.93, 1};
    std::vector<double> margins(3);
    g.evaluate(points, margins);
    const double perFriction = margins[2] - margins[0];
    const double perCohesion = margins[1] - margins[0];
    const double beta = margins[0] / std::hypot(0.1 * perFriction, 0.5 * perCohesion);
    EXPECT_NEAR(form.reliabilityIndex, beta, 1e-5);
}

TEST(DamReliability, ImportanceSamplingReachesAMillionthWithinTheTargetCoefficient)
{
    const TParametres model = imperialVariant(test::rareFailureFriction);
    ReliabilityOptions options;
    options.methods = {ReliabilityMethod::importanceSampling};
    const DamReliability r = analyseDamReliability(model, {poSlidingPeak}, options, 0);
    const ReliabilityEstimate& e = r.outputs.at(0).estimates.at(0);
    ASSERT_TRUE(e.obtained) << e.failure;
    EXPECT_LE(e.coefficientOfVariation, 0.1);
    EXPECT_GT(e.failureProbability, 1e-7);
    EXPECT_LT(e.failureProbability, 1e-5);
}

TEST(DamReliability, BoundsThatExcludeFailureGiveNoDesignPoint)
{
    // The bundled rows bound the friction coefficient to 0.8..1.4: the peak sliding factor
    // stays above 1.17 and nothing can fail.
    std::ifstream file(KELVO_SOURCE_DIR "/examples/imperial-dam.json");
    TParametres model = modelFromJson(nlohmann::ordered_json::parse(file));
    runDeterministicAnalysis(model, [](AnalysisSection, const std::string&) {});
    ReliabilityOptions options;
    options.methods = allMethods;
    options.maximumEvaluations = 20000;
    const DamReliability r = analyseDamReliability(model, {poSlidingPeak}, options, 0);
    for (const ReliabilityEstimate& e : r.outputs.at(0).estimates) {
        SCOPED_TRACE(reliabilityMethodName(e.method));
        EXPECT_FALSE(e.obtained);
        EXPECT_FALSE(e.failure.empty());
    }
}

} // namespace
} // namespace kelvo
