#pragma once

// The analysis results report: the load factors and required safety factors of the load
// combinations, a stress table and a stability table for every analysed combination, then the
// Monte-Carlo statistics and the incremental load table when they were run.

#include "model/parametres.h"
#include "output/report/report_document.h"

#include <vector>

namespace kelvo {

ReportDocument resultsReport(const TParametres& model);

// Whether the record of combination c's family is selected.
bool combinationFamilySelected(const TParametres& model, int combination);

// The rows of the tables. The stress rows compute the ligament shear on `model`.
std::vector<ReportRow> combinationFactorRows(const TParametres& model);
std::vector<ReportRow> stressRows(TParametres& model, int combination);
std::vector<ReportRow> stabilityRows(const TParametres& model, int combination);
std::vector<ReportRow> monteCarloRows(const TParametres& model);
std::vector<ReportRow> incrementalRows(const TParametres& model);

} // namespace kelvo
