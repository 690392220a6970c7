#pragma once

// A results summary as plain text for a terminal.

#include "output/summary/summary_grid.h"

#include <string>

namespace kelvo {

// The caption, the header rows (blank ones left out), a rule, then the data rows. Each cell is
// stripped of its padding; the first column is aligned left and the others right, columns two
// spaces apart. Lines end with '\n' and carry no trailing spaces.
std::string renderGridText(const SummaryGrid& grid);

} // namespace kelvo
