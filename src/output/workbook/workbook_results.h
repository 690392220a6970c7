#pragma once

#include "model/parametres.h"
#include "output/workbook/workbook_sheet.h"

namespace kelvo {

// The results workbook of an analysed model: the load factors of the five combination columns,
// then for every analysed combination its stress table and its stability table (one row per
// joint) with the required safety factors under the stability table.
WorkbookSheet resultsWorkbook(const TParametres& model);

} // namespace kelvo
