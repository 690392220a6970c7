#pragma once

// Lays a report out on US Letter pages and paints it: the page header (logo, title, page
// number) and footer (print date and time, document caption), then the bands flowing from
// page to page; a table row, a line of text or a picture is never split.

#include "output/report/report_document.h"

#include <QDateTime>
#include <QPagedPaintDevice>
#include <QString>

namespace kelvo {

struct ReportPrintInfo {
    QString documentCaption; // shown after "filename: " in the footer
    QDateTime printedAt = QDateTime::currentDateTime();
};

// Sets the page layout of `device` (US Letter, the report's orientation and margins).
void setReportPageLayout(QPagedPaintDevice& device, const ReportDocument& report);

// Paints every page of `report` on `device`, whose page layout must already be set. Returns
// the number of pages.
int paintReport(const ReportDocument& report, QPagedPaintDevice& device,
                const ReportPrintInfo& info);

} // namespace kelvo
