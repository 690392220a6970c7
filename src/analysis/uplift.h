#pragma once

#include "model/parametres.h"

namespace kelvo {

// Builds the uplift diagram of joint j under combination c (1..7) with the uplift option
// upliftOption (0 no pressure in the opened crack, 1 unchanged, 2 modified), the downstream
// crack cd (negative fraction of the joint length, -1..0) and the upstream crack cu (0..1),
// and stores its points, its ligament-end pressures, its resultant and point (finalUplift,
// finalUpliftPosition), the uncracked uplift of the normal and flood levels, the USBR heel
// ratio and, when uplift is an internal load, the uplift over the cracks.
void computeUplift(TParametres& model, int j, int c, int upliftOption, double cd, double cu);

} // namespace kelvo
