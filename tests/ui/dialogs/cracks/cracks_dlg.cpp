// The pre-cracked joints dialog driven through its widgets: modes, selection, setting the
// cracks of several joints with the refused ones, Cancel; and the document's command.

#include "ui/dialogs/dialog_test_support.h"

#include "model/model_file.h"
#include "ui/dialogs/cracks/cracks_dlg.h"
#include "ui/dialogs/cracks/three_joints.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace kelvo;
using namespace kelvo::ui;

namespace {

// Clears the selection, then adds each row with the Select flag so earlier rows stay selected; the
// last row given becomes current.
void selectRows(QListWidget* list, std::initializer_list<int> rows)
{
    list->clearSelection();
    for (int row : rows)
        list->setCurrentRow(row, QItemSelectionModel::Select);
}

// The four column headings, in the order the list shows them.
QStringList headings(const TCracksDlg& dialog)
{
    return {dialog.HeaderElevation->text(), dialog.HeaderMaterial->text(),
            dialog.HeaderUpstream->text(), dialog.HeaderDownstream->text()};
}

} // namespace

class CracksDlgTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { QLocale::setDefault(QLocale::c()); }

    // The list shows lift joints first and the base joint last, so row 0 is joint 1 and row 2 is
    // joint 0. Set stays disabled until a row is selected, and again after it has stored the
    // boxes.
    void lengthsOnOneJointShowInBothModes()
    {
        TParametres model = threeJoints();
        TScriptedDialogs dialogs;
        TCracksDlg dialog(model, dialogs);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.windowTitle(), QString("Pre-Cracked Joint(s)"));
        QCOMPARE(headings(dialog), (QStringList{"U/S elev. (m)", "Material name",
                                                "U/S crack (m)", "D/S crack (m)"}));
        QCOMPARE(dialog.ListBox->count(), 3);
        QCOMPARE(dialog.ListBox->item(2)->text(),
                 QString("    0.000   Base joint      0.000       0.000"));
        QVERIFY(!dialog.SetButton->isEnabled());
        QVERIFY(dialog.EditUpstreamLength->isEnabled());
        QVERIFY(!dialog.EditUpstreamPercentage->isEnabled());

        // Selecting joint 1 loads its 10 % crack of 10 m.
        selectRows(dialog.ListBox, {0});
        QVERIFY(dialog.SetButton->isEnabled());
        QCOMPARE(dialog.EditUpstreamLength->value(), 1.0);
        QCOMPARE(dialog.EditUpstreamPercentage->value(), 10.0);

        // 2 m and 3 m on the 10 m joint are stored as the fractions 0.2 and 0.3, which the
        // percentage mode then shows as 20 and 30.
        retype(dialog.EditUpstreamLength, "2");
        retype(dialog.EditDownstreamLength, "3");
        dialog.SetButton->click();
        QVERIFY(dialogs.warnings.isEmpty());
        QVERIFY(!dialog.SetButton->isEnabled());
        QCOMPARE(dialog.ListBox->item(0)->text(),
                 QString("   50.000         Lift      2.000       3.000"));

        // Switching mode relabels the crack columns, swaps which boxes are enabled and redraws the
        // rows from the same stored fractions.
        dialog.RadioPercentage->click();
        QCOMPARE(headings(dialog), (QStringList{"U/S elev. (m)", "Material name",
                                                "U/S crack (%)", "D/S crack (%)"}));
        QVERIFY(!dialog.EditUpstreamLength->isEnabled());
        QVERIFY(dialog.EditDownstreamPercentage->isEnabled());
        QCOMPARE(dialog.ListBox->item(0)->text(),
                 QString("   50.000         Lift     20.000      30.000"));

        // OK writes the edited fractions to the model and, because a crack changed, clears
        // sfAnalysed.
        dialog.OKBtn->click();
        QCOMPARE(model.preCracks.up[1], 0.2);
        QCOMPARE(model.preCracks.down[1], 0.3);
        QVERIFY(!model.hasFlag(sfAnalysed));
    }

    // Each joint is checked against its own length. Joint 2 (20 m) takes 0.3 each way and the base
    // joint (40 m) 0.15, while joint 1 keeps its 0.1 upstream and 0 downstream and gets the only
    // warning.
    void overlappingCracksAreRefusedJointByJoint()
    {
        TParametres model = threeJoints();
        TScriptedDialogs dialogs;
        TCracksDlg dialog(model, dialogs);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // 6 m + 6 m overlap on the 10 m joint 1 only; the base joint takes them.
        selectRows(dialog.ListBox, {0, 1, 2});
        retype(dialog.EditUpstreamLength, "6");
        retype(dialog.EditDownstreamLength, "6");
        dialog.SetButton->click();
        QCOMPARE(dialogs.warnings,
                 QStringList{"Illegal values for Joint at elevation    50.000 m.\r"
                             "Crack lengths are ignored for this joint."});
        dialog.OKBtn->click();
        QCOMPARE(model.preCracks.up, (std::vector<double>{0.15, 0.1, 0.3}));
        QCOMPARE(model.preCracks.down, (std::vector<double>{0.15, 0, 0.3}));
    }

    // A negative value is refused before any joint is touched. The warning names the side, the
    // focus returns to that box, Set stays enabled, and joint 2's row still shows zeros.
    void aNegativeCrackIsRefusedWithTheFocusOnIt()
    {
        TParametres model = threeJoints();
        TScriptedDialogs dialogs;
        TCracksDlg dialog(model, dialogs);
        showAndWait(dialog);
        dialog.RadioPercentage->click();
        selectRows(dialog.ListBox, {1});
        retype(dialog.EditUpstreamPercentage, "10");
        retype(dialog.EditDownstreamPercentage, "-5");
        dialog.SetButton->click();
        QCOMPARE(dialogs.warnings, QStringList{"The downstream crack cannot be negative."});
        QVERIFY(dialog.EditDownstreamPercentage->hasFocus());
        QVERIFY(dialog.SetButton->isEnabled());
        QCOMPARE(dialog.ListBox->item(1)->text(),
                 QString("   30.000         Weak      0.000       0.000"));
    }

    // The first dialog lives in its own block, so it is destroyed before the second opens on the
    // same model. Set followed by Cancel leaves the file bytes unchanged; OK with nothing changed
    // leaves them unchanged too and keeps sfAnalysed.
    void unchangedCracksKeepTheResultsAndCancelKeepsEverything()
    {
        TParametres model = threeJoints();
        const std::vector<std::uint8_t> before = writeModelBytes(model);
        TScriptedDialogs dialogs;
        {
            TCracksDlg dialog(model, dialogs);
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            selectRows(dialog.ListBox, {1, 2});
            retype(dialog.EditUpstreamLength, "4");
            dialog.SetButton->click();
            dialog.CancelBtn->click();
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
            QVERIFY(writeModelBytes(model) == before);
        }
        TCracksDlg dialog(model, dialogs);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.OKBtn->click();
        QVERIFY(writeModelBytes(model) == before);
        QVERIFY(model.hasFlag(sfAnalysed));
    }

    // The dialog is not shown here: the headings and unit labels follow imperialUnits from
    // construction, with exactly two labels reading "ft" and none reading "m".
    void imperialUnitsShowFeet()
    {
        TParametres model = threeJoints();
        model.imperialUnits = true;
        TScriptedDialogs dialogs;
        TCracksDlg dialog(model, dialogs);
        QCOMPARE(headings(dialog), (QStringList{"U/S elev. (ft)", "Material name",
                                                "U/S crack (ft)", "D/S crack (ft)"}));
        QStringList units;
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            if (label->text() == "ft" || label->text() == "m")
                units << label->text();
        QCOMPARE(units, (QStringList{"ft", "ft"}));
    }

    // Row 2 is the base joint, so 25 % downstream is stored at index 0 of preCracks. The command
    // also marks the document modified.
    void documentCommandTakesTheConfirmedCracks()
    {
        DocumentWithModel fixture([](TParametres& m) {
            m = threeJoints();
        });
        TMDIChild* document = fixture.document;
        {
            WhenModal<TCracksDlg> crackTheBase([](TCracksDlg* dialog) {
                dialog->RadioPercentage->click();
                selectRows(dialog->ListBox, {2});
                retype(dialog->EditDownstreamPercentage, "25");
                dialog->SetButton->click();
                dialog->OKBtn->click();
            });
            document->PreCrackedJointsItem->trigger();
        }
        QCOMPARE(document->model().preCracks.down[0], 0.25);
        QVERIFY(!document->model().hasFlag(sfAnalysed));
        QVERIFY(document->isModified());
    }
};

QTEST_MAIN(CracksDlgTest)
#include "cracks_dlg.moc"
