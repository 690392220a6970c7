#pragma once

// A results summary as plain text: aligned for a terminal, or tab-separated for a spreadsheet.

#include "output/summary/summary_grid.h"

#include <string>

namespace kelvo {

// The caption, the header rows (blank ones left out), a rule, then the data rows. Each cell is
// stripped of its padding; the first column is aligned left and the others right, columns two
// spaces apart. Lines end with '\n' and carry no trailing spaces. When a safety factor is marked
// below its required value, a last line says what the sign means.
std::string renderGridText(const SummaryGrid& grid);

// The caption, then the header rows (blank ones left out) and the data rows, each cell stripped
// of its padding and the cells of a row separated by tabs: what a spreadsheet pastes into one
// cell each.
std::string renderGridTabSeparated(const SummaryGrid& grid);

} // namespace kelvo
