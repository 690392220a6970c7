#pragma once

// The results of the reliability methods as summary grids.

#include "output/summary/summary_grid.h"
#include "reliability/dam_reliability.h"

#include <string>
#include <vector>

namespace kelvo {

// The cells of an estimate after its name: beta, the failure probability, the coefficient of
// variation and the 95 % interval of the sampling methods, the evaluations of the limit state.
// An estimate not obtained shows "-" in every number.
std::vector<std::string> estimateCells(const ReliabilityEstimate& estimate);

// One row per estimate: the method, beta, the failure probability, the coefficient of
// variation and the 95 % interval of the sampling methods, the evaluations of the limit state
// (the samples of a Monte-Carlo run). An estimate not obtained shows "-" in every number.
SummaryGrid reliabilityEstimatesGrid(const OutputReliability& output, std::string caption);

// The design point of a FORM or SORM estimate, one row per input: its name (from
// `inputNames`), its value at the design point and its importance factor in percent.
SummaryGrid designPointGrid(const ReliabilityEstimate& estimate,
                            const std::vector<std::string>& inputNames, std::string caption);

} // namespace kelvo
