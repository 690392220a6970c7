#include "parametric/tabulated_distribution.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kelvo {
namespace {

TEST(TabulatedDistribution, BinCountIsClampedAndResetsTheShape)
{
    TabulatedDistribution g;
    EXPECT_EQ(g.binCount(), 500);
    for (const auto& [asked, expected] : {std::pair{5, 10}, {5000, 4000}, {37, 37}}) {
        g.setShape(1, 0.25);
        g.setBinCount(asked);
        EXPECT_EQ(g.binCount(), expected);
        EXPECT_EQ(g.shape(1), 1.0);
        EXPECT_EQ(g.shape(expected), 1.0);
    }
}

TEST(TabulatedDistribution, ShapeValuesAreClampedAndOutsideIndicesIgnored)
{
    TabulatedDistribution g;
    g.setBinCount(10);
    g.setShape(1, -0.5);
    g.setShape(2, 2.0);
    g.setShape(3, 0.3);
    g.setShape(0, 0.1);
    g.setShape(11, 0.1);
    EXPECT_EQ(g.shape(1), 0.0);
    EXPECT_EQ(g.shape(2), 1.0);
    EXPECT_EQ(g.shape(3), 0.3);
    EXPECT_EQ(g.shape(10), 1.0);
}

TEST(TabulatedDistribution, NormaliseMapsTheRangeOntoZeroToOne)
{
    TabulatedDistribution g;
    g.setBinCount(10);
    for (int i = 1; i <= 10; ++i)
        g.setShape(i, 0.2 + 0.05 * i); // 0.25 .. 0.70
    g.normalise();
    EXPECT_DOUBLE_EQ(g.shape(1), 0.0);
    EXPECT_DOUBLE_EQ(g.shape(10), 1.0);
    EXPECT_NEAR(g.shape(4), (0.40 - 0.25) / 0.45, 1e-12);

    g.setUniformShape();
    for (int i = 1; i <= 10; ++i)
        g.setShape(i, 0.4);
    g.normalise(); // flat: unchanged
    EXPECT_EQ(g.shape(5), 0.4);
}

TEST(TabulatedDistribution, GaussianShapeAtTheBinStarts)
{
    TabulatedDistribution g;
    g.setRange(0, 10);
    g.setBinCount(10);
    g.setGaussianShape(3, 2);
    // x_j = j - 1: s_1 = exp(-0.5 * 9 / 4), s_4 = 1, s_10 = exp(-0.5 * 36 / 4).
    EXPECT_NEAR(g.shape(1), std::exp(-9.0 / 8), 1e-15);
    EXPECT_EQ(g.shape(4), 1.0);
    EXPECT_NEAR(g.shape(10), std::exp(-36.0 / 8), 1e-15);
}

// A range 60 standard deviations from the mean: every exp() underflows, so the curve is kept
// relative to its largest value, which decreases away from the mean: the draws crowd at the
// lower bound and still end.
TEST(TabulatedDistribution, FarTailStillDraws)
{
    TabulatedDistribution g;
    g.setRange(60, 61);
    g.setBinCount(100);
    g.setGaussianShape(0, 1);
    EXPECT_EQ(g.shape(1), 1.0);
    EXPECT_LT(g.shape(2), 1.0);
    g.prepareForDrawing();
    SampleRandom random(1, 0);
    double mean = 0;
    for (int i = 0; i < 1000; ++i) {
        const double x = g.draw(random);
        ASSERT_GE(x, 60);
        ASSERT_LE(x, 61);
        mean += x / 1000;
    }
    // Density ~ exp(-60 (x - 60)): mean 60 + 1/60.
    // Standard error (1/60) / sqrt(1000) = 0.00053.
    EXPECT_NEAR(mean, 60 + 1.0 / 60, 4 * 0.00053);
}

// A shape that is zero everywhere has no density; without care the rejection never ends.
TEST(TabulatedDistribution, ZeroShapeDrawsUniformly)
{
    TabulatedDistribution g;
    g.setRange(-1, 1);
    g.setBinCount(10);
    for (int i = 1; i <= 10; ++i)
        g.setShape(i, 0);
    g.prepareForDrawing();
    SampleRandom random(3, 0);
    double mean = 0;
    for (int i = 0; i < 10000; ++i)
        mean += g.draw(random) / 10000;
    // Uniform on [-1, 1]: standard error sqrt(1/3 / 10000) = 0.0058.
    EXPECT_NEAR(mean, 0, 0.025);
}

// A shape that rises linearly from 0 to 1 over the range, except that the last bin falls back
// to 0: with many bins the density is 2x on [0, 1], mean 2/3.
TEST(TabulatedDistribution, DrawsFollowTheShape)
{
    TabulatedDistribution g;
    g.setRange(0, 1);
    g.setBinCount(1000);
    for (int i = 1; i <= 1000; ++i)
        g.setShape(i, (i - 1) / 1000.0);
    g.prepareForDrawing();
    SampleRandom random(7, 0);
    const int n = 40000;
    double mean = 0;
    for (int i = 0; i < n; ++i)
        mean += g.draw(random) / n;
    // Standard deviation of the density 2x: sqrt(1/2 - 4/9) = 0.236; error 0.236 / 200.
    EXPECT_NEAR(mean, 2.0 / 3.0, 4 * 0.236 / 200);
}

TEST(SampleRandom, StreamDependsOnSeedAndSampleOnly)
{
    SampleRandom a(42, 7);
    SampleRandom b(42, 7);
    SampleRandom otherSample(42, 8);
    SampleRandom otherSeed(43, 7);
    const auto first = a.next();
    EXPECT_EQ(first, b.next());
    EXPECT_NE(first, otherSample.next());
    EXPECT_NE(first, otherSeed.next());
    for (int i = 0; i < 1000; ++i) {
        const double u = a.uniform();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
    }
}

} // namespace
} // namespace kelvo
