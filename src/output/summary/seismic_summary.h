#pragma once

// The summaries of the pseudo-static (items 11 and 12) and pseudo-dynamic (items 13 and 14)
// seismic loads; the stability variants (12, 14) read the sustained-acceleration arrays.

#include "model/parametres.h"
#include "output/summary/summary_grid.h"

namespace kelvo {

// The summary of seismic item 11..14; throws std::out_of_range for any other number. Column
// groups for masses, the reservoir and silt appear only when the model defines them.
SummaryGrid seismicSummary(const TParametres& model, int item);

} // namespace kelvo
