#pragma once

// The dialog "Applied forces": the list of the forces applied to the section, with buttons to
// add, remove and edit them through the "Force data" dialog.

#include "model/parametres.h"
#include <QDialog>

#include <vector>

class QListWidget;

namespace kelvo::ui {

class TUserDialogs;

class TForcesDlg : public QDialog {
    Q_OBJECT

  public:
    // Edits `model` when OK is pressed.
    TForcesDlg(TParametres& model, TUserDialogs& dialogs, QWidget* parent = nullptr);

    QListWidget* ListBox;
    QPushButton* ButtonAdd;
    QPushButton* ButtonRemove;
    QPushButton* ButtonChange;

  private:
    void showForces();
    void ListBoxClick();
    void ButtonAddClick();
    void ButtonRemoveClick();
    void ButtonChangeClick();
    void OKBtnClick();

    TParametres& model_;
    TUserDialogs& dialogs_;
    std::vector<TAppliedForce> forces_;
};

} // namespace kelvo::ui
