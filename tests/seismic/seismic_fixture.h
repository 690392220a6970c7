#pragma once

#include "model/parametres.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kelvo::test {

// Relative comparison for hand-derived values given to six or more significant digits.
inline void expectClose(double actual, double expected)
{
    EXPECT_NEAR(actual, expected, 1e-6 * std::abs(expected) + 1e-9);
}

// A metric section with a vertical upstream face (L2 = 0) cut by the break elevations
// C = 0 and E = 50, crest G = 110, base joint 0 at elevation 0 and a horizontal lift joint 1
// at elevation 8, upstream water at 100 on a foundation at 0 and no downstream water.
// The pseudo-static method is defined with HPGA = 0.2 and HSA = 0.1.
inline TParametres verticalFaceModel()
{
    TParametres m;
    initNewModel(m);
    allocateJointArrays(m, 1);
    m.liftJointCount = 1;
    m.setFlag(sfPseudoStatic);
    m.baseLength = 80;
    m.downstreamSlopeOffset = 10;
    m.crestWidth = 10;
    m.upstreamBatterTopElevation = 50;
    m.downstreamSlopeTopElevation = 100;
    m.crestElevation = 110;
    m.joints.upstreamX = {0, 0};
    m.joints.upstreamY = {0, 8};
    m.joints.downstreamX = {80, 74.4};
    m.joints.downstreamY = {0, 8};
    m.upstreamNormalLevel = 100;
    m.peakHorizontalAcceleration = 0.2;
    m.sustainedHorizontalAcceleration = 0.1;
    return m;
}

} // namespace kelvo::test
