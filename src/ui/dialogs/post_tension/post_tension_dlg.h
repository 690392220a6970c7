#pragma once

// The dialog "Post-tensioning cables": the vertical cable from the crest and the inclined cable
// anchored on the downstream face, and whether the horizontal component counts as an active or
// a passive load, edited on the dialog's own copy of the model.

#include "model/parametres.h"
#include "ui/dialogs/post_tension/post_tension_dlg_rules.h"
#include "ui/widgets/input_dialog.h"

class QRadioButton;

namespace kelvo::ui {

class TNumericEdit;
class TPostTensionSketch;

class TPostTensionDlg : public TInputDialog {
    Q_OBJECT

  public:
    TPostTensionDlg(const TParametres& model, QWidget* parent = nullptr);

    // The dialog's model; after OK, the one the document takes back.
    const TParametres& model() const { return model_; }

    TNumericEdit* EditTension;
    TNumericEdit* EditPosition;
    TNumericEdit* EditTensionP2;
    TNumericEdit* EditElevation;
    TNumericEdit* EditAngle;
    QRadioButton* RadioActive;
    QRadioButton* RadioPassive;
    TPostTensionSketch* Image;

  protected:
    void OKBtnClick() override;

  private:
    TParametres model_;
};

} // namespace kelvo::ui
