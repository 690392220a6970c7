#pragma once

// The dialog that creates a lift-joint material, or changes the properties of one (its name
// stays). It checks the material on OK and stays open on a fault.

#include "model/parametres.h"

#include <QDialog>

#include <string>
#include <vector>

class QPushButton;

namespace kelvo::ui {

class TMaterialFields;
class TUserDialogs;

class TAddMaterialDlg2 : public QDialog {
    Q_OBJECT

  public:
    // Add mode when `addMode`: `names` are the names already in the list. Otherwise the dialog
    // changes `material`, whose name it shows read-only.
    TAddMaterialDlg2(const TJointMaterial& material, bool addMode, std::vector<std::string> names,
                     bool imperialUnits, TUserDialogs& dialogs, QWidget* parent = nullptr);

    // The material the boxes hold, its name as typed.
    TJointMaterial material() const;

    TMaterialFields* fields;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

  private:
    void OKBtnClick();

    bool addMode_;
    std::vector<std::string> names_;
    TUserDialogs& dialogs_;
};

} // namespace kelvo::ui
