#pragma once

// The pseudo-dynamic (simplified response spectrum) dialog: ground and spectral accelerations,
// the dam, reservoir and foundation properties and the modal combination, with a read-out of
// the fundamental period and damping that follows the values as they are typed. It edits the
// model it is given when OK is pressed.

#include "model/parametres.h"
#include "seismic/modal_properties.h"
#include "ui/frame/help_topics_rules.h"

#include <QDialog>

#include <optional>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace kelvo::ui {

class TNumericEdit;
struct TPseudoDynamicInput;

constexpr int manualPagePseudoDynamic = 35;

class TPseudoDynamicDlg : public QDialog {
    Q_OBJECT

  public:
    TPseudoDynamicDlg(TParametres& model, QWidget* parent = nullptr);

    QTabWidget* PageControl;
    TNumericEdit* ReturnPeriodEdit;
    TNumericEdit* HPGAEdit;
    TNumericEdit* VPGAEdit;
    TNumericEdit* HPSAEdit;
    TNumericEdit* HSGAEdit;
    TNumericEdit* VSGAEdit;
    TNumericEdit* HSSAEdit;
    QSpinBox* DivisionsSpinBox;
    TNumericEdit* DampingEdit;
    TNumericEdit* ConcreteModulusEdit;
    TNumericEdit* WaveReflectionEdit;
    TNumericEdit* WaveVelocityEdit;
    QCheckBox* HydrostaticCheckBox;
    QButtonGroup* FaceCorrectionGroup; // ids are the stored codes
    TNumericEdit* FoundationModulusEdit;
    QButtonGroup* FoundationDampingGroup; // ids are the stored percents
    QButtonGroup* ModalCombinationGroup;  // ids are the stored codes
    QLabel* PeriodLabel;                  // T1
    QLabel* PeriodWithInteractionLabel;   // T~1
    QLabel* DampingLabel;                 // xi1
    QLabel* DampingWithInteractionLabel;  // xi~1
    QPushButton* OKBtn;

  private:
    QWidget* createAccelerationsPage();
    QWidget* createDamPage();
    QWidget* createReservoirPage();
    QWidget* createFoundationPage();
    QWidget* createModalCombinationPage();
    QWidget* createEvaluationGroup();
    void showInput();
    TPseudoDynamicInput shownInput() const;
    void evaluatePeriods();
    void OKBtnClick();

    TParametres& model_;
};

} // namespace kelvo::ui
