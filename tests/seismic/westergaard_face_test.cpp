#include "seismic/westergaard_face.h"

#include "seismic/pseudo_static.h"
#include "seismic_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace kelvo {
namespace {

using test::expectClose;

struct SegmentTotals {
    double force = 0;
    double centreDepth = 0;
};

SegmentTotals total(const WestergaardSegments& segments)
{
    double force = 0;
    double moment = 0;
    for (const WestergaardSegment& s : segments) {
        EXPECT_TRUE(std::isfinite(s.force) && std::isfinite(s.centreDepth));
        force += s.force;
        moment += s.force * s.centreDepth;
    }
    return {force, force == 0 ? 0 : moment / force};
}

TEST(WestergaardSegments, ParabolaOverTheFullDepth)
{
    // Pressure 1.5 × 0.543 × γ × sqrt(h y) over 0 <= y <= h, h = 100, γ = 9.81:
    //   force  = 1.5 × 0.543 γ sqrt(h) × (2/3) h^1.5 = 0.543 γ h² = 0.543 × 9.81 × 1e4
    //          = 53268.3 (the classical parabola 7/8 γ sqrt(h y) would give 7/12 γ h²)
    //   moment about the surface = 1.5 × 0.543 γ sqrt(h) × (2/5) h^2.5, centre 0.6 h = 60.
    // The face break at depth 50 splits the parabola without changing its total.
    const WetFace face{100, 0, 0, 50, 0, 9.81};
    const SegmentTotals t = total(westergaardSegments(face, 100, 1));
    expectClose(t.force, 53268.3);
    expectClose(t.centreDepth, 60);
}

TEST(WestergaardSegments, UniformBelowTheDepthLimit)
{
    // Water 20 deep, joint 12 below the surface, Dw = 5: the depths 0, 5, 12 give
    //   [0, 5]  parabola: 0.543 × 9.81 × sqrt(5) × 5^1.5 = 0.543 × 9.81 × 25 = 133.17075,
    //           centre 0.6 × 5^2.5 / 5^1.5 = 3;
    //   [5, 12] uniform 0.543 × 9.81 × 5 = 26.63415 per metre, × 7 = 186.43905, centre 8.5.
    const WetFace face{20, 0, 8, 0, 0, 9.81};
    const WestergaardSegments s = westergaardSegments(face, 5, 1);
    int filled = 0;
    for (const WestergaardSegment& segment : s) {
        if (segment.force == 0)
            continue;
        ++filled;
        if (segment.bottom <= 5) {
            expectClose(segment.force, 133.17075);
            expectClose(segment.centreDepth, 3);
        } else {
            EXPECT_EQ(segment.top, 5);
            EXPECT_EQ(segment.bottom, 12);
            expectClose(segment.force, 186.43905);
            expectClose(segment.centreDepth, 8.5);
        }
    }
    EXPECT_EQ(filled, 2);
}

TEST(WestergaardSegments, DryFacesAndZeroDepthLimitCarryNothing)
{
    struct Case {
        const char* what;
        WetFace face;
        double effectiveDepth;
    };
    const Case cases[] = {
        {"water at the foundation", {10, 10, 10, 20, 10, 9.81}, 0},
        {"water below the foundation", {5, 10, 10, 20, 10, 9.81}, 0},
        {"joint above the water", {10, 0, 12, 20, 0, 9.81}, 10},
        {"depth limit of zero", {10, 0, 0, 20, 0, 9.81}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(total(westergaardSegments(c.face, c.effectiveDepth, 1)).force, 0) << c.what;
}

TEST(WestergaardEffectiveDepth, LimitOnlyWhenSetAndNeverNegative)
{
    TParametres m = test::verticalFaceModel();
    m.westergaardDepthLimit = 5;
    EXPECT_EQ(westergaardEffectiveDepth(m, 20), 20);
    m.westergaardDepthLimited = true;
    EXPECT_EQ(westergaardEffectiveDepth(m, 20), 5);
    EXPECT_EQ(westergaardEffectiveDepth(m, 3), 3);
    m.westergaardDepthLimit = -4;
    EXPECT_EQ(westergaardEffectiveDepth(m, 20), 0);
}

TEST(CompressibilityFactor, Values)
{
    struct Case {
        bool imperial;
        bool compressible;
        double depth;
        double period;
        double expected;
    };
    const Case cases[] = {
        // metric: 1 / sqrt(1 - 7.75 × (100 / 0.5 / 1000)²) = 1 / sqrt(1 - 0.31) = 1.2038585
        {false, true, 100, 0.5, 1.2038585},
        // imperial: 1 / sqrt(1 - 0.72 × (300 / 0.5 / 1000)²) = 1 / sqrt(0.7408) = 1.1618485
        {true, true, 300, 0.5, 1.1618485},
        {false, false, 100, 0.1, 1},
        // A dry face needs no correction, whatever the period.
        {false, true, 0, 0, 1},
    };
    for (const Case& c : cases) {
        TParametres m = test::verticalFaceModel();
        m.imperialUnits = c.imperial;
        m.waterCompressibility = c.compressible;
        m.accelerogramPeriod = c.period;
        expectClose(compressibilityFactor(m, c.depth, "upstream"), c.expected);
    }
}

TEST(CompressibilityFactor, PeriodTooShortForTheReservoirIsRefused)
{
    // 7.75 × (100 / 0.25 / 1000)² = 1.24 > 1: no real factor. The period must exceed
    // 100 × sqrt(7.75) / 1000 = 0.278 s. A period of 0 is refused the same way.
    TParametres m = test::verticalFaceModel();
    m.waterCompressibility = true;
    for (double period : {0.25, 0.0, -0.25}) {
        m.accelerogramPeriod = period;
        try {
            compressibilityFactor(m, 100, "upstream");
            ADD_FAILURE() << "period " << period << " accepted";
        } catch (const ECompressibilityError& e) {
            const std::string text = e.what();
            EXPECT_THAT(text, testing::HasSubstr("upstream reservoir depth of 100.000 m"));
            EXPECT_THAT(text, testing::HasSubstr("longer than 0.278 sec"));
            char period_text[32];
            std::snprintf(period_text, sizeof period_text, "period is %.3f sec", period);
            EXPECT_THAT(text, testing::HasSubstr(period_text));
        }
    }
    m.imperialUnits = true;
    EXPECT_THROW(compressibilityFactor(m, 400, "downstream"), ECompressibilityError);
}

TEST(InclinedFaceFactors, CornsPolynomialVanishesNearNinetyDegrees)
{
    // 1 - 0.0090111 × 90 - 2.7777777e-6 × 8100 - 2.2839506e-7 × 729000
    //   = 1 - 0.810999 - 0.0225 - 0.1665 = 0.0000010
    EXPECT_NEAR(inclinedFaceFactors(1, 90).horizontal, 0, 1e-5);
    EXPECT_EQ(inclinedFaceFactors(1, 0).horizontal, 1);
    EXPECT_EQ(inclinedFaceFactors(0, 0).vertical, 0);
}

} // namespace
} // namespace kelvo
