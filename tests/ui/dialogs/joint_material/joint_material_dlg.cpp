// The joint materials dialogs driven through their widgets: creating, changing and removing
// lift-joint materials, the checks of the material dialog, the base joint and the rock stored
// by OK, and the document left as it was by Cancel.

#include "ui/dialogs/dialog_test_support.h"

#include "ui/dialogs/joint_material/add_material_dlg.h"
#include "ui/dialogs/joint_material/joint_material_dlg.h"
#include "ui/dialogs/joint_material/material_fields.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using namespace kelvo;
using namespace kelvo::ui;

namespace {

// Selecting all first makes the typed name replace the field's text instead of being appended to
// it.
void typeName(TAddMaterialDlg2* dialog, const QString& name)
{
    dialog->fields->EditName->setFocus();
    dialog->fields->EditName->selectAll();
    QTest::keyClicks(dialog->fields->EditName, name);
}

} // namespace

// Each test slot starts from a new model with geometry but no lift-joint materials and opens its
// own materials dialog on it. cleanup destroys that dialog before the next slot.
class JointMaterialDlgTest : public QObject {
    Q_OBJECT

  private:
    // Collects warnings and informations in place of message boxes, for the tests to compare.
    TScriptedDialogs dialogs;
    TParametres model;
    std::unique_ptr<TJointMaterialDlg> dlg;

    void open()
    {
        // The dialog edits this fixture's model, so OK and the list buttons change model directly.
        dlg = std::make_unique<TJointMaterialDlg>(model, dialogs);
        dlg->show();
        // Waiting until the window is active lets the clicks and focus checks that follow reach
        // the dialog.
        QVERIFY(QTest::qWaitForWindowActive(dlg.get()));
    }

    // Creates a material named `name` through the material dialog with the given angles.
    void create(const QString& name, const QString& peakAngle = "40",
                const QString& residualAngle = "35")
    {
        // The residual angle lies on page 1 of PageShear, so that page is shown before typing into
        // it. When OK is refused the dialog stays visible after its warning, and reject closes it
        // so that create returns.
        WhenModal<TAddMaterialDlg2> answer([=](TAddMaterialDlg2* d) {
            typeName(d, name);
            typeInto(d->fields->peak.frictionAngle, peakAngle);
            d->fields->PageShear->setCurrentIndex(1);
            typeInto(d->fields->residual.frictionAngle, residualAngle);
            QTest::mouseClick(d->OKBtn, Qt::LeftButton);
            if (d->isVisible())
                d->reject();
        });
        QTest::mouseClick(dlg->ButtonAdd, Qt::LeftButton);
    }

    // Clearing first leaves only the given rows selected.
    void select(std::initializer_list<int> rows)
    {
        dlg->ListBox->clearSelection();
        for (int row : rows)
            dlg->ListBox->item(row)->setSelected(true);
    }

    QStringList listed() const
    {
        QStringList names;
        for (int row = 0; row < dlg->ListBox->count(); ++row)
            names << dlg->ListBox->item(row)->text();
        return names;
    }

  private slots:
    void init()
    {
        // The C locale fixes the decimal point used when typing and reading values.
        QLocale::setDefault(QLocale::c());
        dialogs = TScriptedDialogs();
        // initNewModel leaves no lift-joint materials, which is why materialCount reads 0 where
        // none were created.
        initNewModel(model);
        model.setFlag(sfGeometry);
    }

    void cleanup() { dlg.reset(); }

    void createdMaterialsStartFromTheBaseJointAndAreChecked()
    {
        // The new-material dialog must start from this stored base-joint value.
        model.jointMaterials[0].peakCohesion = 250;
        open();
        QCOMPARE(dlg->PageControl->currentIndex(), 0);
        // Page 0 is the materials list; Change and Remove stay disabled while nothing is selected.
        QVERIFY(!dlg->ButtonChange->isEnabled() && !dlg->ButtonRemove->isEnabled());

        double startCohesion = -1;
        WhenModal<TAddMaterialDlg2> answer([&](TAddMaterialDlg2* d) {
            QCOMPARE(d->windowTitle(), QString("Material Properties"));
            startCohesion = d->fields->peak.cohesion->value();
            typeName(d, "Concrete joint");
            QTest::mouseClick(d->OKBtn, Qt::LeftButton);
        });
        QTest::mouseClick(dlg->ButtonAdd, Qt::LeftButton);
        QCOMPARE(startCohesion, 250.0);
        // "Concrete joint" is cut to ten characters when stored.
        QCOMPARE(listed(), QStringList{"Concrete j"});

        // The duplicate and the empty name are refused. "concrete j" differs only in case and is
        // accepted. "Weak", whose peak of 40 lies below its residual of 45, is refused, while
        // equal angles are accepted.
        create("Concrete j");
        create("concrete j");
        create("");
        create("Weak", "40", "45");
        create("Equal", "40", "40");
        QCOMPARE(dialogs.warnings,
                 (QStringList{"Duplicate material name!", "Material name is missing!",
                              "Peak friction angle lower than Residual friction angle!"}));
        QCOMPARE(listed(), (QStringList{"Concrete j", "concrete j", "Equal"}));
        QCOMPARE(model.materialCount, 3);
        // "Equal" is stored third and numbered by its place.
        QCOMPARE(model.jointMaterials[3].number, 3);
        QCOMPARE(model.jointMaterials[3].residualFrictionAngle, 40.0);
    }

    // Enter on a shear-model choice moves the focus on: it neither creates the material nor
    // presses "Create a material".
    void enterOnAShearModelMovesTheFocusOn()
    {
        // The material dialog is built on the base-joint values and shown on its own, without the
        // materials dialog.
        TAddMaterialDlg2 add(model.jointMaterials[0], true, {}, false, dialogs);
        showAndWait(add);
        const QList<std::pair<int, QRadioButton*>> choices = {{0, add.fields->peak.option1},
                                                              {0, add.fields->peak.option2},
                                                              {1, add.fields->residual.option1},
                                                              {1, add.fields->residual.option2}};
        for (const auto& [page, choice] : choices) {
            add.fields->PageShear->setCurrentIndex(page);
            choice->setFocus();
            QTest::keyClick(choice, Qt::Key_Return);
            // After Enter the dialog is still open and the focus has left the choice, so Enter
            // neither accepted the dialog nor stayed on the button.
            QVERIFY2(add.isVisible(), qPrintable(choice->text()));
            QVERIFY2(!focusedInItsWindow(choice), qPrintable(choice->text()));
        }

        open();
        dlg->PageControl->setCurrentIndex(1);
        bool materialDialogOpened = false;
        WhenModal<TAddMaterialDlg2> watch([&](TAddMaterialDlg2*) { materialDialogOpened = true; });
        for (QRadioButton* choice : {dlg->baseJoint->peak.option1, dlg->baseJoint->peak.option2}) {
            choice->setFocus();
            QTest::keyClick(choice, Qt::Key_Return);
            QVERIFY(dlg->isVisible());
            QVERIFY(!focusedInItsWindow(choice));
        }
        // The pause gives a deferred press of "Create a material" time to open the material
        // dialog, which the watcher would record.
        QTest::qWait(100);
        QVERIFY(!materialDialogOpened);
        QCOMPARE(model.materialCount, 0);
    }

    // Change keeps the name, which is read-only in its dialog, and stores the tensile value with
    // all eight decimals. Ticking option1 stores strength model 0.
    void editingChangesTheValuesButNotTheName()
    {
        open();
        create("Rock");
        select({0});
        QVERIFY(dlg->ButtonChange->isEnabled());
        WhenModal<TAddMaterialDlg2> answer([](TAddMaterialDlg2* d) {
            QCOMPARE(d->windowTitle(), QString("Change material properties"));
            QVERIFY(d->fields->EditName->isReadOnly());
            typeInto(d->fields->EditTensile, "123.45678912");
            d->fields->peak.option1->setChecked(true);
            QTest::mouseClick(d->OKBtn, Qt::LeftButton);
        });
        QTest::mouseClick(dlg->ButtonChange, Qt::LeftButton);
        QCOMPARE(model.jointMaterials[1].name, std::string("Rock"));
        QCOMPARE(model.jointMaterials[1].tensileStrength, 123.45678912);
        QCOMPARE(int(model.jointMaterials[1].peakStrengthModel), 0);
    }

    void aMaterialInUseStaysAndTheOthersGoWithTheJointsRenumbered()
    {
        open();
        for (const char* name : {"A", "B", "C"})
            create(name);
        model.liftJointCount = 2;
        allocateJointArrays(model, 2);
        // Joint 1 uses material 1 "A" and joint 2 uses material 3 "C", with entry 0 standing for
        // the base joint.
        model.joints.materialIndex = {0, 1, 3};

        select({0, 1});
        // "A" is in use and stays, with an information rather than a warning. "B" goes, "C"
        // becomes material 2, and joint 2's index follows it from 3 to 2.
        QTest::mouseClick(dlg->ButtonRemove, Qt::LeftButton);
        QCOMPARE(dialogs.informations,
                 QStringList{"Material A is used by at least one joint.\rRemove all related "
                             "joints before deleting this material"});
        QCOMPARE(listed(), (QStringList{"A", "C"}));
        QCOMPARE(model.joints.materialIndex, (std::vector<std::int32_t>{0, 1, 2}));
        // Both buttons are disabled again because the removal leaves no selection.
        QVERIFY(!dlg->ButtonChange->isEnabled() && !dlg->ButtonRemove->isEnabled());
    }

    void okStoresTheBaseJointAndTheRockEvenWhenUnticked()
    {
        model.rockPassiveStrength = true;
        open();
        dlg->PageControl->setCurrentIndex(1);
        QCOMPARE(dlg->baseJoint->EditName->text(), QString("Base joint"));
        QVERIFY(dlg->baseJoint->EditName->isReadOnly());
        typeInto(dlg->baseJoint->EditCompressive, "25000");
        typeInto(dlg->baseJoint->peak.frictionAngle, "89.999");
        dlg->baseJoint->PageShear->setCurrentIndex(1);
        QCOMPARE(dlg->baseJoint->PageShear->tabText(1), QString("Residual Shear Strength"));
        dlg->baseJoint->residual.option1->setChecked(true);

        dlg->PageControl->setCurrentIndex(2);
        QVERIFY(dlg->GroupRock->isEnabled());
        typeInto(dlg->EditRockCohesion, "150");
        typeInto(dlg->EditStrengthFactor, "1");
        // The click unticks passive strength and disables the rock group, yet the rock values
        // typed before are still stored by OK.
        dlg->CheckBoxPassiveStrength->click();
        QVERIFY(!dlg->GroupRock->isEnabled());

        QTest::mouseClick(dlg->OKBtn, Qt::LeftButton);
        QCOMPARE(dlg->result(), int(QDialog::Accepted));
        const TJointMaterial& base = model.jointMaterials[0];
        QCOMPARE(base.compressiveStrength, 25000.0);
        QCOMPARE(base.peakFrictionAngle, 89.999);
        // residual.option1 corresponds to strength model 0.
        QCOMPARE(int(base.residualStrengthModel), 0);
        QCOMPARE(base.name, std::string("Base joint"));
        QVERIFY(!model.rockPassiveStrength);
        QCOMPARE(model.rockCohesion, 150.0);
        QCOMPARE(model.rockPassiveStrengthFactor, 1.0);
        // sfMaterials stays off because the model has no lift-joint materials.
        QVERIFY(!model.hasFlag(sfMaterials));
    }

    void aBaseJointWithItsPeakAngleBelowTheResidualIsRefused()
    {
        const TJointMaterial stored = model.jointMaterials[0];
        open();
        dlg->PageControl->setCurrentIndex(1);
        typeInto(dlg->baseJoint->EditTensile, "77");
        typeInto(dlg->baseJoint->peak.frictionAngle, "40");
        dlg->baseJoint->PageShear->setCurrentIndex(1);
        typeInto(dlg->baseJoint->residual.frictionAngle, "45");
        // Page 2 is shown so that the refusal has to bring back the base-joint page.
        dlg->PageControl->setCurrentIndex(2);

        QTest::mouseClick(dlg->OKBtn, Qt::LeftButton);
        QCOMPARE(dialogs.warnings,
                 QStringList{"Peak friction angle lower than Residual friction angle!"});
        // The refused OK keeps the dialog open, returns to page 1 and the peak tab with the focus
        // on the peak angle, and stores nothing, not even the valid tensile value.
        QVERIFY(dlg->isVisible());
        QCOMPARE(dlg->PageControl->currentIndex(), 1);
        QCOMPARE(dlg->baseJoint->PageShear->currentIndex(), 0);
        QVERIFY(focusedInItsWindow(dlg->baseJoint->peak.frictionAngle));
        QCOMPARE(model.jointMaterials[0].tensileStrength, stored.tensileStrength);
        QCOMPARE(model.jointMaterials[0].peakFrictionAngle, stored.peakFrictionAngle);
        QVERIFY(!model.hasFlag(sfMaterials));

        // Once the peak is raised to the residual's 45, OK is accepted and the tensile value typed
        // earlier is stored.
        typeInto(dlg->baseJoint->peak.frictionAngle, "45"); // equal angles are accepted
        QTest::mouseClick(dlg->OKBtn, Qt::LeftButton);
        QCOMPARE(dlg->result(), int(QDialog::Accepted));
        QCOMPARE(model.jointMaterials[0].tensileStrength, 77.0);
    }

    void cancelLeavesTheDocumentAsItWas()
    {
        DocumentWithModel example(
            [](TParametres& m) { m = readModelFile(KELVO_SOURCE_DIR "/examples/metric-dam.dam"); });
        QVERIFY(example.document->model().materialCount > 1);
        // The model's record is compared byte for byte after Cancel, so every edit made in the
        // dialog must be gone.
        const QByteArray before = recordOf(example.document->model());
        bool seen = false;
        WhenModal<TJointMaterialDlg> answer([&](TJointMaterialDlg* shown) {
            seen = true;
            // The last material removed unless a joint uses it, the base joint changed.
            shown->ListBox->item(shown->ListBox->count() - 1)->setSelected(true);
            QTest::mouseClick(shown->ButtonRemove, Qt::LeftButton);
            typeInto(shown->baseJoint->EditTensile, "77");
            QTest::mouseClick(shown->CancelBtn, Qt::LeftButton);
        });
        example.document->JointMaterialsItem->trigger();
        // Confirms that the dialog really opened, so the comparison below tests Cancel rather than
        // nothing.
        QVERIFY(seen);
        QCOMPARE(recordOf(example.document->model()), before);
    }
};

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(JointMaterialDlgTest)
#include "joint_material_dlg.moc"
