#pragma once

#include "output/qt/report_painter.h"

#include <QByteArray>

namespace kelvo {

// The pages of `report` as a PDF document titled with the report's print job title.
QByteArray reportPdf(const ReportDocument& report, const ReportPrintInfo& info);

} // namespace kelvo
