/*
 * Builds a grid with one row per joint. The header rows take the joint column's cells and each
 * SummaryColumn's three header cells. Each joint row then gets its cells from the columns'
 * callbacks. When a column has a belowRequired test and it holds, the cell's position is recorded
 * in grid.belowRequired so that the renderers add their legend.
 */
#include "output/summary/joint_summary.h"

#include "output/format/summary_format.h"

namespace kelvo {

SummaryGrid jointSummaryGrid(const TParametres& model, std::string caption,
                             const JointColumnStyle& style,
                             const std::vector<SummaryColumn>& columns)
{
    SummaryGrid grid;
    grid.caption = std::move(caption);
    const std::array<std::string, SummaryGrid::headerRowCount> jointHeader{
        "   Joint", " Elevation", unitHeader(UnitKind::length, model.imperialUnits)};
    for (int h = 0; h < SummaryGrid::headerRowCount; ++h) {
        auto& row = grid.rows.emplace_back();
        row.push_back(jointHeader[static_cast<std::size_t>(h)]);
        for (const SummaryColumn& column : columns)
            row.push_back(column.header[static_cast<std::size_t>(h)]);
    }
    // Lift joints 1..N from the top down, then the base joint 0.
    const int jointCount = model.liftJointCount + 1;
    for (int r = 1; r <= jointCount; ++r) {
        // With three lift joints, jointCount is 4, and r = 1, 2, 3, 4 gives joints 1, 2, 3 and
        // then 0 for the base.
        const int joint = r % jointCount;
        auto& row = grid.rows.emplace_back();
        row.push_back(
            joint == 0 ? std::string(style.baseText)
                       : formatValue(style.elevationFormat,
                                     model.joints.upstreamY.at(static_cast<std::size_t>(joint))));
        for (const SummaryColumn& column : columns) {
            if (column.belowRequired && column.belowRequired(joint))
                grid.belowRequired.emplace(grid.rowCount() - 1, static_cast<int>(row.size()));
            row.push_back(column.cell(joint));
        }
    }
    return grid;
}

} // namespace kelvo
