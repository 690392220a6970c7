#pragma once

#include "model/parametres.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace kelvo {

// Every result of an analysed model for scripts, as `kelvo-cli analyze --json` writes them: the
// results of analysisResultsToJson, the pseudo-dynamic tables, the Monte-Carlo results when the
// model asks for the simulation and it ran (monteCarloDone), and the incremental load results
// when the model asks for them.
nlohmann::ordered_json allResultsToJson(const TParametres& model,
                                        const std::vector<std::string>& entries,
                                        bool monteCarloDone);

} // namespace kelvo
