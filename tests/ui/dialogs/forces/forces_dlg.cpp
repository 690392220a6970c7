// The applied forces dialogs driven through their widgets: adding a force placed on a face,
// the zero force, editing and removing, the unit labels, Cancel, and the document's command.

#include "ui/dialogs/dialog_test_support.h"

#include "ui/dialogs/forces/add_force_dlg.h"
#include "ui/dialogs/forces/force_section.h"
#include "ui/dialogs/forces/forces_dlg.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

using namespace kelvo;
using namespace kelvo::ui;

namespace {

// Three forces written as x, elevation, horizontal force and vertical force, the field order the
// checks below read back. Every force has at least one non-zero component.
TParametres sectionWithForces()
{
    TParametres m = forceSection();
    m.forces.items = {{1, 50, 10, 0}, {2, 40, 0, -20}, {3, 30, 5, 5}};
    // The count is stored twice, and both must agree with the three items.
    m.forces.count = m.forceCount = 3;
    m.setFlag(sfAppliedForces);
    return m;
}

// Collects the list texts in row order, so whole lists can be compared in one step.
QStringList lines(QListWidget* list)
{
    QStringList shown;
    for (int row = 0; row < list->count(); ++row)
        shown << list->item(row)->text();
    return shown;
}

} // namespace

class ForcesDlgTest : public QObject {
    Q_OBJECT

  private:
    // Receives the message boxes the dialogs raise. The warnings it gathers are checked in place
    // of real boxes.
    TScriptedDialogs dialogs;

  private slots:
    void init()
    {
        // The C locale gives the decimal point and number formats that the expected list lines and
        // refusal texts spell out.
        QLocale::setDefault(QLocale::c());
        // A new recorder before each test, so warnings never carry over from one test to the next.
        dialogs = TScriptedDialogs();
    }

    // On forceSection the upstream batter runs from x = 0 at C = 10 to x = 4 at E = 30. A force
    // entered at elevation 20 therefore gets x = 2. OK also clears sfAnalysed.
    void forceAddedOnTheUpstreamBatterGetsTheBattersX()
    {
        TParametres model = forceSection();
        model.setFlag(sfAnalysed);
        TForcesDlg dialog(model, dialogs);
        showAndWait(dialog);
        // No row exists to select yet, so removing and changing are both disabled.
        QVERIFY(!dialog.ButtonRemove->isEnabled());
        QVERIFY(!dialog.ButtonChange->isEnabled());
        {
            // The lambda answers the add dialog that the click on ButtonAdd below opens. It has to
            // be set up before that click.
            WhenModal<TAddForceDlg> answer([](TAddForceDlg* data) {
                // A failed check leaves the answer early: close the dialog all the same.
                const auto close = qScopeGuard([data] {
                    if (data->isVisible())
                        data->reject();
                });
                QVERIFY(QTest::qWaitForWindowActive(data));
                QVERIFY(data->findChild<QRadioButton*>("RadioUserDefined")->isChecked());
                click(data, "RadioUpstreamFace");
                QCOMPARE(data->GroupForcesData->title(), QString("Force on the upstream face"));
                // On the upstream face, x follows from the elevation, so its box is disabled.
                QVERIFY(!data->EditPositionX->isEnabled());
                QVERIFY(data->focusWidget() == data->EditElevation);
                typeInto(child<TNumericEdit>(data, "EditElevation"), "20");
                typeInto(child<TNumericEdit>(data, "EditHorForce"), "100");
                click(data, "OKBtn");
            });
            click(&dialog, "ButtonAdd");
        }
        QCOMPARE(lines(dialog.ListBox),
                 QStringList{"(x:   2.000 m, el:  20.000 m) (H:   100.0 kN, V:     0.0 kN)"});
        click(&dialog, "OKBtn");
        QCOMPARE(model.forceCount, 1);
        QCOMPARE(model.forces.items[0].x, 2.0);
        QCOMPARE(model.forces.items[0].elevation, 20.0);
        QCOMPARE(model.forces.items[0].horizontalForce, 100.0);
        QVERIFY(model.hasFlag(sfAppliedForces));
        QVERIFY(!model.hasFlag(sfAnalysed));
    }

    // On the crest, the elevation is fixed at G = 60 and x must lie along the crest, from 4 to 12.
    // Entering nothing fails that range first. After x = 6, the zero force raises a warning, and
    // the dialog stays open with focus on the horizontal force.
    void zeroForceIsRefusedAndTheDialogStaysOpen()
    {
        TParametres model = forceSection();
        TForcesDlg dialog(model, dialogs);
        showAndWait(dialog);
        {
            WhenModal<TAddForceDlg> answer([this](TAddForceDlg* data) {
                // A failed check leaves the answer early: close the dialog all the same.
                const auto close = qScopeGuard([data] {
                    if (data->isVisible())
                        data->reject();
                });
                QVERIFY(QTest::qWaitForWindowActive(data));
                click(data, "RadioCrest");
                QVERIFY(!data->EditElevation->isEnabled());
                QCOMPARE(data->EditElevation->value(), 60.0);
                QVERIFY(data->focusWidget() == data->EditPositionX);
                // An x off the crest (4 to 12) is refused first, then the zero force.
                click(data, "OKBtn");
                QVERIFY(data->isVisible());
                QCOMPARE(data->EditPositionX->refusal(),
                         QString("The value must lie between 4 and 12."));
                typeInto(data->EditPositionX, "6");
                click(data, "OKBtn");
                QCOMPARE(dialogs.warnings, QStringList{"Force is zero!"});
                QVERIFY(data->isVisible());
                QVERIFY(data->focusWidget() == data->EditHorForce);
                click(data, "CancelBtn");
            });
            click(&dialog, "ButtonAdd");
        }
        // The add dialog was cancelled, so the list stays empty.
        QCOMPARE(dialog.ListBox->count(), 0);
    }

    // The second force (x 2, elevation 40) reopens as user-defined with its stored values. After
    // its vertical force becomes -50, the first two rows are removed. Only the force with x = 3 is
    // left.
    void editReopensAsEnteredAndRemoveKeepsTheOthers()
    {
        TParametres model = sectionWithForces();
        TForcesDlg dialog(model, dialogs);
        showAndWait(dialog);
        dialog.ListBox->item(1)->setSelected(true);
        QVERIFY(dialog.ButtonChange->isEnabled());
        {
            WhenModal<TAddForceDlg> answer([](TAddForceDlg* data) {
                // A failed check leaves the answer early: close the dialog all the same.
                const auto close = qScopeGuard([data] {
                    if (data->isVisible())
                        data->reject();
                });
                QVERIFY(QTest::qWaitForWindowActive(data));
                QVERIFY(data->findChild<QRadioButton*>("RadioUserDefined")->isChecked());
                QCOMPARE(data->EditPositionX->value(), 2.0);
                QCOMPARE(data->EditElevation->value(), 40.0);
                typeInto(child<TNumericEdit>(data, "EditVertForce"), "-50");
                click(data, "OKBtn");
            });
            click(&dialog, "ButtonChange");
        }
        QVERIFY(lines(dialog.ListBox)[1].endsWith("V:   -50.0 kN)"));

        dialog.ListBox->item(0)->setSelected(true);
        dialog.ListBox->item(1)->setSelected(true);
        QVERIFY(dialog.ButtonRemove->isEnabled());
        // Change works on exactly one row, so it is disabled when two rows are selected, while
        // Remove stays enabled.
        QVERIFY(!dialog.ButtonChange->isEnabled());
        click(&dialog, "ButtonRemove");
        QCOMPARE(dialog.ListBox->count(), 1);
        click(&dialog, "OKBtn");
        QCOMPARE(model.forceCount, 1);
        QCOMPARE(model.forces.items[0].x, 3.0);
    }

    // With every force removed, OK empties the items, sets the count to 0 and clears
    // sfAppliedForces.
    void removingEveryForceClearsTheFlag()
    {
        TParametres model = sectionWithForces();
        TForcesDlg dialog(model, dialogs);
        showAndWait(dialog);
        dialog.ListBox->selectAll();
        click(&dialog, "ButtonRemove");
        click(&dialog, "OKBtn");
        QCOMPARE(model.forceCount, 0);
        QVERIFY(model.forces.items.empty());
        QVERIFY(!model.hasFlag(sfAppliedForces));
    }

    void unitLabelsFollowTheModel_data()
    {
        QTest::addColumn<bool>("imperial");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("force");
        QTest::newRow("metric") << false << "m"
                                << "kN";
        QTest::newRow("imperial") << true << "ft"
                                  << "kip";
    }

    // Builds the add dialog directly in the model's units. In its force group, exactly two labels
    // carry the length unit and two carry the force unit.
    void unitLabelsFollowTheModel()
    {
        QFETCH(bool, imperial);
        QFETCH(QString, length);
        QFETCH(QString, force);
        TParametres model = forceSection();
        model.imperialUnits = imperial;
        TAddForceDlg data(model, {}, dialogs);
        QStringList texts;
        for (const QLabel* label : data.GroupForcesData->findChildren<QLabel*>())
            texts << label->text();
        QCOMPARE(texts.count(length), 2);
        QCOMPARE(texts.count(force), 2);
    }

    // Removing rows and then pressing Cancel leaves the model's record byte for byte as it was.
    void cancelLeavesTheRecordEqual()
    {
        TParametres model = sectionWithForces();
        const QByteArray before = recordOf(model);
        TForcesDlg dialog(model, dialogs);
        showAndWait(dialog);
        dialog.ListBox->selectAll();
        click(&dialog, "ButtonRemove");
        click(&dialog, "CancelBtn");
        QCOMPARE(recordOf(model), before);
    }

    // Drives the document's applied forces action. Removing every force and pressing OK reaches
    // the document's model and clears its flag.
    void documentCommandTakesTheConfirmedForces()
    {
        DocumentWithModel frame([](TParametres& m) { m = sectionWithForces(); });
        TMDIChild* document = frame.document;
        {
            WhenModal<TForcesDlg> answer([](TForcesDlg* dialog) {
                dialog->ListBox->selectAll();
                click(dialog, "ButtonRemove");
                click(dialog, "OKBtn");
            });
            document->AppliedForcesItem->trigger();
        }
        QCOMPARE(document->model().forceCount, 0);
        QVERIFY(!document->model().hasFlag(sfAppliedForces));
    }
};

QTEST_MAIN(ForcesDlgTest)
#include "forces_dlg.moc"
