#pragma once

// The boxes of one joint material, shared by the base joint's page of the materials dialog and
// the dialog that creates or changes a lift-joint material: its name, the compressive and tensile
// strengths, and the peak and residual shear strengths each on its own page with the choice of
// the shear strength model.

#include "model/parametres.h"

#include <QWidget>

class QLineEdit;
class QRadioButton;
class QTabWidget;

namespace kelvo::ui {

class TNumericEdit;

struct TMaterialFieldsStyle {
    double maximum = 0;          // of the strengths, cohesions and stresses
    int strengthDecimals = 7;    // of the compressive and tensile strengths
    const char* residualCaption; // the caption of the residual shear strength page
    bool imperialUnits = false;
};

// The boxes of one shear strength (peak or residual).
struct TShearStrengthBoxes {
    TNumericEdit* cohesion;
    TNumericEdit* frictionAngle;
    TNumericEdit* cohesionStress;
    QRadioButton* option1;
    QRadioButton* option2;
};

class TMaterialFields : public QWidget {
    Q_OBJECT

  public:
    TMaterialFields(const TMaterialFieldsStyle& style, QWidget* parent = nullptr);

    void setMaterial(const TJointMaterial& material);
    // The material the boxes show, with the name as typed.
    TJointMaterial material() const;
    // Brings the peak shear strength page forward and puts the focus on its friction angle.
    void focusPeakFrictionAngle();

    QLineEdit* EditName;
    TNumericEdit* EditCompressive;
    TNumericEdit* EditTensile;
    QTabWidget* PageShear;
    TShearStrengthBoxes peak;
    TShearStrengthBoxes residual;
};

} // namespace kelvo::ui
