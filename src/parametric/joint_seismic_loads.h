#pragma once

#include "model/parametres.h"

namespace kelvo {

// The seismic loads of joint j from the model's present accelerations, reservoir levels and
// static loads: the pseudo-static inertia, hydrodynamic and silt forces, peak and sustained.
// The static loads of the joint must be up to date.
void computeJointSeismicLoads(TParametres& model, int j);

} // namespace kelvo
