/*
 * Names the three workbook kinds and builds the sheet of each. The positions in kindNames follow
 * the order of WorkbookKind, so the name and the kind convert into each other by index.
 */
#include "output/workbook/workbook_export.h"

#include "output/workbook/workbook_loads.h"
#include "output/workbook/workbook_parameters.h"
#include "output/workbook/workbook_results.h"

#include <array>

namespace kelvo {

namespace {

constexpr std::array<std::string_view, 3> kindNames{"parameters", "loads", "results"};

} // namespace

std::string_view workbookKindName(WorkbookKind kind)
{
    // at() throws std::out_of_range for a value outside the three kinds.
    return kindNames.at(static_cast<std::size_t>(kind));
}

std::optional<WorkbookKind> workbookKindNamed(std::string_view name)
{
    // Exact, case-sensitive match; an unknown name gives no kind.
    for (std::size_t i = 0; i < kindNames.size(); ++i)
        if (kindNames[i] == name)
            return static_cast<WorkbookKind>(i);
    return std::nullopt;
}

WorkbookSheet exportedWorkbook(const TParametres& model, WorkbookKind kind)
{
    switch (kind) {
    case WorkbookKind::loads:
        return loadsWorkbook(model);
    case WorkbookKind::results:
        return resultsWorkbook(model);
    case WorkbookKind::parameters:
        // Parameters leaves the switch and is built after it; any value outside the enum also ends
        // up there.
        break;
    }
    return parametersWorkbook(model);
}

} // namespace kelvo
