#pragma once

#include "analysis/uplift_diagram.h"
#include "model/parametres.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace kelvo::test {

// One joint from (0, 2) to (8, -4): length T = 10, drop Δ = 6. Normal levels 12 upstream and
// 0 downstream give the heads J = 10 and K = 4; the unit weight of water is 10, so a
// pressure is ten times its head. The drain line at x = 4 crosses the joint at its middle:
// sd = 5, at elevation -1; the gallery at 2.5 leaves Lg = 3.5 < K, so Kg = 4. With E = 0.5
// the head left at the drain is I = 0.5.
inline TParametres upliftFixture()
{
    TParametres model;
    initNewModel(model);
    TJoint& joint = model.joints;
    joint.elevation[0] = 2;
    joint.upstreamX[0] = 0;
    joint.upstreamY[0] = 2;
    joint.downstreamX[0] = 8;
    joint.downstreamY[0] = -4;
    joint.length[0] = 10;
    joint.angle[0] = std::atan2(-6.0, 8.0) * 180 / std::numbers::pi;
    model.waterUnitWeight = 10;
    model.upstreamNormalLevel = 12;
    model.downstreamNormalLevel = 0;
    model.drainX = 4;
    model.galleryElevation = 2.5;
    model.drainEffectivenessValue = 0.5;
    return model;
}

enum Drainage { undrained, usace, ferc1991, usbr, cdsaAlternative1, cdsaAlternative2 };

inline void applyDrainage(TParametres& model, Drainage drainage, int drainOption)
{
    model.crackedDrainOption = static_cast<std::uint8_t>(drainOption);
    model.drainsPresent = drainage != undrained;
    switch (drainage) {
    case undrained:
    case usace:
        model.upliftGuideline = 1;
        break;
    case ferc1991:
        model.upliftGuideline = 2;
        break;
    case usbr:
        model.upliftGuideline = 4;
        break;
    case cdsaAlternative1:
    case cdsaAlternative2:
        model.upliftGuideline = 0;
        model.cdsaAlternative = drainage == cdsaAlternative1 ? 1 : 2;
        model.cdsaK1 = 0.5;
        model.cdsaK2 = 0.5;
        break;
    }
}

// Expected diagram of one combination, in heads: the points of the shape before padding to
// 8 points, the heads at the two marked points, the head area and its centroid.
struct ExpectedDiagram {
    std::vector<UpliftPoint> points;
    double upstreamHead;
    double downstreamHead;
    double area;
    double position;
};

// Checks the stored diagram, ligament-end pressures and resultant of joint 0 under
// combination c against heads times the fixture's unit weight of water, 10.
inline void expectStoredDiagram(const TParametres& model, int c, const ExpectedDiagram& e)
{
    const UpliftPoints stored = storedUpliftDiagram(model, 0, c);
    for (std::size_t p = 0; p < stored.size(); ++p) {
        const UpliftPoint& expected = e.points[std::min(p, e.points.size() - 1)];
        EXPECT_NEAR(stored[p].s, expected.s, 1e-9) << "point " << p + 1;
        EXPECT_NEAR(stored[p].h, 10 * expected.h, 1e-9) << "point " << p + 1;
    }
    const auto cc = static_cast<std::size_t>(c - 1);
    const TPressure& diagrams = model.joints.upliftDiagrams;
    EXPECT_NEAR(diagrams.upstreamLigamentPressure[cc][0], 10 * e.upstreamHead, 1e-9);
    EXPECT_NEAR(diagrams.downstreamLigamentPressure[cc][0], 10 * e.downstreamHead, 1e-9);
    EXPECT_NEAR(model.jointLoads.finalUplift(c)[0], 10 * e.area, 1e-9);
    EXPECT_NEAR(model.jointLoads.finalUpliftPosition(c)[0], e.position, 1e-9);
}

} // namespace kelvo::test
