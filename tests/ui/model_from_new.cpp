// Starting from New, the metric example typed through the input dialogs of the document window
// gives the record the example file holds, field by field, and the analysis of both gives the
// same results to the last digit.

#include "dialog_test_support.h"

#include "analysis/analysis_driver.h"
#include "model/model_json.h"
#include "output/results_json.h"
#include "ui/add_mass_dlg.h"
#include "ui/add_material_dlg.h"
#include "ui/cracks_dlg.h"
#include "ui/dimension_dlg.h"
#include "ui/incremental_dlg.h"
#include "ui/incremental_output_dlg.h"
#include "ui/informations_dlg.h"
#include "ui/joint_dlg.h"
#include "ui/joint_material_dlg.h"
#include "ui/masses_dlg.h"
#include "ui/material_fields.h"
#include "ui/probabilistic_dlg.h"
#include "ui/probabilistic_output_dlg.h"
#include "ui/pseudo_dynamic_dlg.h"
#include "ui/pseudo_static_dlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

#include <algorithm>
#include <string>
#include <vector>

using namespace kelvo;
using namespace kelvo::ui;

namespace {

// Writes at most 15 significant digits without trailing zeros, so 2.5 is typed as "2.5" and 1/3 as
// "0.333333333333333", always with a '.' decimal point.
QString text(double value)
{
    return QString::number(value, 'g', 15);
}

void retype(QLineEdit* edit, const std::string& value)
{
    // The old text is selected and erased by a Backspace key event before the new text is typed,
    // so the edit goes through key handling as it would for a user.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, QString::fromStdString(value));
}

void typeInformations(TMDIChild* document, const TParametres& example)
{
    // The answer is set up before the menu action is triggered, because the trigger is what opens
    // the dialog.
    WhenModal<TInformationsDlg> answer([&](TInformationsDlg* dlg) {
        retype(dlg->EditTitle, example.projectTitle);
        retype(dlg->EditDam, example.damName);
        retype(dlg->EditOwner, example.ownerName);
        retype(dlg->EditLocation, example.location);
        // The project date is a count of days added to the base date; the cast to qint64 drops any
        // fraction of a day.
        dlg->DateProject->setDate(
            QDate(1899, 12, 30).addDays(static_cast<qint64>(example.projectDate)));
        retype(dlg->EditEngineer, example.engineerName);
        retype(dlg->EditAnalyst, example.analystName);
        // Typing over the selected text replaces the whole memo.
        dlg->MemoComments->selectAll();
        QTest::keyClicks(dlg->MemoComments, QString::fromStdString(example.comments));
        QTest::mouseClick(dlg->OKBtn, Qt::LeftButton);
    });
    document->GeneralInformationItem->trigger();
}

void typeSection(TMDIChild* document, const TParametres& example)
{
    WhenModal<TDimensionDlg> answer([&](TDimensionDlg* dlg) {
        const TDimensionValues values = dimensionValues(example);
        // The values are typed field by field, value f into edit f.
        for (int f = 0; f < dimensionFieldCount; ++f)
            typeInto(dlg->edits[f], text(values[f]));
        QTest::mouseClick(dlg->OKBtn, Qt::LeftButton);
    });
    document->SectionGeometryItem->trigger();
}

void typeMaterial(TMaterialFields* fields, const TJointMaterial& m)
{
    typeInto(fields->EditCompressive, text(m.compressiveStrength));
    typeInto(fields->EditTensile, text(m.tensileStrength));
    // Each shear page is made current before its boxes are typed: page 0 holds the peak strength
    // and page 1 the residual.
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
        // Materials are numbered from 1 to materialCount; index 0 belongs to the base joint, which
        // is typed on the second page.
        for (int k = 1; k <= example.materialCount; ++k) {
            const TJointMaterial& material = example.jointMaterials[k];
            // Each Add click opens its own dialog, so a new answer is set up in every pass, before
            // the click.
            WhenModal<TAddMaterialDlg2> add([&](TAddMaterialDlg2* adding) {
                QTest::keyClicks(adding->fields->EditName, QString::fromStdString(material.name));
                typeMaterial(adding->fields, material);
                QTest::mouseClick(adding->OKBtn, Qt::LeftButton);
            });
            QTest::mouseClick(dlg->ButtonAdd, Qt::LeftButton);
        }
        // Page 1 holds the base joint's material and page 2 the rock.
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
        // The example's own passive strength choice is applied only once the rock boxes are
        // filled.
        dlg->CheckBoxPassiveStrength->setChecked(example.rockPassiveStrength);
        QTest::mouseClick(dlg->OKBtn, Qt::LeftButton);
    });
    document->JointMaterialsItem->trigger();
}

// One joint at a time, each with its angle and material, in the order of the example.
void typeJoints(TMDIChild* document, const TParametres& example)
{
    WhenModal<TJointDlg> answer([&](TJointDlg* dlg) {
        // Joints run from 1 to liftJointCount. Material k is item k − 1 of the combo box, so
        // material 1 is item 0.
        for (int j = 1; j <= example.liftJointCount; ++j) {
            typeInto(dlg->EditElevation, text(example.joints.elevation[j]));
            typeInto(dlg->EditAngleSingle, text(example.joints.angle[j]));
            dlg->ComboMaterialSingle->setCurrentIndex(example.joints.materialIndex[j] - 1);
            QTest::mouseClick(dlg->ButtonSingle, Qt::LeftButton);
        }
        QTest::mouseClick(dlg->OKBtn, Qt::LeftButton);
    });
    document->LiftJointsItem->trigger();
}

void typeMasses(TMDIChild* document, const TParametres& example)
{
    WhenModal<TMassesDlg> answer([&](TMassesDlg* dlg) {
        // Every concentrated mass goes through its own add dialog, answered before ButtonAdd opens
        // it.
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
    // This guards the shortcut below: if any upstream or downstream crack is non-zero, the test
    // fails here instead of typing wrong lengths.
    for (const auto* cracks : {&example.preCracks.up, &example.preCracks.down})
        QVERIFY(std::ranges::all_of(*cracks, [](double crack) { return crack == 0; }));
    WhenModal<TCracksDlg> answer([&](TCracksDlg* dlg) {
        // All joints are selected at once, and scalar lengths of 0 are applied to them with one
        // Set.
        dlg->ListBox->selectAll();
        QTest::mouseClick(dlg->RadioScalar, Qt::LeftButton);
        typeInto(dlg->EditUpstreamLength, "0");
        typeInto(dlg->EditDownstreamLength, "0");
        QTest::mouseClick(dlg->SetButton, Qt::LeftButton);
        QTest::mouseClick(dlg->OKBtn, Qt::LeftButton);
    });
    document->PreCrackedJointsItem->trigger();
}

// The choice of `group` whose id is `id`.
void choose(QButtonGroup* group, int id)
{
    // When no button has that id, button() is null. QVERIFY2 then marks the test failed, with the
    // id in the message, and leaves this helper.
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
        dlg->CompressibilityCheckBox->setChecked(true);
        typeInto(dlg->AccelerogramPeriodEdit, text(example.accelerogramPeriod));
        dlg->CompressibilityCheckBox->setChecked(example.waterCompressibility);
        // inclinedFaceCorrection is used directly as the id of a button in the group.
        choose(dlg->FaceCorrectionGroup, example.inclinedFaceCorrection);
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
        // The division count is set on the spin box directly rather than typed.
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
        // foundationDampingPercent is used as a button id, so the group must offer exactly that
        // value.
        choose(dlg->FoundationDampingGroup, example.foundationDampingPercent);
        dlg->PageControl->setCurrentIndex(4);
        choose(dlg->ModalCombinationGroup, example.modalCombination);
        QTest::mouseClick(dlg->OKBtn, Qt::LeftButton);
    });
    document->PseudoDynamicItem->trigger();
}

// The item of `list` that stands for `data`.
void choose(QComboBox* list, int data)
{
    // findData gives −1 when no item carries that data, and the message names the combo box by its
    // object name.
    const int item = list->findData(data);
    QVERIFY2(item >= 0, qPrintable(list->objectName() + QString(" offers no %1").arg(data)));
    list->setCurrentIndex(item);
}

// The item of a list of joints that stands for `joint`, the base joint last.
void chooseJoint(QComboBox* joints, int joint)
{
    // The base joint is the last item and joint j ≥ 1 is item j − 1: with 4 items, joint 0 is item
    // 3 and joint 2 is item 1.
    joints->setCurrentIndex(joint == 0 ? joints->count() - 1 : joint - 1);
}

// Sets each box to the flag of the same index. Both arrays share N, so arrays of different lengths
// do not compile.
template <std::size_t N>
void tick(const std::array<QCheckBox*, N>& boxes, const std::array<bool, N>& selected)
{
    for (std::size_t i = 0; i < N; ++i)
        boxes[i]->setChecked(selected[i]);
}

void typeMonteCarlo(TMDIChild* document, const TParametres& example)
{
    WhenModal<TProbabilisticDlg> answer([&](TProbabilisticDlg* dlg) {
        dlg->SimulationSpinBox->setValue(example.simulationCount);
        choose(dlg->CombinationComboBox, example.probabilisticCombination);
        // The output options dialog is opened from inside the probabilistic dialog, so its answer
        // is set up before OutputOptionsBtn is clicked.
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
        dlg->PerformCheckBox->setChecked(true);
        // The perform box is turned on first and set to the example's value only near the end,
        // after the combos, edits and options have been filled.
        choose(dlg->CombinationComboBox, example.incrementalCombination);
        choose(dlg->LoadingComboBox, example.incrementalLoading);
        // Loading types are numbered from 1 while the start, end and step arrays count from 0, so
        // loading 1 reads index 0.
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

// Used twice: isLeftOut skips these paths when fields are compared, and reachable copies them from
// the rebuilt record into the example before the analyses are compared.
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
    {"/reservoirDepth", "the reservoir dialog is not there yet"},
    {"/forceCount", "the applied forces dialog is not there yet"},
    {"/forces", "the applied forces dialog is not there yet"},
    {"/stateFlags/appliedForces", "the applied forces dialog is not there yet"},
    {"/drainsPresent", "the uplift and drainage dialog is not there yet"},
    {"/drainX", "the uplift and drainage dialog is not there yet"},
    {"/galleryElevation", "the uplift and drainage dialog is not there yet"},
    {"/drainAboveGallery", "the uplift and drainage dialog is not there yet"},
    {"/highestDrainedElevation", "the uplift and drainage dialog is not there yet"},
    {"/stateFlags/drains", "the uplift and drainage dialog is not there yet"},
    {"/seismic2PseudoDynamic", "the load combinations dialog is not there yet"},
    {"/stateFlags/combinations", "the load combinations dialog is not there yet"},
    {"/stateFlags/crackingOptions", "the cracking options dialog is not there yet"},
    {"/upstreamNormalLevel", "the reservoir dialog is not there yet"},
    {"/downstreamNormalLevel", "the reservoir dialog is not there yet"},
    {"/upstreamFloodLevel", "the reservoir dialog is not there yet"},
    {"/downstreamFloodLevel", "the reservoir dialog is not there yet"},
    {"/iceLoad", "the reservoir dialog is not there yet"},
    {"/iceThickness", "the reservoir dialog is not there yet"},
    {"/siltElevation", "the reservoir dialog is not there yet"},
    {"/siltFrictionAngle", "the reservoir dialog is not there yet"},
    {"/stateFlags/normalLevel", "the reservoir dialog is not there yet"},
    {"/stateFlags/floodLevel", "the reservoir dialog is not there yet"},
    {"/stateFlags/ice", "the reservoir dialog is not there yet"},
    {"/stateFlags/silt", "the reservoir dialog is not there yet"},
    {"/combinationFactors", "the load combinations dialog is not there yet"},
    {"/combinationEnabled", "the load combinations dialog is not there yet"},
    {"/usualCombination", "the load combinations dialog is not there yet"},
    {"/floodCombination", "the load combinations dialog is not there yet"},
    {"/seismic1Combination", "the load combinations dialog is not there yet"},
    {"/seismic2Combination", "the load combinations dialog is not there yet"},
    {"/postSeismicCombination", "the load combinations dialog is not there yet"},
};

// A path matches an entry itself or any path below it. "/forces" matches "/forces/2/x", but not
// "/forceCount", because the prefix must be followed by "/".
bool isLeftOut(const std::string& path)
{
    for (const LeftOut& field : leftOut) {
        const std::string prefix = field.path;
        if (path == prefix || path.starts_with(prefix + "/"))
            return true;
    }
    return false;
}

// The JSON form of `model` with its state flags as an object of the flags set, so that a
// difference names the flag rather than a place in a list.
nlohmann::ordered_json comparable(const TParametres& model)
{
    // modelToJson holds the state flags as an array of names. Turning ["ice", "silt"] into {"ice":
    // true, "silt": true} makes a diff report /stateFlags/ice rather than /stateFlags/1. It also
    // lets the /stateFlags/... entries of leftOut match.
    nlohmann::ordered_json json = modelToJson(model);
    nlohmann::ordered_json flags = nlohmann::ordered_json::object();
    for (const auto& flag : json["stateFlags"])
        flags[flag.get<std::string>()] = true;
    json["stateFlags"] = flags;
    return json;
}

// The example with the fields that no dialog sets taken from the rebuilt record: the model that
// the rebuilt record must equal.
TParametres reachable(const TParametres& example, const TParametres& rebuilt)
{
    nlohmann::ordered_json json = comparable(example);
    const nlohmann::ordered_json typed = comparable(rebuilt);
    // For each left-out path, the rebuilt value replaces the example's. If the rebuilt record
    // lacks the path, the example's value is erased from its parent, so both sides agree on every
    // left-out field.
    for (const LeftOut& field : leftOut) {
        const nlohmann::json_pointer<std::string> pointer(field.path);
        if (typed.contains(pointer))
            json[pointer] = typed.at(pointer);
        else if (json.contains(pointer))
            json.at(pointer.parent_pointer()).erase(pointer.back());
    }
    // The flags go back to an array of names, in the order the object keeps them, since
    // modelFromJson reads the array form.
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
    // diff(want, got) gives the patch operations that turn want into got, and each operation's
    // path is a place where the two differ.
    for (const auto& operation : nlohmann::ordered_json::diff(want, got)) {
        const std::string path = operation["path"].get<std::string>();
        if (ignored(path))
            continue;
        const nlohmann::json_pointer<std::string> pointer(path);
        // A path that exists on one side only, such as an added or removed element, shows "(none)"
        // for the other side.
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

// The model is taken by value, so whatever the analysis does to it stays on the copy. Entries are
// collected in the order they are reported, and their section is not kept.
nlohmann::ordered_json analysed(TParametres model)
{
    std::vector<std::string> entries;
    runDeterministicAnalysis(
        model, [&](AnalysisSection, const std::string& entry) { entries.push_back(entry); });
    return analysisResultsToJson(model, entries);
}

// Fails naming every line of `lines`, each also written on its own so that none is cut off.
bool noneOf(const QStringList& lines, const char* what)
{
    // Returns true only when there are no lines, after writing each one as its own warning.
    for (const QString& line : lines)
        qWarning("%s: %s", what, qPrintable(line));
    return lines.isEmpty();
}

} // namespace

class ModelFromNewTest : public QObject {
    Q_OBJECT

  private slots:
    void typedThroughTheDialogsTheExampleIsRebuilt()
    {
        // text() always writes a '.' decimal point whatever the locale; making C the default
        // locale matches it.
        QLocale::setDefault(QLocale::c());
        const TParametres example = readModelFile(KELVO_SOURCE_DIR "/examples/metric-dam.dam");
        // The setup function does nothing, so the document keeps the model it got from New.
        DocumentWithModel fresh([](TParametres&) {});
        TMDIChild* document = fresh.document;

        typeInformations(document, example);
        typeSection(document, example);
        // No question may have been asked by the time the section is typed.
        QVERIFY(fresh.dialogs.questions.isEmpty());
        typeMaterials(document, example);
        typeJoints(document, example);
        typeMasses(document, example);
        typePreCracks(document, example);
        typePseudoStatic(document, example);
        typePseudoDynamic(document, example);
        typeMonteCarlo(document, example);
        typeIncremental(document, example);
        // Typing through all the dialogs must have raised no warning.
        QVERIFY2(fresh.dialogs.warnings.isEmpty(), qPrintable(fresh.dialogs.warnings.join('\n')));

        const TParametres& rebuilt = document->model();
        // Only the fields the dialogs set are compared; left-out paths are skipped.
        const QStringList fields = differences(comparable(rebuilt), comparable(example), isLeftOut);
        QVERIFY2(noneOf(fields, "field that differs"),
                 qPrintable("fields that differ: " + fields.join("; ")));

        // The example is given the rebuilt record's left-out fields, so the two analyses differ
        // only through typed fields. No result is ignored.
        const QStringList results =
            differences(analysed(rebuilt), analysed(reachable(example, rebuilt)), nothingIgnored);
        QVERIFY2(noneOf(results, "result that differs"),
                 qPrintable("results that differ: " + results.join("; ")));
    }
};

QTEST_MAIN(ModelFromNewTest)
#include "model_from_new.moc"
