#include "reliability/reliability_methods.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace kelvo {
namespace {

// g = R - S of two normal inputs, given in their own units.
class LinearMargin : public LimitStateFunction {
  public:
    int dimension() const override { return 2; }
    void evaluate(std::span<const double> points, std::span<double> margins) override
    {
        for (std::size_t i = 0; i < margins.size(); ++i)
            margins[i] = points[2 * i] - points[2 * i + 1];
    }
};

ReliabilityInput normalInput(double mean, double stdDev)
{
    ReliabilityInput input;
    input.law = InputLaw::normal;
    input.location = mean;
    input.scale = stdDev;
    // Bounds so far out that the truncation changes nothing at double precision.
    input.lower = mean - 40 * stdDev;
    input.upper = mean + 40 * stdDev;
    return input;
}

const ReliabilityEstimate& estimateOf(const std::vector<ReliabilityEstimate>& all,
                                      ReliabilityMethod method)
{
    for (const ReliabilityEstimate& e : all)
        if (e.method == method)
            return e;
    throw std::logic_error("method not run");
}

TEST(ReliabilityMethods, FormIsExactForALinearMarginOfNormalInputs)
{
    const double muR = 10, sigmaR = 1.5, muS = 4, sigmaS = 1;
    const double sigmaG = std::hypot(sigmaR, sigmaS);
    const double beta = (muR - muS) / sigmaG;
    LinearMargin g;
    ReliabilityOptions options;
    options.methods = {ReliabilityMethod::form, ReliabilityMethod::sorm};
    const auto estimates =
        runReliabilityMethods(g, {normalInput(muR, sigmaR), normalInput(muS, sigmaS)}, options);

    for (const ReliabilityMethod m : options.methods) {
        SCOPED_TRACE(reliabilityMethodName(m));
        const ReliabilityEstimate& e = estimateOf(estimates, m);
        ASSERT_TRUE(e.obtained) << e.failure;
        EXPECT_NEAR(e.reliabilityIndex, beta, 1e-6);
        EXPECT_NEAR(e.failureProbability / (0.5 * std::erfc(beta / std::sqrt(2.0))), 1, 1e-6);
        // The most probable failure point: each input moved against the margin in proportion
        // to its variance.
        ASSERT_EQ(e.designPoint.size(), 2u);
        EXPECT_NEAR(e.designPoint[0], muR - beta * sigmaR * sigmaR / sigmaG, 1e-6);
        EXPECT_NEAR(e.designPoint[1], muS + beta * sigmaS * sigmaS / sigmaG, 1e-6);
        ASSERT_EQ(e.importanceFactors.size(), 2u);
        EXPECT_NEAR(e.importanceFactors[0], sigmaR * sigmaR / (sigmaG * sigmaG), 1e-6);
        EXPECT_NEAR(e.importanceFactors[1], sigmaS * sigmaS / (sigmaG * sigmaG), 1e-6);
    }
}

TEST(ReliabilityMethods, SamplingMethodsBracketTheExactProbabilityAndStopAtTheTarget)
{
    // beta = 4.5: Pf = 3.4e-6, far out of reach of plain sampling with this budget, which
    // subset simulation needs for its six levels at 10 %.
    const double beta = 4.5;
    LinearMargin g;
    ReliabilityOptions options;
    options.methods = {ReliabilityMethod::importanceSampling, ReliabilityMethod::subsetSimulation};
    options.targetCoefficientOfVariation = 0.1;
    options.maximumEvaluations = 1000000;
    const auto estimates = runReliabilityMethods(
        g, {normalInput(beta * std::sqrt(2.0), 1), normalInput(0, 1)}, options);
    const double exact = 0.5 * std::erfc(beta / std::sqrt(2.0));
    for (const ReliabilityMethod m : options.methods) {
        SCOPED_TRACE(reliabilityMethodName(m));
        const ReliabilityEstimate& e = estimateOf(estimates, m);
        ASSERT_TRUE(e.obtained) << e.failure;
        EXPECT_TRUE(e.targetReached);
        EXPECT_LE(e.coefficientOfVariation, 0.1);
        EXPECT_LE(e.evaluations, options.maximumEvaluations);
        EXPECT_LT(e.lower95, exact);
        EXPECT_GT(e.upper95, exact);
    }
}

TEST(ReliabilityMethods, SubsetSimulationReportsNoSmallerCoefficientThanItsScatterOverSeeds)
{
    // beta = 3: three levels of 2000 samples, a budget that leaves no room for a second run, a
    // target out of reach, so that every seed gives one run of the same size.
    const double beta = 3;
    LinearMargin g;
    const std::vector<ReliabilityInput> inputs = {normalInput(beta * std::sqrt(2.0), 1),
                                                  normalInput(0, 1)};
    ReliabilityOptions options;
    options.methods = {ReliabilityMethod::subsetSimulation};
    options.targetCoefficientOfVariation = 0.01;
    options.maximumEvaluations = 8000;
    constexpr int seeds = 40;
    double sum = 0;
    double sumOfSquares = 0;
    double reported = 0;
    for (int seed = 1; seed <= seeds; ++seed) {
        options.seed = static_cast<std::uint64_t>(seed);
        const ReliabilityEstimate e = runReliabilityMethods(g, inputs, options).at(0);
        ASSERT_TRUE(e.obtained) << "seed " << seed << ": " << e.failure;
        EXPECT_NEAR(e.upper95 - e.lower95,
                    2 * 1.96 * e.coefficientOfVariation * e.failureProbability,
                    1e-3 * e.failureProbability);
        sum += e.failureProbability;
        sumOfSquares += e.failureProbability * e.failureProbability;
        reported += e.coefficientOfVariation / seeds;
    }
    const double mean = sum / seeds;
    const double scatter = std::sqrt((sumOfSquares - seeds * mean * mean) / (seeds - 1)) / mean;
    EXPECT_NEAR(mean / (0.5 * std::erfc(beta / std::sqrt(2.0))), 1, 0.15);
    // The scatter of 40 seeds is itself known to about 12 %; a coefficient that leaves out the
    // first level and the correlation of the levels is exceeded by 40 to 85 %.
    EXPECT_LE(scatter, 1.2 * reported) << "scatter " << scatter << ", mean reported " << reported;
    // Conservative, yet not so much that the runs it asks for are wasted.
    EXPECT_LE(reported, 2 * scatter) << "scatter " << scatter << ", mean reported " << reported;
}

TEST(ReliabilityMethods, SubsetSimulationKeepsItsEstimateWhenEveryPointOfItsLastLevelFails)
{
    // With this seed every point of the last level lies beyond the limit state: its
    // conditional probability is 1 and the correlation of its chains 0/0, which OpenTURNS
    // cannot turn into a variance.
    const double beta = 3;
    LinearMargin g;
    ReliabilityOptions options;
    options.methods = {ReliabilityMethod::subsetSimulation};
    options.targetCoefficientOfVariation = 0.01;
    options.maximumEvaluations = 8000;
    options.seed = 275;
    const ReliabilityEstimate e =
        runReliabilityMethods(g, {normalInput(beta * std::sqrt(2.0), 1), normalInput(0, 1)},
                              options)
            .at(0);
    ASSERT_TRUE(e.obtained) << e.failure;
    EXPECT_GT(e.coefficientOfVariation, 0);
    EXPECT_LT(e.lower95, 0.5 * std::erfc(beta / std::sqrt(2.0)));
    EXPECT_GT(e.upper95, 0.5 * std::erfc(beta / std::sqrt(2.0)));
}

// g = R - S of mean 3 and standard deviation 1 cut at 1.5: more than nine points in ten share the
// margin 1.5, as joints left uncracked would share the margin of an uncracked joint.
class MarginWithAPlateau : public LinearMargin {
  public:
    void evaluate(std::span<const double> points, std::span<double> margins) override
    {
        LinearMargin::evaluate(points, margins);
        for (double& m : margins)
            m = std::min(m, 1.5);
    }
};

TEST(ReliabilityMethods, SubsetSimulationGivesNoNumberWhenItsFirstStepLandsOnAPlateau)
{
    // The tenth of the samples nearest to failure cannot be picked out of the plateau: the
    // steps would start their chains from points outside the region they explore and give
    // too small a probability.
    MarginWithAPlateau g;
    ReliabilityOptions options;
    options.methods = {ReliabilityMethod::subsetSimulation};
    const ReliabilityEstimate e =
        runReliabilityMethods(g, {normalInput(3, 1), normalInput(0, 0.1)}, options).at(0);
    EXPECT_FALSE(e.obtained);
    EXPECT_NE(e.failure.find("Monte-Carlo"), std::string::npos) << e.failure;
}

// A limit state that never fails: there is no design point to find.
class AlwaysSafe : public LimitStateFunction {
  public:
    int dimension() const override { return 1; }
    void evaluate(std::span<const double>, std::span<double> margins) override
    {
        for (double& m : margins)
            m = 1;
    }
};

TEST(ReliabilityMethods, ASearchWithoutDesignPointGivesNoNumber)
{
    AlwaysSafe g;
    ReliabilityOptions options;
    options.methods = {ReliabilityMethod::form, ReliabilityMethod::importanceSampling};
    const auto estimates = runReliabilityMethods(g, {normalInput(0, 1)}, options);
    ASSERT_EQ(estimates.size(), 2u);
    for (const ReliabilityEstimate& e : estimates) {
        EXPECT_FALSE(e.obtained);
        EXPECT_NE(e.failure.find("subset simulation"), std::string::npos) << e.failure;
    }
}

} // namespace
} // namespace kelvo
