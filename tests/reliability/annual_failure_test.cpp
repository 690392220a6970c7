#include "reliability/annual_failure.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>

namespace kelvo {
namespace {

using testing::HasSubstr;

double normalCdf(double z)
{
    return 0.5 * std::erfc(-z / std::sqrt(2.0));
}

std::vector<double> grid(double from, double to, double step)
{
    std::vector<double> values;
    for (int i = 0; from + i * step <= to + 1e-9; ++i)
        values.push_back(from + i * step);
    return values;
}

// A normal fragility P(x) = Phi((x - mu) / sigma) under the exponential hazard H(x) = e^(-a x)
// of loads x >= 0: the annual failure probability is the integral of P over -dH,
//     Phi(-mu / sigma) + e^(-a mu + a^2 sigma^2 / 2) Phi(mu / sigma - a sigma).
TEST(AnnualFailure, MatchesTheClosedFormIntegralWithinTheDiscretisationError)
{
    const double mu = 5, sigma = 1, a = 1;
    const double d = 0.02;  // spacing of the fragility values
    const double h = 0.005; // spacing of the hazard points
    const double top = 12;  // the hazard's last point
    const std::vector<double> values = grid(0, 10, d);
    std::vector<double> probabilities;
    for (const double x : values)
        probabilities.push_back(normalCdf((x - mu) / sigma));
    HazardCurve hazard;
    hazard.values = grid(0, top, h);
    for (const double x : hazard.values)
        hazard.exceedance.push_back(std::exp(-a * x));

    const double exact = normalCdf(-mu / sigma) + std::exp(-a * mu + a * a * sigma * sigma / 2) *
                                                      normalCdf(mu / sigma - a * sigma);
    // The error of the discretisation: the linear interpolation of P between fragility values
    // errs by at most d^2/8 max|P''| = d^2/8 phi(1)/sigma^2 on a hazard of total mass 1; the
    // midpoint rule over the hazard steps by at most top h^2/24 max|f''| with f = P a e^(-a x),
    // |f''| <= a (max|P''| + 2 a max|P'| + a^2); above the top, P differs from P(top) by at
    // most 1 - P(top) on the mass H(top). Beyond 10, P is held at P(10), off by 1 - P(10).
    const double phi1 = std::exp(-0.5) / std::sqrt(2 * std::numbers::pi);
    const double phi0 = 1 / std::sqrt(2 * std::numbers::pi);
    const double interpolation = d * d / 8 * phi1 / (sigma * sigma);
    const double midpoint =
        top * h * h / 24 * a * (phi1 / (sigma * sigma) + 2 * a * phi0 / sigma + a * a);
    const double ends = (1 - normalCdf((10 - mu) / sigma)) * std::exp(-a * 10);
    const double bound = interpolation + midpoint + ends;

    const AnnualFailure annual = annualFailure(values, probabilities, hazard);
    EXPECT_NEAR(annual.probability, exact, bound);
    EXPECT_LT(bound, 0.01 * exact); // the bound is tight enough to show a real fault
    EXPECT_EQ(annual.intervals.size(), hazard.values.size() - 1);
    double shares = annual.beyondHazard;
    for (const HazardInterval& i : annual.intervals)
        shares += i.share;
    EXPECT_DOUBLE_EQ(shares, annual.probability);
}

// Fragility 0.1 at 10 and 0.5 at 20; hazard points at 0, 8, 12, 16, 24 and 30.
TEST(AnnualFailure, SaysWhatTheTwoEndsOfTheCurveContribute)
{
    const std::vector<double> values{10, 20};
    const std::vector<double> probabilities{0.1, 0.5};
    HazardCurve hazard;
    hazard.values = {0, 8, 12, 16, 24, 30};
    hazard.exceedance = {1, 0.5, 0.1, 0.05, 0.01, 0.001};
    const AnnualFailure annual = annualFailure(values, probabilities, hazard);
    ASSERT_EQ(annual.intervals.size(), 5u);
    // Middles 4 (below the curve: 0), 10 (0.1), 14 (0.26), 20 (0.5), 27 (above: held at 0.5).
    const double shares[] = {0, 0.1 * 0.4, 0.26 * 0.05, 0.5 * 0.04, 0.5 * 0.009};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(annual.intervals[i].share, shares[i], 1e-15) << "interval " << i;
    EXPECT_NEAR(annual.beyondHazard, 0.5 * 0.001, 1e-15);
    EXPECT_NEAR(annual.belowCurveExceedance, 0.5, 1e-15);
    EXPECT_NEAR(annual.belowCurveAtFirstValue, 0.1 * 0.5, 1e-15);
    EXPECT_NEAR(annual.aboveCurve, 0.5 * 0.009 + 0.5 * 0.001, 1e-15);
    EXPECT_NEAR(annual.probability, 0.04 + 0.013 + 0.02 + 0.0045 + 0.0005, 1e-15);
}

TEST(HazardCurve, ReadsTwoColumnsWithAHeaderCommentsAndAnySeparator)
{
    std::istringstream text("level,annual exceedance\r\n"
                            "# from the flood study\n"
                            "110, 1e-1\n"
                            "\n"
                            "114;1e-2\n"
                            "118\t1e-3\n"
                            "  120   1e-4\n");
    const HazardCurve h = readHazardCurve(text, "hazard.csv");
    EXPECT_EQ(h.values, (std::vector<double>{110, 114, 118, 120}));
    EXPECT_EQ(h.exceedance, (std::vector<double>{1e-1, 1e-2, 1e-3, 1e-4}));
    EXPECT_EQ(h.lines, (std::vector<int>{3, 5, 6, 7}));
}

TEST(HazardCurve, RefusesABrokenFileNamingTheLine)
{
    struct Case {
        const char* name;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"not decreasing", "x,H\n1,0.1\n2,0.01\n3,0.05\n",
         "hazard.csv, line 4: the annual probability of exceedance must decrease"},
        {"equal probabilities", "1,0.1\n2,0.1\n", "line 2: the annual probability"},
        {"values not increasing", "1,0.1\n3,0.01\n2,0.001\n",
         "line 3: the values must increase: 2 follows 3"},
        {"one point", "x,H\n1,0.1\n", "line 2: a hazard curve needs at least two points"},
        {"empty", "", "line 1: a hazard curve needs at least two points, the file has 0"},
        {"a word among the numbers", "1,0.1\n2,high\n", "line 2: expected two numbers"},
        {"three columns", "1,0.1,5\n", "line 1: expected two numbers"},
        {"a probability above 1", "1,1.5\n2,0.1\n",
         "line 1: the annual probability of "
         "exceedance 1.5 is not within 0 to 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::istringstream text(c.text);
        try {
            readHazardCurve(text, "hazard.csv");
            ADD_FAILURE() << "accepted";
        } catch (const EHazardCurveError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.message));
        }
    }
}

TEST(HazardCurve, MustOverlapTheRangeOfTheFragilityCurve)
{
    std::istringstream text("level,H\n110,0.1\n115,0.01\n");
    const HazardCurve h = readHazardCurve(text, "hazard.csv");
    EXPECT_NO_THROW(checkHazardOverlap(h, 115, 120, "hazard.csv"));
    try {
        checkHazardOverlap(h, 116, 120, "hazard.csv");
        ADD_FAILURE() << "accepted";
    } catch (const EHazardCurveError& e) {
        EXPECT_THAT(e.what(), HasSubstr("hazard.csv, line 3: the hazard curve ends at 115"));
    }
    try {
        checkHazardOverlap(h, 100, 105, "hazard.csv");
        ADD_FAILURE() << "accepted";
    } catch (const EHazardCurveError& e) {
        EXPECT_THAT(e.what(), HasSubstr("hazard.csv, line 2: the hazard curve starts at 110"));
    }
}

} // namespace
} // namespace kelvo
