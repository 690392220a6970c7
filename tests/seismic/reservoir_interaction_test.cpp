#include "seismic/coefficient_tables.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kelvo {
namespace {

struct ReservoirCase {
    double alpha;
    double ratio;
    double modulus;
    double periodRatio;
    double addedDamping;
};

class ReservoirInteraction : public testing::TestWithParam<ReservoirCase> {};

TEST_P(ReservoirInteraction, PublishedCells)
{
    const ReservoirCase& c = GetParam();
    const InteractionFactors f = reservoirInteraction(c.alpha, c.ratio, c.modulus);
    if (!std::isnan(c.periodRatio)) {
        EXPECT_NEAR(f.periodRatio, c.periodRatio, 1e-12);
    }
    EXPECT_NEAR(f.addedDamping, c.addedDamping, 1e-12);
}

constexpr double notPublished = std::nan("");

INSTANTIATE_TEST_SUITE_P(
    Cells, ReservoirInteraction,
    testing::Values(
        // 5 million psi, ratio 0.50: e0 at alpha = 0; at alpha = 0.5
        // Rr = -0.0194/16 + 0.0343/8 - 0.016/4 + 0.002/2 + 1.008 = 1.008075 and
        // xi_r = 0.0194/16 - 0.0343/8 + 0.016/4 - 0.002/2 + 0.001 = 0.000925.
        ReservoirCase{0.0, 0.5, 5e6, 1.008, 0.001},
        ReservoirCase{0.5, 0.5, 5e6, 1.008075, 0.000925},
        // 5 million psi, ratio 0.70, alpha = 0 and 1 (the sums of the coefficients).
        ReservoirCase{0.0, 0.7, 5e6, 1.034, 0.006}, ReservoirCase{1.0, 0.7, 5e6, 1.0549, -0.0002},
        // 5 million psi, full reservoir.
        ReservoirCase{0.0, 1.0, 5e6, 1.2613, 0.0378}, ReservoirCase{1.0, 1.0, 5e6, 1.4513, 0.0015},
        // 1 million psi: xi_r only is published.
        ReservoirCase{0.0, 0.5, 1e6, notPublished, 0.0},
        ReservoirCase{0.75, 0.5, 1e6, notPublished, 0.0},
        ReservoirCase{0.0, 0.6, 1e6, notPublished, 0.001},
        // -0.0256/16 + 0.057/8 - 0.0389/4 + 0.0065/2 + 0.001
        ReservoirCase{0.5, 0.6, 1e6, notPublished, 0.00005},
        ReservoirCase{0.0, 1.0, 1e6, notPublished, 0.017},
        // Beyond the grid of moduli the end cells apply; a reservoir deeper than the dam is high
        // reads the full-reservoir cells.
        ReservoirCase{0.0, 1.0, 7e6, 1.2613, 0.0378},
        ReservoirCase{0.0, 0.6, 0.5e6, notPublished, 0.001},
        ReservoirCase{1.0, 1.3, 5e6, 1.4513, 0.0015},
        // Ratio 0.475 halfway between no effect and the 0.50 cell: (1 + 1.008) / 2, 0.001 / 2.
        ReservoirCase{0.0, 0.475, 5e6, 1.004, 0.0005},
        // alpha is held to [0, 1].
        ReservoirCase{1.2, 1.0, 5e6, 1.4513, 0.0015}));

TEST(ReservoirInteraction, ShallowOrNoReservoirHasNoEffect)
{
    for (double ratio : {0.45, 0.3, 0.0, -0.2, std::nan("")}) {
        for (double modulus : {0.5e6, 3e6, 5e6}) {
            const InteractionFactors f = reservoirInteraction(0.5, ratio, modulus);
            EXPECT_EQ(f.periodRatio, 1.0) << ratio << " " << modulus;
            EXPECT_EQ(f.addedDamping, 0.0) << ratio << " " << modulus;
        }
    }
}

// Between grid points the cells are blended linearly in the ratio and in the modulus.
TEST(ReservoirInteraction, LinearBetweenGridPoints)
{
    const auto expectBlend = [](const InteractionFactors& f, const InteractionFactors& a,
                                const InteractionFactors& b, double weightOfA) {
        EXPECT_NEAR(f.periodRatio, weightOfA * a.periodRatio + (1 - weightOfA) * b.periodRatio,
                    1e-12);
        EXPECT_NEAR(f.addedDamping, weightOfA * a.addedDamping + (1 - weightOfA) * b.addedDamping,
                    1e-12);
    };
    for (double alpha : {0.0, 0.3, 0.9, 1.0}) {
        // Ratio 0.98: 0.6 of the 1.00 cell and 0.4 of the 0.95 cell.
        expectBlend(reservoirInteraction(alpha, 0.98, 5e6), reservoirInteraction(alpha, 1.0, 5e6),
                    reservoirInteraction(alpha, 0.95, 5e6), 0.6);
        // Ratio 0.62: 0.6 of the 0.60 cell and 0.4 of the 0.65 cell.
        expectBlend(reservoirInteraction(alpha, 0.62, 3e6), reservoirInteraction(alpha, 0.6, 3e6),
                    reservoirInteraction(alpha, 0.65, 3e6), 0.6);
        // 4.6 million psi: (5.0 - 4.6) / 0.5 = 0.8 of the 4.5 million cell.
        expectBlend(reservoirInteraction(alpha, 0.7, 4.6e6),
                    reservoirInteraction(alpha, 0.7, 4.5e6), reservoirInteraction(alpha, 0.7, 5e6),
                    0.8);
        // 1.25 million psi: (2.0 - 1.25) / 1.0 = 0.75 of the 1 million cell.
        expectBlend(reservoirInteraction(alpha, 0.8, 1.25e6), reservoirInteraction(alpha, 0.8, 1e6),
                    reservoirInteraction(alpha, 0.8, 2e6), 0.75);
    }
}

TEST(ReservoirInteraction, BilinearBetweenFourCells)
{
    // Ratio 0.975 (half 0.95, half 1.00) at 4.75 million psi (half 4.5, half 5.0).
    const InteractionFactors f = reservoirInteraction(0.5, 0.975, 4.75e6);
    double period = 0.0, damping = 0.0;
    for (double ratio : {0.95, 1.0}) {
        for (double modulus : {4.5e6, 5e6}) {
            period += 0.25 * reservoirInteraction(0.5, ratio, modulus).periodRatio;
            damping += 0.25 * reservoirInteraction(0.5, ratio, modulus).addedDamping;
        }
    }
    EXPECT_NEAR(f.periodRatio, period, 1e-12);
    EXPECT_NEAR(f.addedDamping, damping, 1e-12);
}

// The table has to behave like the charts: the reservoir lengthens the period, the more the
// deeper it is.
TEST(ReservoirInteraction, PeriodGrowsWithDepth)
{
    for (double alpha : {0.0, 0.25, 0.5, 0.75, 0.9, 1.0}) {
        for (double modulus : {1e6, 2e6, 3e6, 4e6, 5e6}) {
            double previous = 1.0;
            for (int step = 10; step <= 20; ++step) {
                const double period = reservoirInteraction(alpha, step / 20.0, modulus).periodRatio;
                EXPECT_GT(period, previous) << alpha << " " << modulus << " " << step;
                previous = period;
            }
        }
    }
}

} // namespace
} // namespace kelvo
