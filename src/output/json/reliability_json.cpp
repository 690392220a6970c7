/*
 * Writes reliability estimates as JSON for scripts; reliabilityToJson lists the inputs and, per
 * output, each estimate through estimateToJson, which picks the fields by method: design point and
 * importance factors for FORM and SORM, coefficient of variation and 95 % interval for the sampled
 * methods.
 */
#include "output/json/reliability_json.h"

#include "output/summary/parametric_summary.h"

#include <cmath>

namespace kelvo {

namespace {

nlohmann::ordered_json number(double value)
{
    // Non-finite values become JSON null, e.g. the infinite reliability index of a failure
    // probability of 0.
    return std::isfinite(value) ? nlohmann::ordered_json(value) : nlohmann::ordered_json();
}

} // namespace

nlohmann::ordered_json estimateToJson(const ReliabilityEstimate& e)
{
    nlohmann::ordered_json j;
    j["method"] = reliabilityMethodName(e.method);
    j["obtained"] = e.obtained;
    j["evaluations"] = e.evaluations;
    // An estimate that was not obtained carries only its failure field besides method, obtained
    // and evaluations.
    if (!e.obtained) {
        j["failure"] = e.failure;
        return j;
    }
    j["reliabilityIndex"] = number(e.reliabilityIndex);
    // Only the index and the coefficient of variation pass through number; the probability and
    // interval bounds are written as they are.
    j["failureProbability"] = e.failureProbability;
    if (e.method == ReliabilityMethod::form || e.method == ReliabilityMethod::sorm) {
        j["designPoint"] = e.designPoint;
        j["importanceFactors"] = e.importanceFactors;
    } else {
        j["coefficientOfVariation"] = number(e.coefficientOfVariation);
        j["lower95"] = e.lower95;
        j["upper95"] = e.upper95;
        // Plain Monte Carlo writes no targetReached; the other sampled methods do.
        if (e.method != ReliabilityMethod::monteCarlo)
            j["targetReached"] = e.targetReached;
    }
    return j;
}

nlohmann::ordered_json reliabilityToJson(const DamReliability& reliability, int joint,
                                         int combination)
{
    nlohmann::ordered_json j;
    j["probabilisticJoint"] = joint;
    j["probabilisticCombination"] = combination;
    auto& inputs = j["inputs"] = nlohmann::ordered_json::array();
    for (const ReliabilityInput& input : reliability.inputs)
        inputs.push_back({{"row", input.row}, {"probabilisticInputParameter", input.parameter}});
    auto& outputs = j["outputs"] = nlohmann::ordered_json::array();
    for (const OutputReliability& output : reliability.outputs) {
        nlohmann::ordered_json o;
        o["output"] = output.output;
        o["name"] = monteCarloOutputName(output.output);
        auto& estimates = o["estimates"] = nlohmann::ordered_json::array();
        for (const ReliabilityEstimate& e : output.estimates)
            estimates.push_back(estimateToJson(e));
        outputs.push_back(std::move(o));
    }
    return j;
}

} // namespace kelvo
