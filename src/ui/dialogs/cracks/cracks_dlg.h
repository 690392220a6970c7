#pragma once

// The pre-cracked joints dialog: the cracks that already exist at the upstream and downstream
// ends of the joints before any load, set for a selection of joints as lengths or as
// percentages of each joint.

#include "model/parametres.h"
#include "ui/dialogs/cracks/cracks_dlg_rules.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace kelvo::ui {

class TNumericEdit;
class TUserDialogs;

// The page of the user manual the dialog's manual button opens.
constexpr int manualPageCracks = 23;

class TCracksDlg : public QDialog {
    Q_OBJECT

  public:
    // Edits the cracks of `model` on a copy of it; OK writes them back.
    TCracksDlg(TParametres& model, TUserDialogs& dialogs, QWidget* parent = nullptr);

    QRadioButton* RadioScalar;
    QRadioButton* RadioPercentage;
    QLabel* HeaderElevation;
    QLabel* HeaderMaterial;
    QLabel* HeaderUpstream;
    QLabel* HeaderDownstream;
    QListWidget* ListBox;
    TNumericEdit* EditUpstreamLength;
    TNumericEdit* EditUpstreamPercentage;
    TNumericEdit* EditDownstreamLength;
    TNumericEdit* EditDownstreamPercentage;
    QPushButton* SetButton;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;
    QPushButton* ManualBtn;

  private slots:
    void RadioScalarClick();
    void ListBoxClick();
    void SetButtonClick();
    void OKBtnClick();

  private:
    void FillList();
    TCrackMode mode() const;

    TParametres& model_;
    TParametres edited_;
    TUserDialogs& dialogs_;
};

} // namespace kelvo::ui
