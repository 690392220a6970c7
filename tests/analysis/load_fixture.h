#pragma once

#include "analysis/point_load.h"
#include "model/parametres.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace kelvo::test {

// A battered section with a two-segment downstream face, water weighing 10 per unit volume:
//   L1 = 40, L2 = 5, L3 = 10, L4 = 6; A = B = 0, C = 10, D = 4, E = 30, F = 44, G = 50;
//   H = I = 0.
// Upstream batter (0, 10) - (5, 30): x = (y - 10) / 4.
// Downstream face (40, 4) - (15, 44): x = 40 - 0.625 (y - 4); (15, 44) - (11, 50):
// x = 15 - (y - 44) * 2 / 3; crest from (5, 50) to (11, 50).
// Joints, end points set by hand: 0 the base (0, 0) - (40, 0); 1 at 47, (5, 47) - (13, 47);
// 2 at 20, (2.5, 20) - (30, 20). All horizontal.
inline TParametres batteredSection()
{
    TParametres m;
    initNewModel(m);
    m.baseLength = 40;
    m.upstreamOffset = 5;
    m.downstreamSlopeOffset = 10;
    m.crestWidth = 6;
    m.upstreamBatterBottomElevation = 10;
    m.downstreamToeTopElevation = 4;
    m.upstreamBatterTopElevation = 30;
    m.downstreamSlopeTopElevation = 44;
    m.crestElevation = 50;
    m.waterUnitWeight = 10;
    m.liftJointCount = 2;
    allocateJointArrays(m, 2);
    const double ends[3][4] = {{0, 0, 40, 0}, {5, 47, 13, 47}, {2.5, 20, 30, 20}};
    for (int j = 0; j < 3; ++j) {
        m.joints.upstreamX[j] = ends[j][0];
        m.joints.upstreamY[j] = ends[j][1];
        m.joints.elevation[j] = ends[j][1];
        m.joints.downstreamX[j] = ends[j][2];
        m.joints.downstreamY[j] = ends[j][3];
    }
    return m;
}

// Puts joint j's ends at (upX, upY) and (downX, downY) with the given angle in degrees.
inline void setJoint(TParametres& m, int j, double upX, double upY, double downX, double downY,
                     double angle)
{
    m.joints.upstreamX[j] = upX;
    m.joints.upstreamY[j] = upY;
    m.joints.elevation[j] = upY;
    m.joints.downstreamX[j] = downX;
    m.joints.downstreamY[j] = downY;
    m.joints.angle[j] = angle;
}

// Relative tolerance for values computed by a few floating-point operations.
inline void expectClose(double actual, double expected, const char* what)
{
    EXPECT_NEAR(actual, expected, 1e-9 * std::max(1.0, std::abs(expected))) << what;
}

inline void expectLoad(PointLoad actual, PointLoad expected, const char* what)
{
    expectClose(actual.force, expected.force, what);
    expectClose(actual.point, expected.point, what);
}

} // namespace kelvo::test
