#pragma once

// The dialog "Cracking options": whether cracking is evaluated, the allowable tensile
// strengths for crack initiation and propagation per combination, the uplift in cracks, the
// drain effectiveness under cracking and the accuracy of the crack-length search.

#include "ui/dialogs/cracking/cracking_dlg_rules.h"
#include <QDialog>

#include <array>

class QCheckBox;
class QRadioButton;
class QTabWidget;

namespace kelvo::ui {

class TDrainOptionPanel;
class TNumericEdit;

class TCrackingOptionsDlg : public QDialog {
    Q_OBJECT

  public:
    // Edits `model` when OK is pressed.
    TCrackingOptionsDlg(TParametres& model, QWidget* parent = nullptr);

  private:
    // One of "Crack Initiation:" and "Crack propagation:" of an inner tab.
    struct TStrengthGroup {
        QRadioButton* factorRadio = nullptr;
        QRadioButton* zeroRadio = nullptr;
        TNumericEdit* factorEdit = nullptr;
    };

    QWidget* createTensileStrengthTab();
    QWidget* createStrengthTab(TCrackingTab tab);
    QWidget* createStrengthGroup(TCrackingTab tab, bool initiation);
    QWidget* createUpliftTab();
    QWidget* createDrainageTab();
    QWidget* createNumericalTab();
    void showChoice(const TCrackingChoice& choice);
    TCrackingChoice choiceShown() const;
    void selectDrainOption(int option);
    void OKBtnClick();

    TParametres& model_;
    QRadioButton* RadioCrackingYes;
    QRadioButton* RadioCrackingNo;
    QTabWidget* PageControl;
    std::array<TStrengthGroup, crackingTabCount> initiation_;
    std::array<TStrengthGroup, crackingTabCount> propagation_;
    TNumericEdit* EditftMagnification;
    std::array<QRadioButton*, 2> staticUpliftRadios_{};      // codes 1, 2
    std::array<QRadioButton*, 3> seismicUpliftRadios_{};     // codes 0, 1, 2
    std::array<QRadioButton*, 2> postSeismicUpliftRadios_{}; // codes 1, 2
    QCheckBox* CheckDSClosedCrack;
    std::array<QRadioButton*, 4> drainRadios_{};
    std::array<TDrainOptionPanel*, 4> drainPanels_{};
    std::array<QRadioButton*, 3> accuracyRadios_{};
    std::array<QRadioButton*, 2> solverRadios_{};
};

} // namespace kelvo::ui
