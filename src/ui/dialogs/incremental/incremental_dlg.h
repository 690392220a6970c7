#pragma once

// The input dialog of the incremental load analysis: the combination, the incremented quantity
// with its first value, last value and increment (kept per quantity), the joint, and the
// output options. It edits the model it is given when OK is pressed.

#include "model/parametres.h"
#include "ui/dialogs/incremental/incremental_dlg_rules.h"
#include "ui/frame/help_topics_rules.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace kelvo::ui {

class TNumericEdit;
class TUserDialogs;

constexpr int manualPageIncremental = 50;

class TIncrementalDlg : public QDialog {
    Q_OBJECT

  public:
    TIncrementalDlg(TParametres& model, TUserDialogs& dialogs, QWidget* parent = nullptr);

    QCheckBox* PerformCheckBox;
    QComboBox* CombinationComboBox;
    QComboBox* LoadingComboBox;
    TNumericEdit* StartEdit;
    TNumericEdit* EndEdit;
    TNumericEdit* StepEdit;
    QLabel* StartUnitLabel;
    QLabel* EndUnitLabel;
    QLabel* StepUnitLabel;
    QComboBox* JointComboBox;
    QPushButton* OutputOptionsBtn;
    QPushButton* OKBtn;

  private:
    void CombinationComboBoxChange();
    void LoadingComboBoxChange();
    void OutputOptionsBtnClick();
    void OKBtnClick();
    void showFloodHint(TNumericEdit* edit);
    int chosenCombination() const;
    int chosenLoading() const;
    void fillLoadingList();
    void keepShownValues();
    void showValues();

    TParametres& model_;
    TUserDialogs& dialogs_;
    TIncrementalInput input_;
    std::vector<TCombinationChoice> combinations_;
};

} // namespace kelvo::ui
