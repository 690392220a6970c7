#pragma once

// The rules of the applied forces dialog: the lines of its list, the removal of the selected
// forces and what OK writes into the model.

#include "model/parametres.h"

#include <string>
#include <vector>

namespace kelvo::ui {

// The list line of a force with its units: "(x:%8.3f m, el:%8.3f m) (H:%8.1f kN, V:%8.1f kN)";
// in feet and kips the components keep three decimals, a kip being some 4.4 kN.
std::string forceListLine(const TAppliedForce& force, bool imperial);

// The forces that stay when the given rows of the list are removed, in their order.
std::vector<TAppliedForce> forcesWithoutRows(const std::vector<TAppliedForce>& forces,
                                             const std::vector<int>& rows);

// What OK writes: the forces and their count; the applied forces flag follows the count and
// the model is no longer analysed.
void applyForcesOk(TParametres& model, const std::vector<TAppliedForce>& forces);

} // namespace kelvo::ui
