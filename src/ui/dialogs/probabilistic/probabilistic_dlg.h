#pragma once

// The main dialog of the Monte-Carlo analysis: eleven rows of random inputs (parameter, unit,
// mean, standard deviation, bounds and distribution, or a user-defined density read from a
// file), the number of analyses, the load combination, and the output options. It edits the
// model it is given when OK is pressed.

#include "model/parametres.h"
#include "ui/dialogs/probabilistic/probabilistic_dlg_rules.h"
#include "ui/frame/help_topics_rules.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QSpinBox;

namespace kelvo::ui {

class TNumericEdit;
class TUserDialogs;

constexpr int manualPageProbabilistic = 45;

class TProbabilisticDlg : public QDialog {
    Q_OBJECT

  public:
    TProbabilisticDlg(TParametres& model, TUserDialogs& dialogs, QWidget* parent = nullptr);

    // The controls of row k (1..11) are named Row<k>CheckBox, Parameter<k>ComboBox,
    // Unit<k>Label, Mean<k>Edit, StdDev<k>Edit, Lower<k>Edit, Upper<k>Edit and
    // Distribution<k>ComboBox.
    struct TRowControls {
        QCheckBox* CheckBox;
        QComboBox* ParameterComboBox;
        QLabel* UnitLabel;
        TNumericEdit* MeanEdit;
        TNumericEdit* StdDevEdit;
        TNumericEdit* LowerEdit;
        TNumericEdit* UpperEdit;
        QComboBox* DistributionComboBox;
    };
    std::array<TRowControls, probabilisticRowCount> Rows;
    QSpinBox* SimulationSpinBox;
    QComboBox* CombinationComboBox;
    QCheckBox* PerformCheckBox;
    QPushButton* OutputOptionsBtn;
    QPushButton* OKBtn;

  private:
    void createRow(std::size_t k, QGridLayout* grid);
    void showRow(std::size_t k);
    void fitNumberColumns();
    void RowCheckBoxClick(std::size_t k);
    void ParameterComboBoxChange(std::size_t k);
    void DistributionComboBoxChange(std::size_t k);
    void updateHints();
    void OutputOptionsBtnClick();
    void OKBtnClick();
    int chosenCombination() const;
    TProbabilisticInput shownInput() const;

    TParametres& model_;
    TUserDialogs& dialogs_;
    TProbabilisticInput input_;
    std::vector<TCombinationChoice> combinations_;
};

} // namespace kelvo::ui
