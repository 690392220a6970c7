#pragma once

// The summaries of the parametric analyses: the Monte-Carlo statistics of each output and a
// sample of 21 steps of the incremental load analysis.

#include "model/parametres.h"
#include "output/summary/summary_grid.h"

namespace kelvo {

// Number of data rows of the incremental summary.
constexpr int incrementalSummaryRowCount = 21;

SummaryGrid monteCarloSummary(const TParametres& model);

// The name of output 1..11 in the Monte-Carlo summary ("SSF peak").
const char* monteCarloOutputName(int output);

// The increment (1..stepCount) shown on data row `row` (0..lastRow): the integer nearest to
// stepCount × row / lastRow, a half going to the even integer, with 0 replaced by 1.
int incrementalSampleStep(int stepCount, int row, int lastRow = incrementalSummaryRowCount - 1);

SummaryGrid incrementalSummary(const TParametres& model);

} // namespace kelvo
