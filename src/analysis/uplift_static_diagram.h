#pragma once

#include "analysis/uplift_diagram.h"
#include "analysis/uplift_quantities.h"

namespace kelvo {

// The uplift diagram of the usual, flood and post-seismic combinations and of the load
// stage: chosen by the drainage of the joint, the guideline, the cracks, the uplift option
// (CrackUpliftOption) and the drain option under cracking.
UpliftDiagram staticUpliftDiagram(const TParametres& model, int j, const UpliftQuantities& q,
                                  int upliftOption);

} // namespace kelvo
