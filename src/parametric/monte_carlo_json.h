#pragma once

#include "model/parametres.h"

#include <nlohmann/json.hpp>

namespace kelvo {

// The Monte-Carlo results of the model for scripts: per active input row and per selected
// output its statistics, density vector and (outputs) failure probability, under the names
// of the record's result arrays.
nlohmann::ordered_json monteCarloResultsToJson(const TParametres& model);

} // namespace kelvo
