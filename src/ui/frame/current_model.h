#pragma once

#include "model/parametres.h"

namespace kelvo::ui {

// The process-wide current model: a copy of the active document's model, refreshed when a
// document is activated, created or loaded, after each confirmed dialog, after an analysis and
// after a unit change. Reports, exports and plots read it.
TParametres& currentModel();

} // namespace kelvo::ui
