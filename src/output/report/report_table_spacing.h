#pragma once

// Keeps the fields of a printed table apart: a table's rows are fixed-width texts cut into
// columns at fixed positions, and a value that fills its slice (a negative number, a name of
// the slice's full length) would run into the field before it.

#include "output/report/report_document.h"

namespace kelvo {

// Where any row has a character on both sides of the start of a column, inserts a blank at
// that start in every row long enough to reach it, and moves that column and the columns and
// groups after it one character to the right. A caption row is not cut: its blank goes into
// the first blank at or after that start, so that its values still move with their columns.
void keepColumnsApart(ReportTable& table);

// The same for every table of `report`.
void keepColumnsApart(ReportDocument& report);

} // namespace kelvo
