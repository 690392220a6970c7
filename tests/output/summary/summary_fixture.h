#pragma once

#include "model/parametres.h"
#include "output/summary/summary_grid.h"

#include <string>
#include <vector>

namespace kelvo::test {

// Two lift joints above the base joint: joint 1 at 47.25, joint 2 at 20.5, the base at 0.
// Results and loads are set by each test.
inline TParametres twoLiftJointModel()
{
    TParametres model;
    initNewModel(model);
    model.liftJointCount = 2;
    allocateJointArrays(model, 2);
    model.joints.upstreamY = {0, 47.25, 20.5};
    return model;
}

// Column `column` of the data rows, top to bottom.
inline std::vector<std::string> dataColumn(const SummaryGrid& grid, int column)
{
    std::vector<std::string> cells;
    for (int r = SummaryGrid::headerRowCount; r < grid.rowCount(); ++r)
        cells.push_back(grid.cell(r, column));
    return cells;
}

// Header row `row` of every column.
inline std::vector<std::string> headerRow(const SummaryGrid& grid, int row)
{
    return grid.rows.at(static_cast<std::size_t>(row));
}

} // namespace kelvo::test
