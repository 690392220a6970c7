#pragma once

// "Fragility curve": the joint and combination, the load quantity and its range, the outputs,
// the method and the hazard file of a fragility curve. OK accepts the input; the model is not
// changed.

#include "model/parametres.h"
#include "ui/dialogs/fragility/fragility_dlg_rules.h"
#include "ui/widgets/parametric_choice_rules.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kelvo::ui {

class TNumericEdit;
class TUserDialogs;

class TFragilityDlg : public QDialog {
    Q_OBJECT

  public:
    TFragilityDlg(const TParametres& model, TUserDialogs& dialogs, QWidget* parent = nullptr);

    // What OK accepted.
    const TFragilityInput& input() const { return input_; }

    QComboBox* CombinationComboBox;
    QComboBox* QuantityComboBox;
    TNumericEdit* FromEdit;
    TNumericEdit* ToEdit;
    TNumericEdit* PointsEdit;
    QLabel* FromUnitLabel;
    QLabel* ToUnitLabel;
    QComboBox* JointComboBox;
    std::array<QCheckBox*, 7> OutputBoxes{};
    QComboBox* MethodComboBox;
    TNumericEdit* CovEdit;
    QLineEdit* HazardEdit;
    QPushButton* HazardBtn;
    QPushButton* OKBtn;

  private:
    void CombinationComboBoxChange();
    void QuantityComboBoxChange();
    void HazardBtnClick();
    void OKBtnClick();
    void fillQuantityList();

    const TParametres& model_;
    TUserDialogs& dialogs_;
    TFragilityInput input_;
    std::vector<TCombinationChoice> combinations_;
};

} // namespace kelvo::ui
