// The commands of the document window. The input commands run their dialog on a copy of the
// model through editModel; the plot windows read their own copy of it.

#include "ui/frame/mdi_child.h"

#include "ui/dialogs/cracking/cracking_dlg.h"
#include "ui/dialogs/cracks/cracks_dlg.h"
#include "ui/dialogs/dimension/dimension_dlg.h"
#include "ui/dialogs/forces/forces_dlg.h"
#include "ui/dialogs/fragility/fragility_dlg.h"
#include "ui/dialogs/incremental/incremental_dlg.h"
#include "ui/dialogs/informations/informations_dlg.h"
#include "ui/dialogs/joint/joint_dlg.h"
#include "ui/dialogs/joint_material/joint_material_dlg.h"
#include "ui/dialogs/load_combinations/load_combinations_dlg.h"
#include "ui/dialogs/masses/masses_dlg.h"
#include "ui/dialogs/post_tension/post_tension_dlg.h"
#include "ui/dialogs/probabilistic/probabilistic_dlg.h"
#include "ui/dialogs/pseudo_dynamic/pseudo_dynamic_dlg.h"
#include "ui/dialogs/pseudo_static/pseudo_static_dlg.h"
#include "ui/dialogs/reservoir/reservoir_dlg.h"
#include "ui/dialogs/uplift/uplift_dlg.h"
#include "ui/frame/excel_export.h"
#include "ui/frame/main_form.h"
#include "ui/frame/progress_dlg.h"
#include "ui/frame/report_preview.h"
#include "ui/plots/graph_fragility.h"
#include "ui/plots/graph_increment_load.h"
#include "ui/plots/graph_statistics.h"
#include "ui/plots/graphics_dlg.h"
#include "ui/widgets/user_dialogs.h"

#include <QDir>

namespace kelvo::ui {

namespace {

// Runs `dialog`, made on a copy of the document's model; on OK its model becomes `model`.
template <typename Dialog> bool confirmed(Dialog& dialog, TParametres& model)
{
    // Used by dialogs whose result is read back with `model()`. On Cancel, `model` keeps whatever
    // the dialog was built from.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    model = dialog.model();
    return true;
}

} // namespace

// Changes `model_` directly instead of going through `editModel`, so the current model is not
// copied here. Nothing happens when the view is already scenic.
void TMDIChild::ScenicItemClick()
{
    if (model_.technicalView == 0)
        return;
    model_.technicalView = 0;
    redraw();
    // Refreshes the check marks from the new `technicalView` value.
    UpdateMenuItems();
}

void TMDIChild::TechnicalItemClick()
{
    if (model_.technicalView == 1)
        return;
    // Technical is stored as 1. The scenic test compares with 0, so any nonzero value counts as
    // technical.
    model_.technicalView = 1;
    redraw();
    UpdateMenuItems();
}

void TMDIChild::GeneralInformationItemClick()
{
    editModel([this](TParametres& model) {
        // The dialog edits the copy in place; only its accept or reject result is returned.
        return TInformationsDlg(model, this).exec() == QDialog::Accepted;
    });
}

void TMDIChild::SectionGeometryItemClick()
{
    editModel([this](TParametres& copy) {
        TDimensionDlg dialog(copy, mainForm_.dialogs(), this);
        return dialog.exec() == QDialog::Accepted;
    });
}

void TMDIChild::MassesItemClick()
{
    editModel([this](TParametres& model) {
        return TMassesDlg(model, mainForm_.dialogs(), this).exec() == QDialog::Accepted;
    });
}

void TMDIChild::JointMaterialsItemClick()
{
    editModel([this](TParametres& copy) {
        TJointMaterialDlg dialog(copy, mainForm_.dialogs(), this);
        return dialog.exec() == QDialog::Accepted;
    });
}

void TMDIChild::LiftJointsItemClick()
{
    // With no joint material (`materialCount` is 0) the command does nothing, even while enabled.
    if (model_.materialCount == 0)
        return;
    editModel(
        [this](TParametres& copy) {
            TJointDlg dialog(copy, mainForm_.dialogs(), this);
            return dialog.exec() == QDialog::Accepted;
        },
        {.liftJoints = true});
}

void TMDIChild::PreCrackedJointsItemClick()
{
    editModel([this](TParametres& model) {
        return TCracksDlg(model, mainForm_.dialogs(), this).exec() == QDialog::Accepted;
    });
}

void TMDIChild::ReservoirItemClick()
{
    editModel([this](TParametres& model) {
        TReservoirDlg dialog(model, this);
        // The dialog's model is copied back over the copy that `editModel` gave it.
        return confirmed(dialog, model);
    });
}

void TMDIChild::DrainageItemClick()
{
    editModel(
        [this](TParametres& model) {
            TUpliftDlg dialog(model, mainForm_.dialogs(), this);
            return confirmed(dialog, model);
        },
        {.clearAnalysed = true});
}

void TMDIChild::PostTensioningItemClick()
{
    editModel([this](TParametres& model) {
        TPostTensionDlg dialog(model, this);
        return confirmed(dialog, model);
    });
}

void TMDIChild::AppliedForcesItemClick()
{
    editModel([this](TParametres& model) {
        return TForcesDlg(model, mainForm_.dialogs(), this).exec() == QDialog::Accepted;
    });
}

void TMDIChild::PseudoStaticItemClick()
{
    editModel([this](TParametres& model) {
        TPseudoStaticDlg dialog(model, this);
        return dialog.exec() == QDialog::Accepted;
    });
}

void TMDIChild::PseudoDynamicItemClick()
{
    editModel([this](TParametres& model) {
        TPseudoDynamicDlg dialog(model, this);
        return dialog.exec() == QDialog::Accepted;
    });
}

void TMDIChild::CrackingOptionsItemClick()
{
    editModel([this](TParametres& model) {
        return TCrackingOptionsDlg(model, this).exec() == QDialog::Accepted;
    });
}

void TMDIChild::LoadCombinationsItemClick()
{
    editModel(
        [this](TParametres& model) {
            return TLoadCombinationsDlg(model, this).exec() == QDialog::Accepted;
        },
        {.redraw = false});
}

void TMDIChild::MonteCarloItemClick()
{
    editModel(
        [this](TParametres& model) {
            TProbabilisticDlg dialog(model, mainForm_.dialogs(), this);
            return dialog.exec() == QDialog::Accepted;
        },
        {.clearAnalysed = true, .redraw = false});
}

void TMDIChild::IncrementalItemClick()
{
    editModel(
        [this](TParametres& model) {
            TIncrementalDlg dialog(model, mainForm_.dialogs(), this);
            return dialog.exec() == QDialog::Accepted;
        },
        {.redraw = false});
}

// The curve runs in the analysis window on a copy of the model analysed afresh, and opens in a
// plot window of its own; the document keeps its results.
void TMDIChild::FragilityItemClick()
{
    // Runs on `model_` itself rather than through `editModel`, so the document's model is not
    // replaced by this command.
    TFragilityDlg dialog(model_, mainForm_.dialogs(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    std::optional<HazardCurve> hazard;
    try {
        // An invalid hazard input shows a warning, and no analysis is started.
        hazard = fragilityHazard(dialog.input());
    } catch (const EHazardCurveError& e) {
        mainForm_.dialogs().warn(this, QString::fromStdString(e.what()));
        return;
    }
    // The progress window analyses the model built by `fragilityRunModel`, not `model_`, so the
    // document's results stay as they were.
    TProgressDlg progress(fragilityRunModel(model_), this);
    progress.setFragility(fragilitySettings(dialog.input()));
    progress.exec();
    std::optional<FragilityResult> result = progress.fragilityResult();
    // With no result, or with no point computed, no plot window opens.
    if (!result || result->pointsDone == 0)
        return;
    auto* window = new TGraphFragility(std::move(*result), std::move(hazard), model_.imperialUnits,
                                       mainForm_.dialogs(), this);
    // Modeless and deleted on close; the window takes ownership of the moved result and hazard
    // curve.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

void TMDIChild::DisplacementItemClick()
{
    mainForm_.dialogs().inform(this, "This option will be available soon");
}

void TMDIChild::StartAnalysesItemClick()
{
    // The Monte-Carlo and incremental text files are named relative to the working folder:
    // write them beside the document, as kelvo-cli writes them beside the model.
    const QString previousFolder = QDir::currentPath();
    // Without a folder that exists, for example an empty `directory_`, the files go to the current
    // working folder.
    if (!directory_.isEmpty() && QDir(directory_).exists())
        QDir::setCurrent(directory_);
    TProgressDlg dlg(model_, this);
    dlg.exec();
    // The previous folder is restored before the analysed model is taken back.
    QDir::setCurrent(previousFolder);
    // The analysed model is taken back whatever the progress window's outcome.
    takeAnalysedModel(dlg.analysedModel());
}

void TMDIChild::ReportParametersItemClick()
{
    // The window title is passed as the report title.
    previewReport(this, model_, ReportKind::parameters, windowTitle());
}

void TMDIChild::ReportLoadsItemClick()
{
    previewReport(this, model_, ReportKind::loads, windowTitle());
}

void TMDIChild::ReportResultsItemClick()
{
    previewReport(this, model_, ReportKind::results, windowTitle());
}

void TMDIChild::ReportDrawingsItemClick()
{
    previewReport(this, model_, ReportKind::drawings, windowTitle());
}

void TMDIChild::ExcelParametersItemClick()
{
    // The main window's dialogs object is passed to the export.
    exportToSpreadsheet(this, model_, WorkbookKind::parameters, mainForm_.dialogs());
}

void TMDIChild::ExcelLoadsItemClick()
{
    exportToSpreadsheet(this, model_, WorkbookKind::loads, mainForm_.dialogs());
}

void TMDIChild::ExcelResultsItemClick()
{
    exportToSpreadsheet(this, model_, WorkbookKind::results, mainForm_.dialogs());
}

void TMDIChild::JointPlotsItemClick()
{
    // The joint plots stay open beside the document until closed.
    auto* dialog = new TGraphicsDlg(model_, mainForm_.dialogs(), this);
    // Being parented to the document, the plots are also deleted if the document goes first.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

void TMDIChild::ProbabilisticPlotsItemClick()
{
    // Modal: the document waits until the plot window is closed.
    TGraphStatistics dialog(model_, mainForm_.dialogs(), this);
    dialog.exec();
}

void TMDIChild::IncrementalPlotsItemClick()
{
    TGraphIncrementLoad dialog(model_, mainForm_.dialogs(), this);
    dialog.exec();
}

} // namespace kelvo::ui
