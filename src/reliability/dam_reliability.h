#pragma once

#include "model/parametres.h"
#include "reliability/reliability_inputs.h"
#include "reliability/reliability_methods.h"

#include <stdexcept>
#include <vector>

namespace kelvo {

// The reliability of one output of the analysed joint and combination.
struct OutputReliability {
    int output = 0; // 1..7
    std::vector<ReliabilityEstimate> estimates;
};

struct DamReliability {
    std::vector<ReliabilityInput> inputs; // the active rows, in the order of the design points
    std::vector<OutputReliability> outputs;
};

// Raised when no probabilistic row is active: nothing of the model is uncertain.
class ENoRandomInputs : public std::runtime_error {
  public:
    ENoRandomInputs();
};

// The chosen methods on the limit state of every output in `outputs` (1..7, those with a
// failure rule) of an analysed model, with the inputs and the joint and combination of its
// Monte-Carlo settings; the limit states evaluate their batches on `threads` threads (0: every
// core). Throws EMonteCarloSettingsError for a row that cannot be drawn, ENoRandomInputs without
// active rows.
DamReliability analyseDamReliability(const TParametres& model, const std::vector<int>& outputs,
                                     const ReliabilityOptions& options, int threads);

} // namespace kelvo
