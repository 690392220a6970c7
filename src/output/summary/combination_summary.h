#pragma once

// The summary of one load combination: cracks, safety factors, resultants and ligament
// stresses of every joint.

#include "model/parametres.h"
#include "output/summary/summary_grid.h"

namespace kelvo {

// Caption and sixteen columns of combination c (1..7); throws std::out_of_range otherwise.
// Safety factors below the required ones of the combination are marked.
SummaryGrid combinationSummary(const TParametres& model, int combination);

} // namespace kelvo
