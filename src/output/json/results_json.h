#pragma once

#include "model/parametres.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace kelvo {

// The results of an analysed model for scripts: the list of performed calculations, every
// per-joint load array under its name, the drain effectiveness, and per analysed combination
// and joint its uplift, cracks, resultants, stresses and safety factors.
nlohmann::ordered_json analysisResultsToJson(const TParametres& model,
                                             const std::vector<std::string>& entries);

} // namespace kelvo
