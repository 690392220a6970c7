#pragma once

// The four printed reports by name, as the command line and the desktop program ask for them.

#include "model/parametres.h"
#include "output/report/report_document.h"

#include <optional>
#include <string_view>
#include <vector>

namespace kelvo {

enum class ReportKind { parameters, loads, results, drawings };

// The names of the command line: "parameters", "loads", "results", "drawings".
std::optional<ReportKind> reportKindNamed(std::string_view name);
std::vector<std::string_view> reportKindNames();

// The report of `model`; nothing can be printed without the section geometry (bit 1 of
// stateFlags), for which it returns nothing.
std::optional<ReportDocument> buildReport(ReportKind kind, const TParametres& model);

} // namespace kelvo
