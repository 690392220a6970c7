#pragma once

// The small dialog "Computation of Drain Effectiveness (E)": the drain diameter and spacing
// from which the analysis computes the effectiveness of the drains at each joint.

#include "model/parametres.h"
#include "ui/widgets/input_dialog.h"

namespace kelvo::ui {

class TNumericEdit;

class TDrainEffectivenessDlg : public TInputDialog {
    Q_OBJECT

  public:
    TDrainEffectivenessDlg(const TDrainEfficiency& drainEfficiency, bool imperialUnits,
                           QWidget* parent = nullptr);

    // The dialog's copy; after OK, the one the uplift dialog takes back.
    const TDrainEfficiency& drainEfficiency() const { return drainEfficiency_; }

    TNumericEdit* EditDiameter;
    TNumericEdit* EditSpacing;

  protected:
    void OKBtnClick() override;

  private:
    TDrainEfficiency drainEfficiency_;
};

} // namespace kelvo::ui
