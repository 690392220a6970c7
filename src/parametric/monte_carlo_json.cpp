/*
 * Converts the Monte-Carlo results stored in the model into an ordered JSON object: the analysed
 * joint and combination, then an array of active input rows and an array of selected outputs. Each
 * entry carries the statistics found at its index in the model's result arrays, row k at index k
 * and output i at probabilisticRowCount + i; ordered_json keeps keys in insertion order.
 */
#include "parametric/monte_carlo_json.h"

namespace kelvo {

namespace {

nlohmann::ordered_json statistics(const TParametres& model, int index)
{
    nlohmann::ordered_json s;
    s["monteCarloMean"] = model.monteCarloMean[index];
    s["monteCarloStdDev"] = model.monteCarloStdDev[index];
    s["monteCarloMinimum"] = model.monteCarloMinimum[index];
    s["monteCarloMaximum"] = model.monteCarloMaximum[index];
    s["monteCarloPdf"] = model.monteCarloPdf[index];
    return s;
}

} // namespace

nlohmann::ordered_json monteCarloResultsToJson(const TParametres& model)
{
    nlohmann::ordered_json inputs = nlohmann::ordered_json::array();
    // Rows count from 1: the active flag and parameter sit at k - 1, while the statistics sit at
    // index k.
    for (int k = 1; k <= probabilisticRowCount; ++k) {
        if (!model.probabilisticInputActive[k - 1])
            continue;
        nlohmann::ordered_json row;
        row["row"] = k;
        row["parameter"] = model.probabilisticInputParameter[k - 1];
        // update appends the statistic keys after "row" and "parameter", keeping that order in the
        // output.
        row.update(statistics(model, k));
        inputs.push_back(row);
    }
    nlohmann::ordered_json outputs = nlohmann::ordered_json::array();
    for (int i = 1; i <= monteCarloOutputCount; ++i) {
        if (!model.monteCarloOutputSelected[i - 1])
            continue;
        nlohmann::ordered_json output;
        output["output"] = i;
        // Output statistics follow all the row slots, at probabilisticRowCount + i.
        output.update(statistics(model, probabilisticRowCount + i));
        output["monteCarloFailureProbability"] =
            model.monteCarloFailureProbability[probabilisticRowCount + i];
        outputs.push_back(output);
    }
    nlohmann::ordered_json results;
    results["probabilisticJoint"] = model.probabilisticJoint;
    results["probabilisticCombination"] = model.probabilisticCombination;
    results["inputs"] = inputs;
    results["outputs"] = outputs;
    return results;
}

} // namespace kelvo
