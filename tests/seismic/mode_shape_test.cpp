#include "seismic/coefficient_tables.h"

#include <gtest/gtest.h>

namespace kelvo {
namespace {

TEST(ModeShape, ZeroAtTheBaseAndOneAtTheCrest)
{
    EXPECT_EQ(modeShape(0.0), 0.0);
    // The polynomial gives 1.000189 at the crest (the sum of its coefficients); it is held to 1.
    EXPECT_EQ(modeShape(1.0), 1.0);
}

TEST(ModeShape, PolynomialAtMidHeight)
{
    // 0.137099/2 + 1.97039/4 - 21.3843/8 + 127.282/16 - 410.11/32 + 775.081/64 - 855.048/128
    // + 508.906/256 - 125.834/512 = 0.0685495 + 0.4925975 - 2.6730375 + 7.955125 - 12.8159375
    // + 12.1106406 - 6.6800625 + 1.9879141 - 0.2457695 = 0.2000197
    EXPECT_NEAR(modeShape(0.5), 0.2000197, 1e-7);
}

TEST(ModeShape, BelowTheBaseIsZero)
{
    // 0.137099 y dominates just below the base: the polynomial is negative there.
    EXPECT_EQ(modeShape(-0.01), 0.0);
}

} // namespace
} // namespace kelvo
