/*
 * Renders a report into an in-memory PDF: the writer draws through a buffer into the byte array,
 * and the inner scope destroys the writer, finishing the document, before the bytes are returned.
 */
#include "output/qt/report_pdf.h"

#include <QBuffer>
#include <QPdfWriter>

namespace kelvo {

QByteArray reportPdf(const ReportDocument& report, const ReportPrintInfo& info)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(QString::fromStdString(report.jobTitle));
        writer.setCreator(QStringLiteral("Kelvo"));
        writer.setResolution(600);
        setReportPageLayout(writer, report);
        paintReport(report, writer, info);
    }
    return bytes;
}

} // namespace kelvo
