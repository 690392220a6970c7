#pragma once

#include "model/parametres.h"

#include <initializer_list>
#include <utility>

namespace kelvo::test {

// Outline of a section: L1, L2, L3, L4 then the elevations A to G (H and I are not needed by
// the geometry).
struct SectionDims {
    double l1, l2, l3, l4, a, b, c, d, e, f, g;
};

// A new model with the given outline and lift joints (elevation, angle in degrees) from the
// top down; joint geometry is not computed.
inline TParametres modelWithSection(const SectionDims& s,
                                    std::initializer_list<std::pair<double, double>> joints = {})
{
    TParametres model;
    initNewModel(model);
    model.baseLength = s.l1;
    model.upstreamOffset = s.l2;
    model.downstreamSlopeOffset = s.l3;
    model.crestWidth = s.l4;
    model.heelElevation = s.a;
    model.toeElevation = s.b;
    model.upstreamBatterBottomElevation = s.c;
    model.downstreamToeTopElevation = s.d;
    model.upstreamBatterTopElevation = s.e;
    model.downstreamSlopeTopElevation = s.f;
    model.crestElevation = s.g;
    model.liftJointCount = static_cast<int>(joints.size());
    allocateJointArrays(model, model.liftJointCount);
    resizePreCracks(model, model.liftJointCount);
    model.drainEfficiency.effectiveness.resize(model.joints.elevation.size(), 0.0);
    int j = 1;
    for (const auto& [elevation, angle] : joints) {
        model.joints.elevation[j] = elevation;
        model.joints.angle[j] = angle;
        ++j;
    }
    return model;
}

// 5 wide, 10 high, A = B = C = D = 0, E = F = G = 10.
inline constexpr SectionDims rectangle{5, 0, 5, 5, 0, 0, 0, 0, 10, 10, 10};
// Heel below the toe: L1 = 10, L2 = 2, L3 = 8, L4 = 4, A = 0, B = 2, C = D = 5, E = F = 20,
// G = 25.
inline constexpr SectionDims heelBelowToe{10, 2, 8, 4, 0, 2, 5, 5, 20, 20, 25};
// The same section with the heel above the toe (A = 2, B = 0).
inline constexpr SectionDims heelAboveToe{10, 2, 8, 4, 2, 0, 5, 5, 20, 20, 25};

} // namespace kelvo::test
