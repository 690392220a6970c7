// Starting from New, the metric example typed through the input dialogs of the document window
// gives the record the example file holds, field by field, and the analysis of both gives the
// same results to the last digit.

#include "ui/dialogs/dialog_test_support.h"

#include "analysis/analysis_driver.h"
#include "model/model_json.h"
#include "output/json/results_json.h"
#include "ui/dialogs/cracking/cracking_dlg.h"
#include "ui/dialogs/cracking/cracking_dlg_rules.h"
#include "ui/dialogs/cracks/cracks_dlg.h"
#include "ui/dialogs/dimension/dimension_dlg.h"
#include "ui/dialogs/forces/add_force_dlg.h"
#include "ui/dialogs/forces/forces_dlg.h"
#include "ui/dialogs/incremental/incremental_dlg.h"
#include "ui/dialogs/incremental/incremental_output_dlg.h"
#include "ui/dialogs/informations/informations_dlg.h"
#include "ui/dialogs/joint/joint_dlg.h"
#include "ui/dialogs/joint_material/add_material_dlg.h"
#include "ui/dialogs/joint_material/joint_material_dlg.h"
#include "ui/dialogs/joint_material/material_fields.h"
#include "ui/dialogs/load_combinations/load_combinations_dlg.h"
#include "ui/dialogs/load_combinations/load_combinations_dlg_rules.h"
#include "ui/dialogs/masses/add_mass_dlg.h"
#include "ui/dialogs/masses/masses_dlg.h"
#include "ui/dialogs/post_tension/post_tension_dlg.h"
#include "ui/dialogs/probabilistic/probabilistic_dlg.h"
#include "ui/dialogs/probabilistic/probabilistic_output_dlg.h"
#include "ui/dialogs/pseudo_dynamic/pseudo_dynamic_dlg.h"
#include "ui/dialogs/pseudo_static/pseudo_static_dlg.h"
#include "ui/dialogs/reservoir/reservoir_dlg.h"
#include "ui/dialogs/uplift/uplift_dlg.h"
#include "ui/dialogs/uplift/uplift_dlg_rules.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

#include <algorithm>
#include <array>
#include <string>
#include <tuple>
#include <vector>

using namespace kelvo;
using namespace kelvo::ui;

namespace {

// 'g' with 15 significant digits drops trailing zeros, so 2200 is typed as "2200" and 0.25 as
// "0.25", as a user would type them.
QString text(double value)
{
    return QString::number(value, 'g', 15);
}

// Types `value` into `edit`. A value with more decimals than the box keeps (a default such as
// 1/3) is one nobody can type: the box must already show it.
void enter(TNumericEdit* edit, double value)
{
    // QVERIFY2 records the failure and returns from this helper, so a missing box ends only this
    // call.
    QVERIFY2(edit, "no such box");
    // The value rounded to the box's decimals and read back: with 3 decimals 0.125 stays 0.125 and
    // is typed, while 1/3 becomes 0.333, differs, and must already be shown by the box.
    const double typeable = QString::number(value, 'f', edit->decimals()).toDouble();
    if (typeable == value)
        typeInto(edit, text(value));
    else
        QVERIFY2(edit->value() == value,
                 qPrintable(edit->objectName() + " shows " + text(edit->value()) +
                            ", which cannot be typed as " + text(value)));
}

// The box `name` of `dialog`.
TNumericEdit* box(QWidget* dialog, const QString& name)
{
    return child<TNumericEdit>(dialog, qPrintable(name));
}

void retype(QLineEdit* edit, const std::string& value)
{
    // Everything is selected and deleted first, so the keys typed replace the box's text rather
    // than add to it.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, QString::fromStdString(value));
}

void typeInformations(TMDIChild* document, const TParametres& example)
{
    // The answer is armed before the menu item is triggered, as the modal dialog runs inside
    // trigger; the lambda fills the dialog and closes it with OK.
    WhenModal<TInformationsDlg> answer([&](TInformationsDlg* dlg) {
        retype(dlg->EditTitle, example.projectTitle);
        retype(dlg->EditDam, example.damName);
        retype(dlg->EditOwner, example.ownerName);
        retype(dlg->EditLocation, example.location);
        // The model holds the project date as a count of days from a fixed origin, turned back
        // into a date by adding that many days.
        dlg->DateProject->setDate(
            QDate(1899, 12, 30).addDays(static_cast<qint64>(example.projectDate)));
        retype(dlg->EditEngineer, example.engineerName);
        retype(dlg->EditAnalyst, example.analystName);
        // Selecting all of the comment box first makes the typed comments replace whatever it
        // shows.
        dlg->MemoComments->selectAll();
        QTest::keyClicks(dlg->MemoComments, QString::fromStdString(example.comments));
        QTest::mouseClick(dlg->OKBtn, Qt::LeftButton);
    });
    document->GeneralInformationItem->trigger();
}

void typeSection(TMDIChild* document, const TParametres& example)
{
    WhenModal<TDimensionDlg> answer([&](TDimensionDlg* dlg) {
        // dimensionValues gives the section's values from the example in the order of the dialog's
        // boxes, one per box, so box f gets value f.
        const TDimensionValues values = dimensionValues(example);
        for (int f = 0; f < dimensionFieldCount; ++f)
            typeInto(dlg->edits[f], text(values[f]));
        QTest::mouseClick(dlg->OKBtn, Qt::LeftButton);
    });
    document->SectionGeometryItem->trigger();
}

// Fills one set of material fields, used both in the add dialog for each material and on the base
// joint page.
void typeMaterial(TMaterialFields* fields, const TJointMaterial& m)
{
    typeInto(fields->EditCompressive, text(m.compressiveStrength));
    typeInto(fields->EditTensile, text(m.tensileStrength));
    // Each shear page is shown before its boxes are typed: the peak values on page 0, the residual
    // values on page 1.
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

void typeMaterials(TMDIChild* document, const TParametres& example)
{
    WhenModal<TJointMaterialDlg> answer([&](TJointMaterialDlg* dlg) {
        // Materials are numbered from 1 in the example; entry 0 belongs to the base joint and is
        // typed on the second page below.
        for (int k = 1; k <= example.materialCount; ++k) {
            const TJointMaterial& material = example.jointMaterials[k];
            // A nested answer is armed for each material before ButtonAdd opens its add dialog
            // inside the materials dialog.
            WhenModal<TAddMaterialDlg2> add([&](TAddMaterialDlg2* adding) {
                QTest::keyClicks(adding->fields->EditName, QString::fromStdString(material.name));
                typeMaterial(adding->fields, material);
                QTest::mouseClick(adding->OKBtn, Qt::LeftButton);
            });
            QTest::mouseClick(dlg->ButtonAdd, Qt::LeftButton);
        }
        dlg->PageControl->setCurrentIndex(1);
        typeMaterial(dlg->baseJoint, example.jointMaterials[0]);
        dlg->PageControl->setCurrentIndex(2);
        // The rock boxes are typed while the passive strength is on, whatever the example uses.
        dlg->CheckBoxPassiveStrength->setChecked(true);
        typeInto(dlg->EditRockDensity, text(example.rockDensity));
        typeInto(dlg->EditRockCohesion, text(example.rockCohesion));
        typeInto(dlg->EditRockAngle, text(example.rockFrictionAngle));
        typeInto(dlg->EditWedgeAngle, text(example.rockWedgeAngle));
        typeInto(dlg->EditStrengthFactor, text(example.rockPassiveStrengthFactor));
        // Only after the rock boxes are typed is the passive strength set to the example's choice,
        // so the rock values are typed even when it is off.
        dlg->CheckBoxPassiveStrength->setChecked(example.rockPassiveStrength);
        QTest::mouseClick(dlg->OKBtn, Qt::LeftButton);
    });
    document->JointMaterialsItem->trigger();
}

// One joint at a time, each with its angle and material, in the order of the example.
void typeJoints(TMDIChild* document, const TParametres& example)
{
    WhenModal<TJointDlg> answer([&](TJointDlg* dlg) {
        // Joints count from 1 in the example's arrays, while the material list starts at item 0:
        // material 1 is item 0, material 2 item 1.
        for (int j = 1; j <= example.liftJointCount; ++j) {
            typeInto(dlg->EditElevation, text(example.joints.elevation[j]));
            typeInto(dlg->EditAngleSingle, text(example.joints.angle[j]));
            dlg->ComboMaterialSingle->setCurrentIndex(example.joints.materialIndex[j] - 1);
            // ButtonSingle adds the joint typed above; the same boxes are then typed again for the
            // next joint.
            QTest::mouseClick(dlg->ButtonSingle, Qt::LeftButton);
        }
        QTest::mouseClick(dlg->OKBtn, Qt::LeftButton);
    });
    document->LiftJointsItem->trigger();
}

void typeMasses(TMDIChild* document, const TParametres& example)
{
    WhenModal<TMassesDlg> answer([&](TMassesDlg* dlg) {
        // The masses are added in the example's order, which the field comparison requires of the
        // rebuilt list.
        for (const TConcentratedMass& mass : example.masses.items) {
            WhenModal<TAddMassDlg> add([&](TAddMassDlg* adding) {
                typeInto(adding->EditX, text(mass.x));
                typeInto(adding->EditElevation, text(mass.elevation));
                typeInto(adding->EditHorizontalMass, text(mass.horizontalMass));
                typeInto(adding->EditVerticalMass, text(mass.verticalMass));
                QTest::mouseClick(adding->OKBtn, Qt::LeftButton);
            });
            QTest::mouseClick(dlg->ButtonAdd, Qt::LeftButton);
        }
        QTest::mouseClick(dlg->OKBtn, Qt::LeftButton);
    });
    document->MassesItem->trigger();
}

// No joint of the example is pre-cracked: every joint is selected and given no crack at once.
void typePreCracks(TMDIChild* document, const TParametres& example)
{
    // A non-zero crack on either side makes this function return before opening the dialog, since
    // one zero entry for all joints could not rebuild it.
    for (const auto* cracks : {&example.preCracks.up, &example.preCracks.down})
        QVERIFY(std::ranges::all_of(*cracks, [](double crack) { return crack == 0; }));
    WhenModal<TCracksDlg> answer([&](TCracksDlg* dlg) {
        // All joints are selected, the scalar choice is made with both lengths at 0, and Set
        // applies them to the whole selection before OK.
        dlg->ListBox->selectAll();
        QTest::mouseClick(dlg->RadioScalar, Qt::LeftButton);
        typeInto(dlg->EditUpstreamLength, "0");
        typeInto(dlg->EditDownstreamLength, "0");
        QTest::mouseClick(dlg->SetButton, Qt::LeftButton);
        QTest::mouseClick(dlg->OKBtn, Qt::LeftButton);
    });
    document->PreCrackedJointsItem->trigger();
}

void typeReservoir(TMDIChild* document, const TParametres& example)
{
    WhenModal<TReservoirDlg> answer([&](TReservoirDlg* dlg) {
        // enter rather than typeInto for every reservoir box, so a default with more decimals than
        // its box only has to be shown, not typed.
        enter(dlg->EditWaterWeight, example.waterUnitWeight);
        enter(dlg->EditUOres, example.upstreamNormalLevel);
        enter(dlg->EditDOres, example.downstreamNormalLevel);
        enter(dlg->EditUFres, example.upstreamFloodLevel);
        enter(dlg->EditDFres, example.downstreamFloodLevel);
        dlg->PageControl->setCurrentIndex(1);
        enter(dlg->EditIce, example.iceLoad);
        enter(dlg->EditIceThickness, example.iceThickness);
        dlg->PageControl->setCurrentIndex(2);
        enter(dlg->EditFDForce, example.floatingDebrisForce);
        enter(dlg->EditFDElevation, example.floatingDebrisDepth);
        enter(dlg->EditFDMaxElevation, example.floatingDebrisCutoff);
        dlg->PageControl->setCurrentIndex(3);
        enter(dlg->EditSilt, example.siltElevation);
        enter(dlg->EditSedWeight, example.siltUnitWeight);
        enter(dlg->EditSiltAngle, example.siltFrictionAngle);
        const std::array<QRadioButton*, 4> siltTypes{dlg->RadioAsFluid, dlg->RadioAtRest,
                                                     dlg->RadioPassive, dlg->RadioActive};
        // The pressure type picks one of the four radios in this order; at throws
        // std::out_of_range for any value outside 0 to 3.
        QTest::mouseClick(siltTypes.at(example.siltPressureType), Qt::LeftButton);
        dlg->PageControl->setCurrentIndex(4);
        // The model holds overtopping as a fraction and the dialog as a percentage: a fraction of
        // 0.5 is entered as 50.
        enter(dlg->EditUpPercentage, example.upstreamOvertoppingFraction * 100);
        enter(dlg->EditDownPercentage, example.downstreamOvertoppingFraction * 100);
        QTest::mouseClick(dlg->OKBtn, Qt::LeftButton);
    });
    document->ReservoirItem->trigger();
}

// The drain effectiveness box stands for the guidelines other than CDSA, whose alternatives
// stand in its place.
void typeUplift(TMDIChild* document, const TParametres& example)
{
    WhenModal<TUpliftDlg> answer([&](TUpliftDlg* dlg) {
        // The guideline list is ordered by item, not by code, so guidelineItemOfCode turns the
        // example's code into the item to choose.
        dlg->ComboBoxGuideline->setCurrentIndex(guidelineItemOfCode(example.upliftGuideline));
        QTest::mouseClick(example.drainsPresent ? dlg->RadioYes : dlg->RadioNo, Qt::LeftButton);
        enter(dlg->EditDrainPosition, example.drainX);
        enter(dlg->EditGalleryElev, example.galleryElevation);
        // The drained elevation is entered with the check box ticked, then the box is set to the
        // example's choice, as for the rock boxes.
        dlg->CheckBoxDrain->setChecked(true);
        enter(dlg->EditDrainOver, example.highestDrainedElevation);
        dlg->CheckBoxDrain->setChecked(example.drainAboveGallery);
        // Which group is visible depends on the guideline chosen above, so only the visible one is
        // filled.
        if (dlg->GroupEffectiveness->isVisible()) {
            QTest::mouseClick(dlg->RadioButton1, Qt::LeftButton);
            enter(dlg->EditEffectiveness, example.drainEffectivenessValue);
        }
        if (dlg->GroupAlternative->isVisible()) {
            QTest::mouseClick(example.cdsaAlternative == 2 ? dlg->RadioButtonAlt2
                                                           : dlg->RadioButtonAlt1,
                              Qt::LeftButton);
            enter(dlg->EditK1, example.cdsaK1);
            enter(dlg->EditK2, example.cdsaK2);
        }
        QTest::mouseClick(dlg->OKBtn, Qt::LeftButton);
    });
    document->DrainageItem->trigger();
}

// The example has no cable: the tensions are 0, and the anchor elevation of the inclined cable
// is never visited. Each box is clicked into rather than reached with Tab, which would pass
// through it.
void typePostTension(TMDIChild* document, const TParametres& example)
{
    WhenModal<TPostTensionDlg> answer([&](TPostTensionDlg* dlg) {
        // Focus given as if by a mouse click, then the text replaced: the keys go into this box
        // without Tab moving through the others.
        const auto typeAndStay = [](TNumericEdit* edit, double value) {
            edit->setFocus(Qt::MouseFocusReason);
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Backspace);
            QTest::keyClicks(edit, text(value));
        };
        typeAndStay(dlg->EditTension, example.postTensionForce);
        typeAndStay(dlg->EditPosition, example.postTensionPosition);
        typeAndStay(dlg->EditTensionP2, example.postTensionForce2);
        typeAndStay(dlg->EditAngle, example.postTensionAngle);
        QTest::mouseClick(example.postTensionPassive ? dlg->RadioPassive : dlg->RadioActive,
                          Qt::LeftButton);
        // The anchor elevation is not typed, so the box's default must already equal the example's
        // value.
        QVERIFY(dlg->EditElevation->value() == example.postTensionElevation);
        QTest::mouseClick(dlg->OKBtn, Qt::LeftButton);
    });
    document->PostTensioningItem->trigger();
}

// Each force where the user puts it, at its x and elevation.
void typeForces(TMDIChild* document, const TParametres& example)
{
    WhenModal<TForcesDlg> answer([&](TForcesDlg* dlg) {
        for (const TAppliedForce& force : example.forces.items) {
            WhenModal<TAddForceDlg> add([&](TAddForceDlg* data) {
                // Here the controls are found by object name through click, rather than through
                // the dialog's members.
                click(data, "RadioUserDefined");
                enter(data->EditElevation, force.elevation);
                enter(data->EditPositionX, force.x);
                enter(data->EditHorForce, force.horizontalForce);
                enter(data->EditVertForce, force.verticalForce);
                click(data, "OKBtn");
            });
            click(dlg, "ButtonAdd");
        }
        click(dlg, "OKBtn");
    });
    document->AppliedForcesItem->trigger();
}

// The choice of `group` whose id is `id`.
void choose(QButtonGroup* group, int id)
{
    // A missing id records a failure and returns, since the id comes straight from the example's
    // value.
    QAbstractButton* button = group->button(id);
    QVERIFY2(button, qPrintable(QString("no choice %1").arg(id)));
    QTest::mouseClick(button, Qt::LeftButton);
}

// The period and the depth limit are typed while their boxes are enabled, then the example's
// choices are made.
void typePseudoStatic(TMDIChild* document, const TParametres& example)
{
    WhenModal<TPseudoStaticDlg> answer([&](TPseudoStaticDlg* dlg) {
        typeInto(dlg->ReturnPeriodEdit, text(example.earthquakeReturnPeriod));
        typeInto(dlg->HPGAEdit, text(example.peakHorizontalAcceleration));
        typeInto(dlg->VPGAEdit, text(example.peakVerticalAcceleration));
        typeInto(dlg->HSAEdit, text(example.sustainedHorizontalAcceleration));
        typeInto(dlg->VSAEdit, text(example.sustainedVerticalAcceleration));
        dlg->PageControl->setCurrentIndex(1);
        // Compressibility is ticked while the period is typed, then set to the example's choice.
        dlg->CompressibilityCheckBox->setChecked(true);
        typeInto(dlg->AccelerogramPeriodEdit, text(example.accelerogramPeriod));
        dlg->CompressibilityCheckBox->setChecked(example.waterCompressibility);
        choose(dlg->FaceCorrectionGroup, example.inclinedFaceCorrection);
        // The depth limit choice is made so its box can be typed, and switched to no limit
        // afterwards only when the example has none, so the typed depth is entered either way.
        QTest::mouseClick(dlg->DepthLimitRadio, Qt::LeftButton);
        typeInto(dlg->DepthLimitEdit, text(example.westergaardDepthLimit));
        if (!example.westergaardDepthLimited)
            QTest::mouseClick(dlg->NoDepthLimitRadio, Qt::LeftButton);
        dlg->PageControl->setCurrentIndex(2);
        dlg->HydrostaticCheckBox->setChecked(example.verticalAccelerationOnHydrostatic);
        QTest::mouseClick(dlg->OKBtn, Qt::LeftButton);
    });
    document->PseudoStaticItem->trigger();
}

void typePseudoDynamic(TMDIChild* document, const TParametres& example)
{
    WhenModal<TPseudoDynamicDlg> answer([&](TPseudoDynamicDlg* dlg) {
        typeInto(dlg->ReturnPeriodEdit, text(example.earthquakeReturnPeriod));
        typeInto(dlg->HPGAEdit, text(example.peakHorizontalAcceleration));
        typeInto(dlg->VPGAEdit, text(example.peakVerticalAcceleration));
        typeInto(dlg->HPSAEdit, text(example.peakSpectralAcceleration));
        typeInto(dlg->HSGAEdit, text(example.sustainedHorizontalAcceleration));
        typeInto(dlg->VSGAEdit, text(example.sustainedVerticalAcceleration));
        typeInto(dlg->HSSAEdit, text(example.sustainedSpectralAcceleration));
        dlg->PageControl->setCurrentIndex(1);
        // The number of divisions is set on the spin box directly rather than typed.
        dlg->DivisionsSpinBox->setValue(example.damDivisionCount);
        typeInto(dlg->ConcreteModulusEdit, text(example.concreteModulus));
        typeInto(dlg->DampingEdit, text(example.damDamping));
        dlg->PageControl->setCurrentIndex(2);
        typeInto(dlg->WaveReflectionEdit, text(example.waveReflectionCoefficient));
        typeInto(dlg->WaveVelocityEdit, text(example.waterWaveVelocity));
        dlg->HydrostaticCheckBox->setChecked(example.verticalAccelerationOnHydrostatic);
        choose(dlg->FaceCorrectionGroup, example.pseudoDynamicCorrection);
        dlg->PageControl->setCurrentIndex(3);
        typeInto(dlg->FoundationModulusEdit, text(example.foundationModulus));
        // The stored damping percentage is used as the button id, so the group's ids must equal
        // the values the model holds.
        choose(dlg->FoundationDampingGroup, example.foundationDampingPercent);
        dlg->PageControl->setCurrentIndex(4);
        choose(dlg->ModalCombinationGroup, example.modalCombination);
        QTest::mouseClick(dlg->OKBtn, Qt::LeftButton);
    });
    document->PseudoDynamicItem->trigger();
}

// Clicks the button `name` of `dialog` after showing the page `page` of its tabs `tabs`.
void clickOnPage(QWidget* dialog, const char* tabs, int page, const QString& name)
{
    // The tab is shown first so the button is on the current page when clicked.
    child<QTabWidget>(dialog, tabs)->setCurrentIndex(page);
    click(dialog, qPrintable(name));
}

// Each tab of the tensile strengths shows the entries of its first combination.
void typeCrackingOptions(TMDIChild* document, const TParametres& example)
{
    WhenModal<TCrackingOptionsDlg> answer([&](TCrackingOptionsDlg* dlg) {
        click(dlg, example.crackingEnabled ? "RadioCrackingYes" : "RadioCrackingNo");
        child<QTabWidget>(dlg, "PageControl")->setCurrentIndex(0);
        // One combination per tensile tab, crackingTabCount in all: tab 0 reads the example's
        // entry 0 and tab 3 reads entry 6.
        const std::array<int, crackingTabCount> firstCombination{0, 1, 2, 6};
        for (int tab = 0; tab < crackingTabCount; ++tab) {
            const int c = firstCombination[tab];
            // Widget names count tabs from 1: tab 0 uses names ending in 1, such as
            // RadioSFInitiation1.
            const QString number = QString::number(tab + 1);
            // For each tab, initiation then propagation: the safety factor choice is clicked and
            // its factor entered, then the zero choice is clicked if the example asks for it, so
            // the factor is entered in either case.
            for (const auto& [kind, zero, factor] :
                 {std::tuple{QString("Initiation"), example.zeroTensileInitiation[c],
                             example.initiationFactors[c]},
                  std::tuple{QString("Propagation"), example.zeroTensilePropagation[c],
                             example.propagationFactors[c]}}) {
                clickOnPage(dlg, "PageControlTensile", tab, "RadioSF" + kind + number);
                enter(box(dlg, "EditSF" + kind + number), factor);
                if (zero)
                    click(dlg, qPrintable("RadioZero" + kind + number));
            }
            // Only the seismic tab has the magnification box.
            if (tab == ctSeismic)
                enter(box(dlg, "EditftMagnification"), example.tensileDynamicFactor);
        }
        // Entries 0, 2 and 6 of the uplift options are read, for the static, seismic and
        // post-seismic choices below.
        const auto& uplift = example.crackUpliftOptions;
        const std::array<const char*, 3> seismic{"RadioSeismicNoUplift", "RadioSeismicUnchanged",
                                                 "RadioSeismicModified"};
        clickOnPage(dlg, "PageControl", 1,
                    uplift[0] == 1 ? "RadioStaticUnchanged" : "RadioStaticModified");
        // The seismic entry indexes the three radios in this order; at throws for a value outside
        // 0 to 2.
        click(dlg, seismic.at(uplift[2]));
        click(dlg, uplift[6] == 1 ? "RadioPostSeismicRestored" : "RadioPostSeismicModified");
        child<QCheckBox>(dlg, "CheckDSClosedCrack")->setChecked(example.closedCrackRestoresUplift);
        clickOnPage(dlg, "PageControl", 2,
                    QString("RadioDrainOption%1").arg(drainOption(example.crackedDrainOption)));
        const std::array<const char*, 3> accuracy{"RadioCoarse", "RadioMedium", "RadioFine"};
        // Accuracy 0, 1 and 2 pick coarse, medium and fine; at throws for any other value.
        clickOnPage(dlg, "PageControl", 3, accuracy.at(example.crackAccuracy));
        click(dlg, "OKBtn");
    });
    document->CrackingOptionsItem->trigger();
}

// The factor boxes of a family's tab, named by its prefix and a letter or two for the load.
template <class Combination>
void typeFactors(QWidget* dlg, const QString& prefix, const Combination& combination)
{
    // Two families name their dead-load box apart from the pattern: Us uses editUsD and Ps uses
    // EditPsd, while Fl uses EditFlD.
    enter(box(dlg, prefix == "Us"   ? "editUsD"
                   : prefix == "Ps" ? "EditPsd"
                                    : "Edit" + prefix + "D"),
          combination.deadLoad);
    enter(box(dlg, "Edit" + prefix + "Hu"), combination.upstreamWater);
    enter(box(dlg, "Edit" + prefix + "Hd"), combination.downstreamWater);
    enter(box(dlg, "Edit" + prefix + "U"), combination.uplift);
    enter(box(dlg, "Edit" + prefix + "S"), combination.silt);
    enter(box(dlg, "Edit" + prefix + "P"), combination.postTension);
    enter(box(dlg, "Edit" + prefix + "F"), combination.appliedForces);
    // The requires expression is checked at compile time, so the ice box is typed only for
    // combination types with an ice member, and the seismic boxes only for those with seismic
    // members.
    if constexpr (requires { combination.ice; })
        enter(box(dlg, "Edit" + prefix + "I"), combination.ice);
    if constexpr (requires { combination.horizontalSeismic; }) {
        enter(box(dlg, "Edit" + prefix + "Qh"), combination.horizontalSeismic);
        enter(box(dlg, "Edit" + prefix + "Qv"), combination.verticalSeismic);
    }
}

void typeSafetyFactors(QWidget* dlg, const QString& prefix, const std::array<double, 6>& factors)
{
    // The six required safety factors go in order to boxes named by prefix and suffix, so the
    // first usual factor goes to EditUsPSF.
    const std::array<const char*, 6> suffixes{"PSF", "RSF", "OF", "UF", "TF", "CF"};
    for (std::size_t k = 0; k < suffixes.size(); ++k)
        enter(box(dlg, "Edit" + prefix + suffixes[k]), factors[k]);
}

// The combinations are ticked Usual first, as the others wait for it; each tab is then filled.
void typeLoadCombinations(TMDIChild* document, const TParametres& example)
{
    WhenModal<TLoadCombinationsDlg> answer([&](TLoadCombinationsDlg* dlg) {
        const std::array<const char*, combinationFamilyCount> ticks{
            "CheckBoxUsual", "CheckBoxFlood", "CheckBoxSeismic1", "CheckBoxSeismic2",
            "CheckBoxPostSeismic"};
        const std::array<bool, combinationFamilyCount> enabled{
            example.usualCombination.enabled, example.floodCombination.enabled,
            example.seismic1Combination.enabled, example.seismic2Combination.enabled,
            example.postSeismicCombination.enabled};
        // The families are ticked in order, Usual first; a tick is clicked only when its state
        // differs from the example, as a click toggles it.
        for (int f = 0; f < combinationFamilyCount; ++f) {
            auto* tick = child<QCheckBox>(dlg, ticks[f]);
            // A disabled tick is allowed only when the example leaves that family off.
            QVERIFY2(tick->isEnabled() || !enabled[f], ticks[f]);
            if (tick->isChecked() != enabled[f])
                click(dlg, ticks[f]);
        }
        click(dlg,
              example.shearStrengthMethod == 0 ? "RadioLimitEquilibrium" : "RadioShearFriction");
        const std::array<const char*, combinationFamilyCount> prefixes{"Us", "Fl", "S1", "S2",
                                                                       "Ps"};
        auto* tabs = child<QTabWidget>(dlg, "PageControl");
        // Tab f holds family f, in the same order as the prefixes and the ticks.
        for (int f = 0; f < combinationFamilyCount; ++f) {
            tabs->setCurrentIndex(f);
            const QString prefix = prefixes[f];
            switch (f) {
            case cfUsual:
                typeFactors(dlg, prefix, example.usualCombination);
                break;
            case cfFlood:
                typeFactors(dlg, prefix, example.floodCombination);
                // The flood tab also has a floating debris box, given entry 1 of the example's
                // factors.
                enter(box(dlg, "EditFlFD"), example.floatingDebrisFactors[1]);
                break;
            case cfSeismic1:
                typeFactors(dlg, prefix, example.seismic1Combination);
                click(dlg, example.seismic1PseudoDynamic ? "RadioS1PD" : "RadioS1PS");
                break;
            case cfSeismic2:
                typeFactors(dlg, prefix, example.seismic2Combination);
                click(dlg, example.seismic2PseudoDynamic ? "RadioS2PD" : "RadioS2PS");
                break;
            case cfPostSeismic:
                typeFactors(dlg, prefix, example.postSeismicCombination);
                // A source of 1 picks the first seismic combination; any other value picks the
                // second.
                click(dlg, example.postSeismicSource == 1 ? "RadioSeismic1" : "RadioSeismic2");
                break;
            }
            // Each family's required safety factors are read at the same index as its tab.
            typeSafetyFactors(dlg, prefix, example.requiredSafetyFactors[f]);
        }
        click(dlg, "OKBtn");
    });
    document->LoadCombinationsItem->trigger();
}

// The item of `list` that stands for `data`.
void choose(QComboBox* list, int data)
{
    // findData matches the item's data rather than its position, so the list may be ordered apart
    // from the codes; it returns -1 when no item matches.
    const int item = list->findData(data);
    QVERIFY2(item >= 0, qPrintable(list->objectName() + QString(" offers no %1").arg(data)));
    list->setCurrentIndex(item);
}

// The item of a list of joints that stands for `joint`, the base joint last.
void chooseJoint(QComboBox* joints, int joint)
{
    // Joint 0 is the base joint, last in the list, and joint j is item j - 1: in a list of 4,
    // joint 0 is item 3 and joint 2 item 1.
    joints->setCurrentIndex(joint == 0 ? joints->count() - 1 : joint - 1);
}

template <std::size_t N>
void tick(const std::array<QCheckBox*, N>& boxes, const std::array<bool, N>& selected)
{
    // Each box is set to the matching flag; N makes both arrays the same length at compile time.
    for (std::size_t i = 0; i < N; ++i)
        boxes[i]->setChecked(selected[i]);
}

void typeMonteCarlo(TMDIChild* document, const TParametres& example)
{
    WhenModal<TProbabilisticDlg> answer([&](TProbabilisticDlg* dlg) {
        dlg->SimulationSpinBox->setValue(example.simulationCount);
        choose(dlg->CombinationComboBox, example.probabilisticCombination);
        // The output options are set through a nested dialog opened by OutputOptionsBtn before the
        // perform box is set to the example's choice.
        WhenModal<TProbabilisticOutputDlg> options([&](TProbabilisticOutputDlg* output) {
            tick(output->OutputCheckBoxes, example.monteCarloOutputSelected);
            chooseJoint(output->JointComboBox, example.probabilisticJoint);
            output->IntervalSpinBox->setValue(example.pdfIntervalCount);
            QTest::mouseClick(output->OKBtn, Qt::LeftButton);
        });
        QTest::mouseClick(dlg->OutputOptionsBtn, Qt::LeftButton);
        dlg->PerformCheckBox->setChecked(example.probabilisticAnalysisEnabled);
        QTest::mouseClick(dlg->OKBtn, Qt::LeftButton);
    });
    document->MonteCarloItem->trigger();
}

void typeIncremental(TMDIChild* document, const TParametres& example)
{
    WhenModal<TIncrementalDlg> answer([&](TIncrementalDlg* dlg) {
        // The analysis is ticked first so the controls below can be set, then set to the example's
        // choice near the end.
        dlg->PerformCheckBox->setChecked(true);
        choose(dlg->CombinationComboBox, example.incrementalCombination);
        choose(dlg->LoadingComboBox, example.incrementalLoading);
        // The loading is numbered from 1 in the list data and the start, end and step arrays from
        // 0: loading 1 reads entry 0.
        const int q = example.incrementalLoading - 1;
        typeInto(dlg->StartEdit, text(example.incrementalStart[q]));
        typeInto(dlg->EndEdit, text(example.incrementalEnd[q]));
        typeInto(dlg->StepEdit, text(example.incrementalStep[q]));
        chooseJoint(dlg->JointComboBox, example.incrementalJoint);
        WhenModal<TIncrementalOutputDlg> options([&](TIncrementalOutputDlg* output) {
            tick(output->OutputCheckBoxes, example.incrementalOutputSelected);
            QTest::mouseClick(output->OKBtn, Qt::LeftButton);
        });
        QTest::mouseClick(dlg->OutputOptionsBtn, Qt::LeftButton);
        dlg->PerformCheckBox->setChecked(example.incrementalAnalysisEnabled);
        QTest::mouseClick(dlg->OKBtn, Qt::LeftButton);
    });
    document->IncrementalItem->trigger();
}

// Fields of the model file that no dialog sets, with the reason, left out of the comparison.
struct LeftOut {
    const char* path; // JSON pointer into modelToJson
    const char* reason;
};

// isLeftOut skips these paths in the field comparison, and reachable copies them from the rebuilt
// record before the analyses are compared.
const LeftOut leftOut[] = {
    {"/versionMajor", "the version of the program that wrote the file"},
    {"/versionMinor", "the version of the program that wrote the file"},
    {"/versionRelease", "the version of the program that wrote the file"},
    {"/versionBuild", "the version of the program that wrote the file"},
    {"/fundamentalPeriod", "the read-out of the pseudo-dynamic dialog, which the example file "
                           "holds as never evaluated and the analysis evaluates afresh"},
    {"/periodWithInteraction", "the read-out of the pseudo-dynamic dialog, which the example file "
                               "holds as never evaluated and the analysis evaluates afresh"},
    {"/reservoirPeriodRatio", "the read-out of the pseudo-dynamic dialog, which the example file "
                              "holds as never evaluated and the analysis evaluates afresh"},
    {"/reservoirAddedDamping", "the read-out of the pseudo-dynamic dialog, which the example file "
                               "holds as never evaluated and the analysis evaluates afresh"},
    {"/foundationPeriodRatio", "the read-out of the pseudo-dynamic dialog, which the example file "
                               "holds as never evaluated and the analysis evaluates afresh"},
    {"/foundationAddedDamping", "the read-out of the pseudo-dynamic dialog, which the example file "
                                "holds as never evaluated and the analysis evaluates afresh"},
    {"/dampingWithInteraction", "the read-out of the pseudo-dynamic dialog, which the example file "
                                "holds as never evaluated and the analysis evaluates afresh"},
    {"/postTensionX", "where the inclined cable meets the downstream face, which the "
                      "post-tensioning dialog works out on OK and the example file, having no "
                      "cable, holds as never worked out"},
};

bool isLeftOut(const std::string& path)
{
    for (const LeftOut& field : leftOut) {
        const std::string prefix = field.path;
        // A path matches its field or anything inside it: /versionMajor matches /versionMajor and
        // /versionMajor/x, but the added slash keeps /versionMajorX from matching.
        if (path == prefix || path.starts_with(prefix + "/"))
            return true;
    }
    return false;
}

// The JSON form of `model` with its state flags as an object of the flags set, so that a
// difference names the flag rather than a place in a list.
nlohmann::ordered_json comparable(const TParametres& model)
{
    // ordered_json keeps the members in the order modelToJson writes them.
    nlohmann::ordered_json json = modelToJson(model);
    nlohmann::ordered_json flags = nlohmann::ordered_json::object();
    // The flags arrive as an array of names and become an object of name to true: ["A"] becomes
    // {"A": true}, so a missing flag shows as /stateFlags/A rather than a shifted list position.
    for (const auto& flag : json["stateFlags"])
        flags[flag.get<std::string>()] = true;
    json["stateFlags"] = flags;
    return json;
}

// The example with the fields that no dialog sets taken from the rebuilt record: the model that
// the rebuilt record must equal.
TParametres reachable(const TParametres& example, const TParametres& rebuilt)
{
    // Starts from the example; each left-out field takes the rebuilt value, and a field the
    // rebuilt record lacks is erased, so both models agree on these fields.
    nlohmann::ordered_json json = comparable(example);
    const nlohmann::ordered_json typed = comparable(rebuilt);
    for (const LeftOut& field : leftOut) {
        const nlohmann::json_pointer<std::string> pointer(field.path);
        if (typed.contains(pointer))
            json[pointer] = typed.at(pointer);
        else if (json.contains(pointer))
            json.at(pointer.parent_pointer()).erase(pointer.back());
    }
    // The flags go back to the array of names that modelToJson wrote, before the JSON is read as a
    // model.
    nlohmann::ordered_json flags = nlohmann::ordered_json::array();
    for (const auto& [flag, set] : json["stateFlags"].items())
        flags.push_back(flag);
    json["stateFlags"] = flags;
    return modelFromJson(json);
}

// One line per JSON path where `got` differs from `want`, with both values.
QStringList differences(const nlohmann::ordered_json& got, const nlohmann::ordered_json& want,
                        bool (*ignored)(const std::string&))
{
    QStringList lines;
    // diff(want, got) gives the operations turning want into got; each one's path names a place
    // that differs, and a side with no value there is written as (none).
    for (const auto& operation : nlohmann::ordered_json::diff(want, got)) {
        const std::string path = operation["path"].get<std::string>();
        if (ignored(path))
            continue;
        const nlohmann::json_pointer<std::string> pointer(path);
        const std::string wanted = want.contains(pointer) ? want.at(pointer).dump() : "(none)";
        const std::string typed = got.contains(pointer) ? got.at(pointer).dump() : "(none)";
        lines << QString::fromStdString(path + ": " + typed + " instead of " + wanted);
    }
    return lines;
}

bool nothingIgnored(const std::string&)
{
    return false;
}

nlohmann::ordered_json analysed(TParametres model)
{
    std::vector<std::string> entries;
    // Every entry the analysis reports is kept, whatever its section, and written to JSON with the
    // model as the analysis leaves it.
    runDeterministicAnalysis(
        model, [&](AnalysisSection, const std::string& entry) { entries.push_back(entry); });
    return analysisResultsToJson(model, entries);
}

// Fails naming every line of `lines`, each also written on its own so that none is cut off.
bool noneOf(const QStringList& lines, const char* what)
{
    for (const QString& line : lines)
        qWarning("%s: %s", what, qPrintable(line));
    // True only when there is no line, so the check passes only when nothing differs.
    return lines.isEmpty();
}

} // namespace

class ModelFromNewTest : public QObject {
    Q_OBJECT

  private slots:
    void typedThroughTheDialogsTheExampleIsRebuilt()
    {
        // The C locale makes every box read the point as decimal separator, as text() writes it.
        QLocale::setDefault(QLocale::c());
        const TParametres example = readModelFile(KELVO_SOURCE_DIR "/examples/metric-dam.dam");
        // A new document whose model is left as New makes it, as the empty lambda changes nothing.
        DocumentWithModel fresh([](TParametres&) {});
        TMDIChild* document = fresh.document;

        // The dialogs are filled in this order, the section and materials before the joints that
        // use them.
        typeInformations(document, example);
        typeSection(document, example);
        // Entering the section must not have raised any question.
        QVERIFY(fresh.dialogs.questions.isEmpty());
        typeMaterials(document, example);
        typeJoints(document, example);
        typeMasses(document, example);
        typePreCracks(document, example);
        typeReservoir(document, example);
        typeUplift(document, example);
        typePostTension(document, example);
        typeForces(document, example);
        typePseudoStatic(document, example);
        typePseudoDynamic(document, example);
        typeCrackingOptions(document, example);
        typeLoadCombinations(document, example);
        typeMonteCarlo(document, example);
        typeIncremental(document, example);
        QVERIFY2(fresh.dialogs.warnings.isEmpty(), qPrintable(fresh.dialogs.warnings.join('\n')));

        const TParametres& rebuilt = document->model();
        // Fields first: the rebuilt record against the example, skipping the left-out fields.
        const QStringList fields = differences(comparable(rebuilt), comparable(example), isLeftOut);
        QVERIFY2(noneOf(fields, "field that differs"),
                 qPrintable("fields that differ: " + fields.join("; ")));

        // Then results: the rebuilt model's analysis against that of the example with the left-out
        // fields taken from the rebuilt one, with nothing skipped.
        const QStringList results =
            differences(analysed(rebuilt), analysed(reachable(example, rebuilt)), nothingIgnored);
        QVERIFY2(noneOf(results, "result that differs"),
                 qPrintable("results that differ: " + results.join("; ")));
    }
};

// QTEST_MAIN supplies main with the application the dialogs need; the .moc include gives the
// Q_OBJECT code for a class declared in this .cpp.
QTEST_MAIN(ModelFromNewTest)
#include "model_from_new.moc"
