/*
 * Builds the boxes of one joint material: a name, compressive and tensile strengths, and a tab
 * widget whose two pages hold the peak and residual shear strengths. Each page comes from
 * shearStrengthPage, which creates three numeric boxes and two model radio buttons and stores
 * their pointers in the peak or residual TShearStrengthBoxes member, so later calls reach them
 * without searching. setMaterial pushes a TJointMaterial into the boxes through showStrength, and
 * material reads them back, mapping strength model 1 to Option 2 and any other value to Option 1.
 * The style decides the ranges, decimals, units and residual caption.
 */
#include "ui/dialogs/joint_material/material_fields.h"

#include "ui/dialogs/joint_material/shear_strength_sketch.h"
#include "ui/widgets/dialog_fields.h"
#include "ui/widgets/numeric_edit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kelvo::ui {

namespace {

// The friction angle boxes accept only values strictly between 0 and 90 degrees; both pages use
// this range.
constexpr double smallestFrictionAngle = 0.001;
constexpr double largestFrictionAngle = 89.999;

// One page of shear strength; `prefix` ("Peak" or "Residual") names its boxes.
QWidget* shearStrengthPage(const TMaterialFieldsStyle& style, const QString& prefix,
                           TShearStrengthBoxes& boxes)
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout;
    const QString stress = unitText(UnitKind::pressure, style.imperialUnits);
    // Object names join the prefix, so the peak cohesion box is named EditPeakCohesion and the
    // residual one EditResidualCohesion.
    boxes.cohesion = addNumericRow(*grid, "Cohesion ( c ) =", stress, "Edit" + prefix + "Cohesion");
    boxes.cohesion->setRange(0, style.maximum);
    boxes.frictionAngle = addNumericRow(*grid, QString::fromUtf8("Friction angle ( φ ) ="), "deg",
                                        "Edit" + prefix + "Angle");
    boxes.frictionAngle->setRange(smallestFrictionAngle, largestFrictionAngle);
    boxes.cohesionStress =
        addNumericRow(*grid,
                      QString::fromUtf8("Normal compressive stress<br>to mobilize cohesion "
                                        "( σ<sub>n</sub> ) ="),
                      stress, "Edit" + prefix + "Stress");
    boxes.cohesionStress->setRange(0, style.maximum);

    // Both radio buttons become children of this group box through its layout, so Qt's
    // auto-exclusivity allows only one checked per page while the peak and residual pages choose
    // independently.
    auto* model = new QGroupBox("Select shear strength model:");
    boxes.option1 = new QRadioButton("Option 1");
    boxes.option1->setObjectName("Radio" + prefix + "Option1");
    boxes.option2 = new QRadioButton("Option 2");
    boxes.option2->setObjectName("Radio" + prefix + "Option2");
    auto* options = new QGridLayout(model);
    options->addWidget(boxes.option1, 0, 0);
    options->addWidget(boxes.option2, 0, 1);
    // Each sketch sits under the radio button of the same model number.
    options->addWidget(new TShearStrengthSketch(1), 1, 0);
    options->addWidget(new TShearStrengthSketch(2), 1, 1);

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(grid);
    layout->addWidget(model);
    return page;
}

// A stored model of 1 checks Option 2; 0 or any other value checks Option 1, and the sibling
// button unchecks itself.
void showStrength(TShearStrengthBoxes& boxes, double cohesion, double angle, double stress,
                  std::uint8_t model)
{
    boxes.cohesion->setValue(cohesion);
    boxes.frictionAngle->setValue(angle);
    boxes.cohesionStress->setValue(stress);
    (model == 1 ? boxes.option2 : boxes.option1)->setChecked(true);
}

} // namespace

TMaterialFields::TMaterialFields(const TMaterialFieldsStyle& style, QWidget* parent)
    : QWidget(parent)
{
    auto* grid = new QGridLayout;
    EditName = new QLineEdit;
    EditName->setObjectName("EditName");
    auto* nameLabel = new QLabel("Material name:");
    nameLabel->setBuddy(EditName);
    grid->addWidget(nameLabel, 0, 0, Qt::AlignRight);
    grid->addWidget(EditName, 0, 1);
    const QString stress = unitText(UnitKind::pressure, style.imperialUnits);
    EditCompressive =
        addNumericRow(*grid, "Compressive strength (f'c) =", stress, "EditCompressive");
    EditTensile = addNumericRow(*grid, "Tensile strength (ft) =", stress, "EditTensile");
    for (TNumericEdit* edit : {EditCompressive, EditTensile}) {
        edit->setRange(0, style.maximum);
        edit->setDecimals(style.strengthDecimals);
    }

    PageShear = new QTabWidget;
    PageShear->setObjectName("PageShear");
    // The peak page is added first, so it is index 0, which focusPeakFrictionAngle relies on.
    PageShear->addTab(shearStrengthPage(style, "Peak", peak), "Peak Shear Strength");
    PageShear->addTab(shearStrengthPage(style, "Residual", residual), style.residualCaption);

    auto* layout = new QVBoxLayout(this);
    // No margins, so the fields sit flush inside whatever widget embeds them.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(grid);
    layout->addWidget(PageShear);
}

void TMaterialFields::setMaterial(const TJointMaterial& m)
{
    EditName->setText(QString::fromStdString(m.name));
    EditCompressive->setValue(m.compressiveStrength);
    EditTensile->setValue(m.tensileStrength);
    showStrength(peak, m.peakCohesion, m.peakFrictionAngle, m.peakCohesionStress,
                 m.peakStrengthModel);
    showStrength(residual, m.residualCohesion, m.residualFrictionAngle, m.residualCohesionStress,
                 m.residualStrengthModel);
}

TJointMaterial TMaterialFields::material() const
{
    TJointMaterial m;
    m.name = EditName->text().toStdString();
    m.compressiveStrength = EditCompressive->value();
    m.tensileStrength = EditTensile->value();
    m.peakCohesion = peak.cohesion->value();
    m.peakFrictionAngle = peak.frictionAngle->value();
    m.peakCohesionStress = peak.cohesionStress->value();
    // Option 2 gives 1 and anything else 0, so a page with neither button checked reads as model 0
    // and shows Option 1 after a round trip through setMaterial.
    m.peakStrengthModel = peak.option2->isChecked() ? 1 : 0;
    m.residualCohesion = residual.cohesion->value();
    m.residualFrictionAngle = residual.frictionAngle->value();
    m.residualCohesionStress = residual.cohesionStress->value();
    m.residualStrengthModel = residual.option2->isChecked() ? 1 : 0;
    return m;
}

void TMaterialFields::focusPeakFrictionAngle()
{
    // The tab is switched first because a box on a hidden page does not take the focus until its
    // page is shown.
    PageShear->setCurrentIndex(0);
    peak.frictionAngle->setFocus();
}

} // namespace kelvo::ui
