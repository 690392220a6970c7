#pragma once

// A results summary shown in a table widget: its three header rows as the column titles, one
// table row per data row.

#include "output/summary/summary_grid.h"

class QTableWidget;

namespace kelvo::ui {

// Read-only cells, columns the user may resize and move.
void configureSummaryTable(QTableWidget& table);

// Replaces the table's columns and cells by those of `grid`; the first column is aligned left,
// the others right; a safety factor below its required value is coloured.
void fillSummaryTable(QTableWidget& table, const SummaryGrid& grid);

} // namespace kelvo::ui
