#pragma once

// The identification block at the top of every exported workbook: project, dam, owner,
// location, engineer, analyst, date and unit system.

#include "model/parametres.h"
#include "output/workbook/workbook_sheet.h"

namespace kelvo {

// Writes the sheet title in A1 and the block: the project, dam, owner and location in rows
// 2 to 5 of `firstValueColumn`; the engineer, analyst, date and "Metric" or "Imperial" in rows
// 2 to 5 of `secondValueColumn`. The labels stand two columns left of their values.
void putIdentification(SheetBuilder& sheet, const TParametres& model, std::string title,
                       int firstValueColumn, int secondValueColumn);

} // namespace kelvo
