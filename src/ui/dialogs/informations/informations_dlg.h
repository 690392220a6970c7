#pragma once

// The general information dialog: the project, the dam, its owner and location, the date,
// the engineer, the analyst and comments, printed at the head of the reports and workbooks.

#include "model/parametres.h"

#include <QDialog>

class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kelvo::ui {

// The page of the user manual the dialog's manual button opens.
constexpr int manualPageInformations = 18;

class TInformationsDlg : public QDialog {
    Q_OBJECT

  public:
    // Shows the identification of `model`, which OK overwrites with what was typed.
    TInformationsDlg(TParametres& model, QWidget* parent = nullptr);

    QLineEdit* EditTitle;
    QLineEdit* EditDam;
    QLineEdit* EditOwner;
    QLineEdit* EditLocation;
    QDateEdit* DateProject;
    QLineEdit* EditEngineer;
    QLineEdit* EditAnalyst;
    QPlainTextEdit* MemoComments;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;
    QPushButton* ManualBtn;

  private slots:
    void OKBtnClick();
    void MemoCommentsChange();

  private:
    TParametres& model_;
};

} // namespace kelvo::ui
