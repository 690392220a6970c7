/*
 * Builds a report from the model and shows it in a Qt print preview, which paints the report each
 * time it renders its pages. For the model parameters report it first puts the section drawing on
 * the clipboard, both as an image and as SVG, with both rendered from the same vector picture.
 */
#include "ui/frame/report_preview.h"

#include "output/drawing/section_scene.h"
#include "output/format/report_format.h"
#include "output/qt/report_painter.h"
#include "output/qt/vector_picture_painter.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSvgGenerator>

namespace kelvo::ui {

// The picture's width and height are taken as pixels at 96 per inch; both renderings convert them
// to points (72 per inch).
void copySectionDrawingToClipboard(const TParametres& model)
{
    const VectorPicture drawing =
        sectionDrawing(model, reportSectionDrawingWidth, reportSectionDrawingHeight);
    // Twice the picture's own resolution, so that it stays sharp once pasted.
    constexpr int scale = 2;
    const QRectF target(0, 0, drawing.width * scale, drawing.height * scale);
    QImage image(target.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    // 96 × 2 / 0.0254 gives about 7559 dots per metre, i.e. 192 dpi, which is what logicalDpiX
    // reports below.
    image.setDotsPerMeterX(nint(96 * scale / 0.0254));
    image.setDotsPerMeterY(nint(96 * scale / 0.0254));
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        // The picture measures text in points: paint in point units on the image.
        painter.scale(image.logicalDpiX() / 72.0, image.logicalDpiY() / 72.0);
        paintVectorPicture(painter, drawing,
                           QRectF(0, 0, drawing.width * 72 / 96, drawing.height * 72 / 96));
    }
    QByteArray svg;
    {
        QBuffer buffer(&svg);
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        // At 72 dpi one SVG unit is one point, so the size and the view box match the point
        // rectangle painted into.
        generator.setResolution(72);
        generator.setSize(QSize(nint(drawing.width * 72 / 96), nint(drawing.height * 72 / 96)));
        generator.setViewBox(QRectF(0, 0, drawing.width * 72 / 96, drawing.height * 72 / 96));
        QPainter painter(&generator);
        paintVectorPicture(painter, drawing,
                           QRectF(0, 0, drawing.width * 72 / 96, drawing.height * 72 / 96));
    }
    // The clipboard takes ownership of the mime data.
    auto* data = new QMimeData;
    data->setImageData(image);
    data->setData(QStringLiteral("image/svg+xml"), svg);
    QGuiApplication::clipboard()->setMimeData(data);
}

void previewReport(QWidget* parent, const TParametres& model, ReportKind kind,
                   const QString& documentCaption)
{
    const std::optional<ReportDocument> report = buildReport(kind, model);
    if (!report)
        return;
    if (kind == ReportKind::parameters)
        copySectionDrawingToClipboard(model);
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString::fromStdString(report->jobTitle));
    setReportPageLayout(printer, *report);
    ReportPrintInfo info;
    info.documentCaption = documentCaption;
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(QString::fromStdString(report->jobTitle));
    // The lambda captures locals by reference; this holds because exec() returns only once the
    // preview is closed.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&report, &info](QPrinter* target) { paintReport(*report, *target, info); });
    preview.resize(1000, 800);
    preview.exec();
}

} // namespace kelvo::ui
