/*
 * Runs the chosen reliability methods on the limit state of each requested output. The active
 * probabilistic inputs are collected once and shared by every output's run.
 */
#include "reliability/dam_reliability.h"

#include "reliability/limit_state.h"

namespace kelvo {

ENoRandomInputs::ENoRandomInputs()
    : std::runtime_error("no probabilistic input row is active: nothing of the model is uncertain")
{
}

DamReliability analyseDamReliability(const TParametres& model, const std::vector<int>& outputs,
                                     const ReliabilityOptions& options, int threads)
{
    DamReliability result;
    result.inputs = reliabilityInputs(model);
    // Checked before any limit state is built, so a model without active rows fails before any
    // evaluation.
    if (result.inputs.empty())
        throw ENoRandomInputs();
    for (const int output : outputs) {
        DamLimitState g(model, output, threads);
        result.outputs.push_back({output, runReliabilityMethods(g, result.inputs, options)});
    }
    return result;
}

} // namespace kelvo
