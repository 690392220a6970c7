#pragma once

// The rules of the concentrated masses dialogs: the rows of the list of masses, the adding,
// editing and removal of masses, the check of one mass and what OK writes into the model.

#include "model/parametres.h"

#include <string>
#include <vector>

namespace kelvo::ui {

// The row of a mass in the list with its units: "(x:%8.3f m, el:%8.3f m) (H:%8.1f kg,
// V:%8.1f kg)", in feet and pounds for an imperial model.
std::string massListRow(const TConcentratedMass& mass, bool imperial);

// The rows of the model's masses, in their order.
std::vector<std::string> massListRows(const TParametres& model);

// The caption of the mass properties dialog opened on `start`: "Add a mass" for a mass whose
// four values are zero, "Edit mass properties" otherwise.
std::string massDialogCaption(const TConcentratedMass& start);

// The field a refused mass sends the focus to.
enum class TMassField { none, horizontalMass, verticalMass };

struct TMassCheck {
    std::string message; // empty when the mass is accepted
    TMassField field = TMassField::none;
};

// A negative mass is refused: its weight would lift the dam and its inertia act against the
// ground motion. Weights become negative forces in the analysis; the mass itself is typed.
TMassCheck checkMass(const TConcentratedMass& mass);

// Appends `mass` unless its horizontal and vertical masses are both zero; true when added.
bool addMass(TParametres& model, const TConcentratedMass& mass);

// Gives the mass of row `row` the values of `mass`, zero masses included.
void changeMass(TParametres& model, int row, const TConcentratedMass& mass);

// Removes the masses of the given rows, keeping the others in their order.
void removeMasses(TParametres& model, const std::vector<int>& selectedRows);

// Which buttons a selection of `selectedRows` rows enables.
struct TMassButtons {
    bool remove = false; // one row or more
    bool edit = false;   // exactly one row
};
TMassButtons massButtons(int selectedRows);

// What OK writes: the masses flag says whether the list holds a mass; the model is no longer
// analysed.
void applyMassesOk(TParametres& model);

} // namespace kelvo::ui
