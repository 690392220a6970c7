#pragma once

// Pieces shared by the tables of the exported workbooks.

#include "model/parametres.h"
#include "output/workbook/workbook_sheet.h"

#include <optional>
#include <vector>

namespace kelvo {

// The joints in the order every table lists them: lift joints 1..N, then the base joint 0.
std::vector<int> listedJoints(const TParametres& model);

// Sizes a table whose template holds two data rows from `firstDataRow`, in the columns
// firstColumn..firstColumn+width-1, to `rowCount` rows (at least 1): rows are inserted below
// the first data row, or the first data row is deleted.
void sizeTable(SheetBuilder& sheet, int firstDataRow, int rowCount, int firstColumn, int width);

// A per-joint value, or an empty cell when it is zero.
std::optional<TableCell> nonZero(double value, const char* format);

// Entry `joint` of a per-joint array.
double at(const std::vector<double>& values, int joint);

} // namespace kelvo
