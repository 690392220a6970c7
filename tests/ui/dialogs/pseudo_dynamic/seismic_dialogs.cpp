// The pseudo-static and pseudo-dynamic dialogs filled through their widgets, their read-out
// of the period and damping, Cancel, and their commands in the document window.

#include "ui/dialogs/dialog_test_support.h"
#include "ui/frame/frame_test_support.h"

#include "model/model_file.h"
#include "ui/dialogs/pseudo_dynamic/pseudo_dynamic_dlg.h"
#include "ui/dialogs/pseudo_dynamic/pseudo_dynamic_dlg_rules.h"
#include "ui/dialogs/pseudo_static/pseudo_static_dlg.h"
#include "ui/frame/main_form.h"
#include "ui/frame/mdi_child.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>

using namespace kelvo;
using namespace kelvo::ui;

namespace {

// Each test reads a fresh copy of the metric example, so the model changes made by one test do not
// reach another.
TParametres metricExample()
{
    return readModelFile(KELVO_SOURCE_DIR "/examples/metric-dam.dam");
}

} // namespace

// QtTest runs each private slot as a test case, in declaration order. initTestCase runs before all
// of them.
class SeismicDialogsTest : public QObject {
    Q_OBJECT

  private slots:
    // The C locale makes typed text such as "0.123456" or "42.5" parse with a dot as the decimal
    // separator on any machine.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void pseudoStaticWritesWhatWasTyped()
    {
        TParametres model = metricExample();
        // The analysed flag is set first, so the test can check that OK clears it.
        model.setFlag(sfAnalysed);
        TPseudoStaticDlg dialog(model);
        QVERIFY(showActive(&dialog));
        typeInto(dialog.ReturnPeriodEdit, "975");
        for (TNumericEdit* edit : {dialog.HPGAEdit, dialog.HSAEdit, dialog.VSAEdit})
            typeInto(edit, "0");
        typeInto(dialog.VPGAEdit, "0.123456");
        // Switches to the second page before using the compressibility, period and Westergaard
        // widgets there.
        dialog.PageControl->setCurrentIndex(1);
        dialog.CompressibilityCheckBox->setChecked(true);
        // A typed 0 is expected to be stored as 0.01.
        typeInto(dialog.AccelerogramPeriodEdit, "0");
        // The Corns choice is expected to store inclinedFaceCorrection 1.
        dialog.findChild<QRadioButton*>("CornsRadio")->click();
        dialog.DepthLimitRadio->click();
        // The depth limit edit becomes usable only once DepthLimitRadio is chosen.
        QVERIFY(dialog.DepthLimitEdit->isEnabled());
        typeInto(dialog.DepthLimitEdit, "42.5");
        dialog.HydrostaticCheckBox->setChecked(false);
        dialog.OKBtn->click();

        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(model.earthquakeReturnPeriod, 975);
        QCOMPARE(model.peakVerticalAcceleration, 0.123456);
        QCOMPARE(model.accelerogramPeriod, 0.01);
        QCOMPARE(model.inclinedFaceCorrection, std::uint8_t{1});
        QVERIFY(model.westergaardDepthLimited);
        QCOMPARE(model.westergaardDepthLimit, 42.5);
        QVERIFY(!model.verticalAccelerationOnHydrostatic);
        // VPGA alone is nonzero, and that is enough to mark the pseudo-static method as defined.
        QVERIFY(model.pseudoStaticDefined && model.hasFlag(sfPseudoStatic));
        QVERIFY(!model.hasFlag(sfAnalysed));
    }

    void uncheckedCompressibilityKeepsThePeriod()
    {
        TParametres model = metricExample();
        model.waterCompressibility = true;
        model.accelerogramPeriod = 0.8;
        TPseudoStaticDlg dialog(model);
        QVERIFY(showActive(&dialog));
        // Unchecking disables the period edit. OK is then expected to keep the stored 0.8 rather
        // than the edit's content.
        dialog.CompressibilityCheckBox->click();
        QVERIFY(!dialog.AccelerogramPeriodEdit->isEnabled());
        dialog.OKBtn->click();
        QVERIFY(!model.waterCompressibility);
        QCOMPARE(model.accelerogramPeriod, 0.8);
    }

    void cancelLeavesTheRecordEqual()
    {
        const TParametres before = metricExample();
        TParametres staticModel = before;
        TPseudoStaticDlg staticDialog(staticModel);
        QVERIFY(showActive(&staticDialog));
        typeInto(staticDialog.HPGAEdit, "0.5");
        // Cancel after typing must leave the whole record byte-for-byte equal to the original, for
        // both dialogs.
        staticDialog.findChild<QPushButton*>("CancelBtn")->click();
        QVERIFY(recordOf(staticModel) == recordOf(before));

        TParametres dynamicModel = before;
        TPseudoDynamicDlg dynamicDialog(dynamicModel);
        QVERIFY(showActive(&dynamicDialog));
        dynamicDialog.PageControl->setCurrentIndex(3);
        typeInto(dynamicDialog.FoundationModulusEdit, "1000");
        dynamicDialog.findChild<QPushButton*>("CancelBtn")->click();
        QVERIFY(recordOf(dynamicModel) == recordOf(before));
    }

    // Leaving Ef updates the read-out before OK, with the values the core computes.
    void readOutFollowsTheFoundationModulus()
    {
        TParametres model = metricExample();
        TPseudoDynamicDlg dialog(model);
        QVERIFY(showActive(&dialog));
        dialog.PageControl->setCurrentIndex(3);
        // Ef is set to half and then to twice the concrete modulus, so the two read-outs are
        // expected to differ.
        const double es = dialog.ConcreteModulusEdit->value();
        QStringList shown[2];
        for (int i = 0; i < 2; ++i) {
            const double ef = i == 0 ? 0.5 * es : 2 * es;
            typeInto(dialog.FoundationModulusEdit, QString::number(ef));
            shown[i] = {dialog.PeriodWithInteractionLabel->text(),
                        dialog.DampingWithInteractionLabel->text()};
            // The expected texts come from evaluatePeriods with the same Ef, formatted by
            // periodText and dampingText. The labels must therefore match the core computation
            // exactly.
            TPseudoDynamicInput input = pseudoDynamicInput(model);
            input.foundationModulus = ef;
            const auto periods = evaluatePeriods(model, input);
            QVERIFY(periods);
            QCOMPARE(shown[i][0],
                     QString::fromStdString(periodText(periods->periodWithInteraction)));
            QCOMPARE(shown[i][1],
                     QString::fromStdString(dampingText(periods->dampingWithInteraction)));
        }
        QVERIFY(shown[0][0] != shown[1][0]);
        QVERIFY(shown[0][1] != shown[1][1]);
    }

    void pseudoDynamicWritesWhatWasChosen()
    {
        TParametres model = metricExample();
        model.setFlag(sfAnalysed);
        TPseudoDynamicDlg dialog(model);
        QVERIFY(showActive(&dialog));
        typeInto(dialog.HPGAEdit, "0.25");
        typeInto(dialog.HPSAEdit, "0.6");
        typeInto(dialog.HSGAEdit, "0.15");
        // HSSA left at 0 makes the method undefined while every other field is still stored.
        typeInto(dialog.HSSAEdit, "0");
        dialog.DivisionsSpinBox->setValue(101);
        typeInto(dialog.DampingEdit, "0.07");
        typeInto(dialog.WaveReflectionEdit, "0.9");
        typeInto(dialog.WaveVelocityEdit, "1400");
        // NoCorrectionRadio is expected to store correction code 3.
        dialog.findChild<QRadioButton*>("NoCorrectionRadio")->click();
        // FoundationDamping50Radio stores 50, and ModalCombination3Radio stores modal combination
        // 3.
        dialog.findChild<QRadioButton*>("FoundationDamping50Radio")->click();
        dialog.findChild<QRadioButton*>("ModalCombination3Radio")->click();
        dialog.OKBtn->click();

        QCOMPARE(model.peakHorizontalAcceleration, 0.25);
        QCOMPARE(model.peakSpectralAcceleration, 0.6);
        QCOMPARE(model.sustainedHorizontalAcceleration, 0.15);
        QCOMPARE(model.damDivisionCount, 101);
        QCOMPARE(model.damDamping, 0.07);
        QCOMPARE(model.waveReflectionCoefficient, 0.9);
        QCOMPARE(model.waterWaveVelocity, 1400.0);
        QCOMPARE(model.pseudoDynamicCorrection, std::uint8_t{3});
        QCOMPARE(model.foundationDampingPercent, 50);
        QCOMPARE(model.modalCombination, std::uint8_t{3});
        // HSSA left at 0: the method is not defined.
        QVERIFY(!model.pseudoDynamicDefined && !model.hasFlag(sfPseudoDynamic));
        QVERIFY(!model.hasFlag(sfAnalysed));
    }

    void enterGoesDownTheGroupThenToOk()
    {
        TParametres model = metricExample();
        TPseudoDynamicDlg dialog(model);
        QVERIFY(showActive(&dialog));
        // Enter moves focus from HPSA to HSGA within the group, and from the last edit, HSSA, to
        // the OK button.
        const QList<QPair<QWidget*, QWidget*>> moves{{dialog.HPSAEdit, dialog.HSGAEdit},
                                                     {dialog.HSSAEdit, dialog.OKBtn}};
        for (const auto& [from, to] : moves) {
            from->setFocus();
            QTest::keyClick(from, Qt::Key_Return);
            QVERIFY2(focusedInItsWindow(to), qPrintable(from->objectName()));
        }
        // The dialog is still visible after both presses, so Enter moved focus and did not accept
        // the dialog.
        QVERIFY(dialog.isVisible());
    }

    // Enter in the accelerogram period goes to the depth limit only while its box is enabled.
    void enterPassesOverTheDisabledDepthLimit()
    {
        TParametres model = metricExample();
        // Compressibility is on, so the accelerogram period edit is enabled and can take focus.
        model.waterCompressibility = true;
        TPseudoStaticDlg dialog(model);
        QVERIFY(showActive(&dialog));
        dialog.PageControl->setCurrentIndex(1);
        // With no depth limit, Enter skips the disabled depth edit and lands on OK. With a depth
        // limit, it lands on the depth edit.
        const QList<QPair<QRadioButton*, QWidget*>> cases{
            {dialog.NoDepthLimitRadio, dialog.OKBtn},
            {dialog.DepthLimitRadio, dialog.DepthLimitEdit}};
        for (const auto& [radio, to] : cases) {
            radio->click();
            dialog.AccelerogramPeriodEdit->setFocus();
            QTest::keyClick(dialog.AccelerogramPeriodEdit, Qt::Key_Return);
            QVERIFY2(focusedInItsWindow(to), qPrintable(radio->objectName()));
        }
        QVERIFY(dialog.isVisible());
    }

    void unitsFollowTheUnitSystem()
    {
        TParametres model = metricExample();
        // The dialogs are only constructed, not shown. Their unit labels are expected to be set
        // from imperialUnits already.
        model.imperialUnits = true;
        TPseudoStaticDlg staticDialog(model);
        QCOMPARE(staticDialog.DepthLimitUnitLabel->text(), QString("ft"));
        TPseudoDynamicDlg dynamicDialog(model);
        QCOMPARE(dynamicDialog.findChild<QLabel*>("ConcreteModulusUnitLabel")->text(),
                 QString("psi"));
        QCOMPARE(dynamicDialog.findChild<QLabel*>("WaveVelocityUnitLabel")->text(),
                 QString("ft/sec"));
    }

    // The two dialogs share the accelerations: what one stores, the other shows.
    void documentCommandsOpenTheDialogs()
    {
        // Opens a document whose model is replaced by the metric example through the given
        // callback.
        DocumentWithModel opened([](TParametres& m) { m = metricExample(); });
        TMDIChild* document = opened.document;
        {
            // The callback receives the pseudo-static dialog that the command opens, types an HPGA
            // and presses OK. The caption it recorded is checked after the trigger returns.
            WhenModal<TPseudoStaticDlg> typing([](TPseudoStaticDlg* d) {
                typeInto(d->HPGAEdit, "0.3");
                d->OKBtn->click();
            });
            document->PseudoStaticItem->trigger();
            QCOMPARE(typing.caption, QString("Pseudo-static method (seismic coefficient)"));
        }
        QCOMPARE(document->model().peakHorizontalAcceleration, 0.3);
        // Accepting the dialog marks the document as modified.
        QVERIFY(document->isModified());

        double shownHpga = 0;
        // The pseudo-dynamic dialog is opened after the pseudo-static one has closed. It must show
        // the 0.3 that the other dialog stored.
        WhenModal<TPseudoDynamicDlg> reading([&](TPseudoDynamicDlg* d) {
            shownHpga = d->HPGAEdit->value();
            d->OKBtn->click();
        });
        document->PseudoDynamicItem->trigger();
        QCOMPARE(reading.caption, QString("Pseudo-dynamic method (Chopra 1988)"));
        QCOMPARE(shownHpga, 0.3);
    }
};

// QTEST_MAIN supplies main, which creates the application object and runs the slots of
// SeismicDialogsTest.
QTEST_MAIN(SeismicDialogsTest)
#include "seismic_dialogs.moc"
