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

// The sheet of that workbook for `model`, which every kind needs analysed.
WorkbookSheet exportedWorkbook(const TParametres& model, WorkbookKind kind);

} // namespace kelvo
