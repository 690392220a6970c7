// The "MS Excel" commands: the workbook written to a temporary folder and opened, the dialog that
// stays on top meanwhile, and the offer to save the workbook when nothing can open it.

#include "ui/frame/frame_test_support.h"

#include "analysis/analysis_driver.h"
#include "model/model_file.h"
#include "ui/frame/excel_dlg.h"
#include "ui/frame/excel_export.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace kelvo;
using namespace kelvo::ui;

namespace {

TParametres analysedExample()
{
    TParametres model = readModelFile(KELVO_SOURCE_DIR "/examples/metric-dam.dam");
    runDeterministicAnalysis(model, [](AnalysisSection, const std::string&) {});
    return model;
}

// The shared strings of a workbook: every text it shows.
QString workbookTexts(const QString& fileName)
{
    QProcess unzip;
    unzip.start("unzip", {"-p", fileName, "xl/sharedStrings.xml"});
    unzip.waitForFinished();
    return QString::fromUtf8(unzip.readAllStandardOutput());
}

} // namespace

class ExcelExportTest : public QObject {
    Q_OBJECT

  private slots:
    void workbookIsOpenedWhileTheDialogStaysOnTop()
    {
        const TParametres model = analysedExample();
        TScriptedDialogs dialogs;
        QString opened;
        // The dialog as it stood while the workbook was open, its button then pressed.
        QString title;
        QString button;
        bool onTop = false;
        bool fileThere = false;
        QTimer::singleShot(0, [&] {
            if (auto* dialog = qobject_cast<TExcelDlg*>(QApplication::activeModalWidget())) {
                title = dialog->windowTitle();
                onTop = dialog->windowFlags() & Qt::WindowStaysOnTopHint;
                button = dialog->OKBtn->text();
                fileThere = QFileInfo::exists(opened);
                dialog->OKBtn->click();
            }
        });
        exportToSpreadsheet(nullptr, model, WorkbookKind::results, dialogs,
                            [&](const QString& fileName) {
                                opened = fileName;
                                return true;
                            });
        QCOMPARE(title, QString("KELVO 2000"));
        QVERIFY(onTop);
        QCOMPARE(button, QString("Close OLE connection with MS Excel and return to KELVO 2000"));
        QVERIFY(fileThere);
        QCOMPARE(QFileInfo(opened).fileName(), QString("Results.xlsx"));
        QVERIFY(QFileInfo(opened).absolutePath().startsWith(QDir::tempPath()));
        QVERIFY(workbookTexts(opened).contains("Usual Combination (Stability):"));
        QVERIFY(dialogs.questions.isEmpty());
        QVERIFY(dialogs.warnings.isEmpty());
        QDir(QFileInfo(opened).absolutePath()).removeRecursively();
    }

    void withoutASpreadsheetProgramTheWorkbookCanBeSaved()
    {
        const TParametres model = analysedExample();
        QTemporaryDir folder;
        const QString target = folder.filePath("parameters.xlsx");
        TScriptedDialogs dialogs;
        dialogs.answers = {TAnswer::yes};
        dialogs.saveChoices = {TChosenFile{target, 0}};
        QString opened;
        const auto nothingOpens = [&](const QString& fileName) {
            opened = fileName;
            return false;
        };
        exportToSpreadsheet(nullptr, model, WorkbookKind::parameters, dialogs, nothingOpens);
        QCOMPARE(dialogs.questions.size(), 1);
        QVERIFY(dialogs.questions.front().startsWith("No spreadsheet program"));
        QCOMPARE(dialogs.saveProposals, QStringList{"Input.xlsx"});
        QVERIFY(workbookTexts(target).contains("Material properties:"));

        // Declined: nothing is written.
        const QString declined = folder.filePath("declined.xlsx");
        dialogs.answers = {TAnswer::no};
        dialogs.saveChoices = {TChosenFile{declined, 0}};
        exportToSpreadsheet(nullptr, model, WorkbookKind::loads, dialogs, nothingOpens);
        QVERIFY(!QFileInfo::exists(declined));
        QVERIFY(dialogs.warnings.isEmpty());
        QDir(QFileInfo(opened).absolutePath()).removeRecursively();
    }

    void anUnwritableChoiceIsReported()
    {
        TScriptedDialogs dialogs;
        dialogs.answers = {TAnswer::yes};
        dialogs.saveChoices = {TChosenFile{"/no-such-folder/Input.xlsx", 0}};
        QString opened;
        exportToSpreadsheet(nullptr, analysedExample(), WorkbookKind::parameters, dialogs,
                            [&](const QString& fileName) {
                                opened = fileName;
                                return false;
                            });
        QCOMPARE(dialogs.warnings.size(), 1);
        QVERIFY(dialogs.warnings.front().contains("/no-such-folder/Input.xlsx"));
        QDir(QFileInfo(opened).absolutePath()).removeRecursively();
    }
};

QTEST_MAIN(ExcelExportTest)
#include "excel_export.moc"
