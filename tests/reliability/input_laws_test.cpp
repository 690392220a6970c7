#include "parametric/monte_carlo_setup.h"
#include "parametric/tabulated_distribution.h"
#include "reliability/input_quantiles.h"
#include "reliability/reliability_methods.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kelvo {
namespace {

double normalCdf(double z)
{
    return 0.5 * std::erfc(-z / std::sqrt(2.0));
}

// A user-defined row over [0, 10] with ten bins all of ordinate 1: the density is flat up to
// 9 and falls to 0 across the last bin, as the Monte-Carlo generator draws it.
ReliabilityInput flatTabulated()
{
    ReliabilityInput input;
    input.law = InputLaw::tabulated;
    input.lower = 0;
    input.upper = 10;
    input.shape.assign(10, 1.0);
    return input;
}

TEST(InputQuantiles, TabulatedLawInvertsItsDistributionFunctionFromEitherTail)
{
    const ReliabilityInput input = flatTabulated();
    // Total mass 9.5: 9 on the flat part, 0.5 on the last bin, where the mass above x is
    // (10 - x)^2 / 2.
    struct Case {
        double p;
        bool upperTail;
        double x;
    };
    const Case cases[] = {
        {0, false, 0},  {0.5, false, 4.75},       {9 / 9.5, false, 9},
        {1, false, 10}, {0.125 / 9.5, true, 9.5}, {1e-12 / 9.5, true, 10 - std::sqrt(2e-12)},
        {0, true, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "p " << c.p << (c.upperTail ? " above" : " below"));
        EXPECT_NEAR(tabulatedQuantile(input, c.p, c.upperTail), c.x, 1e-12);
    }
}

TEST(InputQuantiles, TabulatedLawIsTheLawTheMonteCarloGeneratorDraws)
{
    // A lumpy user-defined shape, set up as the Monte-Carlo run sets up its generator.
    TabulatedDistribution generator;
    generator.setRange(2, 5);
    generator.setBinCount(12);
    const double ordinates[] = {0.1, 0.8, 1, 0.3, 0, 0.2, 0.9, 0.6, 0.4, 0.4, 0.7, 0.5};
    for (int i = 1; i <= 12; ++i)
        generator.setShape(i, ordinates[i - 1]);
    generator.normalise();
    ReliabilityInput input;
    input.law = InputLaw::tabulated;
    input.lower = 2;
    input.upper = 5;
    for (int i = 1; i <= 12; ++i)
        input.shape.push_back(generator.shape(i));
    generator.prepareForDrawing();

    constexpr int draws = 200000;
    std::vector<double> values;
    for (int s = 0; s < draws; ++s) {
        SampleRandom random(7, static_cast<std::uint64_t>(s));
        values.push_back(generator.draw(random));
    }
    for (const double p : {0.02, 0.25, 0.5, 0.75, 0.98}) {
        const double x = tabulatedQuantile(input, p, false);
        const auto below =
            std::count_if(values.begin(), values.end(), [&](double v) { return v <= x; });
        // Four standard deviations of a share counted in 200 000 draws.
        EXPECT_NEAR(static_cast<double>(below) / draws, p, 4 * std::sqrt(p * (1 - p) / draws))
            << "p " << p;
    }
}

// g = x - c of one input fails with the probability F(c) of the input's law, and FORM finds it
// exactly: in the standard space g is monotone, so its design point is the point itself.
class OneInputMargin : public LimitStateFunction {
  public:
    explicit OneInputMargin(double c) : c_(c) {}
    int dimension() const override { return 1; }
    void evaluate(std::span<const double> points, std::span<double> margins) override
    {
        for (std::size_t i = 0; i < margins.size(); ++i)
            margins[i] = points[i] - c_;
    }

  private:
    double c_;
};

TEST(InputLaws, FormGivesTheProbabilityOfEachLawTruncatedToItsBounds)
{
    struct Case {
        const char* name;
        ReliabilityInput input;
        double c;
        double probability;
    };
    const auto law = [](InputLaw l, double lower, double upper, double location, double scale) {
        ReliabilityInput input;
        input.law = l;
        input.lower = lower;
        input.upper = upper;
        input.location = location;
        input.scale = scale;
        return input;
    };
    const double za = (0.8 - 1.1) / 0.1;
    const double zb = (1.2 - 1.1) / 0.1;
    const double zc = (0.9 - 1.1) / 0.1;
    // A log-normal row: the logarithm Normal(0, 0.25) truncated to the logarithms of 0.5 and 3.
    const double la = std::log(0.5) / 0.25;
    const double lb = std::log(3.0) / 0.25;
    const double lc = std::log(0.6) / 0.25;
    const Case cases[] = {
        {"uniform", law(InputLaw::uniform, 2, 6, 0, 0), 2.5, 0.125},
        {"normal cut on both sides", law(InputLaw::normal, 0.8, 1.2, 1.1, 0.1), 0.9,
         (normalCdf(zc) - normalCdf(za)) / (normalCdf(zb) - normalCdf(za))},
        {"normal, far tail", law(InputLaw::normal, -100, 100, 0, 1), -6, normalCdf(-6)},
        {"log-normal", law(InputLaw::logNormal, std::log(0.5), std::log(3.0), 0, 0.25), 0.6,
         (normalCdf(lc) - normalCdf(la)) / (normalCdf(lb) - normalCdf(la))},
        {"tabulated, upper tail", flatTabulated(), 9.5, 1 - 0.125 / 9.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OneInputMargin g(c.c);
        const auto estimates = runReliabilityMethods(g, {c.input}, {});
        ASSERT_EQ(estimates.size(), 1u);
        ASSERT_TRUE(estimates[0].obtained) << estimates[0].failure;
        EXPECT_NEAR(estimates[0].failureProbability / c.probability, 1, 1e-5);
        EXPECT_NEAR(estimates[0].designPoint.at(0), c.c, 1e-6 * (1 + std::abs(c.c)));
    }
}

} // namespace
} // namespace kelvo
