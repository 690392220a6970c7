/*
 * Builds LoadColumn descriptions and turns them into a per-joint grid. Each helper fixes the unit
 * kind and, for positions, the header text and the number format. loadSummaryGrid then reads each
 * column's array from the model's joint loads through its member-function pointer. It wraps that
 * array in a SummaryColumn whose cell formats the joint's entry.
 */
#include "output/summary/load_columns.h"

#include "output/format/summary_format.h"
#include "output/summary/joint_summary.h"

namespace kelvo {

LoadColumn forceColumn(std::string title, std::string symbol, JointLoadArray values,
                       const char* format)
{
    return {std::move(title), std::move(symbol), UnitKind::force, values, format};
}

LoadColumn elevationColumn(JointLoadArray values)
{
    return {"  Apply at", "  elevation", UnitKind::length, values, "%11.3f"};
}

LoadColumn positionXColumn(JointLoadArray values, std::string subtitle, const char* format)
{
    return {"  Apply at", std::move(subtitle), UnitKind::length, values, format};
}

LoadColumn positionAlongJointColumn(JointLoadArray values)
{
    return {"  Apply at", " position l", UnitKind::length, values, "%11.3f"};
}

SummaryGrid loadSummaryGrid(const TParametres& model, std::string caption,
                            const char* elevationFormat, const std::vector<LoadColumn>& columns)
{
    std::vector<SummaryColumn> summaryColumns;
    summaryColumns.reserve(columns.size());
    for (const LoadColumn& column : columns) {
        // Calls the pointer-to-member getter on model.jointLoads. The lambda below keeps a
        // reference to the returned vector, so the columns can only be used while the model lives;
        // this holds for the jointSummaryGrid call.
        const std::vector<double>& values = (model.jointLoads.*column.values)();
        const char* format = column.format;
        summaryColumns.push_back(
            {{column.title, column.subtitle, unitHeader(column.unit, model.imperialUnits)},
             [&values, format](int joint) {
                 // .at throws when the array has fewer entries than there are joints; the base
                 // joint reads index 0.
                 return formatValue(format, values.at(static_cast<std::size_t>(joint)));
             }});
    }
    return jointSummaryGrid(model, std::move(caption), {"      Base", elevationFormat},
                            summaryColumns);
}

} // namespace kelvo
