// The incremental load analysis dialogs filled through their widgets: the values kept per
// quantity, the checks of OK, the output options, Cancel, and the analysis of what they wrote.

#include "ui/dialogs/dialog_test_support.h"
#include "ui/frame/frame_test_support.h"

#include "model/model_file.h"
#include "parametric/analysis_run.h"
#include "ui/dialogs/incremental/incremental_dlg.h"
#include "ui/dialogs/incremental/incremental_output_dlg.h"
#include "ui/frame/main_form.h"
#include "ui/frame/mdi_child.h"
#include "ui/widgets/save_file_field.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

using namespace kelvo;
using namespace kelvo::ui;

namespace {

// The whole text expected when the start is not below the end or the step is too big; it is
// compared whole against the warnings the dialog raised.
const QString invalidValues =
    "Values are invalid.  Start value must be less than end value, or Increment is too big";

// The bundled example: every combination enabled; its usual combination offers the normal
// level, the last applied force and the ice load.
TParametres example()
{
    // Read afresh on each call, so every test starts from the same model.
    return readModelFile(KELVO_SOURCE_DIR "/examples/metric-dam.dam");
}

// Picks the item whose text matches exactly; on failure QVERIFY2 names the missing text and
// returns from this helper, leaving the box unchanged.
void choose(QComboBox* box, const QString& text)
{
    const int index = box->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    box->setCurrentIndex(index);
}

// Fills the dialog for the normal level from 150 to 170 by 0.5 on the base joint.
void fillNormalLevelRun(TIncrementalDlg& dialog)
{
    // The combination is chosen before the quantity, because the quantity list is filled from the
    // chosen combination.
    dialog.PerformCheckBox->setChecked(true);
    choose(dialog.CombinationComboBox, "Usual Combination");
    choose(dialog.LoadingComboBox, "Normal Upstream Reservoir Elevation");
    typeInto(dialog.StartEdit, "150");
    typeInto(dialog.EndEdit, "170");
    typeInto(dialog.StepEdit, "0.5");
    // The base joint is last in the list and is stored as joint 0, as the check after OK expects.
    dialog.JointComboBox->setCurrentIndex(dialog.JointComboBox->count() - 1);
    // Only outputs 1, 3, 5 and 10.
    WhenModal<TIncrementalOutputDlg> outputs([](TIncrementalOutputDlg* options) {
        for (int i = 0; i < incrementalOutputCount; ++i)
            options->OutputCheckBoxes[static_cast<std::size_t>(i)]->setChecked(
                QList<int>{1, 3, 5, 10}.contains(i + 1));
        options->OKBtn->click();
    });
    dialog.OutputOptionsBtn->click();
}

} // namespace

class IncrementalDialogsTest : public QObject {
    Q_OBJECT

  private slots:
    // The C locale makes the typed "0.5" and the shown values use a dot whatever the machine's
    // locale.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void okWritesWhatWasChosen()
    {
        TParametres model = example();
        TScriptedDialogs dialogs;
        TIncrementalDlg dialog(model, dialogs);
        QVERIFY(showActive(&dialog));
        fillNormalLevelRun(dialog);
        // The unit label follows the chosen quantity and the metric model, so a level is in
        // metres.
        QCOMPARE(dialog.StartUnitLabel->text(), QString("m"));
        dialog.OKBtn->click();

        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(dialogs.warnings.isEmpty());
        QVERIFY(model.incrementalAnalysisEnabled);
        // Combination and quantity are stored as 1-based numbers, while the start, end and step
        // arrays are indexed from 0, so quantity 1 lands in slot 0.
        QCOMPARE(model.incrementalCombination, 1);
        QCOMPARE(model.incrementalLoading, 1);
        QCOMPARE(model.incrementalStart[0], 150.0);
        QCOMPARE(model.incrementalEnd[0], 170.0);
        QCOMPARE(model.incrementalStep[0], 0.5);
        QCOMPARE(model.incrementalJoint, 0);
        const std::array<bool, incrementalOutputCount> outputs{true,  false, true,  false, true,
                                                               false, false, false, false, true};
        // Positions 0, 2, 4 and 9 are outputs 1, 3, 5 and 10.
        QVERIFY(model.incrementalOutputSelected == outputs);
    }

    // Each quantity keeps its own values while the list is changed.
    void valuesAreKeptPerQuantity()
    {
        TParametres model = example();
        // Slot 5 gets its own values before the dialog opens, so choosing the ice load must show
        // them instead of what was typed for another quantity.
        model.incrementalStart[5] = 10;
        model.incrementalEnd[5] = 90;
        model.incrementalStep[5] = 2;
        TScriptedDialogs dialogs;
        TIncrementalDlg dialog(model, dialogs);
        QVERIFY(showActive(&dialog));
        choose(dialog.LoadingComboBox, "Normal Upstream Reservoir Elevation");
        typeInto(dialog.StartEdit, "140");
        // Leaving the normal level must keep its typed 140, and the ice load then shows its stored
        // 10 and 90 with a force unit.
        choose(dialog.LoadingComboBox, "Ice Load");
        QCOMPARE(dialog.StartEdit->value(), 10.0);
        QCOMPARE(dialog.EndEdit->value(), 90.0);
        QCOMPARE(dialog.StepUnitLabel->text(), QString("kN"));
        choose(dialog.LoadingComboBox, "Normal Upstream Reservoir Elevation");
        QCOMPARE(dialog.StartEdit->value(), 140.0);
        dialog.OKBtn->click();
        QCOMPARE(model.incrementalStart[0], 140.0);
        // OK writes the values of every quantity, so the edited slot 0 and the untouched slot 5
        // both hold what the dialog kept.
        QCOMPARE(model.incrementalStart[5], 10.0);
    }

    void badValuesWarnAndChangeNothing()
    {
        // An untouched copy lets the whole record be compared after the refused OK and again after
        // Cancel.
        const TParametres before = example();
        TParametres model = before;
        TScriptedDialogs dialogs;
        TIncrementalDlg dialog(model, dialogs);
        QVERIFY(showActive(&dialog));
        dialog.PerformCheckBox->setChecked(true);
        choose(dialog.LoadingComboBox, "Ice Load");
        typeInto(dialog.StartEdit, "100");
        typeInto(dialog.EndEdit, "50");
        typeInto(dialog.StepEdit, "0");
        dialog.OKBtn->click();
        // Start 100 above end 50 with a zero step gives both warnings in this order; the dialog
        // stays open with the focus back on the start edit.
        QCOMPARE(dialogs.warnings, (QStringList{invalidValues, "Increment is zero"}));
        QVERIFY(dialog.isVisible());
        QVERIFY(focusedInItsWindow(dialog.StartEdit));
        // Nothing reaches the model until every check passes.
        QVERIFY(recordOf(model) == recordOf(before));

        // Cancel is found by its object name, as the test reaches it through no member.
        dialog.findChild<QPushButton*>("CancelBtn")->click();
        QVERIFY(recordOf(model) == recordOf(before));
    }

    void combinationsOfferTheirQuantities()
    {
        TParametres model = example();
        TScriptedDialogs dialogs;
        TIncrementalDlg dialog(model, dialogs);
        QStringList combinations;
        // The dialog need not be shown for its combination list to be filled; only the names are
        // compared.
        for (int i = 0; i < dialog.CombinationComboBox->count(); ++i)
            combinations << dialog.CombinationComboBox->itemText(i);
        QCOMPARE(combinations,
                 (QStringList{"Usual Combination", "Flood Combination", "Seismic #1 Combination",
                              "Seismic #2 Combination", "Post-Seismic Combination"}));
        choose(dialog.CombinationComboBox, "Seismic #2 Combination");
        QCOMPARE(dialog.LoadingComboBox->itemText(0),
                 QString("Horizontal Peak Ground Acceleration"));
        QCOMPARE(dialog.StartUnitLabel->text(), QString("g"));
    }

    void outputOptionsNeedAFileNameToSave()
    {
        // The options dialog edits its own copy of the options taken from the example, which the
        // test then inspects.
        TIncrementalOutputOptions options = incrementalOutputOptions(example());
        const TIncrementalOutputOptions before = options;
        TScriptedDialogs dialogs;
        TIncrementalOutputDlg dialog(options, dialogs);
        QVERIFY(showActive(&dialog));
        dialog.SaveFileField->CheckBox->setChecked(true);
        // Save ticked with an empty name must be refused with one warning, leaving the stored file
        // name as it was.
        dialog.SaveFileField->FileNameEdit->clear();
        dialog.OKBtn->click();
        QCOMPARE(dialogs.warnings.size(), 1);
        QVERIFY(dialog.isVisible());
        QCOMPARE(options.fileName, before.fileName);

        // The scripted chooser answers the next Browse click with this path, and OK then stores
        // it.
        dialogs.saveChoices.append(kelvo::ui::TChosenFile{"/tmp/run.out", 0});
        dialog.SaveFileField->BrowseButton->click();
        dialog.OKBtn->click();
        QVERIFY(options.saveToFile);
        QCOMPARE(options.fileName, std::string("/tmp/run.out"));
    }

    // What the dialog writes gives the results of the same settings entered in the file.
    void analysisOfTheFilledDialogMatchesTheSameSettings()
    {
        TParametres filled = example();
        TScriptedDialogs dialogs;
        TIncrementalDlg dialog(filled, dialogs);
        QVERIFY(showActive(&dialog));
        fillNormalLevelRun(dialog);
        dialog.OKBtn->click();

        // The same settings set straight on a fresh model, so the two records can be compared and
        // then run side by side.
        TParametres expected = example();
        expected.incrementalAnalysisEnabled = true;
        expected.incrementalCombination = 1;
        expected.incrementalLoading = 1;
        expected.incrementalStart[0] = 150;
        expected.incrementalEnd[0] = 170;
        expected.incrementalStep[0] = 0.5;
        expected.incrementalJoint = 0;
        expected.incrementalOutputSelected = {true,  false, true,  false, true,
                                              false, false, false, false, true};
        QVERIFY(recordOf(filled) == recordOf(expected));

        runAnalysis(filled, {});
        runAnalysis(expected, {});
        // From 150 to 170 by 0.5 is (170 − 150) / 0.5 = 40 increments, counted here as 41 steps.
        QCOMPARE(filled.incrementalStepCount, 41);
        QCOMPARE(filled.incrementalStepCount, expected.incrementalStepCount);
        QVERIFY(filled.incrementalResult.outputValues == expected.incrementalResult.outputValues);
        // The first output holds 42 values, one more than the step count.
        QCOMPARE(filled.incrementalResult.outputValues[0].size(), std::size_t{42});
    }

    void documentCommandOpensTheDialog()
    {
        // A document window holding the metric example, so the menu command acts on a real model.
        DocumentWithModel opened([](TParametres& m) { m = example(); });
        TMDIChild* document = opened.document;
        WhenModal<TIncrementalDlg> filling([](TIncrementalDlg* dialog) {
            fillNormalLevelRun(*dialog);
            dialog->OKBtn->click();
        });
        document->IncrementalItem->trigger();
        // The caption the handler recorded shows that the command opened the incremental input
        // dialog.
        QCOMPARE(filling.caption, QString("Incremental Load Analysis - Input Parameters"));
        QVERIFY(document->model().incrementalAnalysisEnabled);
        QCOMPARE(document->model().incrementalStep[0], 0.5);
    }
};

// Creates the application object and runs the private slots as tests in the order they are
// declared, initTestCase first.
QTEST_MAIN(IncrementalDialogsTest)
#include "incremental_dialogs.moc"
