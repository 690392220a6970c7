/*
 * Helpers shared by the workbook tables: the order in which joints are listed, resizing a two-row
 * template table to its row count, and per-joint cell values.
 */
#include "output/workbook/workbook_tables.h"

namespace kelvo {

std::vector<int> listedJoints(const TParametres& model)
{
    std::vector<int> joints;
    for (int j = 1; j <= model.liftJointCount; ++j)
        joints.push_back(j);
    joints.push_back(0);
    return joints;
}

void sizeTable(SheetBuilder& sheet, int firstDataRow, int rowCount, int firstColumn, int width)
{
    // Two rows already fit the template. For five rows, three are inserted after the first data
    // row (2 + 3 = 5). One row, or none, deletes the first data row, so the second takes its
    // place.
    if (rowCount >= 3)
        sheet.insertRows(firstDataRow + 1, rowCount - 2, firstColumn, width);
    else if (rowCount <= 1)
        sheet.deleteRows(firstDataRow, 1, firstColumn, width);
}

std::optional<TableCell> nonZero(double value, const char* format)
{
    if (value == 0)
        return std::nullopt;
    return number(value, format);
}

double at(const std::vector<double>& values, int joint)
{
    return values.at(static_cast<std::size_t>(joint));
}

} // namespace kelvo
