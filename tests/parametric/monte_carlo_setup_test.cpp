/*
 * Tests how Monte Carlo rows are set up from the model: which rows count as active, that truncated
 * draws stay within the bounds, how the log-normal and user-defined tables are built, which rows
 * are refused, and how the combination and joint settings fall back.
 */
#include "parametric/monte_carlo_setup.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kelvo {
namespace {

// Row is 1-based, so each field is written at row - 1.
TParametres modelWithRow(int row, int parameter, int distribution, double mean, double stdDev,
                         double lower, double upper)
{
    TParametres m;
    initNewModel(m);
    const auto k = static_cast<std::size_t>(row - 1);
    m.probabilisticInputActive[k] = true;
    m.probabilisticInputParameter[k] = static_cast<std::int16_t>(parameter);
    m.probabilisticDistribution[k] = static_cast<std::uint8_t>(distribution);
    m.probabilisticMean[k] = mean;
    m.probabilisticStdDev[k] = stdDev;
    m.probabilisticLowerBound[k] = lower;
    m.probabilisticUpperBound[k] = upper;
    return m;
}

TEST(MonteCarloSetup, ActiveRowsNeedATickAndAParameter)
{
    TParametres m = modelWithRow(2, mpIceLoad, mdUniform, 0, 0, 0, 1);
    // A row ticked with no parameter is skipped, and so is a row whose parameter is set but which
    // is not ticked.
    m.probabilisticInputActive[4] = true;            // row 5 ticked with "None"
    m.probabilisticInputParameter[6] = mpSiltWeight; // row 7 not ticked
    const std::vector<RowSampler> rows = setUpRowSamplers(m);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].row, 2);
    EXPECT_EQ(rows[0].parameter, mpIceLoad);
}

// Every distribution is cut to the row's bounds, however little of it lies inside them.
TEST(MonteCarloSetup, DrawsStayWithinTheBounds)
{
    // The bounds lie in the far tail of a normal, far from a normal's mean, far up a log-normal,
    // and wholly below zero for a uniform.
    const TParametres models[] = {
        modelWithRow(1, mpPeakCohesion, mdNormal, 0, 1, 2, 3),
        modelWithRow(1, mpPeakCohesion, mdNormal, 100, 1, -5, 5),
        modelWithRow(1, mpPeakCohesion, mdLogNormal, 10, 5, 30, 31),
        modelWithRow(1, mpPeakCohesion, mdUniform, 0, 0, -4, -2),
    };
    for (const TParametres& m : models) {
        const RowSampler row = setUpRowSamplers(m).at(0);
        const double lower = m.probabilisticLowerBound[0];
        const double upper = m.probabilisticUpperBound[0];
        for (int s = 0; s < 2000; ++s) {
            // Each of the 2000 draws uses a fresh generator built from 5 and the draw index.
            SampleRandom random(5, static_cast<std::uint64_t>(s));
            const double x = row.draw(random);
            // A relative tolerance of 1e-12 allows for rounding at the bounds.
            ASSERT_GE(x, lower * (1 - 1e-12));
            ASSERT_LE(x, upper * (1 + 1e-12));
        }
    }
}

TEST(MonteCarloSetup, LogNormalWorksOnTheLogarithms)
{
    // Mean 10, sd 5: sigma_ln = sqrt(ln(25 / 100 + 1)) = sqrt(ln 1.25), mu_ln = ln 10 -
    // sigma_ln^2 / 2.
    const TParametres m = modelWithRow(1, mpSiltWeight, mdLogNormal, 10, 5, 2, 40);
    // rowGenerator takes the 1-based row number.
    const TabulatedDistribution g = rowGenerator(m, 1);
    // 1000 bins span the logarithms of the bounds, not the bounds themselves.
    EXPECT_EQ(g.binCount(), 1000);
    EXPECT_DOUBLE_EQ(g.xmin(), std::log(2.0));
    EXPECT_DOUBLE_EQ(g.xmax(), std::log(40.0));
    const double sigmaLn = std::sqrt(std::log(1.25));
    const double muLn = std::log(10.0) - sigmaLn * sigmaLn / 2;
    // Bin i is taken at a fraction (i - 1) / 1000 across the range, so bin 500 uses 499 / 1000.
    const double x500 = std::log(2.0) + (std::log(40.0) - std::log(2.0)) * 499 / 1000;
    // The shape is the unnormalised Gaussian term in the log variable.
    EXPECT_NEAR(g.shape(500), std::exp(-0.5 * std::pow((x500 - muLn) / sigmaLn, 2)), 1e-12);
}

TEST(MonteCarloSetup, UserOrdinatesAreCutToOneBeforeNormalising)
{
    const auto userRow = [](std::vector<double> points) {
        // User points for row 3 are stored at index 2. The ten points give ten bins.
        TParametres m = modelWithRow(3, mpDrainEffectiveness, mdUserDefined, 0, 0, 0, 1);
        m.userDefinedPdf.pointCounts[2] = static_cast<std::int32_t>(points.size());
        m.userDefinedPdf.points[2] = std::move(points);
        return rowGenerator(m, 3);
    };
    const TabulatedDistribution cut = userRow({0.5, 2, 3, 0.75, 0.5, 1, 1, 0.5, 0.6, 0.7});
    const TabulatedDistribution plain = userRow({0.5, 1, 1, 0.75, 0.5, 1, 1, 0.5, 0.6, 0.7});
    // Ordinates 2 and 3 are cut to 1, so the table matches the one with plain ones at every bin.
    ASSERT_EQ(cut.binCount(), 10);
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(cut.shape(i), plain.shape(i)) << i;
    // Lowest 0.5 -> 0, highest 1 -> 1, 0.75 -> 0.5.
    EXPECT_EQ(cut.shape(1), 0.0);
    EXPECT_EQ(cut.shape(2), 1.0);
    EXPECT_EQ(cut.shape(4), 0.5);
}

TEST(MonteCarloSetup, RowsThatCannotBeDrawnAreRefused)
{
    // The rows refused are a normal with zero deviation, a log-normal with a lower bound of 0, a
    // log-normal with a negative mean, and distribution code 7.
    const TParametres refused[] = {
        modelWithRow(1, mpIceLoad, mdNormal, 5, 0, 0, 10),
        modelWithRow(1, mpIceLoad, mdLogNormal, 5, 1, 0, 10),
        modelWithRow(1, mpIceLoad, mdLogNormal, -5, 1, 1, 10),
        modelWithRow(1, mpIceLoad, 7, 5, 1, 1, 10),
    };
    for (const TParametres& m : refused)
        EXPECT_THROW(setUpRowSamplers(m), EMonteCarloSettingsError);
}

TEST(MonteCarloSetup, CombinationAndJointFallBacks)
{
    TParametres m;
    initNewModel(m);
    // Codes 4 and 6 map to 3 and 5, and the out-of-range codes 0 and 9 fall back to combination 1.
    const std::pair<int, int> combinations[] = {{1, 1}, {2, 2}, {3, 3}, {4, 3}, {5, 5},
                                                {6, 5}, {7, 7}, {0, 1}, {9, 1}};
    for (const auto& [stored, analysed] : combinations) {
        m.probabilisticCombination = stored;
        EXPECT_EQ(monteCarloCombination(m), analysed) << stored;
    }
    m.probabilisticJoint = 3; // the model has only the base joint
    // A joint the model lacks falls back to joint 0.
    EXPECT_EQ(monteCarloJoint(m), 0);
}

} // namespace
} // namespace kelvo
