#pragma once

#include "model/parametres.h"
#include "output/workbook/workbook_sheet.h"

namespace kelvo {

// The model parameters workbook: identification, section geometry, materials, lift joints,
// pre-cracks, concentrated masses, reservoir, ice, silt, drainage, post-tensioning, applied
// forces, seismic data and cracking options, each value at its fixed cell or in its table.
WorkbookSheet parametersWorkbook(const TParametres& model);

} // namespace kelvo
