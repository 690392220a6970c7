#pragma once

// The summaries of the static loads: geometry, masses, reservoir levels, ice, silt, uplift,
// post-tensioning, applied forces and floating debris.

#include "model/parametres.h"
#include "output/summary/summary_grid.h"

namespace kelvo {

// The summary of load item 1..10 or 15; throws std::out_of_range for any other number.
SummaryGrid loadSummary(const TParametres& model, int item);

} // namespace kelvo
