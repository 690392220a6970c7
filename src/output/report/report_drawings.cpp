/*
 * Builds the stability drawings report on landscape pages. Each page header carries three
 * identification blocks side by side. For each load combination whose family is selected, in
 * combination order, it adds the stress drawing and then the stability drawing, each across the
 * full page width.
 */
#include "output/report/report_drawings.h"

#include "model/project_date.h"
#include "output/report/report_results.h"
#include "output/report/stability_drawing.h"

namespace kelvo {

ReportDocument stabilityDrawingsReport(const TParametres& model)
{
    ReportDocument report;
    report.title = "KELVO - Stability drawing";
    report.jobTitle = "KELVO 2000 - Stability drawings";
    report.orientation = PageOrientation::landscape;
    report.pageIdentification = {
        {"",
         {{"Project:", model.projectTitle}, {"Dam:", model.damName}, {"Owner:", model.ownerName}}},
        {"", {{"Dam location:", model.location}, {"Date:", projectDateText(model.projectDate)}}},
        {"",
         {{"Analysis performed by:", model.analystName},
          {"Project engineer:", model.engineerName}}}};
    // Combinations are numbered from 1 through combinationCount.
    for (int c = 1; c <= combinationCount; ++c) {
        if (!combinationFamilySelected(model, c))
            continue;
        for (StabilityDrawingKind kind :
             {StabilityDrawingKind::stress, StabilityDrawingKind::stability}) {
            // A page break goes before every picture except the first, so there is no blank first
            // page and no trailing break. When no combination is selected, the report has no
            // bands.
            if (!report.bands.empty())
                report.bands.emplace_back(ReportPageBreak{});
            report.bands.emplace_back(ReportPicture{stabilityDrawing(model, c, kind), 1, {}, {}});
        }
    }
    return report;
}

} // namespace kelvo
