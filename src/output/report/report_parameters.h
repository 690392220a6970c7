#pragma once

// The model parameters report: the printable record of a model's input data.

#include "model/parametres.h"
#include "model/units.h"
#include "output/report/report_document.h"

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

// A concentrated mass or an applied force: where it acts and its two components.
struct PlacedQuantities {
    double elevation = 0;
    double x = 0;
    double horizontal = 0;
    double vertical = 0;
};

// The table of the concentrated masses or the applied forces, numbered from 1.
ReportTable placedQuantitiesTable(const std::vector<PlacedQuantities>& items,
                                  const std::string& horizontalTitle,
                                  const std::string& verticalTitle, UnitKind unit, bool imperial);

// The rows of the tables, one string each, sliced into columns at fixed positions.
std::vector<ReportRow> materialRows(const TParametres& model);
std::vector<ReportRow> liftJointRows(const TParametres& model);
std::vector<ReportRow> preCrackRows(const TParametres& model);
std::vector<ReportRow> probabilisticInputRows(const TParametres& model);

} // namespace kelvo
