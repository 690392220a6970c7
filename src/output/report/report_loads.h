#pragma once

// The loads report: the loads the last analysis computed on every lift joint.

#include "model/parametres.h"
#include "output/report/report_document.h"

#include <vector>

namespace kelvo {

ReportDocument loadsReport(const TParametres& model);

// The parts of the report: the static loads, then the pseudo-static and pseudo-dynamic loads
// each on a new page when the model defines them.
void addStaticLoadSections(const TParametres& model, std::vector<ReportBand>& bands);
void addPseudoStaticLoadSections(const TParametres& model, std::vector<ReportBand>& bands);
void addPseudoDynamicLoadSections(const TParametres& model, std::vector<ReportBand>& bands);

// The rows of the uplift table: the p factors of the USBR guideline only where the joint
// meets the drain line.
std::vector<ReportRow> upliftLoadRows(const TParametres& model);

} // namespace kelvo
