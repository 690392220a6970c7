// The cracking options dialog driven through its widgets: the factor boxes and their radios,
// the uplift, drainage and accuracy choices written on OK, Cancel, and the document's command.

#include "ui/dialogs/dialog_test_support.h"

#include "ui/dialogs/cracking/cracking_dlg.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

using namespace kelvo;
using namespace kelvo::ui;

namespace {

TParametres newSection()
{
    TParametres m;
    initNewModel(m);
    m.setFlag(sfGeometry);
    return m;
}

// Shows the page `page` of the dialog and, for the "Tensile strength" page, its inner tab.
void showPage(QWidget* dialog, int page, int innerTab = 0)
{
    // Both tab widgets are set each time, so for any page the inner tab is reset as well, to 0
    // when no inner tab is given.
    child<QTabWidget>(dialog, "PageControl")->setCurrentIndex(page);
    child<QTabWidget>(dialog, "PageControlTensile")->setCurrentIndex(innerTab);
}

// Whether the frame around drain option `option` (1 to 4, as the dialog lists them) shows a raised
// shadow; the frame name is built by appending the number.
bool raised(QWidget* dialog, int option)
{
    return child<QFrame>(dialog, qPrintable(QString("PanelDrainOption%1").arg(option)))
               ->frameShadow() == QFrame::Raised;
}

} // namespace

class CrackingDlgTest : public QObject {
    Q_OBJECT

  private slots:
    // The C locale makes typed decimals such as "2.5" and the refusal message read with a point,
    // whatever the machine's locale.
    void init() { QLocale::setDefault(QLocale::c()); }

    // Each combination tab edits its own entries of the stored arrays: index 0 for usual, 1 for
    // flood, 2 to 5 together for seismic and 6 for post-seismic. That is why "2.5" typed on the
    // seismic tab lands in four places, while the other entries keep the values initNewModel gave
    // them.
    void filledThroughTheWidgetsWritesTheOptions()
    {
        TParametres model = newSection();
        model.setFlag(sfAnalysed);
        TCrackingOptionsDlg dialog(model);
        showAndWait(dialog);
        QCOMPARE(child<QTabWidget>(&dialog, "PageControl")->currentIndex(), 0);
        QVERIFY(child<QRadioButton>(&dialog, "RadioSFInitiation1")->isChecked());

        click(&dialog, "RadioCrackingNo");
        showPage(&dialog, 0, ctUsual);
        // Choosing zero propagation disables the factor box. Choosing the factor again enables the
        // box and focuses it, and the zero flag of combination 1 ends false, as the all-false
        // propagation array below shows.
        click(&dialog, "RadioZeroPropagation1");
        QVERIFY(!child<TNumericEdit>(&dialog, "EditSFPropagation1")->isEnabled());
        click(&dialog, "RadioSFPropagation1");
        QVERIFY(child<TNumericEdit>(&dialog, "EditSFPropagation1")->isEnabled());
        QVERIFY(dialog.focusWidget() == child<TNumericEdit>(&dialog, "EditSFPropagation1"));
        showPage(&dialog, 0, ctFlood);
        click(&dialog, "RadioZeroInitiation2");
        QVERIFY(!child<TNumericEdit>(&dialog, "EditSFInitiation2")->isEnabled());
        showPage(&dialog, 0, ctSeismic);
        typeInto(child<TNumericEdit>(&dialog, "EditSFInitiation3"), "2.5");
        typeInto(child<TNumericEdit>(&dialog, "EditftMagnification"), "1.25");
        showPage(&dialog, 0, ctPostSeismic);
        auto* propagation = child<TNumericEdit>(&dialog, "EditSFPropagation4");
        typeInto(propagation, "0.5"); // below 1: refused, not raised to 1
        QCOMPARE(propagation->refusal(), QString("The value must lie between 1 and 10000000."));
        typeInto(propagation, "1");

        showPage(&dialog, 1);
        // Uplift codes as stored: the static choice keeps 2 on indices 0 and 1, seismic "no
        // uplift" gives 0 on 2 to 5, and post-seismic "restored" gives 1 on 6.
        click(&dialog, "RadioSeismicNoUplift");
        click(&dialog, "RadioPostSeismicRestored");
        // The click toggles the check box, and the expectation below reads
        // closedCrackRestoresUplift as false afterwards.
        click(&dialog, "CheckDSClosedCrack");
        showPage(&dialog, 2);
        QVERIFY(raised(&dialog, 1));
        // Clicking the panel itself at (3, 3), not its radio, selects option 3 and moves the
        // raised shadow there from option 1; listed option 3 is stored as code 1.
        QTest::mouseClick(child<QFrame>(&dialog, "PanelDrainOption3"), Qt::LeftButton,
                          Qt::NoModifier, QPoint(3, 3));
        QVERIFY(child<QRadioButton>(&dialog, "RadioDrainOption3")->isChecked());
        QVERIFY(raised(&dialog, 3));
        QVERIFY(!raised(&dialog, 1));
        showPage(&dialog, 3);
        // Fine accuracy is stored as 2.
        click(&dialog, "RadioFine");
        click(&dialog, "OKBtn");

        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!model.crackingEnabled);
        QCOMPARE(model.zeroTensileInitiation,
                 (std::array<bool, 7>{false, true, false, false, false, false, false}));
        QCOMPARE(model.zeroTensilePropagation, (std::array<bool, 7>{}));
        QCOMPARE(model.initiationFactors, (std::array<double, 7>{3, 2, 2.5, 2.5, 2.5, 2.5, 3}));
        QCOMPARE(model.propagationFactors[6], 1.0);
        QCOMPARE(model.tensileDynamicFactor, 1.25);
        QCOMPARE(model.crackUpliftOptions, (std::array<std::uint8_t, 7>{2, 2, 0, 0, 0, 0, 1}));
        QVERIFY(!model.closedCrackRestoresUplift);
        QCOMPARE(model.crackedDrainOption, std::uint8_t(1));
        QCOMPARE(model.crackAccuracy, std::uint8_t(2));
        // OK marks the cracking options defined and drops the analysed state that the test set
        // before opening.
        QVERIFY(model.hasFlag(sfCrackingOptions));
        QVERIFY(!model.hasFlag(sfAnalysed));
    }

    // Stored values map back onto the widgets. A zero flag checks the zero radio and disables the
    // box, which still holds 4.5. Uplift code 2 at index 2 checks the seismic "modified" radio,
    // drain code 2 is listed as option 4 and raised, and the untouched accuracy shows as medium.
    void opensOnTheStoredOptions()
    {
        TParametres model = newSection();
        model.zeroTensileInitiation[0] = true;
        model.initiationFactors[0] = 4.5;
        model.crackedDrainOption = 2;
        model.crackUpliftOptions[2] = 2;
        TCrackingOptionsDlg dialog(model);
        showAndWait(dialog);
        QVERIFY(child<QRadioButton>(&dialog, "RadioZeroInitiation1")->isChecked());
        QVERIFY(!child<TNumericEdit>(&dialog, "EditSFInitiation1")->isEnabled());
        QCOMPARE(child<TNumericEdit>(&dialog, "EditSFInitiation1")->value(), 4.5);
        QVERIFY(child<QRadioButton>(&dialog, "RadioSeismicModified")->isChecked());
        QVERIFY(child<QRadioButton>(&dialog, "RadioDrainOption4")->isChecked());
        QVERIFY(raised(&dialog, 4));
        QVERIFY(child<QRadioButton>(&dialog, "RadioMedium")->isChecked());
    }

    // Clicking the label beside a formula acts like clicking its radio: the box is enabled and
    // takes the focus in its window.
    void clickingAFormulaSelectsItsRadio()
    {
        TParametres model = newSection();
        model.zeroTensileInitiation[0] = true;
        TCrackingOptionsDlg dialog(model);
        showAndWait(dialog);
        auto* edit = child<TNumericEdit>(&dialog, "EditSFInitiation1");
        QVERIFY(!edit->isEnabled());
        QTest::mouseClick(child<QLabel>(&dialog, "LabelSFInitiation1"), Qt::LeftButton);
        QVERIFY(child<QRadioButton>(&dialog, "RadioSFInitiation1")->isChecked());
        QVERIFY(edit->isEnabled());
        QVERIFY(focusedInItsWindow(edit));

        showPage(&dialog, 3);
        QTest::mouseClick(child<QLabel>(&dialog, "LabelFine"), Qt::LeftButton);
        QVERIFY(child<QRadioButton>(&dialog, "RadioFine")->isChecked());
    }

    // recordOf compares every field of the model file, so typing a factor and turning cracking off
    // before Cancel must leave no trace.
    void cancelLeavesTheRecordEqual()
    {
        TParametres model = newSection();
        const QByteArray before = recordOf(model);
        TCrackingOptionsDlg dialog(model);
        showAndWait(dialog);
        typeInto(child<TNumericEdit>(&dialog, "EditSFInitiation1"), "7");
        click(&dialog, "RadioCrackingNo");
        click(&dialog, "CancelBtn");
        QCOMPARE(recordOf(model), before);
    }

    // WhenModal answers the modal dialog that trigger opens; it sits in its own block so it is
    // destroyed before the checks run.
    void documentCommandTakesTheConfirmedOptions()
    {
        DocumentWithModel frame([](TParametres& m) { m = newSection(); });
        TMDIChild* document = frame.document;
        {
            WhenModal<TCrackingOptionsDlg> answer([](TCrackingOptionsDlg* dialog) {
                click(dialog, "RadioCrackingNo");
                click(dialog, "OKBtn");
            });
            document->CrackingOptionsItem->trigger();
        }
        QVERIFY(document->model().hasFlag(sfCrackingOptions));
        QVERIFY(!document->model().crackingEnabled);
    }
};

QTEST_MAIN(CrackingDlgTest)
#include "cracking_dlg.moc"
