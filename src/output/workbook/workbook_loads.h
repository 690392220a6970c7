#pragma once

#include "model/parametres.h"
#include "output/workbook/workbook_sheet.h"

namespace kelvo {

// The loads workbook of an analysed model: nine per-joint tables of forces and their points of
// application (static loads, post-tensioning and applied forces, pseudo-static and
// pseudo-dynamic loads), the tables of undefined load groups left out.
WorkbookSheet loadsWorkbook(const TParametres& model);

} // namespace kelvo
