#pragma once

// The stability drawings report: for every analysed load combination, its stress drawing and
// its stability drawing, one to a landscape page.

#include "model/parametres.h"
#include "output/report/report_document.h"

namespace kelvo {

ReportDocument stabilityDrawingsReport(const TParametres& model);

} // namespace kelvo
