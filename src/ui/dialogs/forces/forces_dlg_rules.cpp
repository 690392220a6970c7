/*
 * Builds the list lines of the applied forces, drops the rows chosen for removal while keeping the
 * order of the rest, and writes the remaining forces into the model when OK is pressed.
 */
#include "ui/dialogs/forces/forces_dlg_rules.h"

#include "ui/widgets/list_line_rules.h"

#include <algorithm>

namespace kelvo::ui {

std::string forceListLine(const TAppliedForce& force, bool imperial)
{
    return placedComponentsLine(force.x, force.elevation, force.horizontalForce,
                                force.verticalForce, UnitKind::force, imperial,
                                imperial ? "%8.3f" : "%8.1f");
}

std::vector<TAppliedForce> forcesWithoutRows(const std::vector<TAppliedForce>& forces,
                                             const std::vector<int>& rows)
{
    std::vector<TAppliedForce> kept;
    // Each row is looked up in rows, so a duplicate or out-of-range row number removes nothing
    // extra; with forces {A, B, C} and rows {2, 0}, only B is kept.
    for (int row = 0; row < int(forces.size()); ++row)
        if (std::find(rows.begin(), rows.end(), row) == rows.end())
            kept.push_back(forces[row]);
    return kept;
}

void applyForcesOk(TParametres& model, const std::vector<TAppliedForce>& forces)
{
    model.forces.items = forces;
    // Both counts are set from the same size, so they agree with items.
    model.forces.count = static_cast<std::int32_t>(forces.size());
    model.forceCount = model.forces.count;
    model.setFlag(sfAppliedForces, !forces.empty());
    // The analysed flag is cleared on every OK, even when the list is unchanged.
    model.setFlag(sfAnalysed, false);
}

} // namespace kelvo::ui
