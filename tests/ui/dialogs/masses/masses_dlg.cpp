// The concentrated masses dialogs driven through their widgets: adding, editing and removing
// masses, the refused negative mass, the units, Cancel; and the document's Masses command.

#include "ui/dialogs/dialog_test_support.h"

#include "model/model_file.h"
#include "ui/dialogs/masses/add_mass_dlg.h"
#include "ui/dialogs/masses/masses_dlg.h"
#include "ui/widgets/numeric_edit.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <functional>

using namespace kelvo;
using namespace kelvo::ui;

namespace {

// Copies the masses in and keeps masses.count and massCount equal to their number. sfMasses is set
// only when there is at least one mass, and sfAnalysed is set so the tests can check that OK
// clears it.
TParametres modelWithMasses(std::initializer_list<TConcentratedMass> masses)
{
    TParametres m;
    initNewModel(m);
    m.setFlag(sfGeometry);
    m.setFlag(sfAnalysed);
    for (const TConcentratedMass& mass : masses)
        m.masses.items.push_back(mass);
    m.masses.count = m.massCount = static_cast<std::int32_t>(masses.size());
    if (!m.masses.items.empty())
        m.setFlag(sfMasses);
    return m;
}

// Collects every row's text, so the whole list is compared at once.
QStringList rows(const QListWidget* list)
{
    QStringList texts;
    for (int r = 0; r < list->count(); ++r)
        texts << list->item(r)->text();
    return texts;
}

// Types the four values of a mass and presses OK.
std::function<void(TAddMassDlg*)> typing(const QString& x, const QString& elevation,
                                         const QString& h, const QString& v)
{
    // Captures by value because the lambda runs later, when the add dialog opens modally. Each
    // Return moves focus to the next box and finally to OK.
    return [=](TAddMassDlg* dialog) {
        retype(dialog->EditX, x, Qt::Key_Return);
        retype(dialog->EditElevation, elevation, Qt::Key_Return);
        retype(dialog->EditHorizontalMass, h, Qt::Key_Return);
        retype(dialog->EditVerticalMass, v, Qt::Key_Return);
        QVERIFY(focusedInItsWindow(dialog->OKBtn)); // Enter went down the four boxes to OK
        dialog->OKBtn->click();
    };
}

} // namespace

class MassesDlgTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { QLocale::setDefault(QLocale::c()); }

    void addsAMassWithMassAndOnlyThen()
    {
        TParametres model = modelWithMasses({});
        TScriptedDialogs dialogs;
        TMassesDlg dialog(model, dialogs);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.windowTitle(), QString("Added Mass(es)"));
        // With no row selected, there is nothing to remove or edit.
        QVERIFY(!dialog.ButtonRemove->isEnabled());
        QVERIFY(!dialog.ButtonChange->isEnabled());

        {
            WhenModal<TAddMassDlg> answer(typing("5", "100", "1000", "1000"));
            dialog.ButtonAdd->click();
            QCOMPARE(answer.caption, QString("Add a mass"));
        }
        {
            // A mass with both horizontal and vertical mass at 0 is not added: the list below
            // still holds one row.
            WhenModal<TAddMassDlg> answer(typing("7", "90", "0", "0"));
            dialog.ButtonAdd->click();
        }
        QCOMPARE(rows(dialog.ListBox),
                 QStringList{"(x:   5.000 m, el: 100.000 m) (H:  1000.0 kg, V:  1000.0 kg)"});
        dialog.OKBtn->click();

        // OK writes both counts, sets sfMasses and drops sfAnalysed.
        QCOMPARE(model.massCount, 1);
        QCOMPARE(model.masses.count, 1);
        QCOMPARE(model.masses.items[0].x, 5.0);
        QCOMPARE(model.masses.items[0].elevation, 100.0);
        QCOMPARE(model.masses.items[0].horizontalMass, 1000.0);
        QCOMPARE(model.masses.items[0].verticalMass, 1000.0);
        QVERIFY(model.hasFlag(sfMasses));
        QVERIFY(!model.hasFlag(sfAnalysed));
    }

    void editsTheSelectedMassEvenToNoMass()
    {
        TParametres model = modelWithMasses({{1, 10, 100, 100}, {2, 20, 200, 200}});
        TScriptedDialogs dialogs;
        TMassesDlg dialog(model, dialogs);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Selecting one row enables Change, which opens the add dialog filled with that row's
        // mass.
        dialog.ListBox->item(1)->setSelected(true);
        QVERIFY(dialog.ButtonChange->isEnabled());
        {
            WhenModal<TAddMassDlg> answer([](TAddMassDlg* d) {
                QCOMPARE(d->EditX->value(), 2.0);
                QCOMPARE(d->EditVerticalMass->value(), 200.0);
                typing("3", "30", "0", "0")(d);
            });
            dialog.ButtonChange->click();
            QCOMPARE(answer.caption, QString("Edit mass properties"));
        }
        // Unlike adding, editing accepts a mass of 0 and keeps the row: the count stays 2.
        QCOMPARE(dialog.ListBox->count(), 2);
        QCOMPARE(dialog.ListBox->item(1)->text(),
                 QString("(x:   3.000 m, el:  30.000 m) (H:     0.0 kg, V:     0.0 kg)"));
        // Two rows selected: they can be removed, not edited.
        dialog.ListBox->selectAll();
        QVERIFY(dialog.ButtonRemove->isEnabled());
        QVERIFY(!dialog.ButtonChange->isEnabled());
        dialog.OKBtn->click();
        QCOMPARE(model.masses.items[1].x, 3.0);
        QCOMPARE(model.masses.items[1].verticalMass, 0.0);
    }

    void removingEveryMassClearsTheMassesFlag()
    {
        TParametres model = modelWithMasses({{1, 10, 100, 100}, {2, 20, 200, 200}});
        TScriptedDialogs dialogs;
        TMassesDlg dialog(model, dialogs);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.ListBox->selectAll();
        // With every row removed, no selection is left, so Remove turns off.
        dialog.ButtonRemove->click();
        QCOMPARE(dialog.ListBox->count(), 0);
        QVERIFY(!dialog.ButtonRemove->isEnabled());
        dialog.OKBtn->click();
        QCOMPARE(model.massCount, 0);
        QVERIFY(model.masses.items.empty());
        // An empty list clears sfMasses and sets both counts to 0.
        QVERIFY(!model.hasFlag(sfMasses));
    }

    void cancelLeavesTheModelAsItWas()
    {
        TParametres model = modelWithMasses({{1, 10, 100, 100}, {2, 20, 200, 200}});
        const std::vector<std::uint8_t> before = writeModelBytes(model);
        TScriptedDialogs dialogs;
        TMassesDlg dialog(model, dialogs);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        {
            WhenModal<TAddMassDlg> answer(typing("5", "100", "1000", "1000"));
            dialog.ButtonAdd->click();
        }
        dialog.ListBox->item(0)->setSelected(true);
        dialog.ButtonRemove->click();
        // One mass was added and one removed, so two rows remain.
        QCOMPARE(dialog.ListBox->count(), 2);
        dialog.CancelBtn->click();
        // A byte comparison of the saved model, so none of the add or remove steps reached it.
        QVERIFY(writeModelBytes(model) == before);
    }

    void aNegativeMassIsRefusedWithTheFocusOnIt()
    {
        TScriptedDialogs dialogs;
        // false selects metric units, as the units test shows, and {} is the starting mass.
        TAddMassDlg dialog(false, {}, dialogs);
        showAndWait(dialog);
        retype(dialog.EditHorizontalMass, "500", Qt::Key_Return);
        retype(dialog.EditVerticalMass, "-1000", Qt::Key_Return);
        dialog.OKBtn->click();
        // TScriptedDialogs records the warning instead of showing a box. The dialog stays open
        // with focus on the wrong value, and the refused -1000 is not taken.
        QCOMPARE(dialogs.warnings, QStringList{"The vertical mass cannot be negative."});
        QVERIFY(dialog.isVisible());
        QVERIFY(focusedInItsWindow(dialog.EditVerticalMass));
        QCOMPARE(dialog.mass().verticalMass, 0.0);

        retype(dialog.EditVerticalMass, "1000", Qt::Key_Return);
        dialog.OKBtn->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.mass().horizontalMass, 500.0);
        QCOMPARE(dialog.mass().verticalMass, 1000.0);
    }

    // The first constructor argument switches the unit labels: ft and lb when it is true, m and kg
    // when false.
    void unitsFollowTheUnitSystem()
    {
        TScriptedDialogs dialogs;
        for (const bool imperial : {false, true}) {
            TAddMassDlg dialog(imperial, {}, dialogs);
            QStringList labels;
            for (const QLabel* label : dialog.findChildren<QLabel*>())
                labels << label->text();
            const QString length = imperial ? "ft" : "m";
            const QString mass = imperial ? "lb" : "kg";
            QCOMPARE(labels, (QStringList{"Mass position (x-axis) =", length, "Mass elevation =",
                                          length, "Horizontal mass =", mass, "Vertical mass =",
                                          mass}));
        }
    }

    void documentCommandTakesTheConfirmedMasses()
    {
        DocumentWithModel fixture([](TParametres& m) {
            m.setFlag(sfGeometry);
            m.setFlag(sfAnalysed);
        });
        TMDIChild* document = fixture.document;

        {
            // The add dialog's guard is set up inside the Masses dialog's script, before Add is
            // clicked, so it is in place when that nested modal opens.
            WhenModal<TMassesDlg> addOneMass([](TMassesDlg* masses) {
                WhenModal<TAddMassDlg> answer(typing("5", "100", "1000", "1000"));
                masses->ButtonAdd->click();
                masses->OKBtn->click();
            });
            document->MassesItem->trigger();
        }

        QCOMPARE(document->model().massCount, 1);
        QVERIFY(document->model().hasFlag(sfMasses));
        QVERIFY(!document->model().hasFlag(sfAnalysed));
        // The command marks the document as modified once the masses dialog is confirmed.
        QVERIFY(document->isModified());
    }
};

QTEST_MAIN(MassesDlgTest)
#include "masses_dlg.moc"
