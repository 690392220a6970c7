#include "seismic/coefficient_tables.h"

#include <gtest/gtest.h>

namespace kelvo {
namespace {

struct BottomPressureCase {
    double alpha;
    double frequencyRatio;
    double c0;
};

class PressureCoefficients : public testing::TestWithParam<BottomPressureCase> {};

TEST_P(PressureCoefficients, BottomPressure)
{
    const BottomPressureCase& c = GetParam();
    EXPECT_NEAR(pressureCoefficients(c.alpha, c.frequencyRatio)[0], c.c0, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    PublishedEntries, PressureCoefficients,
    testing::Values(
        // On the grid the rows themselves.
        BottomPressureCase{1.0, 0.5, 0.10027}, BottomPressureCase{1.0, 0.7, 0.133325},
        BottomPressureCase{1.0, 0.8, 0.168166}, BottomPressureCase{1.0, 0.9, 0.251285},
        BottomPressureCase{1.0, 0.95, 0.371288}, BottomPressureCase{1.0, 0.99, 0.886414},
        BottomPressureCase{0.9, 0.5, 0.10123}, BottomPressureCase{0.9, 0.7, 0.133325},
        BottomPressureCase{0.9, 0.8, 0.166182}, BottomPressureCase{0.9, 0.9, 0.239505},
        BottomPressureCase{0.9, 0.95, 0.317126}, BottomPressureCase{0.9, 1.0, 0.309335},
        BottomPressureCase{0.9, 1.2, -0.000170438}, BottomPressureCase{0.5, 0.5, 0.0964036},
        BottomPressureCase{0.5, 0.7, 0.111321}, BottomPressureCase{0.5, 0.8, 0.119312},
        BottomPressureCase{0.5, 0.9, 0.117449}, BottomPressureCase{0.5, 0.95, 0.1084},
        BottomPressureCase{0.5, 1.0, 0.093256}, BottomPressureCase{0.5, 1.2, 0.0122452},
        // The alpha = 0 row repeats the alpha = 0.5 row.
        BottomPressureCase{0.0, 0.5, 0.0964036}, BottomPressureCase{0.0, 1.2, 0.0122452},
        // Between two rows on the grid: h = (0.95 - 0.9) / 0.1 = 0.5,
        // (0.251285 + 0.239505) / 2.
        BottomPressureCase{0.95, 0.9, 0.245395},
        // Between grid values of a row: (0.10027 + 0.133325) / 2.
        BottomPressureCase{1.0, 0.6, 0.1167975},
        // The alpha = 1 row stops at 0.99 and is held there, the alpha = 0.9 row is not:
        // h = 0.5, (0.886414 + 0.309335) / 2.
        BottomPressureCase{0.95, 1.0, 0.5978745},
        // Held at the ends of a row.
        BottomPressureCase{0.5, 0.3, 0.0964036}, BottomPressureCase{0.5, 1.5, 0.0122452},
        BottomPressureCase{1.0, 1.1, 0.886414},
        // alpha is held to [0, 1].
        BottomPressureCase{1.4, 0.5, 0.10027}, BottomPressureCase{-0.3, 0.5, 0.0964036}));

TEST(PressureCoefficients, AlphaZeroRepeatsAlphaHalf)
{
    for (double rw : {0.4, 0.5, 0.75, 0.93, 1.0, 1.07, 1.2, 1.3})
        EXPECT_EQ(pressureCoefficients(0.0, rw), pressureCoefficients(0.5, rw)) << rw;
}

TEST(PressureCoefficients, AllCoefficientsBlendTheSameWay)
{
    // alpha = 0.6 lies between the rows 0.75 and 0.5 with h = 0.4; Rw = 0.75 halfway between the
    // grid values 0.7 and 0.8. Each coefficient is the same blend of the four grid entries.
    const auto blend = pressureCoefficients(0.6, 0.75);
    const auto a = pressureCoefficients(0.75, 0.7), b = pressureCoefficients(0.75, 0.8);
    const auto c = pressureCoefficients(0.5, 0.7), d = pressureCoefficients(0.5, 0.8);
    for (std::size_t k = 0; k < blend.size(); ++k)
        EXPECT_NEAR(blend[k], 0.4 * (a[k] + b[k]) / 2 + 0.6 * (c[k] + d[k]) / 2, 1e-12) << k;
}

// The pressure function and the force coefficient describe the same pressure: Ap is twice the
// integral of gp over the depth, 2 (c0 + c1/2 + ... + c7/8). The two tables come from different
// sources (Ap is published whole), so they agree to within the accuracy of the charts only.
TEST(PressureCoefficients, IntegrateToHalfTheForceCoefficient)
{
    for (double alpha : {1.0, 0.9, 0.75, 0.5, 0.25}) {
        for (double rw : {0.5, 0.7, 0.8, 0.9, 0.95, 0.97, 0.99, 1.05, 1.1, 1.2}) {
            if (alpha == 1.0 && rw > 0.99)
                continue;
            const auto c = pressureCoefficients(alpha, rw);
            double integral = 0.0;
            for (std::size_t k = 0; k < c.size(); ++k)
                integral += c[k] / double(k + 1);
            const double ap = hydrodynamicForceCoefficient(alpha, rw);
            EXPECT_NEAR(2.0 * integral, ap, 0.05 * ap) << "alpha " << alpha << ", Rw " << rw;
        }
    }
}

} // namespace
} // namespace kelvo
