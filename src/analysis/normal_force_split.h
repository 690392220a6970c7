#pragma once

#include "model/parametres.h"

#include <optional>

namespace kelvo {

// The normal force of a joint split by the compressive stress that mobilises the cohesion.
struct NormalForceSplit {
    double partialNormal = 0;       // N1: where the compression is below the cohesion stress
    double fullNormal = 0;          // N2: compression beyond it, and tension
    std::optional<double> crossing; // first point (from the upstream end) where the
                                    // effective stress equals minus the cohesion stress
};

// Integrates the effective normal stress over the ligament of joint j, combination c: the
// linear stress between the ligament ends plus, when uplift is an internal load, the pore
// pressure of the uplift diagram. The trapezoids run between the ligament ends, the points of
// the uplift diagram (whatever the uplift mode) and the crossings of the cohesion stress.
NormalForceSplit splitNormalForce(const TParametres& model, int joint, int combination,
                                  double cohesionStress);

// What the sliding resistance needs from one shear strength: the normal force split and
// the length of joint over which the cohesion is mobilised.
struct CohesionSplit {
    double partialNormal = 0;
    double fullNormal = 0;
    double cohesionLength = 0;
};

CohesionSplit cohesionSplit(const TParametres& model, int joint, int combination,
                            double cohesionStress, double cohesion, double normalForce);

} // namespace kelvo
