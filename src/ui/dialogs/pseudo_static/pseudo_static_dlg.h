#pragma once

// The pseudo-static (seismic coefficient) dialog: the return period and ground accelerations,
// the Westergaard options of the hydrodynamic pressures and the effect of the vertical
// acceleration on the hydrostatic pressure. It edits the model it is given when OK is pressed.

#include "model/parametres.h"
#include "ui/frame/help_topics_rules.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace kelvo::ui {

class TNumericEdit;

constexpr int manualPagePseudoStatic = 33;

class TPseudoStaticDlg : public QDialog {
    Q_OBJECT

  public:
    TPseudoStaticDlg(TParametres& model, QWidget* parent = nullptr);

    QTabWidget* PageControl;
    TNumericEdit* ReturnPeriodEdit;
    TNumericEdit* HPGAEdit;
    TNumericEdit* VPGAEdit;
    TNumericEdit* HSAEdit;
    TNumericEdit* VSAEdit;
    QCheckBox* CompressibilityCheckBox;
    TNumericEdit* AccelerogramPeriodEdit;
    QButtonGroup* FaceCorrectionGroup; // ids are the stored codes
    QRadioButton* NoDepthLimitRadio;
    QRadioButton* DepthLimitRadio;
    TNumericEdit* DepthLimitEdit;
    QLabel* DepthLimitUnitLabel;
    QCheckBox* HydrostaticCheckBox;
    QPushButton* OKBtn;

  private:
    QWidget* createAccelerationsPage();
    QWidget* createWestergaardPage();
    QWidget* createHydrostaticPage();
    void showInput();
    void updateEnabling();
    void OKBtnClick();

    TParametres& model_;
};

} // namespace kelvo::ui
