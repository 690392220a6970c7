// The Monte-Carlo dialogs filled through their widgets: rows, user-defined densities read from
// files, the checks of OK, the output options, Cancel, and the analysis of what they wrote.

#include "ui/dialogs/dialog_test_support.h"
#include "ui/frame/frame_test_support.h"

#include "model/model_file.h"
#include "parametric/analysis_run.h"
#include "ui/dialogs/incremental/incremental_dlg.h"
#include "ui/dialogs/incremental/incremental_output_dlg.h"
#include "ui/dialogs/probabilistic/probabilistic_dlg.h"
#include "ui/dialogs/probabilistic/probabilistic_output_dlg.h"
#include "ui/frame/main_form.h"
#include "ui/frame/mdi_child.h"
#include "ui/widgets/save_file_field.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTemporaryDir>
#include <QTextStream>

using namespace kelvo;
using namespace kelvo::ui;

namespace {

// The warning text the dialogs record when OK finds an illegal row; tests compare the recorded
// warnings with it.
const QString illegalValues = QString::fromUtf8(illegalValuesWarning);

TParametres example()
{
    // KELVO_SOURCE_DIR is pasted before the literal, so the metric example is read from the source
    // tree.
    return readModelFile(KELVO_SOURCE_DIR "/examples/metric-dam.dam");
}

// A density file of `count` points 1, 2, 3...
QString densityFile(const QTemporaryDir& folder, const QString& name, int count)
{
    // The file holds the count on its first line, then the values 1 to count, one per line. An
    // empty path is returned if the file can't be opened.
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return {};
    QTextStream out(&file);
    out << count << "\n";
    for (int i = 1; i <= count; ++i)
        out << i << "\n";
    return path;
}

// Fills row k (1..11) through its widgets.
void fillRow(TProbabilisticDlg& dialog, int k, int parameter, int distribution, double mean,
             double stdDev, double lower, double upper)
{
    // k counts from 1, while Rows counts from 0.
    auto& row = dialog.Rows[static_cast<std::size_t>(k - 1)];
    // Click only an unchecked box, since a click on a checked one would switch the row off.
    // Checking the row moves the focus to its mean box.
    if (!row.CheckBox->isChecked())
        row.CheckBox->click();
    // In a void helper, a failed QVERIFY returns from the helper only; the failure is still
    // recorded for the test.
    QVERIFY(focusedInItsWindow(row.MeanEdit));
    row.ParameterComboBox->setCurrentIndex(parameter);
    row.DistributionComboBox->setCurrentIndex(distribution);
    typeInto(row.MeanEdit, QString::number(mean));
    typeInto(row.StdDevEdit, QString::number(stdDev));
    typeInto(row.LowerEdit, QString::number(lower));
    typeInto(row.UpperEdit, QString::number(upper));
}

// Two random inputs of the usual combination on the base joint, 1000 analyses.
void fillTwoRowRun(TProbabilisticDlg& dialog)
{
    // Parameter 4 with distribution 1 and parameter 6 with distribution 0, as the comments name
    // them. The uniform row takes a standard deviation of 0.
    fillRow(dialog, 1, 4, 1, 0.8, 0.05, 0.6, 1.0); // peak friction, normal
    fillRow(dialog, 2, 6, 0, 157, 0, 150, 159);    // normal level, uniform
    dialog.SimulationSpinBox->setValue(1000);
    // The combination is chosen by its text, because the list holds only the enabled combinations
    // and an index could point elsewhere.
    dialog.CombinationComboBox->setCurrentIndex(dialog.CombinationComboBox->findText("Usual"));
    dialog.PerformCheckBox->setChecked(true);
}

// Whether the whole text of `edit` shows between its margins, as the line edit paints it.
bool showsWholeText(const QLineEdit* edit)
{
    // The 2 pixels mirror the margin QLineEdit keeps on each side of its text inside the contents
    // rectangle.
    constexpr int lineEditTextMargin = 2;
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    // The frame width must be set before subElementRect can compute the contents rectangle the way
    // the edit paints it.
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    const QRect contents = edit->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                               .marginsRemoved(edit->textMargins());
    // The text fits when its advance is no wider than the contents, less the margin on both sides.
    return edit->fontMetrics().horizontalAdvance(edit->text()) <=
           contents.width() - 2 * lineEditTextMargin;
}

} // namespace

class ProbabilisticDialogsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void rowsAreWrittenOnOk()
    {
        TParametres model = example();
        model.setFlag(sfAnalysed);
        TScriptedDialogs dialogs;
        TProbabilisticDlg dialog(model, dialogs);
        QVERIFY(showActive(&dialog));
        // Output options stay disabled until the run is filled in.
        QVERIFY(!dialog.OutputOptionsBtn->isEnabled());
        fillTwoRowRun(dialog);
        QVERIFY(dialog.OutputOptionsBtn->isEnabled());
        // Row 2 holds a water level, so its unit label reads metres.
        QCOMPARE(dialog.Rows[1].UnitLabel->text(), QString("m"));
        dialog.OKBtn->click();

        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(dialogs.warnings.isEmpty());
        QVERIFY(model.probabilisticInputActive[0] && model.probabilisticInputActive[1]);
        QCOMPARE(model.probabilisticInputParameter[0], std::int16_t{4});
        QCOMPARE(model.probabilisticDistribution[1], std::uint8_t{0});
        QCOMPARE(model.probabilisticMean[0], 0.8);
        QCOMPARE(model.probabilisticUpperBound[1], 159.0);
        QCOMPARE(model.simulationCount, 1000);
        QVERIFY(model.probabilisticAnalysisEnabled);
        // OK clears sfAnalysed, so the earlier results no longer count.
        QVERIFY(!model.hasFlag(sfAnalysed));
    }

    void illegalRowsWarnAndChangeNothing()
    {
        const TParametres before = example();
        TParametres model = before;
        TScriptedDialogs dialogs;
        TProbabilisticDlg dialog(model, dialogs);
        QVERIFY(showActive(&dialog));
        // Row 3 asks for a log-normal density with a lower bound of 0, which OK must refuse.
        fillRow(dialog, 3, 2, 2, 50, 5, 0, 90); // log-normal from 0
        dialog.OKBtn->click();
        QCOMPARE(dialogs.warnings, QStringList{illegalValues});
        QVERIFY(dialog.isVisible());
        // The refused row gets the focus on its mean box, and the model keeps its earlier record
        // both after the refused OK and after Cancel.
        QVERIFY(focusedInItsWindow(dialog.Rows[2].MeanEdit));
        QVERIFY(recordOf(model) == recordOf(before));

        dialog.findChild<QPushButton*>("CancelBtn")->click();
        QVERIFY(recordOf(model) == recordOf(before));
    }

    void userDefinedDensityIsReadFromItsFile()
    {
        QTemporaryDir folder;
        TParametres model = example();
        TScriptedDialogs dialogs;
        TProbabilisticDlg dialog(model, dialogs);
        QVERIFY(showActive(&dialog));
        fillRow(dialog, 1, 2, 0, 0, 0, 10, 60);
        QComboBox* distribution = dialog.Rows[0].DistributionComboBox;

        // Too few points: refused, the list back on "uniform".
        dialogs.openChoices.append(TChosenFile{densityFile(folder, "five.pdf", 5), 0});
        // Index 3 asks for a user-defined density. The dialog then reads the next scripted file
        // choice, and five points are refused with an error.
        distribution->setCurrentIndex(3);
        QCOMPARE(dialogs.errors, QStringList{"Invalid number of data points - Aborted"});
        QCOMPARE(dialogs.readTitles.first(), QString("Select user defined PDF file:"));
        QCOMPARE(distribution->currentIndex(), 0);

        // The file dialog cancelled: back on "uniform" too.
        distribution->setCurrentIndex(3);
        QCOMPARE(distribution->currentIndex(), 0);

        dialogs.openChoices.append(TChosenFile{densityFile(folder, "pdf25.txt", 25), 0});
        distribution->setCurrentIndex(3);
        QCOMPARE(distribution->currentIndex(), 3);
        dialog.OKBtn->click();
        QCOMPARE(model.probabilisticDistribution[0], std::uint8_t{3});
        QCOMPARE(model.userDefinedPdf.pointCounts[0], 25);
        QCOMPARE(model.userDefinedPdf.points[0].size(), std::size_t{25});
        // The last of the 25 points read is 25, since the file holds 1 to 25.
        QCOMPARE(model.userDefinedPdf.points[0][24], 25.0);
    }

    void outputOptionsGoBackThroughTheMainDialog()
    {
        TParametres model = example();
        TScriptedDialogs dialogs;
        TProbabilisticDlg dialog(model, dialogs);
        QVERIFY(showActive(&dialog));
        fillTwoRowRun(dialog);
        // The options dialog runs modally while this handler fills it. The last joint listed is
        // the base joint, #6.
        WhenModal<TProbabilisticOutputDlg> choosing([](TProbabilisticOutputDlg* options) {
            QCOMPARE(options->JointComboBox->itemText(options->JointComboBox->count() - 1),
                     QString("#6  Base joint"));
            options->JointComboBox->setCurrentIndex(1);
            options->IntervalSpinBox->setValue(75);
            options->OutputCheckBoxes[10]->setChecked(true);
            options->SaveFileFields[1]->CheckBox->setChecked(true);
            options->SaveFileFields[1]->FileNameEdit->setText("run.out");
            options->OKBtn->click();
        });
        dialog.OutputOptionsBtn->click();
        QCOMPARE(choosing.caption, QString("Probabilistic Analyses - Output Options"));
        // The options dialog's choices wait in the main dialog and reach the model only on the
        // main OK.
        QVERIFY(!model.monteCarloOutputSelected[10]); // not before the main OK
        dialog.OKBtn->click();
        // Joint index 1 in the list is stored as joint 2.
        QCOMPARE(model.probabilisticJoint, 2);
        QCOMPARE(model.pdfIntervalCount, std::uint16_t{75});
        QVERIFY(model.monteCarloOutputSelected[10]);
        QVERIFY(model.probabilisticSaveFlags[1]);
        QCOMPARE(model.outputValuesFileName, std::string("run.out"));
    }

    void outputOptionsNeedTheNamesOfTheFilesToSave()
    {
        TParametres model = example();
        TMonteCarloOutputOptions options = monteCarloOutputOptions(model);
        TScriptedDialogs dialogs;
        TProbabilisticOutputDlg dialog(options, model, dialogs);
        QVERIFY(showActive(&dialog));
        dialog.SaveFileFields[3]->CheckBox->setChecked(true);
        dialog.SaveFileFields[3]->FileNameEdit->clear();
        // A file to save with no name gets one warning, the focus goes to its name box, and
        // saveFlags stays unset.
        dialog.OKBtn->click();
        QCOMPARE(dialogs.warnings.size(), 1);
        QVERIFY(focusedInItsWindow(dialog.SaveFileFields[3]->FileNameEdit));
        QVERIFY(!options.saveFlags[3]);
    }

    // The captions of the four files differ in length; their name boxes still start and end
    // at the same places.
    void fileNameBoxesLineUp()
    {
        TParametres model = example();
        TMonteCarloOutputOptions options = monteCarloOutputOptions(model);
        TScriptedDialogs dialogs;
        TProbabilisticOutputDlg dialog(options, model, dialogs);
        QVERIFY(showActive(&dialog));
        const QRect first = dialog.SaveFileFields[0]->FileNameEdit->geometry();
        for (const TSaveFileField* field : dialog.SaveFileFields) {
            const QRect box = field->FileNameEdit->geometry();
            QCOMPARE(box.left(), first.left());
            QCOMPARE(box.right(), first.right());
            // Each check box ends before its name box starts.
            QVERIFY(field->CheckBox->geometry().right() < box.left());
        }
    }

    // A mean of 1 190 ft shows as "1,190", not cut to ",190", however narrow the screen; a
    // longer value typed later widens its column.
    void numbersShowWhole()
    {
        TParametres model = example();
        model.probabilisticInputActive[0] = true;
        model.probabilisticInputParameter[0] = mpNormalLevel;
        model.probabilisticMean[0] = 1190;
        model.probabilisticStdDev[0] = 12.5;
        model.probabilisticLowerBound[0] = 1150.25;
        model.probabilisticUpperBound[0] = 1234.75;
        TScriptedDialogs dialogs;
        TProbabilisticDlg dialog(model, dialogs);
        QVERIFY(showActive(&dialog));
        auto& row = dialog.Rows[0];
        // The C locale groups thousands with ',', so 1190 shows as "1,190".
        QCOMPARE(row.MeanEdit->text(), QString("1,190"));
        for (const QLineEdit* edit : {row.MeanEdit, row.StdDevEdit, row.LowerEdit, row.UpperEdit})
            QVERIFY2(showsWholeText(edit), qPrintable(edit->objectName() + ": " + edit->text()));

        typeInto(row.UpperEdit, "123456789.12345");
        QCOMPARE(row.UpperEdit->text(), QString("123,456,789.12345"));
        QTRY_VERIFY(showsWholeText(row.UpperEdit));
        // The rows' boxes share one width, so widening row 1's upper box widens row 2's too.
        QCOMPARE(dialog.Rows[1].UpperEdit->width(), row.UpperEdit->width());
    }

    // With the flood combination off, "Seismic #1" is still combination 3.
    void combinationListStandsForItsOwnCombinations()
    {
        TParametres model = example();
        model.combinationEnabled[1] = false;
        TScriptedDialogs dialogs;
        TProbabilisticDlg dialog(model, dialogs);
        QVERIFY(showActive(&dialog));
        dialog.CombinationComboBox->setCurrentIndex(
            dialog.CombinationComboBox->findText("Seismic #1"));
        // With the flood combination off, "Flood" is not in the list, yet "Seismic #1" is still
        // stored as 3.
        QCOMPARE(dialog.CombinationComboBox->findText("Flood"), -1);
        dialog.OKBtn->click();
        QCOMPARE(model.probabilisticCombination, 3);
    }

    // What the dialog writes gives the results of the same settings entered in the file.
    void analysisOfTheFilledDialogMatchesTheSameSettings()
    {
        TParametres filled = example();
        TScriptedDialogs dialogs;
        TProbabilisticDlg dialog(filled, dialogs);
        QVERIFY(showActive(&dialog));
        fillTwoRowRun(dialog);
        dialog.OKBtn->click();

        TParametres expected = example();
        expected.probabilisticInputActive[0] = expected.probabilisticInputActive[1] = true;
        expected.probabilisticInputParameter[0] = 4;
        expected.probabilisticInputParameter[1] = 6;
        expected.probabilisticDistribution[0] = 1;
        expected.probabilisticDistribution[1] = 0;
        expected.probabilisticMean[0] = 0.8;
        expected.probabilisticStdDev[0] = 0.05;
        expected.probabilisticLowerBound[0] = 0.6;
        expected.probabilisticUpperBound[0] = 1.0;
        expected.probabilisticMean[1] = 157;
        expected.probabilisticLowerBound[1] = 150;
        expected.probabilisticUpperBound[1] = 159;
        expected.simulationCount = 1000;
        expected.probabilisticCombination = 1;
        expected.probabilisticAnalysisEnabled = true;
        // The record after the dialog equals the hand-set one field for field; "Usual" is stored
        // as 1.
        QVERIFY(recordOf(filled) == recordOf(expected));

        MonteCarloOptions options;
        // Both runs use the same single-thread options, and their results are compared with ==.
        options.threads = 1;
        runAnalysis(filled, {}, options);
        runAnalysis(expected, {}, options);
        QVERIFY(filled.monteCarloMean == expected.monteCarloMean);
        QVERIFY(filled.monteCarloFailureProbability == expected.monteCarloFailureProbability);
        // A non-zero spread shows that random sampling actually ran.
        QVERIFY(filled.monteCarloStdDev[1] > 0);
    }

    // The two parametric dialogs filled through their widgets from the metric example give the
    // record of the example with Monte-Carlo and incremental analyses, and its results.
    void dialogsFilledForTheParametricExampleGiveItsRecordAndResults()
    {
        const TParametres parametric =
            readModelFile(KELVO_SOURCE_DIR "/tests/data/metric-dam-parametric.dam");
        TParametres filled = example();
        // The dialogs don't set the title, so it is copied from the parametric file to let the
        // whole records match.
        filled.projectTitle = parametric.projectTitle;
        TScriptedDialogs dialogs;
        {
            TProbabilisticDlg dialog(filled, dialogs);
            QVERIFY(showActive(&dialog));
            fillRow(dialog, 1, 4, 1, 1.19, 0.1, 0.9, 1.5);   // peak friction coefficient
            fillRow(dialog, 2, 6, 1, 155, 1.5, 150, 159);    // normal upstream level
            fillRow(dialog, 3, 10, 1, 0.667, 0.1, 0.3, 1.0); // drain efficiency
            dialog.SimulationSpinBox->setValue(5000);
            dialog.PerformCheckBox->setChecked(true);
            WhenModal<TProbabilisticOutputDlg> allOutputs([](TProbabilisticOutputDlg* options) {
                for (QCheckBox* output : options->OutputCheckBoxes)
                    output->setChecked(true);
                options->OKBtn->click();
            });
            dialog.OutputOptionsBtn->click();
            dialog.OKBtn->click();
        }
        {
            TIncrementalDlg dialog(filled, dialogs);
            QVERIFY(showActive(&dialog));
            dialog.PerformCheckBox->setChecked(true);
            typeInto(dialog.StartEdit, "140");
            typeInto(dialog.EndEdit, "160");
            // From 140 to 160 in steps of 0.5 gives (160 − 140) / 0.5 + 1 = 41 levels, as checked
            // below.
            typeInto(dialog.StepEdit, "0.5");
            WhenModal<TIncrementalOutputDlg> outputs([](TIncrementalOutputDlg* options) {
                // The output boxes are numbered from 1 here, hence the - 1.
                for (int i : {2, 6, 7})
                    options->OutputCheckBoxes[static_cast<std::size_t>(i - 1)]->setChecked(false);
                for (int i : {4, 5, 8, 9, 10})
                    options->OutputCheckBoxes[static_cast<std::size_t>(i - 1)]->setChecked(true);
                options->OKBtn->click();
            });
            dialog.OutputOptionsBtn->click();
            dialog.OKBtn->click();
        }
        QVERIFY(dialogs.warnings.isEmpty());
        // Both dialogs together must rebuild the parametric file's record exactly, with no warning
        // raised on the way.
        QVERIFY(recordOf(filled) == recordOf(parametric));

        TParametres expected = parametric;
        MonteCarloOptions options;
        options.threads = 1;
        runAnalysis(filled, {}, options);
        runAnalysis(expected, {}, options);
        QVERIFY(filled.monteCarloMean == expected.monteCarloMean);
        QVERIFY(filled.monteCarloFailureProbability == expected.monteCarloFailureProbability);
        QCOMPARE(filled.incrementalStepCount, 41);
        QVERIFY(filled.incrementalResult.outputValues == expected.incrementalResult.outputValues);
    }

    void documentCommandOpensTheDialog()
    {
        DocumentWithModel opened([](TParametres& m) {
            m = example();
            m.setFlag(sfAnalysed);
        });
        TMDIChild* document = opened.document;
        // The handler sets 2000 analyses on the dialog the document command opens, then confirms
        // it.
        WhenModal<TProbabilisticDlg> counting([](TProbabilisticDlg* dialog) {
            dialog->SimulationSpinBox->setValue(2000);
            dialog->OKBtn->click();
        });
        document->MonteCarloItem->trigger();
        QCOMPARE(counting.caption, QString("Probabilistic Analyses"));
        QCOMPARE(document->model().simulationCount, 2000);
        // The document's model takes the count, and its analysis flag is cleared.
        QVERIFY(!document->model().hasFlag(sfAnalysed));
    }
};

// QTEST_MAIN supplies main(). The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(ProbabilisticDialogsTest)
#include "probabilistic_dialogs.moc"
