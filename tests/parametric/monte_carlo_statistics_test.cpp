#include "parametric/monte_carlo_statistics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace kelvo {
namespace {

TEST(MonteCarloStatistics, PopulationStandardDeviation)
{
    // Mean 40 / 8 = 5; squared deviations 9 1 1 1 0 0 4 16 sum to 32; 32 / 8 = 4, sd 2
    // (the sample form would give sqrt(32 / 7)).
    const double values[] = {2, 4, 4, 4, 5, 5, 7, 9};
    const SeriesStatistics s = seriesStatistics(values);
    EXPECT_EQ(s.mean, 5);
    EXPECT_EQ(s.stdDev, 2);
    EXPECT_EQ(s.minimum, 2);
    EXPECT_EQ(s.maximum, 9);
}

TEST(MonteCarloStatistics, OneValueAndNoValue)
{
    const double one[] = {-3.5};
    const SeriesStatistics s = seriesStatistics(one);
    EXPECT_EQ(s.minimum, -3.5);
    EXPECT_EQ(s.maximum, -3.5);
    EXPECT_EQ(s.mean, -3.5);
    EXPECT_EQ(s.stdDev, 0);
    const SeriesStatistics none = seriesStatistics({});
    EXPECT_EQ(none.mean, 0);
    EXPECT_EQ(none.stdDev, 0);
}

TEST(MonteCarloStatistics, PdfBinning)
{
    // K = 4 on [0, 4], w = 1. 0 (twice) is the minimum: entry 1. 1 -> trunc(1) + 2 = 3;
    // 2.5 -> trunc(2.5) + 2 = 4; 4 is the maximum: entry 5. Counts 2 0 1 1 1 over 5 x 1.
    const double values[] = {0, 1, 2.5, 4, 0};
    const std::vector<double> pdf = pdfVector(values, 0, 4, 4);
    const std::vector<double> expected = {0.4, 0, 0.2, 0.2, 0.2};
    ASSERT_EQ(pdf.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_DOUBLE_EQ(pdf[i], expected[i]) << i;

    // Width 0.5 on [1, 3] with K = 4: 1.2 -> trunc(0.4) + 2 = 2, 2.9 -> trunc(3.8) + 2 = 5;
    // each of the 2 counts / (2 x 0.5) = 1.
    const double two[] = {1.2, 2.9};
    const std::vector<double> pdf2 = pdfVector(two, 1, 3, 4);
    EXPECT_EQ(pdf2, (std::vector<double>{0, 1, 0, 0, 1}));
}

TEST(MonteCarloStatistics, ConstantSeriesHasAZeroPdf)
{
    const double values[] = {1.5, 1.5, 1.5};
    const SeriesStatistics s = seriesStatistics(values);
    EXPECT_EQ(s.minimum, s.maximum);
    EXPECT_EQ(pdfVector(values, s.minimum, s.maximum, 50), std::vector<double>(51, 0.0));
}

TEST(MonteCarloStatistics, NotANumberIsNotCounted)
{
    const double values[] = {0, std::numeric_limits<double>::quiet_NaN(), 2};
    // K = 2 on [0, 2], w = 1; 2 values counted: 0 -> entry 1, 2 -> entry 3.
    EXPECT_EQ(pdfVector(values, 0, 2, 2), (std::vector<double>{0.5, 0, 0.5}));
}

// An infinite extreme, or finite extremes too far apart, leave no interval of finite width: the
// densities are zeros, not an index made of infinity over infinity.
TEST(MonteCarloStatistics, RangeWithoutAFiniteWidthHasAZeroPdf)
{
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<double> values = {-inf, 1, 1e308, inf};
    const std::pair<double, double> ranges[] = {{-inf, inf}, {-inf, 1}, {1, inf}, {-1e308, 1e308}};
    for (const auto& [minimum, maximum] : ranges)
        EXPECT_EQ(pdfVector(values, minimum, maximum, 4), std::vector<double>(5, 0.0))
            << minimum << " to " << maximum;
}

struct FailureCase {
    int output;
    std::vector<double> values;
    double probability;
};

TEST(MonteCarloStatistics, FailureRules)
{
    const FailureCase cases[] = {
        // A safety factor of exactly 1 holds; below 1 fails.
        {3, {1.0, 0.999, 2.0, 1.0}, 0.25},
        {7, {0.5, 0.5}, 1.0},
        // Cracks: only a crack through the whole joint, either sign.
        {1, {100, 99.999, 0, 100}, 0.5},
        {2, {-100, 50}, 0.5},
        // Stresses, resultant and uplift never fail.
        {8, {-1e9, 0.1}, 0},
        {11, {0.5}, 0},
        {3, {}, 0},
    };
    for (const FailureCase& c : cases)
        EXPECT_EQ(failureProbability(c.output, c.values), c.probability) << c.output;
}

} // namespace
} // namespace kelvo
