/*
 * Builds a five-tab dialog for the pseudo-dynamic seismic input, with a group below the tabs that
 * shows the fundamental period and damping. The create functions assign the widget members, so
 * they must run before the constructor connects signals and calls showInput. showInput loads the
 * model through pseudoDynamicInput. shownInput gathers the widgets back into a
 * TPseudoDynamicInput, which both evaluatePeriods and OK use. OK checks the numeric boxes first
 * and only then writes the model with applyPseudoDynamicOk.
 */
#include "ui/dialogs/pseudo_dynamic/pseudo_dynamic_dlg.h"

#include "ui/dialogs/pseudo_dynamic/pseudo_dynamic_dlg_rules.h"
#include "ui/dialogs/pseudo_static/seismic_dlg_fields.h"
#include "ui/widgets/dialog_buttons.h"
#include "ui/widgets/focus_order.h"
#include "ui/widgets/input_dialog_support.h"
#include "ui/widgets/numeric_edit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kelvo::ui {

namespace {

// Right-aligned, at least 80 pixels wide, and empty until evaluatePeriods gives it a period or
// damping text.
QLabel* readOutLabel(const QString& objectName)
{
    auto* label = new QLabel;
    label->setObjectName(objectName);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(80);
    return label;
}

} // namespace

TPseudoDynamicDlg::TPseudoDynamicDlg(TParametres& model, QWidget* parent)
    : QDialog(parent), model_(model)
{
    setWindowTitle("Pseudo-dynamic method (Chopra 1988)");
    PageControl = new QTabWidget;
    PageControl->setObjectName("PageControl");
    PageControl->setUsesScrollButtons(false); // every tab's caption in full
    // Each addTab call creates its page first, assigning the members that the connects, chains and
    // showInput below rely on.
    PageControl->addTab(createAccelerationsPage(), "Accelerations");
    PageControl->addTab(createDamPage(), "Dam");
    PageControl->addTab(createReservoirPage(), "Reservoir");
    PageControl->addTab(createFoundationPage(), "Foundation");
    PageControl->addTab(createModalCombinationPage(), "Modal combination");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl);
    layout->addWidget(createEvaluationGroup());
    const TDialogButtons buttons =
        dialogButtons(this, helpContextPseudoDynamic, manualPagePseudoDynamic);
    OKBtn = buttons.ok;
    layout->addLayout(buttons.layout);
    connect(OKBtn, &QPushButton::clicked, this, &TPseudoDynamicDlg::OKBtnClick);

    // The read-out is recomputed when one of these five edits is left, or when a foundation
    // damping radio toggles. Changes to the other fields do not refresh it until one of these
    // triggers.
    for (TNumericEdit* edit : {DampingEdit, ConcreteModulusEdit, WaveReflectionEdit,
                               WaveVelocityEdit, FoundationModulusEdit})
        connect(edit, &TNumericEdit::exited, this, &TPseudoDynamicDlg::evaluatePeriods);
    // idToggled is emitted for the button switched off as well as the one switched on. One click
    // may therefore evaluate more than once, with the same widgets read each time.
    connect(FoundationDampingGroup, &QButtonGroup::idToggled, this,
            &TPseudoDynamicDlg::evaluatePeriods);

    // The fields of the other tabs are hidden and skipped: Enter on the last field of a tab
    // goes to OK.
    setTabChain({ReturnPeriodEdit, HPGAEdit, VPGAEdit, HPSAEdit, HSGAEdit, VSGAEdit, HSSAEdit,
                 DivisionsSpinBox, ConcreteModulusEdit, DampingEdit, WaveReflectionEdit,
                 WaveVelocityEdit, FoundationModulusEdit, OKBtn});
    // Each Enter chain covers the fields of one tab and ends at OK. The check box and the radio
    // groups are not in any chain.
    setEnterChain(
        {ReturnPeriodEdit, HPGAEdit, VPGAEdit, HPSAEdit, HSGAEdit, VSGAEdit, HSSAEdit, OKBtn});
    setEnterChain({DivisionsSpinBox, ConcreteModulusEdit, DampingEdit, OKBtn});
    setEnterChain({WaveReflectionEdit, WaveVelocityEdit, OKBtn});
    setEnterChain({FoundationModulusEdit, OKBtn});
    // This runs after every connect. showInput ends by calling evaluatePeriods itself, so the
    // read-out matches the loaded values from the start.
    showInput();
}

QWidget* TPseudoDynamicDlg::createAccelerationsPage()
{
    ReturnPeriodEdit = returnPeriodEdit();
    HPGAEdit = accelerationEdit("HPGAEdit");
    VPGAEdit = accelerationEdit("VPGAEdit");
    HPSAEdit = accelerationEdit("HPSAEdit");
    HSGAEdit = accelerationEdit("HSGAEdit");
    VSGAEdit = accelerationEdit("VSGAEdit");
    HSSAEdit = accelerationEdit("HSSAEdit");

    return accelerationsPage(
        ReturnPeriodEdit,
        {{"Horizontal Peak Ground Acceleration (HPGA) =", HPGAEdit},
         {"Vertical Peak Ground Acceleration (VPGA) =", VPGAEdit},
         {"Horizontal Spectral Acceleration (HSA (T\u0303<sub>1</sub>, "
          "\u03be\u0303<sub>1</sub>)) =",
          HPSAEdit}},
        {{"Horizontal Sustained Ground Acceleration (HSGA) =", HSGAEdit},
         {"Vertical Sustained Ground Acceleration (VSGA) =", VSGAEdit},
         {"Horizontal Sustained Spectral Acceleration (HSSA(T\u0303<sub>1</sub>, "
          "\u03be\u0303<sub>1</sub>)) =",
          HSSAEdit}});
}

QWidget* TPseudoDynamicDlg::createDamPage()
{
    DivisionsSpinBox = new QSpinBox;
    DivisionsSpinBox->setObjectName("DivisionsSpinBox");
    // The range and step are set here, before showInput sets the value, so a stored count outside
    // the limits is shown clamped.
    DivisionsSpinBox->setRange(minimumDamDivisionCount, maximumDamDivisionCount);
    DivisionsSpinBox->setSingleStep(damDivisionCountStep);
    DampingEdit = numericEdit("DampingEdit");
    // Damping is a fraction of critical damping, as the "of critical" unit label says, so it is
    // limited to 0..1.
    DampingEdit->setRange(0, 1);
    ConcreteModulusEdit = numericEdit("ConcreteModulusEdit");
    ConcreteModulusEdit->setMinimum(minimumConcreteModulus);

    auto* divisions = new QGroupBox("Structure discretisation:");
    addFieldRow(new QGridLayout(divisions),
                "Number of dam divisions for analysis =", DivisionsSpinBox);
    auto* damping = new QGroupBox("Dam damping (on rigid foundation without reservoir):");
    addFieldRow(new QGridLayout(damping), "Damping =", DampingEdit, "of critical");
    auto* modulus = new QGroupBox("Concrete Young's modulus (dynamic modulus):");
    addFieldRow(new QGridLayout(modulus),
                "Concrete (dynamic) Young's modulus (E<sub>s</sub>) =", ConcreteModulusEdit,
                unitText(model_.imperialUnits, "MPa", "psi"))
        ->setObjectName("ConcreteModulusUnitLabel");
    return pageOf({divisions, damping, modulus});
}

QWidget* TPseudoDynamicDlg::createReservoirPage()
{
    WaveReflectionEdit = numericEdit("WaveReflectionEdit");
    WaveReflectionEdit->setRange(0, 1);
    WaveVelocityEdit = numericEdit("WaveVelocityEdit");
    WaveVelocityEdit->setMinimum(1);

    auto* reflection =
        new QGroupBox("Wave reflection coefficient for reservoir bottom materials (\u03b1):");
    addFieldRow(new QGridLayout(reflection), "Wave reflection coefficient =", WaveReflectionEdit);
    auto* velocity = new QGroupBox("Velocity of pressure waves in water (C):");
    addFieldRow(new QGridLayout(velocity), "Velocity of pressure waves =", WaveVelocityEdit,
                unitText(model_.imperialUnits, "m/sec", "ft/sec"))
        ->setObjectName("WaveVelocityUnitLabel");
    auto* hydrostatic =
        new QGroupBox("Vertical acceleration effect on horizontal hydrostatic pressure:");
    HydrostaticCheckBox =
        new QCheckBox("Horizontal hydrostatic pressure modified by vertical ground acceleration");
    HydrostaticCheckBox->setObjectName("HydrostaticCheckBox");
    (new QVBoxLayout(hydrostatic))->addWidget(HydrostaticCheckBox);
    auto* correction =
        new QGroupBox("Westergaard correction for an inclined face (D/S reservoir && silt):");
    // The button ids come from faceCorrectionButtons with this list. showInput checks a button by
    // the stored correction code, and shownInput reads checkedId back as that code.
    FaceCorrectionGroup = faceCorrectionButtons(correction, {2, 3, 0, 1});
    return pageOf({reflection, velocity, hydrostatic, correction});
}

QWidget* TPseudoDynamicDlg::createFoundationPage()
{
    FoundationModulusEdit = numericEdit("FoundationModulusEdit");
    FoundationModulusEdit->setRange(minimumFoundationModulus, maximumFoundationModulus);
    auto* modulus = new QGroupBox("Foundation Young's modulus (dynamic modulus):");
    addFieldRow(new QGridLayout(modulus),
                "Foundation (dynamic) Young's modulus (E<sub>f</sub>) =", FoundationModulusEdit,
                unitText(model_.imperialUnits, "MPa", "psi"));

    auto* damping = new QGroupBox("Foundation hysteretic damping (\u03b7f):");
    auto* dampingLayout = new QVBoxLayout(damping);
    FoundationDampingGroup = new QButtonGroup(damping);
    // Each radio's id is its percent. showInput can therefore check it with
    // button(foundationDampingPercent), and shownInput returns the percent directly.
    for (const TFoundationDampingChoice& choice : foundationDampingChoices) {
        auto* radio = new QRadioButton(choice.caption);
        radio->setObjectName(QString("FoundationDamping%1Radio").arg(choice.percent));
        FoundationDampingGroup->addButton(radio, choice.percent);
        dampingLayout->addWidget(radio);
    }
    return pageOf({modulus, damping});
}

QWidget* TPseudoDynamicDlg::createModalCombinationPage()
{
    auto* box = new QGroupBox("Modal combination:");
    auto* layout = new QVBoxLayout(box);
    ModalCombinationGroup = new QButtonGroup(box);
    // The ids are the caption indices 0..n-1, which are the stored modal combination codes.
    for (int code = 0; code < static_cast<int>(modalCombinationCaptions.size()); ++code) {
        auto* radio = new QRadioButton(modalCombinationCaptions[code]);
        radio->setObjectName(QString("ModalCombination%1Radio").arg(code));
        ModalCombinationGroup->addButton(radio, code);
        layout->addWidget(radio);
    }
    return pageOf({box});
}

QWidget* TPseudoDynamicDlg::createEvaluationGroup()
{
    PeriodLabel = readOutLabel("PeriodLabel");
    PeriodWithInteractionLabel = readOutLabel("PeriodWithInteractionLabel");
    DampingLabel = readOutLabel("DampingLabel");
    DampingWithInteractionLabel = readOutLabel("DampingWithInteractionLabel");
    auto* box = new QGroupBox("Fundamental period && damping evaluation:");
    // Column 2 stays empty as a gap of at least 30 pixels between the undamped period pair
    // (columns 0-1) and the damping triple (columns 3-5).
    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel("T<sub>1</sub> (dam only) ="), 0, 0);
    grid->addWidget(PeriodLabel, 0, 1);
    grid->addWidget(new QLabel("T\u0303<sub>1</sub> (dam + found. + res.) ="), 1, 0);
    grid->addWidget(PeriodWithInteractionLabel, 1, 1);
    grid->addWidget(new QLabel("\u03be<sub>1</sub> (dam only) ="), 0, 3);
    grid->addWidget(DampingLabel, 0, 4);
    grid->addWidget(new QLabel("of critical"), 0, 5);
    grid->addWidget(new QLabel("\u03be\u0303<sub>1</sub> (dam + found. + res.) ="), 1, 3);
    grid->addWidget(DampingWithInteractionLabel, 1, 4);
    grid->addWidget(new QLabel("of critical"), 1, 5);
    grid->setColumnMinimumWidth(2, 30);
    return box;
}

void TPseudoDynamicDlg::showInput()
{
    // Everything shown comes from the model through pseudoDynamicInput. Widgets are never read
    // here.
    const TPseudoDynamicInput input = pseudoDynamicInput(model_);
    const TGroundAccelerations& a = input.accelerations;
    ReturnPeriodEdit->setValue(a.earthquakeReturnPeriod);
    HPGAEdit->setValue(a.peakHorizontalAcceleration);
    VPGAEdit->setValue(a.peakVerticalAcceleration);
    HPSAEdit->setValue(input.peakSpectralAcceleration);
    HSGAEdit->setValue(a.sustainedHorizontalAcceleration);
    VSGAEdit->setValue(a.sustainedVerticalAcceleration);
    HSSAEdit->setValue(input.sustainedSpectralAcceleration);
    DivisionsSpinBox->setValue(input.damDivisionCount);
    DampingEdit->setValue(input.damDamping);
    ConcreteModulusEdit->setValue(input.concreteModulus);
    WaveReflectionEdit->setValue(input.waveReflectionCoefficient);
    WaveVelocityEdit->setValue(input.waterWaveVelocity);
    HydrostaticCheckBox->setChecked(input.verticalAccelerationOnHydrostatic);
    // button(id) looks the radio up by the stored code, since the ids were set to the stored
    // values when the pages were built.
    FaceCorrectionGroup->button(input.pseudoDynamicCorrection)->setChecked(true);
    FoundationModulusEdit->setValue(input.foundationModulus);
    FoundationDampingGroup->button(input.foundationDampingPercent)->setChecked(true);
    ModalCombinationGroup->button(input.modalCombination)->setChecked(true);
    // The dialog always opens on the Accelerations tab.
    PageControl->setCurrentIndex(0);
    evaluatePeriods();
}

TPseudoDynamicInput TPseudoDynamicDlg::shownInput() const
{
    // The accelerations are initialised by position: return period, HPGA, VPGA, HSGA, VSGA. The
    // two spectral values sit in their own fields outside that aggregate.
    return {
        .accelerations = {ReturnPeriodEdit->value(), HPGAEdit->value(), VPGAEdit->value(),
                          HSGAEdit->value(), VSGAEdit->value()},
        .peakSpectralAcceleration = HPSAEdit->value(),
        .sustainedSpectralAcceleration = HSSAEdit->value(),
        .damDivisionCount = DivisionsSpinBox->value(),
        .damDamping = DampingEdit->value(),
        .concreteModulus = ConcreteModulusEdit->value(),
        .waveReflectionCoefficient = WaveReflectionEdit->value(),
        .waterWaveVelocity = WaveVelocityEdit->value(),
        .verticalAccelerationOnHydrostatic = HydrostaticCheckBox->isChecked(),
        .pseudoDynamicCorrection = static_cast<std::uint8_t>(FaceCorrectionGroup->checkedId()),
        .foundationModulus = FoundationModulusEdit->value(),
        .foundationDampingPercent = FoundationDampingGroup->checkedId(),
        .modalCombination = static_cast<std::uint8_t>(ModalCombinationGroup->checkedId()),
    };
}

void TPseudoDynamicDlg::evaluatePeriods()
{
    // The evaluation uses the values on screen, not the model, so the read-out follows unsaved
    // edits. When the evaluation yields nothing, the three computed labels get periodText or
    // dampingText of nullopt. The dam-only damping is not computed and is always DampingEdit's
    // value.
    const TPseudoDynamicInput shown = shownInput();
    const std::optional<FundamentalPeriods> periods = kelvo::ui::evaluatePeriods(model_, shown);
    PeriodLabel->setText(QString::fromStdString(
        periodText(periods ? std::optional(periods->fundamentalPeriod) : std::nullopt)));
    PeriodWithInteractionLabel->setText(QString::fromStdString(
        periodText(periods ? std::optional(periods->periodWithInteraction) : std::nullopt)));
    DampingLabel->setText(QString::fromStdString(dampingText(shown.damDamping)));
    DampingWithInteractionLabel->setText(QString::fromStdString(
        dampingText(periods ? std::optional(periods->dampingWithInteraction) : std::nullopt)));
}

void TPseudoDynamicDlg::OKBtnClick()
{
    // If any numeric box rejects its value, the dialog stays open and the model is left unchanged.
    if (!numericBoxesAccept(*this))
        return;
    // The widgets are read again here, so the model receives exactly what is on screen, whether or
    // not the read-out was refreshed.
    applyPseudoDynamicOk(model_, shownInput());
    accept();
}

} // namespace kelvo::ui
