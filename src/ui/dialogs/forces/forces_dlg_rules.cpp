#include "ui/dialogs/forces/forces_dlg_rules.h"

#include <algorithm>
#include <cstdio>

namespace kelvo::ui {

std::string forceListLine(const TAppliedForce& force)
{
    char line[128];
    std::snprintf(line, sizeof line, "(x:%8.3f, el:%8.3f) (H:%8.1f, V:%8.1f)", force.x,
                  force.elevation, force.horizontalForce, force.verticalForce);
    return line;
}

std::vector<TAppliedForce> forcesWithoutRows(const std::vector<TAppliedForce>& forces,
                                             const std::vector<int>& rows)
{
    std::vector<TAppliedForce> kept;
    for (int row = 0; row < int(forces.size()); ++row)
        if (std::find(rows.begin(), rows.end(), row) == rows.end())
            kept.push_back(forces[row]);
    return kept;
}

void applyForcesOk(TParametres& model, const std::vector<TAppliedForce>& forces)
{
    model.forces.items = forces;
    model.forces.count = static_cast<std::int32_t>(forces.size());
    model.forceCount = model.forces.count;
    model.setFlag(sfAppliedForces, !forces.empty());
    model.setFlag(sfAnalysed, false);
}

} // namespace kelvo::ui
