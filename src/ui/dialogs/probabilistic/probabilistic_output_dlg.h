#pragma once

// The output options of the Monte-Carlo analysis: the outputs collected, the joint, the number
// of intervals of the densities and the four optional files. It edits the options it is given
// when OK is pressed.

#include "model/parametres.h"
#include "ui/dialogs/probabilistic/probabilistic_dlg_rules.h"
#include "ui/frame/help_topics_rules.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QPushButton;
class QSpinBox;

namespace kelvo::ui {

class TSaveFileField;
class TUserDialogs;

class TProbabilisticOutputDlg : public QDialog {
    Q_OBJECT

  public:
    // `model` gives the joints of the list.
    TProbabilisticOutputDlg(TMonteCarloOutputOptions& options, const TParametres& model,
                            TUserDialogs& dialogs, QWidget* parent = nullptr);

    std::array<QCheckBox*, monteCarloOutputCount> OutputCheckBoxes; // Output1CheckBox...
    QComboBox* JointComboBox;
    QSpinBox* IntervalSpinBox;
    std::array<TSaveFileField*, 4> SaveFileFields;
    QPushButton* OKBtn;

  private:
    void OKBtnClick();

    TMonteCarloOutputOptions& options_;
    const TParametres& model_;
    TUserDialogs& dialogs_;
};

} // namespace kelvo::ui
