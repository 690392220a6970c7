#pragma once

// The model parameters report: the printable record of a model's input data.

#include "model/parametres.h"
#include "output/report_document.h"

#include <string>
#include <vector>

namespace kelvo {

ReportDocument modelParametersReport(const TParametres& model);

// Its sections, in the order of the report; each adds nothing when its data are not defined.
void addGeometrySections(const TParametres& model, std::vector<ReportBand>& bands);
void addLoadInputSections(const TParametres& model, std::vector<ReportBand>& bands);
void addSeismicInputSections(const TParametres& model, std::vector<ReportBand>& bands);
void addCrackingOptionsSection(const TParametres& model, std::vector<ReportBand>& bands);
void addParametricInputSections(const TParametres& model, std::vector<ReportBand>& bands);

// The rows of the tables, one string each, sliced into columns at fixed positions.
std::vector<ReportRow> materialRows(const TParametres& model);
std::vector<ReportRow> liftJointRows(const TParametres& model);
std::vector<ReportRow> preCrackRows(const TParametres& model);
std::vector<ReportRow> probabilisticInputRows(const TParametres& model);

} // namespace kelvo
