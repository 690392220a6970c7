#pragma once

// The three workbooks a model is exported to.

#include "model/parametres.h"
#include "output/workbook/workbook_sheet.h"

#include <optional>
#include <string_view>

namespace kelvo {

enum class WorkbookKind { parameters, loads, results };

// "parameters", "loads", "results".
std::string_view workbookKindName(WorkbookKind kind);
std::optional<WorkbookKind> workbookKindNamed(std::string_view name);

// The loads and the results workbooks show what an analysis computes.
bool workbookNeedsAnalysis(WorkbookKind kind);

// The sheet of that workbook for `model`, analysed first when the kind needs it.
WorkbookSheet exportedWorkbook(const TParametres& model, WorkbookKind kind);

} // namespace kelvo
