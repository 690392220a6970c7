/*
 * Builds and runs the document window for one model: the constructor creates the menu actions,
 * wires each one to its click slot, builds the toolbar drop-downs from those actions and stacks
 * the scenic and technical views of the section. The window keeps its own `model_`. After an edit,
 * a unit switch, activation or a finished analysis it copies `model_` into `currentModel()` and
 * calls `UpdateMenuItems`, which enables commands by the document rules and refreshes the modified
 * mark. `createMenus` must run before `createDropDowns`, because the drop-downs capture its
 * actions. Closing asks to save unless `closeWithoutQuestion` raised its flag first.
 */
#include "ui/frame/mdi_child.h"

#include "ui/frame/command_icons.h"
#include "ui/frame/current_model.h"
#include "ui/frame/document_rules.h"
#include "ui/frame/main_form.h"
#include "ui/frame/section_scenic_view.h"
#include "ui/frame/section_technical_view.h"
#include "ui/widgets/user_dialogs.h"

#include "geometry/joint_geometry.h"
#include "model/units.h"

#include <QActionGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QMenu>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace kelvo::ui {

namespace {

// Adds a menu action whose status-bar tip is `hint` and whose tooltip is the caption without its
// mnemonic ampersands.
QAction* command(QMenu* menu, const QString& caption, const QString& hint)
{
    QAction* action = menu->addAction(caption);
    action->setStatusTip(hint);
    // `caption` is a const reference, so the ampersands are removed from a copy; for example
    // "&Masses" becomes the tooltip "Masses".
    action->setToolTip(QString(caption).remove('&').replace("&&", "&"));
    return action;
}

// Same as `command`, plus an icon drawn from the pictogram in the accent colour of its group.
QAction* tool(QMenu* menu, const QString& caption, const QString& hint, TPictogram pictogram,
              const QColor& colour)
{
    QAction* action = command(menu, caption, hint);
    action->setIcon(commandIcon(pictogram, colour));
    return action;
}

} // namespace

TMDIChild::TMDIChild(TMainForm& mainForm, const TParametres& model, const QString& title,
                     const QString& directory)
    : mainForm_(mainForm), model_(model), directory_(directory), drawing_(new QStackedWidget),
      scenicView_(new TSectionScenicView), technicalView_(new TSectionTechnicalView)
{
    // A new window has no parent widget yet, so only this widget's title is set here.
    setTitle(title);
    // The menus come before the drop-downs, which hold pointers to the menu actions.
    createMenus();
    createDropDowns();

    // The page shown is chosen by widget in `redraw`, not by index, so the order of these two
    // calls does not matter.
    drawing_->addWidget(scenicView_);
    drawing_->addWidget(technicalView_);
    // Each view reports the mouse position to the main window, whichever view is shown.
    connect(scenicView_, &TSectionScenicView::mouseReadout, &mainForm_,
            &TMainForm::showMouseReadout);
    connect(technicalView_, &TSectionTechnicalView::mouseReadout, &mainForm_,
            &TMainForm::showMouseReadout);
    // Zero margins let the drawing fill the whole document window.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(drawing_);
    // Hands the model to both views and shows the page that `model_.technicalView` selects.
    redraw();
}

void TMDIChild::createMenus()
{
    // Every menu is parented to the document, so it is deleted with it even while merged into the
    // main menu bar.
    ViewMenu = new QMenu("&View", this);
    QMenu* drawingMenu = ViewMenu->addMenu("Drawing");
    ScenicItem = command(drawingMenu, "Scenic", "Show the section as a landscape");
    TechnicalItem = command(drawingMenu, "Technical", "Show the section on scaled axes");
    // The group makes Scenic and Technical exclusive; which one is checked is set again from the
    // model in `UpdateMenuItems`.
    auto* drawingModes = new QActionGroup(this);
    for (QAction* item : {ScenicItem, TechnicalItem}) {
        item->setCheckable(true);
        drawingModes->addAction(item);
    }

    ParametersMenu = new QMenu("&Parameters", this);
    GeneralInformationItem =
        tool(ParametersMenu, "&General information", "Project, dam and engineer",
             TPictogram::generalInformation, accent::model);
    QMenu* modelMenu = ParametersMenu->addMenu("&Model");
    SectionGeometryItem = tool(modelMenu, "&Section geometry", "Outline of the dam section",
                               TPictogram::sectionGeometry, accent::model);
    MassesItem =
        tool(modelMenu, "&Masses", "Concentrated masses", TPictogram::masses, accent::model);
    JointMaterialsItem = tool(modelMenu, "&Lift joints materials",
                              "Strength of the concrete, the rock and the joints",
                              TPictogram::jointMaterials, accent::model);
    LiftJointsItem = tool(modelMenu, "Lift &Joints", "Elevations and angles of the lift joints",
                          TPictogram::liftJoints, accent::model);
    PreCrackedJointsItem =
        tool(modelMenu, "&Pre-Cracked lift joints", "Cracks that exist before the analysis",
             TPictogram::preCrackedJoints, accent::model);
    QMenu* staticMenu = ParametersMenu->addMenu("&Static Loads");
    // In a menu caption "&&" shows a single literal ampersand, while "&R" marks R as the mnemonic.
    ReservoirItem =
        tool(staticMenu, "&Reservoir, ice, floating debris && silt",
             "Water levels, ice, floating debris and silt", TPictogram::reservoir, accent::load);
    DrainageItem = tool(staticMenu, "&Drainage system / Uplift pressures",
                        "Drains and uplift pressure diagrams", TPictogram::drainage, accent::load);
    PostTensioningItem = tool(staticMenu, "&Post-tensioning cables", "Post-tensioning cables",
                              TPictogram::postTensioning, accent::load);
    AppliedForcesItem = tool(staticMenu, "Applied &Forces", "Forces applied to the section",
                             TPictogram::appliedForces, accent::load);
    QMenu* seismicMenu = ParametersMenu->addMenu("S&eismic Loads");
    PseudoStaticItem =
        tool(seismicMenu, "Pseudo-static analysis (Seismic coefficient)",
             "Seismic coefficients and added masses", TPictogram::pseudoStatic, accent::seismic);
    PseudoDynamicItem = tool(seismicMenu, "Pseudo-dynamic analysis (Chopra's method)",
                             "Spectral accelerations of the simplified method",
                             TPictogram::pseudoDynamic, accent::seismic);
    CrackingOptionsItem =
        tool(ParametersMenu, "&Cracking options", "How cracks start and grow along the joints",
             TPictogram::crackingOptions, accent::load);
    LoadCombinationsItem = tool(ParametersMenu, "&Load combinations",
                                "Load combinations, their factors and safety factors",
                                TPictogram::loadCombinations, accent::load);
    QMenu* parametricMenu = ParametersMenu->addMenu("&Parametric analyses");
    MonteCarloItem =
        tool(parametricMenu, "Monte-Carlo simulations", "Probabilistic analysis of one joint",
             TPictogram::monteCarlo, accent::parametric);
    IncrementalItem = tool(parametricMenu, "Incremental load analysis",
                           "One load increased step by step on one joint", TPictogram::incremental,
                           accent::parametric);
    // Fragility and Displacement are made with `command`, so they carry no icon.
    FragilityItem = command(parametricMenu, "Fragility curve",
                            "Probability of failure against a load quantity, and per year");
    DisplacementItem = command(parametricMenu, "Displacement analysis", "Displacement analysis");

    AnalysisMenu = new QMenu("&Analysis", this);
    StartAnalysesItem = tool(AnalysisMenu, "&Start analyses", "Analyse every load combination",
                             TPictogram::startAnalyses, accent::analysis);

    ResultsMenu = new QMenu("&Results", this);
    QMenu* reportsMenu = ResultsMenu->addMenu("Reports");
    ReportParametersItem =
        command(reportsMenu, "Model parameters", "Print preview of the model parameters");
    ReportLoadsItem = command(reportsMenu, "Loads", "Print preview of the loads");
    ReportResultsItem =
        command(reportsMenu, "Analyses results", "Print preview of the analysis results");
    ReportDrawingsItem =
        command(reportsMenu, "Stability drawings", "Print preview of the stability drawings");
    QMenu* excelMenu = ResultsMenu->addMenu("MS Excel");
    ExcelParametersItem =
        command(excelMenu, "Model parameters", "Model parameters in a spreadsheet");
    ExcelLoadsItem = command(excelMenu, "Loads", "Loads in a spreadsheet");
    ExcelResultsItem = command(excelMenu, "Analysis results", "Analysis results in a spreadsheet");
    QMenu* plotsMenu = ResultsMenu->addMenu("Plots");
    JointPlotsItem = command(plotsMenu, "Graphical views of joints",
                             "Plots of the stresses and resultants of the joints");
    ProbabilisticPlotsItem =
        command(plotsMenu, "Probabilistic Analyses (PDF/CDF)", "Plots of the Monte-Carlo results");
    IncrementalPlotsItem =
        command(plotsMenu, "Incremental load Analyses", "Plots of the incremental load analysis");

    // Pairs each action with its slot so that one loop makes every connection; a new action needs
    // an entry here, or choosing it does nothing.
    const std::initializer_list<std::pair<QAction*, void (TMDIChild::*)()>> handlers = {
        {ScenicItem, &TMDIChild::ScenicItemClick},
        {TechnicalItem, &TMDIChild::TechnicalItemClick},
        {GeneralInformationItem, &TMDIChild::GeneralInformationItemClick},
        {SectionGeometryItem, &TMDIChild::SectionGeometryItemClick},
        {MassesItem, &TMDIChild::MassesItemClick},
        {JointMaterialsItem, &TMDIChild::JointMaterialsItemClick},
        {LiftJointsItem, &TMDIChild::LiftJointsItemClick},
        {PreCrackedJointsItem, &TMDIChild::PreCrackedJointsItemClick},
        {ReservoirItem, &TMDIChild::ReservoirItemClick},
        {DrainageItem, &TMDIChild::DrainageItemClick},
        {PostTensioningItem, &TMDIChild::PostTensioningItemClick},
        {AppliedForcesItem, &TMDIChild::AppliedForcesItemClick},
        {PseudoStaticItem, &TMDIChild::PseudoStaticItemClick},
        {PseudoDynamicItem, &TMDIChild::PseudoDynamicItemClick},
        {CrackingOptionsItem, &TMDIChild::CrackingOptionsItemClick},
        {LoadCombinationsItem, &TMDIChild::LoadCombinationsItemClick},
        {MonteCarloItem, &TMDIChild::MonteCarloItemClick},
        {IncrementalItem, &TMDIChild::IncrementalItemClick},
        {FragilityItem, &TMDIChild::FragilityItemClick},
        {DisplacementItem, &TMDIChild::DisplacementItemClick},
        {StartAnalysesItem, &TMDIChild::StartAnalysesItemClick},
        {ReportParametersItem, &TMDIChild::ReportParametersItemClick},
        {ReportLoadsItem, &TMDIChild::ReportLoadsItemClick},
        {ReportResultsItem, &TMDIChild::ReportResultsItemClick},
        {ReportDrawingsItem, &TMDIChild::ReportDrawingsItemClick},
        {ExcelParametersItem, &TMDIChild::ExcelParametersItemClick},
        {ExcelLoadsItem, &TMDIChild::ExcelLoadsItemClick},
        {ExcelResultsItem, &TMDIChild::ExcelResultsItemClick},
        {JointPlotsItem, &TMDIChild::JointPlotsItemClick},
        {ProbabilisticPlotsItem, &TMDIChild::ProbabilisticPlotsItemClick},
        {IncrementalPlotsItem, &TMDIChild::IncrementalPlotsItemClick},
    };
    // `triggered` carries a bool that the slots do not take; Qt drops the extra argument.
    for (const auto& [action, handler] : handlers)
        connect(action, &QAction::triggered, this, handler);
}

// The drop-down menus of the toolbar buttons. A chosen report or spreadsheet becomes the one
// the button itself runs.
void TMDIChild::createDropDowns()
{
    // Each drop-down choice records its report as the button's default and then runs it, so the
    // next click on the button repeats the last choice.
    ReportsDropDown = new QMenu(this);
    const std::initializer_list<std::pair<QString, QAction*>> reports = {
        {"model parameters", ReportParametersItem},
        {"Loads", ReportLoadsItem},
        {"Analysis results", ReportResultsItem},
        {"Stability drawings", ReportDrawingsItem},
    };
    for (const auto& [caption, item] : reports) {
        QAction* choice = ReportsDropDown->addAction(caption);
        // The structured bindings are copied into init-captures because a lambda cannot capture a
        // structured binding before C++20.
        connect(choice, &QAction::triggered, this, [this, item = item] {
            ReportsDefaultItem = item;
            item->trigger();
        });
    }
    // Until a choice is made, the button runs the model-parameters report.
    ReportsDefaultItem = ReportParametersItem;

    // Same scheme as the reports: the last spreadsheet chosen becomes the one the button exports.
    ExcelDropDown = new QMenu(this);
    const std::initializer_list<std::pair<QString, QAction*>> sheets = {
        {"Model parameters", ExcelParametersItem},
        {"Loads", ExcelLoadsItem},
        {"Analysis results", ExcelResultsItem},
    };
    for (const auto& [caption, item] : sheets) {
        QAction* choice = ExcelDropDown->addAction(caption);
        connect(choice, &QAction::triggered, this, [this, item = item] {
            ExcelDefaultItem = item;
            item->trigger();
        });
    }
    // Until a choice is made, the button exports the model parameters.
    ExcelDefaultItem = ExcelParametersItem;

    // Unlike the two drop-downs above, this one keeps no default; each choice simply runs its plot
    // command.
    GraphsDropDown = new QMenu(this);
    const std::initializer_list<std::pair<QString, QAction*>> plots = {
        {"Load Combination Stresses", JointPlotsItem},
        {"Probabilistic Analysis Results", ProbabilisticPlotsItem},
        {"Incremental Load Analysis Results", IncrementalPlotsItem},
    };
    for (const auto& [caption, item] : plots) {
        QAction* choice = GraphsDropDown->addAction(caption);
        // The item follows the enabled state of the command it runs.
        choice->setEnabled(item->isEnabled());
        // `changed` fires when the command's enabled state changes. The choice is the context
        // object, so the connection ends if the choice is deleted.
        connect(item, &QAction::changed, choice,
                [choice, item = item] { choice->setEnabled(item->isEnabled()); });
        // Runs the command itself, so its handler, and the enabled state already checked, apply.
        connect(choice, &QAction::triggered, item, &QAction::trigger);
    }
}

void TMDIChild::ReportsButtonClick()
{
    // Relies on `createDropDowns` having set a default; the pointer is never null after
    // construction.
    ReportsDefaultItem->trigger();
}

void TMDIChild::ExcelButtonClick()
{
    ExcelDefaultItem->trigger();
}

QList<QMenu*> TMDIChild::mergedMenus() const
{
    // Returns the four top-level menus created in `createMenus`.
    return {ViewMenu, ParametersMenu, AnalysisMenu, ResultsMenu};
}

QList<QAction*> TMDIChild::inputCommands() const
{
    // These are the 14 input commands; the parametric, analysis and result commands are left out.
    return {GeneralInformationItem, SectionGeometryItem,  MassesItem,       JointMaterialsItem,
            LiftJointsItem,         PreCrackedJointsItem, ReservoirItem,    DrainageItem,
            PostTensioningItem,     AppliedForcesItem,    PseudoStaticItem, PseudoDynamicItem,
            CrackingOptionsItem,    LoadCombinationsItem};
}

// The bare title is kept for the close question, while the window title carries the "[*]"
// placeholder.
void TMDIChild::setTitle(const QString& title)
{
    title_ = title;
    // "[*]" is where the title bar shows the asterisk of a model with unsaved changes.
    setWindowTitle(title + "[*]");
    // Once the document sits in a parent frame (its MDI subwindow), the frame shows the same
    // title, so a rename reaches it too.
    if (parentWidget())
        parentWidget()->setWindowTitle(title + "[*]");
}

// Qt replaces "[*]" in the title with an asterisk while the window is marked modified, and shows
// nothing otherwise.
void TMDIChild::showModified()
{
    const bool modified = model_.hasFlag(sfModified);
    setWindowModified(modified);
    if (parentWidget())
        parentWidget()->setWindowModified(modified);
}

void TMDIChild::markSaved()
{
    // Both copies are cleared so that `model_` and the current model still agree; the title mark
    // changes only at the next `showModified`.
    model_.setFlag(sfModified, false);
    currentModel().setFlag(sfModified, false);
}

void TMDIChild::switchUnitSystem(bool imperial)
{
    // `switchUnits` returns false when the model is already in the requested system; nothing is
    // mirrored or redrawn then.
    if (!switchUnits(model_, imperial))
        return;
    // The converted model becomes the current model before the menus and the drawing are
    // refreshed.
    currentModel() = model_;
    UpdateMenuItems();
    redraw();
}

void TMDIChild::FormActivate()
{
    // The current model is replaced first, so the main form works on this document's model from
    // here on.
    currentModel() = model_;
    // Index 0 of the units combo is metric and index 1 is imperial.
    mainForm_.ComboUnits->setCurrentIndex(model_.imperialUnits ? 1 : 0);
    mainForm_.bindDocument(this);
    UpdateMenuItems();
}

void TMDIChild::UpdateMenuItems()
{
    // The main window's commands are refreshed first, then this document's commands from its own
    // model.
    mainForm_.UpdateMenuItems();
    // Every enabled state below comes from `documentCommandsEnabled(model_)`. The View items and
    // `DisplacementItem` are never disabled here.
    const TDocumentCommands enabled = enabledCommands();
    GeneralInformationItem->setEnabled(enabled.generalInformation);
    SectionGeometryItem->setEnabled(enabled.sectionGeometry);
    for (QAction* item : {MassesItem, JointMaterialsItem, PreCrackedJointsItem, ReservoirItem,
                          PostTensioningItem, AppliedForcesItem, PseudoStaticItem,
                          PseudoDynamicItem, CrackingOptionsItem, LoadCombinationsItem})
        item->setEnabled(enabled.geometryInputs);
    LiftJointsItem->setEnabled(enabled.liftJoints);
    DrainageItem->setEnabled(enabled.drainage);
    for (QAction* item : {StartAnalysesItem, MonteCarloItem, IncrementalItem, FragilityItem})
        item->setEnabled(enabled.startAnalyses);
    // The Results menu is disabled as a whole, and its actions one by one, so toolbar buttons
    // bound to those actions follow too.
    ResultsMenu->setEnabled(enabled.results);
    for (QAction* item :
         {ReportParametersItem, ReportLoadsItem, ReportResultsItem, ReportDrawingsItem,
          ExcelParametersItem, ExcelLoadsItem, ExcelResultsItem, JointPlotsItem})
        item->setEnabled(enabled.results);
    // The plot choices in the graphs drop-down follow these through their `changed` connections.
    ProbabilisticPlotsItem->setEnabled(enabled.probabilisticResults);
    IncrementalPlotsItem->setEnabled(enabled.incrementalResults);
    // A `technicalView` of 0 checks Scenic; any other value checks Technical.
    ScenicItem->setChecked(model_.technicalView == 0);
    TechnicalItem->setChecked(model_.technicalView != 0);
    // Runs last, so the title's asterisk follows the model after every refresh.
    showModified();
}

void TMDIChild::editModel(const TModelDialog& dialog, TEditSteps steps)
{
    // The dialog works on a copy, so Cancel returns before `model_` is touched.
    TParametres copy = model_;
    if (!dialog(copy))
        return;
    // `steps.clearAnalysed` is passed on as given.
    acceptEditedModel(model_, std::move(copy), steps.clearAnalysed);
    // The joint geometry is computed after the copy is accepted, so it is derived from the
    // confirmed joints.
    if (steps.liftJoints)
        computeJointGeometry(model_);
    // The current model is copied only now, so it includes the computed joint geometry.
    currentModel() = model_;
    UpdateMenuItems();
    if (steps.redraw)
        redraw();
}

void TMDIChild::takeAnalysedModel(const TParametres& analysed)
{
    // The analysed model replaces the whole model, results included.
    model_ = analysed;
    currentModel() = model_;
    UpdateMenuItems();
    redraw();
}

void TMDIChild::redraw()
{
    // Both views get the model, so either one is up to date when it is shown.
    scenicView_->setModel(model_);
    technicalView_->setModel(model_);
    // The conditional operator needs one common type, so one operand is cast to `QWidget*` and the
    // other converts to it.
    drawing_->setCurrentWidget(model_.technicalView == 0 ? static_cast<QWidget*>(scenicView_)
                                                         : technicalView_);
}

void TMDIChild::copyDrawing() const
{
    // `grab` renders the visible page at its present size.
    QGuiApplication::clipboard()->setImage(drawing_->currentWidget()->grab().toImage());
}

void TMDIChild::closeWithoutQuestion()
{
    // The flag is set before `close`, so `closeEvent` skips the save question.
    closingWithoutQuestion_ = true;
    parentWidget()->close();
}

void TMDIChild::closeEvent(QCloseEvent* event)
{
    // Only a model with unsaved changes asks. "No" closes the document and discards its changes.
    if (!closingWithoutQuestion_ && isModified()) {
        const TAnswer answer = mainForm_.dialogs().askYesNoCancel(
            this, QString::fromStdString(closeDocumentQuestion(title_.toStdString())));
        // A document whose save was cancelled or failed stays open with its changes.
        if (answer == TAnswer::cancel ||
            (answer == TAnswer::yes && !mainForm_.saveDocument(this))) {
            // An ignored close event leaves the document window open.
            event->ignore();
            return;
        }
    }
    event->accept();
    // Runs only once the close is accepted, so the main window forgets only a document that really
    // closes.
    mainForm_.documentClosed(this);
}

} // namespace kelvo::ui
