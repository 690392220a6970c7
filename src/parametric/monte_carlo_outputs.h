#pragma once

#include "model/parametres.h"

namespace kelvo {

// Output `output` (1..11) of joint j after combination c was analysed: 1 the upstream crack
// and 2 the downstream crack in percent of the joint (both positive), 3 and 4 the peak and
// residual sliding safety, 5 and 6 the overturning safety toward upstream and downstream, 7 the
// uplifting safety, 8 the larger compression (the smaller of the two end stresses), 9 the
// larger tension, 10 the position of the resultant in percent from upstream, 11 the final
// uplift force. For the seismic combinations 3 and 5, outputs 3 to 7 come from their stability
// variant 4 or 6.
double monteCarloOutput(const TParametres& model, int joint, int combination, int output);

} // namespace kelvo
