#include "seismic/coefficient_tables.h"

#include <gtest/gtest.h>

namespace kelvo {
namespace {

struct ForceCase {
    double alpha;
    double frequencyRatio;
    double ap;
};

class HydrodynamicForceCoefficient : public testing::TestWithParam<ForceCase> {};

TEST_P(HydrodynamicForceCoefficient, Value)
{
    const ForceCase& c = GetParam();
    EXPECT_NEAR(hydrodynamicForceCoefficient(c.alpha, c.frequencyRatio), c.ap, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HydrodynamicForceCoefficient,
    testing::Values(
        // alpha = 0 reads b0 of each quartic.
        ForceCase{0.0, 0.5, 0.206}, ForceCase{0.0, 1.2, 0.181},
        // Held at the ends of the grid.
        ForceCase{0.0, 0.2, 0.206}, ForceCase{0.0, 2.0, 0.181},
        // Linear in Rw between grid values: (0.206 + 0.201) / 2.
        ForceCase{0.0, 0.6, 0.2035},
        // alpha = 0.5, Rw = 0.7: 0.0995/16 - 0.2727/8 + 0.1704/4 + 0.0807/2 + 0.201.
        ForceCase{0.5, 0.7, 0.25608125},
        // alpha = 1, Rw = 0.5: the sum of the coefficients.
        ForceCase{1.0, 0.5, 0.2369},
        // alpha = 1 at Rw = 0.95 is still the quartic: -1.0698 + 2.4649 - 1.3035 + 0.3051
        // + 0.1925.
        ForceCase{1.0, 0.95, 0.5892},
        // Just below resonance the straight pieces: 0.647 - (0.96 - Rw) x 6.2 on (0.95, 0.96],
        // ..., 1.242 - (0.99 - Rw) x 34.9 on (0.98, 0.99].
        ForceCase{1.0, 0.955, 0.616}, ForceCase{1.0, 0.96, 0.647}, ForceCase{1.0, 0.97, 0.739},
        ForceCase{1.0, 0.98, 0.893}, ForceCase{1.0, 0.985, 1.0675}, ForceCase{1.0, 0.99, 1.242},
        // Above 0.99 the quartics again: 0.5892 + 0.9 (0.737 - 0.5892), the quartic at Rw = 1
        // being 2.4321 - 3.3069 + 1.5521 - 0.1313 + 0.191 = 0.737.
        ForceCase{1.0, 0.995, 0.72222},
        // alpha is held to [0, 1].
        ForceCase{1.3, 0.96, 0.647}, ForceCase{-0.5, 0.5, 0.206}));

TEST(HydrodynamicForceCoefficient, ResonancePiecesOnlyAtAlphaOne)
{
    // At alpha = 0.999 the quartics apply: at alpha = 1 they give 0.5892 + 0.2 (0.737 - 0.5892)
    // = 0.61876 at Rw = 0.96, with the slope in alpha 0.8 x 0.8136 + 0.2 x 2.7806 = 1.2070
    // (0.8136 = 4 (-1.0698) + 3 (2.4649) + 2 (-1.3035) + 0.3051, 2.7806 likewise at Rw = 1),
    // hence 0.61876 - 0.001207 = 0.61755 at alpha = 0.999; the piece would give 0.647.
    EXPECT_NEAR(hydrodynamicForceCoefficient(0.999, 0.96), 0.61755, 1e-5);
}

} // namespace
} // namespace kelvo
