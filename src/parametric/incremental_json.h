#pragma once

#include "model/parametres.h"

#include <nlohmann/json.hpp>

namespace kelvo {

// The results of the incremental load analysis for the results JSON: incrementalLoading,
// incrementalStepCount, "values" (the incremented quantity at steps 1..incrementalStepCount)
// and "outputs", which names each selected output and gives its values at the same steps.
nlohmann::ordered_json incrementalResultsToJson(const TParametres& model);

} // namespace kelvo
