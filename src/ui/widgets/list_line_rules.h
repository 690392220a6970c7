#pragma once

// The lines of the lists of concentrated masses and of applied forces.

#include "model/units.h"

#include <string>

namespace kelvo::ui {

// Where an item acts and its horizontal and vertical components, each with its unit:
// "(x:%8.3f m, el:%8.3f m) (H:%8.1f kN, V:%8.1f kN)", the components in `componentFormat`.
std::string placedComponentsLine(double x, double elevation, double horizontal, double vertical,
                                 UnitKind component, bool imperial, const char* componentFormat);

} // namespace kelvo::ui
