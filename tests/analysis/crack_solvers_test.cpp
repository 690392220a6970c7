/*
 * Checks the bisection and Brent crack searches against a table of simple residual functions, each
 * with a known root or a constant sign. searchFor builds the interval every test uses. Upstream
 * cracks come back as positive fractions of the joint and downstream cracks as negative ones, with
 * 0 meaning no crack and ±1 meaning cracked through.
 */
#include "analysis/crack_solvers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kelvo {
namespace {

struct SolverCase {
    const char* name;
    bool upstream;
    double (*residual)(double);
    double expected;
    double brentExpected; // Brent keeps an upstream crack as found, without snapping
};

// Upstream trials span 0 to 0.9999999 and the scan splits at 0.5. Downstream trials mirror this on
// negative fractions, so a root at x = -0.6 (residual x + 0.6) reads as a downstream crack of 0.6.
CrackSearch searchFor(bool upstream)
{
    CrackSearch s;
    s.upstream = upstream;
    s.low = upstream ? 0 : -0.9999999;
    s.high = upstream ? 0.9999999 : -0.0000001;
    s.split = upstream ? 0.5 : -0.5;
    s.tolerance = 1e-6;
    return s;
}

// The residual is positive while the crack is too short.
const SolverCase solverCases[] = {
    {"upstreamRootInFirstHalf", true, [](double x) { return 0.3 - x; }, 0.3, 0.3},
    {"upstreamRootInSecondHalf", true, [](double x) { return 0.72 - x; }, 0.72, 0.72},
    {"upstreamCurvedResidual", true, [](double x) { return std::exp(-4 * x) - 0.5; },
     std::log(2.0) / 4, std::log(2.0) / 4},
    {"downstreamRoot", false, [](double x) { return x + 0.6; }, -0.6, -0.6},
    {"downstreamRootNearTheEnd", false, [](double x) { return x + 0.05; }, -0.05, -0.05},
    // Tension whatever the crack: the joint cracks through.
    {"upstreamAlwaysTension", true, [](double) { return 5.0; }, 1, 1},
    {"downstreamAlwaysTension", false, [](double) { return 5.0; }, -1, -1},
    // Compression whatever the crack: no crack.
    {"upstreamAlwaysCompression", true, [](double) { return -5.0; }, 0, 0},
    {"downstreamAlwaysCompression", false, [](double) { return -5.0; }, 0, 0},
    // A root closer to the end than 0.0005 counts as a joint cracked through.
    {"upstreamAlmostThrough", true, [](double x) { return 0.9998 - x; }, 1, 0.9998},
    {"downstreamAlmostThrough", false, [](double x) { return x + 0.9998; }, -1, -1},
    {"downstreamHairline", false, [](double x) { return x + 0.000005; }, 0, 0},
};

class SolverTable : public ::testing::TestWithParam<SolverCase> {};

TEST_P(SolverTable, BisectionFindsTheCrack)
{
    const SolverCase& k = GetParam();
    EXPECT_NEAR(bisectionCrackSearch(k.residual, searchFor(k.upstream)), k.expected, 1e-6);
}

TEST_P(SolverTable, BrentFindsTheSameCrack)
{
    const SolverCase& k = GetParam();
    const double brent = brentCrackSearch(k.residual, searchFor(k.upstream));
    EXPECT_NEAR(brent, k.brentExpected, 1e-6);
    // The two solvers are compared only where the table expects the same answer. In
    // upstreamAlmostThrough, bisection snaps 0.9998 to 1 and Brent keeps 0.9998. The 2e-6 bound
    // allows each result its own 1e-6 error.
    if (k.brentExpected == k.expected) {
        EXPECT_NEAR(brent, bisectionCrackSearch(k.residual, searchFor(k.upstream)), 2e-6);
    }
}

INSTANTIATE_TEST_SUITE_P(Residuals, SolverTable, ::testing::ValuesIn(solverCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CrackSolvers, TrialsStayInsideTheInterval)
{
    for (bool upstream : {true, false}) {
        const CrackSearch s = searchFor(upstream);
        // The root is at ±0.4, and every trial either solver makes is asserted to lie within [low,
        // high].
        const auto check = [&](double x) {
            EXPECT_GE(x, s.low);
            EXPECT_LE(x, s.high);
            return upstream ? 0.4 - x : x + 0.4;
        };
        bisectionCrackSearch(check, s);
        brentCrackSearch(check, s);
    }
}

} // namespace
} // namespace kelvo
