#pragma once

#include "analysis/uplift_diagram.h"
#include "analysis/uplift_quantities.h"

namespace kelvo {

// The uplift diagram of a seismic combination (3 to 6) of joint j: the stored diagram of the
// usual combination with its cracked parts replaced by the seismic cracks, full pressure in
// them for the modified option (CrackUpliftOption) and none otherwise. A crack that the
// combination's closed-crack state marks as closed keeps the usual diagram.
UpliftDiagram seismicUpliftDiagram(const TParametres& model, int j, int c,
                                   const UpliftQuantities& q, int upliftOption);

} // namespace kelvo
