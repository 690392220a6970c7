/*
 * Builds the full JSON result object of an analysed model: the object of analysisResultsToJson,
 * extended with "pseudoDynamic" every time and with "monteCarlo" and "incremental" only when the
 * model enables them.
 */
#include "output/json/all_results_json.h"

#include "output/json/results_json.h"
#include "parametric/incremental_json.h"
#include "parametric/monte_carlo_json.h"
#include "seismic/pseudo_dynamic_json.h"

namespace kelvo {

nlohmann::ordered_json allResultsToJson(const TParametres& model,
                                        const std::vector<std::string>& entries,
                                        bool monteCarloDone)
{
    nlohmann::ordered_json results = analysisResultsToJson(model, entries);
    results["pseudoDynamic"] = pseudoDynamicToJson(model);
    // Both the model flag and monteCarloDone must be true, so an enabled simulation that has not
    // run adds no "monteCarlo" key.
    if (model.probabilisticAnalysisEnabled && monteCarloDone)
        results["monteCarlo"] = monteCarloResultsToJson(model);
    if (model.incrementalAnalysisEnabled)
        results["incremental"] = incrementalResultsToJson(model);
    return results;
}

} // namespace kelvo
