#pragma once

// The dialog "Reservoir, Ice, Silt & Floating Debris": the unit weight of water, the operating
// and flood levels on both sides, ice, floating debris, silt and the crest overtopping
// pressures, edited on the dialog's own copy of the model.

#include "model/parametres.h"
#include "ui/dialogs/reservoir/reservoir_dlg_rules.h"
#include "ui/widgets/input_dialog.h"

#include <utility>
#include <vector>

class QGridLayout;
class QRadioButton;
class QTabWidget;

namespace kelvo::ui {

class TNumericEdit;

class TReservoirDlg : public TInputDialog {
    Q_OBJECT

  public:
    TReservoirDlg(const TParametres& model, QWidget* parent = nullptr);

    // The dialog's model; after OK, the one the document takes back.
    const TParametres& model() const { return model_; }

    QTabWidget* PageControl;
    TNumericEdit* EditWaterWeight;
    TNumericEdit* EditUOres;
    TNumericEdit* EditDOres;
    TNumericEdit* EditUFres;
    TNumericEdit* EditDFres;
    TNumericEdit* EditIce;
    TNumericEdit* EditIceThickness;
    TNumericEdit* EditFDForce;
    TNumericEdit* EditFDElevation;
    TNumericEdit* EditFDMaxElevation;
    TNumericEdit* EditSilt;
    TNumericEdit* EditSedWeight;
    TNumericEdit* EditSiltAngle;
    QRadioButton* RadioAsFluid;
    QRadioButton* RadioAtRest;
    QRadioButton* RadioPassive;
    QRadioButton* RadioActive;
    TNumericEdit* EditUpPercentage;
    TNumericEdit* EditDownPercentage;

  protected:
    void OKBtnClick() override;

  private:
    QWidget* reservoirPage(const TReservoirUnits& units);
    QWidget* icePage(const TReservoirUnits& units);
    QWidget* debrisPage(const TReservoirUnits& units);
    QWidget* siltPage(const TReservoirUnits& units);
    QWidget* overtoppingPage();
    // A row of `grid`: caption, box for `field`, unit.
    TNumericEdit* addField(QGridLayout* grid, const QString& caption, TReservoirField field,
                           const QString& unit, const QString& name);
    QRadioButton* siltRadio(int type) const;

    TParametres model_;
    std::vector<std::pair<TNumericEdit*, TReservoirField>> fields_;
};

} // namespace kelvo::ui
