/*
 * Applies the masses dialog rules to a TParametres. It formats the list rows and caption, checks a
 * typed mass, changes the list of masses, decides which buttons a selection enables, and sets the
 * flags for OK. Adding and removing keep masses.count and massCount equal to the vector's size
 * through countMasses. changeMass does not change the size, so it leaves both counts alone.
 */
#include "ui/dialogs/masses/masses_dlg_rules.h"

#include "ui/widgets/list_line_rules.h"

#include <algorithm>

namespace kelvo::ui {

namespace {

// Both counts follow the vector after every change of its size.
void countMasses(TParametres& m)
{
    m.masses.count = static_cast<std::int32_t>(m.masses.items.size());
    m.massCount = m.masses.count;
}

} // namespace

std::string massListRow(const TConcentratedMass& mass, bool imperial)
{
    return placedComponentsLine(mass.x, mass.elevation, mass.horizontalMass, mass.verticalMass,
                                UnitKind::mass, imperial, "%8.1f");
}

std::vector<std::string> massListRows(const TParametres& m)
{
    std::vector<std::string> rows;
    for (const TConcentratedMass& mass : m.masses.items)
        rows.push_back(massListRow(mass, m.imperialUnits));
    return rows;
}

std::string massDialogCaption(const TConcentratedMass& start)
{
    // The comparison with zero is exact: a start with any nonzero value, even only a position, is
    // captioned as an edit.
    const bool zero = start.x == 0 && start.elevation == 0 && start.horizontalMass == 0 &&
                      start.verticalMass == 0;
    return zero ? "Add a mass" : "Edit mass properties";
}

TMassCheck checkMass(const TConcentratedMass& mass)
{
    if (mass.horizontalMass < 0)
        return {"The horizontal mass cannot be negative.", TMassField::horizontalMass};
    if (mass.verticalMass < 0)
        return {"The vertical mass cannot be negative.", TMassField::verticalMass};
    return {};
}

bool addMass(TParametres& m, const TConcentratedMass& mass)
{
    // Example: x 5, elevation 10, H 0, V 0 is not appended, and false tells the caller not to
    // refresh.
    if (mass.horizontalMass == 0 && mass.verticalMass == 0)
        return false;
    m.masses.items.push_back(mass);
    countMasses(m);
    return true;
}

void changeMass(TParametres& m, int row, const TConcentratedMass& mass)
{
    m.masses.items.at(static_cast<std::size_t>(row)) = mass;
}

void removeMasses(TParametres& m, const std::vector<int>& selectedRows)
{
    std::vector<TConcentratedMass> kept;
    // Each row is looked up in the selection. A duplicate index removes its row once, and an index
    // outside the list matches no row.
    for (std::size_t row = 0; row < m.masses.items.size(); ++row)
        if (std::find(selectedRows.begin(), selectedRows.end(), static_cast<int>(row)) ==
            selectedRows.end())
            kept.push_back(m.masses.items[row]);
    m.masses.items = std::move(kept);
    countMasses(m);
}

TMassButtons massButtons(int selectedRows)
{
    // Zero rows disable both buttons; two rows enable Remove only.
    return {.remove = selectedRows >= 1, .edit = selectedRows == 1};
}

void applyMassesOk(TParametres& m)
{
    m.setFlag(sfMasses, !m.masses.items.empty());
    m.setFlag(sfAnalysed, false);
}

} // namespace kelvo::ui
