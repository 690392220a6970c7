#include "analysis/uplift.h"

#include "analysis/drain_effectiveness.h"
#include "analysis/uplift_fixture.h"
#include "analysis/uplift_quantities.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kelvo {
namespace {

using namespace test;

// Every uplift result of joint 0 and combination c.
std::vector<double> upliftResults(const TParametres& model, int c)
{
    const Tjointload& loads = model.jointLoads;
    const TPressure& diagrams = model.joints.upliftDiagrams;
    const auto cc = static_cast<std::size_t>(c - 1);
    std::vector<double> values{loads.finalUplift(c)[0],
                               loads.finalUpliftPosition(c)[0],
                               loads.crackUplift(c)[0],
                               loads.crackUpliftPosition(c)[0],
                               loads.usbrUpliftRatio(c)[0],
                               loads.upliftNormal()[0],
                               loads.upliftNormalPosition()[0],
                               diagrams.upstreamLigamentPressure[cc][0],
                               diagrams.downstreamLigamentPressure[cc][0]};
    for (int p = 0; p < upliftPointCount; ++p) {
        const auto k = static_cast<std::size_t>(upliftPointIndex(p, c));
        values.push_back(diagrams.upliftPointDistances[k][0]);
        values.push_back(diagrams.upliftPointPressures[k][0]);
    }
    return values;
}

void expectAllFinite(const TParametres& model, int c)
{
    for (double v : upliftResults(model, c))
        EXPECT_TRUE(std::isfinite(v)) << v;
}

// The drain head of an upstream crack ending before the drain divides by T - cuT. A crack
// through the whole joint with the drain line beyond the joint's downstream end (x = 9 > 8,
// sd = 11.25) makes that zero; the drains then no longer act on the joint, which takes the
// full reservoir head: U3 of a fully cracked joint, (0,10)-(10,16), area 130, moment 700.
TEST(UpliftDegenerate, CrackThroughTheJointWithTheDrainBeyondItsEnd)
{
    for (Drainage drainage : {usace, ferc1991, usbr, cdsaAlternative2}) {
        for (int drainOption : {0, 1, 2, 3}) {
            TParametres model = upliftFixture();
            applyDrainage(model, drainage, drainOption);
            model.drainX = 9;
            model.internalUplift = true;
            computeUplift(model, 0, 1, cuModified, 0, 1);
            expectAllFinite(model, 1);
            expectStoredDiagram(model, 1, {{{0, 10}, {10, 16}}, 10, 16, 130, 700.0 / 130});
        }
    }
}

// A lift joint whose line leaves the section through no face has length 0; every formula
// divides by the length. Such a joint carries no uplift and gets no drain effectiveness.
TEST(UpliftDegenerate, JointOfZeroLength)
{
    for (Drainage drainage : {undrained, usace, usbr, cdsaAlternative2}) {
        TParametres model = upliftFixture();
        applyDrainage(model, drainage, 0);
        model.internalUplift = true;
        model.joints.downstreamX[0] = 0;
        model.joints.downstreamY[0] = 2;
        model.joints.length[0] = 0;
        model.drainEfficiency.computeEffectiveness = true;
        computeDrainEffectiveness(model, 0);
        EXPECT_EQ(model.drainEfficiency.effectiveness[0], 0);
        for (double cu : {0.0, 0.4}) {
            computeUplift(model, 0, 1, cuModified, 0, cu);
            for (double v : upliftResults(model, 1))
                EXPECT_EQ(v, 0);
        }
        computeUplift(model, 0, 3, cuModified, -0.3, 0.2);
        for (double v : upliftResults(model, 3))
            EXPECT_EQ(v, 0);
    }
}

// The seismic diagram reads the usual heads back from the stored pressures; a unit weight
// of water of 0 (the reservoir dialog sets no lower limit) stores only zero pressures.
TEST(UpliftDegenerate, SeismicDiagramWithoutWaterWeight)
{
    TParametres model = upliftFixture();
    model.waterUnitWeight = 0;
    computeUplift(model, 0, 1, cuModified, 0, 0);
    computeUplift(model, 0, 3, cuModified, -0.3, 0.2);
    expectAllFinite(model, 3);
    EXPECT_EQ(model.jointLoads.finalUplift(3)[0], 0);
}

// A joint rising downstream, (0,2)-(8,8): T = 10, Δ = -6. Reservoir at 5 (J = 3), no
// tailwater. The crack tip at 8 lies at elevation 6.8, above the reservoir: its head is 0,
// not 3 - 0.8*6 = -1.8. Diagram (0,3)-(8,0)-(10,0): area 12 at 8/3.
TEST(UpliftDegenerate, CrackAboveTheReservoirCarriesNoSuction)
{
    TParametres model = upliftFixture();
    model.joints.downstreamX[0] = 8;
    model.joints.downstreamY[0] = 8;
    model.joints.angle[0] = std::atan2(6.0, 8.0) * 180 / std::numbers::pi;
    model.upstreamNormalLevel = 5;
    model.downstreamNormalLevel = -10;
    computeUplift(model, 0, 1, cuModified, 0, 0.8);
    expectStoredDiagram(model, 1, {{{0, 3}, {8, 0}, {10, 0}}, 3, 0, 12, 8.0 / 3});
}

} // namespace
} // namespace kelvo
