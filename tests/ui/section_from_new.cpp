// Starting from New, the section, the joint materials and the lift joints of the metric example
// typed through the three dialogs give the record the example file holds.

#include "dialog_test_support.h"

#include "ui/add_material_dlg.h"
#include "ui/dimension_dlg.h"
#include "ui/joint_dlg.h"
#include "ui/joint_material_dlg.h"
#include "ui/material_fields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using namespace kelvo;
using namespace kelvo::ui;

namespace {

// Fifteen significant digits; QCOMPARE compares doubles fuzzily, so text that drops a last binary
// digit still matches the example.
QString text(double value)
{
    return QString::number(value, 'g', 15);
}

// The shear page is switched before each group of fields, peak on page 0 and residual on page 1; a
// strength model of 1 picks the second option and any other value picks the first.
void typeMaterial(TMaterialFields* fields, const TJointMaterial& m)
{
    typeInto(fields->EditCompressive, text(m.compressiveStrength));
    typeInto(fields->EditTensile, text(m.tensileStrength));
    fields->PageShear->setCurrentIndex(0);
    typeInto(fields->peak.cohesion, text(m.peakCohesion));
    typeInto(fields->peak.frictionAngle, text(m.peakFrictionAngle));
    typeInto(fields->peak.cohesionStress, text(m.peakCohesionStress));
    (m.peakStrengthModel == 1 ? fields->peak.option2 : fields->peak.option1)->setChecked(true);
    fields->PageShear->setCurrentIndex(1);
    typeInto(fields->residual.cohesion, text(m.residualCohesion));
    typeInto(fields->residual.frictionAngle, text(m.residualFrictionAngle));
    typeInto(fields->residual.cohesionStress, text(m.residualCohesionStress));
    (m.residualStrengthModel == 1 ? fields->residual.option2 : fields->residual.option1)
        ->setChecked(true);
}

// Each field is compared on its own, so a failure names the field that differs.
void compareMaterials(const TJointMaterial& got, const TJointMaterial& want)
{
    QCOMPARE(got.number, want.number);
    QCOMPARE(got.name, want.name);
    QCOMPARE(got.compressiveStrength, want.compressiveStrength);
    QCOMPARE(got.tensileStrength, want.tensileStrength);
    QCOMPARE(got.peakCohesion, want.peakCohesion);
    QCOMPARE(got.peakFrictionAngle, want.peakFrictionAngle);
    QCOMPARE(got.peakCohesionStress, want.peakCohesionStress);
    QCOMPARE(got.peakStrengthModel, want.peakStrengthModel);
    QCOMPARE(got.residualCohesion, want.residualCohesion);
    QCOMPARE(got.residualFrictionAngle, want.residualFrictionAngle);
    QCOMPARE(got.residualCohesionStress, want.residualCohesionStress);
    QCOMPARE(got.residualStrengthModel, want.residualStrengthModel);
}

} // namespace

class SectionFromNewTest : public QObject {
    Q_OBJECT

  private slots:
    void typedThroughTheDialogsTheExampleIsRebuilt()
    {
        // QString::number always writes a dot, so the default locale is set to C so the dialogs
        // read the typed numbers with the same decimal sign.
        QLocale::setDefault(QLocale::c());
        const TParametres example = readModelFile(KELVO_SOURCE_DIR "/examples/metric-dam.dam");
        // A new document whose model is left untouched, the state the New command gives.
        DocumentWithModel fresh([](TParametres&) {});
        TMDIChild* document = fresh.document;

        {
            WhenModal<TDimensionDlg> answer([&](TDimensionDlg* dlg) {
                const TDimensionValues values = dimensionValues(example);
                for (int f = 0; f < dimensionFieldCount; ++f)
                    typeInto(dlg->edits[f], text(values[f]));
                QTest::mouseClick(dlg->OKBtn, Qt::LeftButton);
            });
            document->SectionGeometryItem->trigger();
        }
        // Entering the geometry must not raise any question.
        QVERIFY(fresh.dialogs.questions.isEmpty());

        {
            WhenModal<TJointMaterialDlg> answer([&](TJointMaterialDlg* dlg) {
                // Materials 1 to materialCount are added one at a time, each through the add
                // dialog, which needs its own handler set before ButtonAdd is clicked; material 0,
                // the base joint, is typed on page 1 instead.
                for (int k = 1; k <= example.materialCount; ++k) {
                    const TJointMaterial& material = example.jointMaterials[k];
                    WhenModal<TAddMaterialDlg2> add([&](TAddMaterialDlg2* adding) {
                        QTest::keyClicks(adding->fields->EditName,
                                         QString::fromStdString(material.name));
                        typeMaterial(adding->fields, material);
                        QTest::mouseClick(adding->OKBtn, Qt::LeftButton);
                    });
                    QTest::mouseClick(dlg->ButtonAdd, Qt::LeftButton);
                }
                dlg->PageControl->setCurrentIndex(1);
                typeMaterial(dlg->baseJoint, example.jointMaterials[0]);
                dlg->PageControl->setCurrentIndex(2);
                // The box is ticked while the rock values are typed and set to the example's own
                // value only afterwards, so the values are entered even when the example leaves
                // passive strength off.
                dlg->CheckBoxPassiveStrength->setChecked(true);
                typeInto(dlg->EditRockDensity, text(example.rockDensity));
                typeInto(dlg->EditRockCohesion, text(example.rockCohesion));
                typeInto(dlg->EditRockAngle, text(example.rockFrictionAngle));
                typeInto(dlg->EditWedgeAngle, text(example.rockWedgeAngle));
                typeInto(dlg->EditStrengthFactor, text(example.rockPassiveStrengthFactor));
                dlg->CheckBoxPassiveStrength->setChecked(example.rockPassiveStrength);
                QTest::mouseClick(dlg->OKBtn, Qt::LeftButton);
            });
            document->JointMaterialsItem->trigger();
        }

        {
            // One joint at a time, each with its angle and material.
            WhenModal<TJointDlg> answer([&](TJointDlg* dlg) {
                for (int j = 1; j <= example.liftJointCount; ++j) {
                    typeInto(dlg->EditElevation, text(example.joints.elevation[j]));
                    typeInto(dlg->EditAngleSingle, text(example.joints.angle[j]));
                    // Material indices count from 1 in the model, but the combo box counts from 0.
                    dlg->ComboMaterialSingle->setCurrentIndex(example.joints.materialIndex[j] - 1);
                    // Each click adds the joint typed above, so the joints are added in the
                    // example's order.
                    QTest::mouseClick(dlg->ButtonSingle, Qt::LeftButton);
                }
                QTest::mouseClick(dlg->OKBtn, Qt::LeftButton);
            });
            document->LiftJointsItem->trigger();
        }
        // None of the three dialogs may warn about the typed values.
        QVERIFY(fresh.dialogs.warnings.isEmpty());

        const TParametres& m = document->model();
        QCOMPARE(dimensionValues(m), dimensionValues(example));
        QCOMPARE(m.materialCount, example.materialCount);
        // The loop starts at 0, so the base joint material is compared as well.
        for (int k = 0; k <= example.materialCount; ++k)
            compareMaterials(m.jointMaterials[k], example.jointMaterials[k]);
        QCOMPARE(m.rockPassiveStrength, example.rockPassiveStrength);
        QCOMPARE(m.rockDensity, example.rockDensity);
        QCOMPARE(m.rockCohesion, example.rockCohesion);
        QCOMPARE(m.rockFrictionAngle, example.rockFrictionAngle);
        QCOMPARE(m.rockWedgeAngle, example.rockWedgeAngle);
        QCOMPARE(m.rockPassiveStrengthFactor, example.rockPassiveStrengthFactor);
        QCOMPARE(m.liftJointCount, example.liftJointCount);
        // Coordinates and lengths are never typed, so matching them shows the dialog works them
        // out from elevation and angle just as the file holds them.
        for (const auto field :
             {&TJoint::elevation, &TJoint::angle, &TJoint::upstreamX, &TJoint::upstreamY,
              &TJoint::downstreamX, &TJoint::downstreamY, &TJoint::length})
            QCOMPARE(m.joints.*field, example.joints.*field);
        QCOMPARE(m.joints.materialIndex, example.joints.materialIndex);
        // The geometry, materials and lift-joint flags must be set just as in the example.
        for (int bit : {sfGeometry, sfMaterials, sfLiftJoints})
            QCOMPARE(m.hasFlag(bit), example.hasFlag(bit));
    }
};

QTEST_MAIN(SectionFromNewTest)
#include "section_from_new.moc"
