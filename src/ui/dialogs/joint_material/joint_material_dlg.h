#pragma once

// The joint materials dialog: the list of lift-joint materials (created, changed and removed
// through the material dialog), the base joint's material and the rock downstream of the toe.
// It edits the model it is given; the document hands it a copy and keeps it only on OK.

#include "model/parametres.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace kelvo::ui {

class TMaterialFields;
class TNumericEdit;
class TUserDialogs;

class TJointMaterialDlg : public QDialog {
    Q_OBJECT

  public:
    TJointMaterialDlg(TParametres& model, TUserDialogs& dialogs, QWidget* parent = nullptr);

    QTabWidget* PageControl;
    QListWidget* ListBox;
    QPushButton* ButtonAdd;
    QPushButton* ButtonChange;
    QPushButton* ButtonRemove;
    TMaterialFields* baseJoint;
    QCheckBox* CheckBoxPassiveStrength;
    QGroupBox* GroupRock;
    TNumericEdit* EditRockDensity;
    TNumericEdit* EditRockCohesion;
    TNumericEdit* EditRockAngle;
    TNumericEdit* EditWedgeAngle;
    TNumericEdit* EditStrengthFactor;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

  private:
    void FormShow();
    void ButtonAddClick();
    void ButtonChangeClick();
    void ButtonRemoveClick();
    void ListBoxClick();
    void CheckBoxPassiveStrengthClick();
    void OKBtnClick();
    void fillList();
    QWidget* liftJointsPage();
    QWidget* baseJointPage();
    QWidget* rockJointPage();

    TParametres& model_;
    TUserDialogs& dialogs_;
    QWidget* baseJointPage_ = nullptr;
};

} // namespace kelvo::ui
