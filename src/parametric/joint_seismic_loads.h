#pragma once

#include "model/parametres.h"

namespace kelvo {

// The seismic loads of joint j from the model's present accelerations, reservoir levels and
// static loads: the pseudo-static inertia, hydrodynamic and silt forces, then the
// pseudo-dynamic forces, each peak and sustained. The static loads of the joint must be up to
// date. The pseudo-dynamic analysis also stores the model's periods and generalized values.
void computeJointSeismicLoads(TParametres& model, int j);

} // namespace kelvo
