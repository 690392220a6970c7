#pragma once

#include "model/parametres.h"

#include <cmath>
#include <numbers>

namespace kelvo::test {

// A new model whose base joint runs straight from (xu, yu) to (xd, yd); no loads, all
// factors zero. Every test sets the loads and factors it needs.
inline TParametres straightJointModel(double xu, double yu, double xd, double yd)
{
    TParametres model;
    initNewModel(model);
    allocateJointArrays(model, 0);
    TJoint& g = model.joints;
    g.upstreamX[0] = xu;
    g.upstreamY[0] = yu;
    g.downstreamX[0] = xd;
    g.downstreamY[0] = yd;
    g.length[0] = std::hypot(xd - xu, yd - yu);
    g.angle[0] = std::atan2(yd - yu, xd - xu) * 180 / std::numbers::pi;
    return model;
}

// The horizontal joint used by most cases: from (0, 0) to (10, 0), with a weight of 1000
// at x = 4 and an upstream water thrust of 200 at elevation 3, both with factor 1 in the
// Usual combination.
inline TParametres weightAndWaterModel()
{
    TParametres model = straightJointModel(0, 0, 10, 0);
    Tjointload& l = model.jointLoads;
    l.selfWeight()[0] = -1000;
    l.selfWeightX()[0] = 4;
    l.upstreamHydrostaticHNormal()[0] = 200;
    l.upstreamHydrostaticHNormalElevation()[0] = 3;
    model.combinationFactors.deadLoadFactors()[0] = 1;
    model.combinationFactors.upstreamWaterNormalFactors()[0] = 1;
    return model;
}

template <typename Group> auto at(const Group& group, int combination = 1, int joint = 0)
{
    return group[static_cast<std::size_t>(combination - 1)][static_cast<std::size_t>(joint)];
}

} // namespace kelvo::test
