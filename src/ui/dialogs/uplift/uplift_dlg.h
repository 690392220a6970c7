#pragma once

// The dialog "Uplift Pressures & Drainage System": the uplift guideline and the drainage system
// (drain line, gallery, drain effectiveness or the CDSA alternative), edited on the dialog's own
// copy of the model.

#include "model/parametres.h"
#include "ui/dialogs/uplift/uplift_dlg_rules.h"
#include "ui/widgets/input_dialog.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace kelvo::ui {

class TNumericEdit;
class TUpliftSketch;
class TUserDialogs;

class TUpliftDlg : public TInputDialog {
    Q_OBJECT

  public:
    TUpliftDlg(const TParametres& model, TUserDialogs& dialogs, QWidget* parent = nullptr);

    // The dialog's model; after OK, the one the document takes back.
    const TParametres& model() const { return model_; }

    QComboBox* ComboBoxGuideline;
    QRadioButton* RadioYes;
    QRadioButton* RadioNo;
    QGroupBox* GroupDrainPosition;
    TNumericEdit* EditDrainPosition;
    QGroupBox* GroupGallery;
    TNumericEdit* EditGalleryElev;
    QCheckBox* CheckBoxDrain;
    TNumericEdit* EditDrainOver;
    QGroupBox* GroupEffectiveness;
    QRadioButton* RadioButton1;
    TNumericEdit* EditEffectiveness;
    QRadioButton* RadioButton2;
    QPushButton* Button2;
    QGroupBox* GroupAlternative;
    QRadioButton* RadioButtonAlt1;
    TNumericEdit* EditK1;
    QRadioButton* RadioButtonAlt2;
    TNumericEdit* EditK2;
    QLabel* comment1;
    QLabel* comment2;
    TUpliftSketch* Image;

  protected:
    void OKBtnClick() override;

  private:
    QWidget* guidelineRow();
    QWidget* drainageGroup();
    QWidget* drainPositionGroup();
    QWidget* galleryGroup();
    QWidget* effectivenessGroup();
    QWidget* alternativeGroup();
    QWidget* commentGroup();

    void loadBoxes();
    void readChoices();
    // Enables and shows the groups, the comment and the picture as the choices stand.
    void showChoices();
    void EditGalleryElevExit();
    void Button2Click();

    TParametres model_;
    TUpliftValues values_;
    TUserDialogs& dialogs_;
};

} // namespace kelvo::ui
