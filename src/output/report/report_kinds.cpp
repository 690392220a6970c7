/*
 * Maps command-line names to report kinds and builds the report chosen. One fixed table drives
 * both the name lookup and the list of names, so the two always agree. buildReport refuses a model
 * without the geometry flag before it dispatches to a builder.
 */
#include "output/report/report_kinds.h"

#include "output/report/report_drawings.h"
#include "output/report/report_loads.h"
#include "output/report/report_parameters.h"
#include "output/report/report_results.h"

#include <array>
#include <utility>

namespace kelvo {

namespace {

constexpr std::array<std::pair<std::string_view, ReportKind>, 4> kinds{{
    {"parameters", ReportKind::parameters},
    {"loads", ReportKind::loads},
    {"results", ReportKind::results},
    {"drawings", ReportKind::drawings},
}};

} // namespace

// The comparison is exact and case-sensitive. An unknown name gives nullopt.
std::optional<ReportKind> reportKindNamed(std::string_view name)
{
    for (const auto& [kindName, kind] : kinds)
        if (kindName == name)
            return kind;
    return std::nullopt;
}

std::vector<std::string_view> reportKindNames()
{
    std::vector<std::string_view> names;
    for (const auto& kind : kinds)
        names.push_back(kind.first);
    return names;
}

std::optional<ReportDocument> buildReport(ReportKind kind, const TParametres& model)
{
    // The check comes before the switch, so no builder ever sees a model without geometry.
    if (!model.hasFlag(sfGeometry))
        return std::nullopt;
    switch (kind) {
    case ReportKind::parameters:
        return modelParametersReport(model);
    case ReportKind::loads:
        return loadsReport(model);
    case ReportKind::results:
        return resultsReport(model);
    case ReportKind::drawings:
        return stabilityDrawingsReport(model);
    }
    // Reached only with a value outside the four enumerators.
    return std::nullopt;
}

} // namespace kelvo
