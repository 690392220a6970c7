#pragma once

// The document window: one dam model, its section drawing and the commands that edit it,
// analyse it and show its results. Its menus are merged into the main window's menu bar and
// its commands placed on the main window's toolbars while it is the active document.

#include "model/parametres.h"
#include "ui/frame/menu_rules.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class QAction;
class QMenu;
class QStackedWidget;

namespace kelvo::ui {

class TMainForm;
class TSectionScenicView;
class TSectionTechnicalView;

// What the document does besides replacing its model when an input dialog is confirmed.
struct TEditSteps {
    bool clearAnalysed = false; // mark the model not analysed whatever the dialog did
    bool redraw = true;         // redraw the section
    bool liftJoints = false;    // the geometry of every joint is computed again from the
                                // confirmed joints
};

// An input dialog run on a copy of the model: it edits the copy and returns true for OK.
using TModelDialog = std::function<bool(TParametres&)>;

class TMDIChild : public QWidget {
    Q_OBJECT

  public:
    TMDIChild(TMainForm& mainForm, const TParametres& model, const QString& title,
              const QString& directory);

    const TParametres& model() const { return model_; }
    QString title() const { return title_; }
    void setTitle(const QString& title);
    QString directory() const { return directory_; }
    bool isModified() const { return model_.hasFlag(sfModified); }

    // Clears the modified mark once the model is written, here and in the current model.
    void markSaved();
    // The title bar marks a model with unsaved changes with an asterisk.
    void showModified();

    // Switches the model to the metric or imperial system; nothing when it is already in it.
    void switchUnitSystem(bool imperial);

    // Makes this document the one the main window works on (its model the current model).
    void FormActivate();
    void UpdateMenuItems();
    TDocumentCommands enabledCommands() const { return documentCommandsEnabled(model_); }

    // Runs `dialog` on a copy of the model; on OK the copy replaces the model, which is marked
    // modified, becomes the current model and is redrawn; on Cancel nothing changes.
    void editModel(const TModelDialog& dialog, TEditSteps steps = {});

    // Takes back the model of a finished analysis window, whatever the analysis's outcome.
    void takeAnalysedModel(const TParametres& analysed);

    // Puts the section drawing, as it is shown, on the clipboard as a picture.
    void copyDrawing() const;

    // Closes at shut-down, whose questions the main window has already asked.
    void closeWithoutQuestion();

    // The menus merged into the main window's menu bar.
    QList<QMenu*> mergedMenus() const;
    // The commands placed on the "Input Parameters" toolbar, in order.
    QList<QAction*> inputCommands() const;

    QMenu* ViewMenu;
    QMenu* ParametersMenu;
    QMenu* AnalysisMenu;
    QMenu* ResultsMenu;

    QAction* ScenicItem;
    QAction* TechnicalItem;
    QAction* GeneralInformationItem;
    QAction* SectionGeometryItem;
    QAction* MassesItem;
    QAction* JointMaterialsItem;
    QAction* LiftJointsItem;
    QAction* PreCrackedJointsItem;
    QAction* ReservoirItem;
    QAction* DrainageItem;
    QAction* PostTensioningItem;
    QAction* AppliedForcesItem;
    QAction* PseudoStaticItem;
    QAction* PseudoDynamicItem;
    QAction* CrackingOptionsItem;
    QAction* LoadCombinationsItem;
    QAction* MonteCarloItem;
    QAction* IncrementalItem;
    QAction* FragilityItem;
    QAction* DisplacementItem;
    QAction* StartAnalysesItem;
    QAction* ReportParametersItem;
    QAction* ReportLoadsItem;
    QAction* ReportResultsItem;
    QAction* ReportDrawingsItem;
    QAction* ExcelParametersItem;
    QAction* ExcelLoadsItem;
    QAction* ExcelResultsItem;
    QAction* JointPlotsItem;
    QAction* ProbabilisticPlotsItem;
    QAction* IncrementalPlotsItem;

    // Drop-down menus of the "Reports", "MS Excel" and "Graphical views of joints" buttons.
    QMenu* ReportsDropDown;
    QMenu* ExcelDropDown;
    QMenu* GraphsDropDown;
    QAction* ReportsDefaultItem; // run by a click on the button itself
    QAction* ExcelDefaultItem;

  public slots:
    void ScenicItemClick();
    void TechnicalItemClick();
    void GeneralInformationItemClick();
    void SectionGeometryItemClick();
    void MassesItemClick();
    void JointMaterialsItemClick();
    void LiftJointsItemClick();
    void PreCrackedJointsItemClick();
    void ReservoirItemClick();
    void DrainageItemClick();
    void PostTensioningItemClick();
    void AppliedForcesItemClick();
    void PseudoStaticItemClick();
    void PseudoDynamicItemClick();
    void CrackingOptionsItemClick();
    void LoadCombinationsItemClick();
    void MonteCarloItemClick();
    void IncrementalItemClick();
    void FragilityItemClick();
    void DisplacementItemClick();
    void StartAnalysesItemClick();
    void ReportParametersItemClick();
    void ReportLoadsItemClick();
    void ReportResultsItemClick();
    void ReportDrawingsItemClick();
    void ExcelParametersItemClick();
    void ExcelLoadsItemClick();
    void ExcelResultsItemClick();
    void JointPlotsItemClick();
    void ProbabilisticPlotsItemClick();
    void IncrementalPlotsItemClick();
    void ReportsButtonClick();
    void ExcelButtonClick();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void createMenus();
    void createDropDowns();
    void redraw();

    TMainForm& mainForm_;
    TParametres model_;
    QString title_;
    QString directory_;
    QStackedWidget* drawing_;
    TSectionScenicView* scenicView_;
    TSectionTechnicalView* technicalView_;
    bool closingWithoutQuestion_ = false;
};

} // namespace kelvo::ui
