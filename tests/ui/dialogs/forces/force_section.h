#pragma once

// The section on which the tests of the applied forces place their forces: L1 = 40, L2 = 4,
// L3 = 24, L4 = 8; heel A = 0, toe B = 2, upstream batter from C = 10 to E = 30, top of the
// toe face D = 6, top of the downstream slope F = 50, crest G = 60.

#include "model/parametres.h"

inline kelvo::TParametres forceSection()
{
    kelvo::TParametres m;
    kelvo::initNewModel(m);
    m.baseLength = 40;
    m.upstreamOffset = 4;
    m.downstreamSlopeOffset = 24;
    m.crestWidth = 8;
    m.heelElevation = 0;
    m.toeElevation = 2;
    m.upstreamBatterBottomElevation = 10;
    m.upstreamBatterTopElevation = 30;
    m.downstreamToeTopElevation = 6;
    m.downstreamSlopeTopElevation = 50;
    m.crestElevation = 60;
    m.setFlag(kelvo::sfGeometry);
    return m;
}
