#pragma once

// The small dialog "Computation of Drain Effectiveness (E)": the drain diameter and spacing
// from which the analysis computes the effectiveness of the drains at each joint, and, once
// the model is analysed, the effectiveness that analysis computed.

#include "model/parametres.h"
#include "ui/widgets/input_dialog.h"

class QTableWidget;

namespace kelvo::ui {

class TNumericEdit;

class TDrainEffectivenessDlg : public TInputDialog {
    Q_OBJECT

  public:
    // `drainEfficiency` is edited; `model` says the units and what its last analysis computed.
    TDrainEffectivenessDlg(const TDrainEfficiency& drainEfficiency, const TParametres& model,
                           QWidget* parent = nullptr);

    // The dialog's copy; after OK, the one the uplift dialog takes back.
    const TDrainEfficiency& drainEfficiency() const { return drainEfficiency_; }

    TNumericEdit* EditDiameter;
    TNumericEdit* EditSpacing;
    QTableWidget* TableEffectiveness; // null until the model is analysed

  protected:
    void OKBtnClick() override;

  private:
    TDrainEfficiency drainEfficiency_;
};

} // namespace kelvo::ui
