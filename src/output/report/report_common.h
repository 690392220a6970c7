#pragma once

// Pieces shared by the four printed reports: the identification of the study, the order and
// numbering of the joints in the tables, and unit texts.

#include "model/parametres.h"
#include "model/units.h"
#include "output/report/report_document.h"

#include <string>
#include <vector>

namespace kelvo {

// "General Information:" lines: project, dam, owner, location, engineer, analyst, date.
ReportBlock generalInformation(const TParametres& model);

// The joints in the order the tables list them: lift joints 1..N, then the base joint 0.
std::vector<int> liftJointsThenBase(const TParametres& model);

// The number a table gives joint j: j itself, the base joint N + 1.
int reportJointNumber(const TParametres& model, int joint);

// The unit of a quantity after a value, e.g. "m", or as a column title, e.g. "(m)".
std::string unitText(UnitKind kind, bool imperial);
std::string unitColumn(UnitKind kind, bool imperial);

// Value of per-joint array `values` at joint j, 0 when the array is shorter (a model that was
// never analysed).
double atJoint(const std::vector<double>& values, int joint);

} // namespace kelvo
