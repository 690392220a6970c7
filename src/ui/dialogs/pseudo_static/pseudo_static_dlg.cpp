/*
 * Builds the pseudo-static dialog as three tabs over a model reference and fills them from
 * pseudoStaticInput. When OK passes the numeric checks, it hands the widget values to
 * applyPseudoStaticOk and closes. The constructor must create every page before it sets up the Tab
 * and Enter chains and calls showInput, because these use the edit pointers the page builders
 * assign. updateEnabling ties the accelerogram period and depth limit boxes to their check box and
 * radio button; it runs on every toggle and once after the values are shown.
 */
#include "ui/dialogs/pseudo_static/pseudo_static_dlg.h"

#include "ui/dialogs/pseudo_static/pseudo_static_dlg_rules.h"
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
#include <QTabWidget>
#include <QVBoxLayout>

namespace kelvo::ui {

// The dialog keeps only a reference to the model, so the caller's model must outlive it; it is
// changed only in OKBtnClick.
TPseudoStaticDlg::TPseudoStaticDlg(TParametres& model, QWidget* parent)
    : QDialog(parent), model_(model)
{
    setWindowTitle("Pseudo-static method (seismic coefficient)");
    PageControl = new QTabWidget;
    PageControl->setObjectName("PageControl");
    PageControl->setUsesScrollButtons(false); // every tab's caption in full
    PageControl->addTab(createAccelerationsPage(), "Accelerations");
    PageControl->addTab(createWestergaardPage(), "Hydro-dynamic (Westergaard)");
    PageControl->addTab(createHydrostaticPage(), "Hydrostatic pressure modification");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl);
    // The shared button row provides OK together with the help context and manual page of this
    // dialog; only OK is connected here.
    const TDialogButtons buttons =
        dialogButtons(this, helpContextPseudoStatic, manualPagePseudoStatic);
    OKBtn = buttons.ok;
    layout->addLayout(buttons.layout);
    connect(OKBtn, &QPushButton::clicked, this, &TPseudoStaticDlg::OKBtnClick);

    // The fields of the other tabs are hidden and skipped: Enter on the last field of a tab
    // goes to OK.
    setTabChain({ReturnPeriodEdit, HPGAEdit, VPGAEdit, HSAEdit, VSAEdit, AccelerogramPeriodEdit,
                 DepthLimitEdit, OKBtn});
    // Each tab has its own Enter chain, ending at OK. The hydrostatic tab holds only a check box,
    // so it has no chain.
    setEnterChain({ReturnPeriodEdit, HPGAEdit, VPGAEdit, HSAEdit, VSAEdit, OKBtn});
    setEnterChain({AccelerogramPeriodEdit, DepthLimitEdit, OKBtn});
    // Runs last, once every widget it writes to exists.
    showInput();
}

QWidget* TPseudoStaticDlg::createAccelerationsPage()
{
    ReturnPeriodEdit = returnPeriodEdit();
    HPGAEdit = accelerationEdit("HPGAEdit");
    VPGAEdit = accelerationEdit("VPGAEdit");
    HSAEdit = accelerationEdit("HSAEdit");
    VSAEdit = accelerationEdit("VSAEdit");

    // The peak and sustained rows are passed as separate groups, so the shared page can line up
    // their boxes one under the other.
    return accelerationsPage(ReturnPeriodEdit,
                             {{"Horizontal Peak Ground Acceleration (HPGA) =", HPGAEdit},
                              {"Vertical Peak Ground Acceleration (VPGA) =", VPGAEdit}},
                             {{"Horizontal Sustained Ground Acceleration (HSA) =", HSAEdit},
                              {"Vertical Sustained Ground Acceleration (VSA) =", VSAEdit}});
}

QWidget* TPseudoStaticDlg::createWestergaardPage()
{
    auto* compressibility = new QGroupBox("Wertergaard correction for water compressibility:");
    CompressibilityCheckBox = new QCheckBox("Consideration of water compressibility (Cc)");
    CompressibilityCheckBox->setObjectName("CompressibilityCheckBox");
    AccelerogramPeriodEdit = numericEdit("AccelerogramPeriodEdit");
    // The upper bound is shared with the rules header; a 0 typed here is accepted and only
    // replaced by 0.01 when OK stores it.
    AccelerogramPeriodEdit->setRange(0, maximumAccelerogramPeriod);
    auto* compressibilityGrid = new QGridLayout(compressibility);
    compressibilityGrid->addWidget(CompressibilityCheckBox, 0, 0, 1, 3);
    addFieldRow(compressibilityGrid, "Earthquake accelerogram period =", AccelerogramPeriodEdit,
                "sec");

    auto* correction = new QGroupBox("Wertergaard correction for an inclined face:");
    // The codes are listed in the same order as faceCorrectionChoices, so the buttons appear as
    // "No correction", "Generalized Westergaard", "Cos²", "Corns". Each button's id is its stored
    // code.
    FaceCorrectionGroup = faceCorrectionButtons(correction, {3, 2, 0, 1});

    auto* depth = new QGroupBox("Reservoir depth where Westergaard pressure remains constant:");
    NoDepthLimitRadio = new QRadioButton("No limit");
    NoDepthLimitRadio->setObjectName("NoDepthLimitRadio");
    DepthLimitRadio = new QRadioButton("Depth limit = ");
    DepthLimitRadio->setObjectName("DepthLimitRadio");
    DepthLimitEdit = numericEdit("DepthLimitEdit");
    DepthLimitEdit->setMinimum(0);
    // The unit is chosen once from the model's unit system and does not change while the dialog is
    // open.
    DepthLimitUnitLabel = new QLabel(unitText(model_.imperialUnits, "m", "ft"));
    DepthLimitUnitLabel->setObjectName("DepthLimitUnitLabel");
    auto* depthGrid = new QGridLayout(depth);
    depthGrid->addWidget(NoDepthLimitRadio, 0, 0);
    depthGrid->addWidget(DepthLimitRadio, 1, 0);
    depthGrid->addWidget(DepthLimitEdit, 1, 1);
    depthGrid->addWidget(DepthLimitUnitLabel, 1, 2);

    // Both toggles run the same updateEnabling, which recomputes the two enabled states from
    // scratch, so the order of the signals does not matter.
    connect(CompressibilityCheckBox, &QCheckBox::toggled, this, &TPseudoStaticDlg::updateEnabling);
    connect(DepthLimitRadio, &QRadioButton::toggled, this, &TPseudoStaticDlg::updateEnabling);

    return pageOf({compressibility, correction, depth});
}

QWidget* TPseudoStaticDlg::createHydrostaticPage()
{
    auto* box = new QGroupBox("Vertical acceleration effect on horizontal hydrostatic pressure:");
    HydrostaticCheckBox =
        new QCheckBox("Horizontal hydrostatic pressure modified by vertical ground acceleration");
    HydrostaticCheckBox->setObjectName("HydrostaticCheckBox");
    (new QVBoxLayout(box))->addWidget(HydrostaticCheckBox);
    return pageOf({box});
}

void TPseudoStaticDlg::showInput()
{
    // Values pass through pseudoStaticInput, so the face correction code is already one of 0–3 and
    // button() below finds a button.
    const TPseudoStaticInput input = pseudoStaticInput(model_);
    const TGroundAccelerations& a = input.accelerations;
    ReturnPeriodEdit->setValue(a.earthquakeReturnPeriod);
    HPGAEdit->setValue(a.peakHorizontalAcceleration);
    VPGAEdit->setValue(a.peakVerticalAcceleration);
    HSAEdit->setValue(a.sustainedHorizontalAcceleration);
    VSAEdit->setValue(a.sustainedVerticalAcceleration);
    CompressibilityCheckBox->setChecked(input.waterCompressibility);
    AccelerogramPeriodEdit->setValue(input.accelerogramPeriod);
    FaceCorrectionGroup->button(input.inclinedFaceCorrection)->setChecked(true);
    (input.westergaardDepthLimited ? DepthLimitRadio : NoDepthLimitRadio)->setChecked(true);
    DepthLimitEdit->setValue(input.westergaardDepthLimit);
    HydrostaticCheckBox->setChecked(input.verticalAccelerationOnHydrostatic);
    // Opens on the Accelerations tab whichever tab was last shown.
    PageControl->setCurrentIndex(0);
    // Called directly because setChecked emits toggled only when the state actually changes, which
    // may leave the enabled states stale.
    updateEnabling();
}

void TPseudoStaticDlg::updateEnabling()
{
    AccelerogramPeriodEdit->setEnabled(CompressibilityCheckBox->isChecked());
    DepthLimitEdit->setEnabled(DepthLimitRadio->isChecked());
}

void TPseudoStaticDlg::OKBtnClick()
{
    // If any numeric box rejects its text, the dialog stays open and the model is not changed.
    if (!numericBoxesAccept(*this))
        return;
    // The box values are read even when their box is disabled, so a disabled accelerogram period
    // or depth limit is still stored.
    applyPseudoStaticOk(
        model_,
        {
            .accelerations = {ReturnPeriodEdit->value(), HPGAEdit->value(), VPGAEdit->value(),
                              HSAEdit->value(), VSAEdit->value()},
            .waterCompressibility = CompressibilityCheckBox->isChecked(),
            .accelerogramPeriod = AccelerogramPeriodEdit->value(),
            .inclinedFaceCorrection = static_cast<std::uint8_t>(FaceCorrectionGroup->checkedId()),
            .westergaardDepthLimited = DepthLimitRadio->isChecked(),
            .westergaardDepthLimit = DepthLimitEdit->value(),
            .verticalAccelerationOnHydrostatic = HydrostaticCheckBox->isChecked(),
        });
    // Accepts only after the model has been written, so a caller that checks for acceptance sees
    // the new values.
    accept();
}

} // namespace kelvo::ui
