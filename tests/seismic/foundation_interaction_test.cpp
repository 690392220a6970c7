#include "seismic/coefficient_tables.h"

#include <gtest/gtest.h>

namespace kelvo {
namespace {

struct FoundationCase {
    int percent;
    double ratio; // Ef / Es
    double periodRatio;
    double addedDamping;
};

class FoundationInteraction : public testing::TestWithParam<FoundationCase> {};

TEST_P(FoundationInteraction, PolynomialOfTheRange)
{
    const FoundationCase& c = GetParam();
    // The same ratio from two pairs of moduli.
    for (double es : {1.0, 3.6e6}) {
        const InteractionFactors f = foundationInteraction(c.percent, c.ratio * es, es);
        EXPECT_NEAR(f.periodRatio, c.periodRatio, 1e-6) << "Es " << es;
        EXPECT_NEAR(f.addedDamping, c.addedDamping, 1e-6) << "Es " << es;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, FoundationInteraction,
    testing::Values(
        // r < 0.2: Rf 1.678; xi_f (10 %, r < 1) = 2.037e-6 - 8.0385e-5 + 1.3073e-3 - 1.1438e-2
        // + 5.9509e-2 - 0.1965 + 0.448
        FoundationCase{10, 0.1, 1.678, 0.30079995},
        // 0.2 <= r < 1: Rf = 2.89441 - 5.7895 + 10.053275 - 9.9076125 + 5.4853125 - 1.5872094
        // + 0.1866422; xi_f (1 %, r < 1) = -3.2407/64 + 10.929/32 - 13.855/16 + 7.736/8
        // - 1.2566/4 - 0.5656/2 + 0.3064
        FoundationCase{1, 0.5, 1.3353178, 0.1014072},
        // Ef = Es: Rf = 9.02733 - 31.2387 + 49.9387 - 39.8732 + 15.8329 - 2.49997;
        // xi_f (10 %) = 3e-5 - 7e-4 + 0.0068 - 0.0363 + 0.1109 - 0.1939 + 0.1809
        FoundationCase{10, 1.0, 1.18706, 0.06773},
        // 1 <= r < 1.5, r = 1.2: Rf = 9.02733 - 37.48644 + 71.911728 - 68.9008896 + 32.8311014
        // - 6.2207254; xi_f (25 %) = 1e-4 (2.985984) - 0.0023 (2.48832) + 0.0193 (2.0736)
        // - 0.086 (1.728) + 0.2197 (1.44) - 0.3219 (1.2) + 0.257
        FoundationCase{25, 1.2, 1.1621045, 0.0730760},
        // 1.5 <= r <= 5, r = 2: Rf = 2.96787 - 8.37088 + 16.2724 - 17.53592 + 11.1852 - 4.2096
        // + 0.8646848 - 0.0747665; xi_f (50 %) = 0.0128 - 0.1216 + 0.4672 - 0.9656 + 1.1528
        // - 0.803 + 0.3132
        FoundationCase{50, 2.0, 1.0989883, 0.0558},
        // r = 5: the last Rf polynomial still applies, 2.96787 - 20.9272 + 101.7025 - 273.99875
        // + 436.921875 - 411.09375 + 211.1046875 - 45.6338281; xi_f is 0 from r = 5 on.
        FoundationCase{10, 5.0, 1.0434044, 0.0},
        // A rigid foundation.
        FoundationCase{25, 6.0, 1.0, 0.0}));

TEST(FoundationInteraction, OtherDampingsTakeTheNearestCurve)
{
    // Only 1, 10, 25 and 50 percent are published.
    for (double ratio : {0.5, 2.0}) {
        EXPECT_EQ(foundationInteraction(5, ratio, 1.0).addedDamping,
                  foundationInteraction(1, ratio, 1.0).addedDamping);
        EXPECT_EQ(foundationInteraction(40, ratio, 1.0).addedDamping,
                  foundationInteraction(50, ratio, 1.0).addedDamping);
    }
}

TEST(FoundationInteraction, NoModuliMeansNoInteraction)
{
    // 0 / 0: the ratio is not a number; the foundation is taken as rigid rather than giving NaN.
    const InteractionFactors f = foundationInteraction(10, 0.0, 0.0);
    EXPECT_EQ(f.periodRatio, 1.0);
    EXPECT_EQ(f.addedDamping, 0.0);
}

} // namespace
} // namespace kelvo
