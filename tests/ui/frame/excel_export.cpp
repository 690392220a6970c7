// The "MS Excel" commands: the workbook written to a temporary folder and opened, the note that
// says where it is, and the offer to save the workbook when nothing can open it.

#include "ui/frame/frame_test_support.h"

#include "analysis/analysis_driver.h"
#include "model/model_file.h"
#include "ui/frame/excel_dlg.h"
#include "ui/frame/excel_export.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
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
    // The note that follows the opening blocks nothing: no modal box, nothing kept above the
    // spreadsheet program, no focus taken from it, and words of this platform.
    void workbookIsOpenedBesideANoteThatBlocksNothing()
    {
        const TParametres model = analysedExample();
        TScriptedDialogs dialogs;
        QString opened;
        bool fileThere = false;
        // A modal box would hold the export until closed: note it, then close it.
        bool heldByAModalBox = false;
        // The zero-delay timer can only fire once an event loop runs: inside the exec() of any
        // modal box the export opens, or otherwise at the processEvents call after the export
        // returns.
        QTimer::singleShot(0, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                heldByAModalBox = true;
                modal->close();
            }
        });
        // The opener records the path it was given and whether the workbook was already on disk at
        // that moment; returning true reports a successful opening, so no offer to save is
        // expected.
        exportToSpreadsheet(nullptr, model, WorkbookKind::results, dialogs,
                            [&](const QString& fileName) {
                                opened = fileName;
                                fileThere = QFileInfo::exists(fileName);
                                return true;
                            });
        // Lets the timer run when no modal box took it earlier, so the flag is settled before it
        // is checked.
        QCoreApplication::processEvents();
        QVERIFY(!heldByAModalBox);

        // Scans every top-level window for a visible note; if several were visible, the last one
        // found is kept.
        TExcelDlg* note = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<TExcelDlg*>(window); found && found->isVisible())
                note = found;
        QVERIFY(note);
        QCOMPARE(note->windowTitle(), QString("KELVO 2000"));
        QVERIFY(!note->isModal());
        QVERIFY(!(note->windowFlags() & Qt::WindowStaysOnTopHint));
        // The note must be shown without activation, so keyboard focus stays with the spreadsheet
        // program.
        QVERIFY(note->testAttribute(Qt::WA_ShowWithoutActivating));
        const QString words = note->MessageLabel->text() + " " + note->OKBtn->text();
        // The words shown must not name the old mechanism or the product; the failure message
        // prints them.
        QVERIFY2(!words.contains("OLE") && !words.contains("MS Excel"), qPrintable(words));
        QVERIFY(words.contains("Results.xlsx"));
        // The folder is compared in the platform's separators, as the note shows it to the user.
        QVERIFY(words.contains(QDir::toNativeSeparators(QFileInfo(opened).absolutePath())));
        note->OKBtn->click();
        QVERIFY(!note->isVisible());

        QVERIFY(fileThere);
        QCOMPARE(QFileInfo(opened).fileName(), QString("Results.xlsx"));
        // The workbook goes under the system temporary folder, in a folder of its own.
        QVERIFY(QFileInfo(opened).absolutePath().startsWith(QDir::tempPath()));
        QVERIFY(workbookTexts(opened).contains("Usual Combination (Stability):"));
        // With the opening reported as a success, no question and no warning may have been raised.
        QVERIFY(dialogs.questions.isEmpty());
        QVERIFY(dialogs.warnings.isEmpty());
        // The test deletes the whole folder that held the opened workbook.
        QDir(QFileInfo(opened).absolutePath()).removeRecursively();
    }

    void withoutASpreadsheetProgramTheWorkbookCanBeSaved()
    {
        const TParametres model = analysedExample();
        QTemporaryDir folder;
        const QString target = folder.filePath("parameters.xlsx");
        TScriptedDialogs dialogs;
        // One scripted yes to the offer to save, then one scripted file choice, consumed in that
        // order.
        dialogs.answers = {TAnswer::yes};
        dialogs.saveChoices = {TChosenFile{target, 0}};
        QString opened;
        // Returning false reports that no program could open the workbook, which leads to the
        // question checked below.
        const auto nothingOpens = [&](const QString& fileName) {
            opened = fileName;
            return false;
        };
        exportToSpreadsheet(nullptr, model, WorkbookKind::parameters, dialogs, nothingOpens);
        QCOMPARE(dialogs.questions.size(), 1);
        QVERIFY(dialogs.questions.front().startsWith("No spreadsheet program"));
        // The save dialog proposes a name for the parameters workbook that differs from the name
        // of the results workbook.
        QCOMPARE(dialogs.saveProposals, QStringList{"Input.xlsx"});
        QVERIFY(workbookTexts(target).contains("Material properties:"));

        // Declined: nothing is written.
        const QString declined = folder.filePath("declined.xlsx");
        // A second export, of the loads workbook, is answered no, so the scripted file choice must
        // never be written.
        dialogs.answers = {TAnswer::no};
        dialogs.saveChoices = {TChosenFile{declined, 0}};
        exportToSpreadsheet(nullptr, model, WorkbookKind::loads, dialogs, nothingOpens);
        QVERIFY(!QFileInfo::exists(declined));
        QVERIFY(dialogs.warnings.isEmpty());
        // opened now holds the temporary path from the second export, and that folder is removed.
        QDir(QFileInfo(opened).absolutePath()).removeRecursively();
    }

    void anUnwritableChoiceIsReported()
    {
        TScriptedDialogs dialogs;
        dialogs.answers = {TAnswer::yes};
        // The chosen folder does not exist under the root, so writing the workbook there has to
        // fail.
        dialogs.saveChoices = {TChosenFile{"/no-such-folder/Input.xlsx", 0}};
        QString opened;
        exportToSpreadsheet(nullptr, analysedExample(), WorkbookKind::parameters, dialogs,
                            [&](const QString& fileName) {
                                opened = fileName;
                                return false;
                            });
        // Exactly one warning, and it names the path the user chose.
        QCOMPARE(dialogs.warnings.size(), 1);
        QVERIFY(dialogs.warnings.front().contains("/no-such-folder/Input.xlsx"));
        QDir(QFileInfo(opened).absolutePath()).removeRecursively();
    }
};

QTEST_MAIN(ExcelExportTest)
#include "excel_export.moc"
