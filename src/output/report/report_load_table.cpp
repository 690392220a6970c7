/*
 * Turns a LoadTable description into a ReportTable by character positions. The joint ID fills 1–3,
 * the elevation 4–13, and the value fields of layout.fieldWidth follow from position 14. Rows are
 * built joint by joint through the table's listed and values callbacks.
 */
#include "output/report/report_load_table.h"

#include "output/format/summary_format.h"
#include "output/report/report_common.h"

namespace kelvo {

std::function<std::string(int joint)> loadArrayValues(const TParametres& model,
                                                      const LoadRowLayout& layout,
                                                      std::vector<JointLoadArray> arrays)
{
    // The closure keeps a reference to model, so the model must outlive it. The arrays are moved
    // into the closure. Each one is a member function called on model.jointLoads when a row is
    // built, and the fields are joined in the order given.
    return [&model, format = layout.valueFormat, arrays = std::move(arrays)](int joint) {
        std::string text;
        for (JointLoadArray array : arrays)
            text += formatValue(format, atJoint((model.jointLoads.*array)(), joint));
        return text;
    };
}

std::vector<ReportRow> loadTableRows(const TParametres& model, const LoadTable& table)
{
    std::vector<ReportRow> rows;
    for (int j : liftJointsThenBase(model)) {
        // The base joint skips the listed test, so it always gets a row.
        if (j != 0 && !table.listed(j))
            continue;
        // With liftJointCount 4, the base row begins "  5     Base ", then the value fields.
        rows.push_back({formatValue("%3.0f", reportJointNumber(model, j)) +
                        (j == 0 ? std::string("     Base ")
                                : formatValue(table.layout.elevationFormat,
                                              atJoint(model.joints.upstreamY, j))) +
                        table.values(j)});
    }
    return rows;
}

ReportTable reportLoadTable(const TParametres& model, const LoadTable& table)
{
    const std::string length = unitCaption(UnitKind::length, model.imperialUnits);
    const int width = table.layout.fieldWidth;
    ReportTable report;
    report.groups.push_back({1, 13, table.jointGroup});
    int column = 0;
    for (const LoadColumnGroup& group : table.groups) {
        // With width 15, a first group of 2 columns spans 14–43, and the next group starts at 44.
        report.groups.push_back(
            {14 + column * width, 13 + (column + group.columns) * width, group.title});
        column += group.columns;
    }
    report.columns = {{1, 3, {"ID", ""}}, {4, 13, {table.elevation, length}}};
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        // With width 15, column 1 spans 29–43.
        const int first = 14 + static_cast<int>(c) * width;
        report.columns.push_back(
            {first, first + width - 1, {table.columns[c].title, table.columns[c].unit}});
    }
    report.rows = loadTableRows(model, table);
    return report;
}

} // namespace kelvo
