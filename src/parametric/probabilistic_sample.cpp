/*
 * Builds the plan of a Monte-Carlo run once from the model, then evaluates single samples on the
 * analysis object's own model copy. The plan gathers the joint, the combination, the active
 * parameters, the recompute marks and the combination chain. evaluate resets the inputs, writes
 * the drawn values, recomputes what the marks require and reads the outputs.
 */
#include "parametric/probabilistic_sample.h"

#include "parametric/monte_carlo_marks.h"
#include "parametric/monte_carlo_parameters.h"
#include "parametric/monte_carlo_setup.h"
#include "parametric/parametric_outputs.h"

namespace kelvo {

ProbabilisticSamplePlan probabilisticSamplePlan(const TParametres& model, std::vector<int> outputs)
{
    ProbabilisticSamplePlan plan;
    plan.joint = monteCarloJoint(model);
    plan.combination = monteCarloCombination(model);
    for (int row = 1; row <= probabilisticRowCount; ++row)
        if (rowIsActive(model, row))
            plan.parameters.push_back(
                model.probabilisticInputParameter[static_cast<std::size_t>(row - 1)]);
    plan.outputs = std::move(outputs);
    plan.marks = monteCarloMarks(model, plan.parameters, plan.combination);
    plan.chain = combinationChain(model, plan.combination);
    return plan;
}

ProbabilisticSampleAnalysis::ProbabilisticSampleAnalysis(const TParametres& model,
                                                         const ProbabilisticSamplePlan& plan)
    : model_(model), plan_(plan), saved_(saveDeterministicInputs(model_, plan.joint)),
      joint_(model_, plan.joint)
{
}

void ProbabilisticSampleAnalysis::evaluate(std::span<const double> drawn, std::span<double> outputs)
{
    // Inputs are reset before being overwritten, so changes made by the previous sample do not
    // carry over.
    restoreDeterministicInputs(model_, saved_);
    if (plan_.marks.fullAnalysis)
        joint_.restore();
    for (std::size_t r = 0; r < plan_.parameters.size(); ++r)
        applyDrawnValue(model_, saved_, plan_.parameters[r], drawn[r]);
    recomputeJointLoads(model_, plan_.joint, plan_.marks);
    // Without a full analysis, only the stresses and safety factors of the plan's combination are
    // recomputed.
    if (plan_.marks.fullAnalysis)
        analyseCombinationChain(model_, plan_.joint, plan_.chain);
    else
        recomputeStressesAndSafety(model_, plan_.joint, plan_.combination);
    for (std::size_t o = 0; o < plan_.outputs.size(); ++o)
        outputs[o] = parametricOutput(model_, plan_.combination, plan_.joint, plan_.outputs[o]);
}

} // namespace kelvo
