// The post-tensioning cables dialog filled through its widgets: the refusal of a cable off the
// dam, on leaving its box and on OK, the order of the boxes, what OK stores, and its command in the
// document window.

#include "geometry/section_fixture.h"
#include "ui/dialogs/dialog_test_support.h"

#include "ui/dialogs/post_tension/post_tension_dlg.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolTip>

using namespace kelvo;
using namespace kelvo::ui;

namespace {

// L1 = 40, L2 = 2, L3 = 30, L4 = 8; toe B = 100, top of the toe D = 105, top of the downstream
// slope F = 140, crest G = 160.
TParametres section(bool imperial = false)
{
    // Geometry, units and an anchor at 130 on the downstream face, so an elevation box left
    // untouched passes the check. sfAnalysed is set so the OK tests can see it cleared.
    TParametres m = test::modelWithSection({40, 2, 30, 8, 100, 100, 105, 105, 140, 140, 160});
    m.imperialUnits = imperial;
    m.postTensionElevation = 130;
    m.setFlag(sfGeometry);
    m.setFlag(sfAnalysed);
    return m;
}

} // namespace

class PostTensionDlgTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs before each test function, so numbers are typed and read with a '.' decimal point
    // whatever the machine's locale.
    void init() { QLocale::setDefault(QLocale::c()); }

    // Each row gives the units the labels must show: two boxes hold forces and two hold lengths,
    // so each unit appears on exactly two labels.
    void unitsAndLoadTypeFollowTheModel_data()
    {
        QTest::addColumn<bool>("imperial");
        QTest::addColumn<bool>("passive");
        QTest::addColumn<QString>("force");
        QTest::addColumn<QString>("length");
        QTest::newRow("metric, active") << false << false << "kN"
                                        << "m";
        QTest::newRow("imperial, passive") << true << true << "kips"
                                           << "ft";
    }

    void unitsAndLoadTypeFollowTheModel()
    {
        QFETCH(bool, imperial);
        QFETCH(bool, passive);
        QFETCH(QString, force);
        QFETCH(QString, length);
        TParametres m = section(imperial);
        m.postTensionPassive = passive;
        // The radio pair mirrors postTensionPassive, and exactly one of the two is checked.
        TPostTensionDlg dialog(m);
        QStringList labels;
        for (auto* label : dialog.findChildren<QLabel*>())
            labels << label->text();
        QCOMPARE(labels.count(force), 2);
        QCOMPARE(labels.count(length), 2);
        QVERIFY(labels.contains("deg"));
        QCOMPARE(dialog.RadioPassive->isChecked(), passive);
        QCOMPARE(dialog.RadioActive->isChecked(), !passive);
    }

    // Return moves the focus along the boxes as Tab would. The loop presses Return on whatever
    // holds the focus and checks which box comes next, ending on OK.
    void enterGoesThroughTheBoxesToOk()
    {
        TPostTensionDlg dialog(section());
        // The dialog must be shown before setFocus and key clicks can move the focus.
        showAndWait(dialog);
        dialog.EditTension->setFocus();
        for (QWidget* next : std::initializer_list<QWidget*>{
                 dialog.EditPosition, dialog.EditTensionP2, dialog.EditElevation, dialog.EditAngle,
                 dialog.OKBtn}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    // Position 8 lies on the crest edge (L4 = 8) and passes, while 8.5 is beyond it. Elevations
    // 100 (toe) and 160 (crest) are refused, so both bounds are excluded. The refusal texts pad
    // their numbers to a fixed width.
    void aCableOffTheDamIsRefusedAndKeepsTheFocus_data()
    {
        const QString outOfCrest = "Cable out of the crest; maximum value =    8.000";
        const QString notDownstream =
            "Cable not on downstream side; must be between  100.000 and  160.000";
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("crest width") << "EditPosition"
                                     << "8" << QString();
        QTest::newRow("beyond the crest") << "EditPosition"
                                          << "8.5" << outOfCrest;
        QTest::newRow("on the face") << "EditElevation"
                                     << "120" << QString();
        QTest::newRow("toe") << "EditElevation"
                             << "100" << notDownstream;
        QTest::newRow("crest") << "EditElevation"
                               << "160" << notDownstream;
    }

    void aCableOffTheDamIsRefusedAndKeepsTheFocus()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        TParametres m = section();
        // Both cables carry tension here, since a cable with none is never checked.
        m.postTensionForce = 1000;
        m.postTensionForce2 = 800;
        TPostTensionDlg dialog(m);
        showAndWait(dialog);
        auto* edit = dialog.findChild<TNumericEdit*>(box);
        typeInto(edit, typed);
        QCOMPARE(edit->refusal(), refusal);
        // The value stays as typed: refused, never replaced by another.
        QCOMPARE(edit->value(), typed.toDouble());
        // Only a refused value keeps the focus and shows its tooltip. QTRY polls because both
        // appear only after the event loop runs.
        if (!refusal.isEmpty()) {
            QTRY_VERIFY(focusedInItsWindow(edit));
            QTRY_COMPARE(QToolTip::text(), refusal);
        }
    }

    // Elevation 0 lies below the toe. With 800 on the downstream cable, OK refuses it and sends
    // the focus to the elevation box, though that box was never edited. Once the cable is back at
    // 0 the elevation is not checked, OK closes the dialog and no post-tension flag is set.
    void okRefusesAnAnchorNeverCheckedOnlyForACableUnderTension()
    {
        TParametres m = section();
        m.postTensionElevation = 0; // below the toe, as a new model holds it
        TPostTensionDlg dialog(m);
        showAndWait(dialog);
        typeInto(dialog.EditTensionP2, "800");
        dialog.OKBtn->click();
        QVERIFY(dialog.isVisible());
        QVERIFY(focusedInItsWindow(dialog.EditElevation));

        typeInto(dialog.EditTensionP2, "0");
        dialog.OKBtn->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.model().hasFlag(sfPostTension));
    }

    void okWhileARefusedValueIsTypedStaysOpen()
    {
        TParametres m = section();
        m.postTensionForce = 1000;
        TPostTensionDlg dialog(m);
        showAndWait(dialog);
        dialog.EditPosition->setFocus();
        // keyClicks types into the box without leaving it, so only the OK check sees the 12, which
        // is beyond the crest width of 8.
        QTest::keyClicks(dialog.EditPosition, "12");
        dialog.OKBtn->click();
        QVERIFY(dialog.isVisible());
        QVERIFY(focusedInItsWindow(dialog.EditPosition));
        QCOMPARE(dialog.EditPosition->value(), 12.0);
    }

    void okStoresTheCablesTheAnchorAndTheFlag()
    {
        TPostTensionDlg dialog(section());
        showAndWait(dialog);
        typeInto(dialog.EditTension, "1500");
        typeInto(dialog.EditPosition, "4");
        typeInto(dialog.EditTensionP2, "800");
        typeInto(dialog.EditElevation, "102"); // on the vertical toe face
        // 89.999 passes and is stored exactly as typed.
        typeInto(dialog.EditAngle, "89.999");  // the steepest angle
        QTest::mouseClick(dialog.RadioPassive, Qt::LeftButton);
        dialog.OKBtn->click();

        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const TParametres& m = dialog.model();
        QCOMPARE(m.postTensionForce, 1500.0);
        QCOMPARE(m.postTensionPosition, 4.0);
        QCOMPARE(m.postTensionForce2, 800.0);
        QCOMPARE(m.postTensionElevation, 102.0);
        QCOMPARE(m.postTensionAngle, 89.999);
        // Elevation 102 lies between the toe at 100 and its top at 105, on the vertical face at x
        // = L1 = 40.
        QCOMPARE(m.postTensionX, 40.0);
        QVERIFY(m.postTensionPassive);
        QVERIFY(m.hasFlag(sfPostTension));
        // Any change made through OK drops the earlier analysis.
        QVERIFY(!m.hasFlag(sfAnalysed));
    }

    // Cancel must leave the document's model untouched even after a box was edited. OK writes the
    // zero tension and clears sfPostTension.
    void documentTakesTheModelBackOnlyOnOk()
    {
        DocumentWithModel window([](TParametres& m) {
            m = section();
            m.postTensionForce = 1000;
            m.setFlag(sfPostTension);
        });
        TMDIChild* document = window.document;
        const TParametres before = document->model();
        {
            // The braces end this Cancel handler's life before the OK handler below is created, so
            // each trigger meets only its own handler.
            WhenModal<TPostTensionDlg> cancel([](TPostTensionDlg* dialog) {
                typeInto(dialog->EditTension, "0");
                dialog->CancelBtn->click();
            });
            document->PostTensioningItem->trigger();
        }
        // recordOf compares the whole stored record, not only the edited force.
        QCOMPARE(recordOf(document->model()), recordOf(before));

        WhenModal<TPostTensionDlg> confirm([](TPostTensionDlg* dialog) {
            typeInto(dialog->EditTension, "0");
            dialog->OKBtn->click();
        });
        document->PostTensioningItem->trigger();
        QCOMPARE(document->model().postTensionForce, 0.0);
        QVERIFY(!document->model().hasFlag(sfPostTension));
    }
};

// QTEST_MAIN supplies main(). The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(PostTensionDlgTest)
#include "post_tension_dlg.moc"
