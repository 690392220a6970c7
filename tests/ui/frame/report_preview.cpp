// The "Reports" commands of the desktop program: the section drawing on the clipboard, and the
// pages the print preview shows, painted on a printer writing a PDF.

#include "ui/frame/report_preview.h"
#include "model/model_file.h"
#include "output/qt/report_painter.h"
#include "output/report/report_kinds.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvo;

class ReportPreviewTest : public QObject {
    Q_OBJECT

  private slots:
    void sectionDrawingGoesToTheClipboard()
    {
        // Clearing first keeps a leftover image from passing the checks below.
        QApplication::clipboard()->clear();
        ui::copySectionDrawingToClipboard(
            readModelFile(KELVO_SOURCE_DIR "/examples/metric-dam.dam"));
        const QMimeData* data = QApplication::clipboard()->mimeData();
        QVERIFY(data);
        const QImage image = qvariant_cast<QImage>(data->imageData());
        QVERIFY(!image.isNull());
        // Something darker than the white background is drawn: the outline and the foundation.
        int dark = 0;
        // Every fourth pixel in both directions is sampled; a grey level below 128 counts as dark,
        // and more than 100 such samples are needed.
        for (int y = 0; y < image.height(); y += 4)
            for (int x = 0; x < image.width(); x += 4)
                dark += qGray(image.pixel(x, y)) < 128;
        QVERIFY(dark > 100);
        // The clipboard also carries an SVG form of the same drawing.
        QVERIFY(data->data("image/svg+xml").contains("<svg"));
    }

    void everyReportPaintsOnAPrinter()
    {
        const TParametres model = readModelFile(KELVO_SOURCE_DIR "/examples/metric-dam.dam");
        QTemporaryDir folder;
        // One PDF per report kind, named after the kind in a temporary folder; buildReport must
        // succeed for each of them on the example model.
        for (const std::string_view name : reportKindNames()) {
            const std::optional<ReportDocument> report = buildReport(*reportKindNamed(name), model);
            QVERIFY(report);
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(
                folder.filePath(QString::fromUtf8(name.data(), name.size()) + ".pdf"));
            setReportPageLayout(printer, *report);
            // paintReport must return at least 1 for each report painted.
            QVERIFY(paintReport(*report, printer, {QStringLiteral("metric-dam.dam")}) >= 1);
            // setReportPageLayout sets the printer's orientation from the report's own
            // orientation.
            QCOMPARE(printer.pageLayout().orientation(),
                     report->orientation == PageOrientation::landscape ? QPageLayout::Landscape
                                                                       : QPageLayout::Portrait);
        }
    }

    // Wherever the flow of the page puts a heading, the first lines under it are on its page.
    void aHeadingStaysWithWhatFollowsIt()
    {
        QTemporaryDir folder;
        // Filler of 30 to 70 lines moves the heading across every position near a page break.
        for (int fillerLines = 30; fillerLines <= 70; ++fillerLines) {
            ReportDocument report;
            report.title = "Heading test";
            ReportBlocks filler;
            for (int k = 0; k < fillerLines; ++k)
                filler.blocks.push_back({"", {{"filler line", std::to_string(k)}}});
            report.bands = {filler, ReportHeading{"The heading"},
                            ReportBlocks{{{"First block title",
                                           {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}}}}}};
            const QString pdf = folder.filePath(QStringLiteral("heading.pdf"));
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            setReportPageLayout(printer, report);
            paintReport(report, printer, {QStringLiteral("heading.dam")});

            QProcess text;
            // With "-" as output, pdftotext writes the text to standard output and ends each page
            // with a form feed.
            text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
            // A missing or failing pdftotext skips the whole test at its first layout.
            if (!text.waitForFinished() || text.exitCode() != 0)
                QSKIP("pdftotext is not available");
            // Any page that holds the heading must also hold the first block title under it.
            for (const QString& page : QString::fromUtf8(text.readAllStandardOutput()).split('\f'))
                if (page.contains(QStringLiteral("The heading")))
                    QVERIFY2(page.contains(QStringLiteral("First block title")),
                             qPrintable(QStringLiteral("%1 filler lines").arg(fillerLines)));
        }
    }

    void noGeometryNoReport()
    {
        TParametres model;
        initNewModel(model);
        // A new model has no geometry, so buildReport returns nothing.
        QVERIFY(!buildReport(ReportKind::parameters, model));
    }
};

QTEST_MAIN(ReportPreviewTest)
#include "report_preview.moc"
