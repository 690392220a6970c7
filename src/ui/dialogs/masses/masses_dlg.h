#pragma once

// The concentrated masses dialog: the list of the masses resting on the dam, with the
// buttons that add, edit and remove them.

#include "model/parametres.h"

#include <QDialog>

class QListWidget;
class QPushButton;

namespace kelvo::ui {

class TUserDialogs;

// The page of the user manual the dialog's manual button opens.
constexpr int manualPageMasses = 18;

class TMassesDlg : public QDialog {
    Q_OBJECT

  public:
    // Edits the masses of `model` on a copy of it; OK writes them back.
    TMassesDlg(TParametres& model, TUserDialogs& dialogs, QWidget* parent = nullptr);

    QListWidget* ListBox;
    QPushButton* ButtonAdd;
    QPushButton* ButtonRemove;
    QPushButton* ButtonChange;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;
    QPushButton* ManualBtn;

  private slots:
    void ButtonAddClick();
    void ButtonChangeClick();
    void ButtonRemoveClick();
    void ListBoxClick();
    void OKBtnClick();

  private:
    void RefreshBox();

    TParametres& model_;
    TParametres edited_;
    TUserDialogs& dialogs_;
};

} // namespace kelvo::ui
