#pragma once

#include "model/parametres.h"

#include <nlohmann/json.hpp>

namespace kelvo {

// The values the pseudo-dynamic analysis stores in the model (dam height, reservoir depth,
// periods, damping, generalized mass and excitation, hydrodynamic factors, hydrostatic force),
// each under its field name, in the order of the record.
nlohmann::ordered_json pseudoDynamicToJson(const TParametres& model);

} // namespace kelvo
