#pragma once

#include "parametric/monte_carlo_setup.h"
#include "reliability/limit_state_function.h"
#include "reliability/reliability_methods.h"

#include <vector>

namespace kelvo {

// The failure probability of g by plain Monte-Carlo sampling of the rows as the model's own
// Monte-Carlo run draws them: sample k draws every row, in order, from the stream of the seed
// and k. Samples are evaluated in blocks; the run stops after the first block that brings the
// coefficient of variation down to the target, or at the budget of evaluations.
ReliabilityEstimate plainMonteCarlo(LimitStateFunction& g, const std::vector<RowSampler>& rows,
                                    const ReliabilityOptions& options);

} // namespace kelvo
