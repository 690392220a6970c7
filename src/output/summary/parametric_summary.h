#pragma once

// The summaries of the parametric analyses: the Monte-Carlo statistics of each output and the
// steps of the incremental load analysis, at most 21 of them.

#include "model/parametres.h"
#include "output/summary/summary_grid.h"

#include <vector>

namespace kelvo {

// Most data rows of the incremental summary.
constexpr int incrementalSummaryRowCount = 21;

SummaryGrid monteCarloSummary(const TParametres& model);

// The name of output 1..11 in the Monte-Carlo summary ("SSF peak").
const char* monteCarloOutputName(int output);

// The increments (1..stepCount) a table of at most `rowLimit` rows shows, in increasing order,
// each once: every step when there are no more than `rowLimit`, else `rowLimit` steps spread
// evenly from the first to the last.
std::vector<int> incrementalSampledSteps(int stepCount, int rowLimit = incrementalSummaryRowCount);

SummaryGrid incrementalSummary(const TParametres& model);

} // namespace kelvo
