#include "ui/dialogs/forces/add_force_dlg.h"

#include "ui/frame/help_topics_rules.h"
#include "ui/widgets/dialog_buttons.h"
#include "ui/widgets/dialog_fields.h"
#include "ui/widgets/focus_order.h"
#include "ui/widgets/numeric_edit.h"
#include "ui/widgets/user_dialogs.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kelvo::ui {

namespace {

const std::array<const char*, 4> locationCaptions{
    "Force on the upstream face", "Force on the crest", "Force on the downstream face",
    "User defined location"};
const std::array<const char*, 4> locationNames{"RadioUpstreamFace", "RadioCrest",
                                               "RadioDownstreamFace", "RadioUserDefined"};

} // namespace

TAddForceDlg::TAddForceDlg(const TParametres& model, const TAppliedForce& force,
                           TUserDialogs& dialogs, QWidget* parent)
    : QDialog(parent), model_(model), dialogs_(dialogs)
{
    setWindowTitle("Force data");
    RadioGroup1 = new QGroupBox("Select force location");
    RadioGroup1->setObjectName("RadioGroup1");
    auto* locations = new QVBoxLayout(RadioGroup1);
    for (int k = 0; k < 4; ++k) {
        locationRadios_[k] = new QRadioButton(locationCaptions[k]);
        locationRadios_[k]->setObjectName(locationNames[k]);
        locations->addWidget(locationRadios_[k]);
        connect(locationRadios_[k], &QRadioButton::clicked, this,
                [this, k] { RadioGroup1Click(static_cast<TForceLocation>(k)); });
    }
    locationRadios_[flUserDefined]->setChecked(true);

    GroupForcesData = new QGroupBox("Forces data:");
    GroupForcesData->setObjectName("GroupForcesData");
    auto* grid = new QGridLayout(GroupForcesData);
    const QString length = unitText(UnitKind::length, model.imperialUnits);
    const QString forceUnit = unitText(UnitKind::force, model.imperialUnits);
    EditElevation = addNumericRow(*grid, "Elevation =", length, "EditElevation");
    EditPositionX = addNumericRow(*grid, "Position (X-axis) =", length, "EditPositionX");
    EditHorForce = addNumericRow(*grid, "Horizontal force magnitude =", forceUnit, "EditHorForce");
    EditVertForce = addNumericRow(*grid, "Vertical force magnitude =", forceUnit, "EditVertForce");
    EditElevation->setValue(force.elevation);
    EditPositionX->setValue(force.x);
    EditHorForce->setValue(force.horizontalForce);
    EditVertForce->setValue(force.verticalForce);

    auto* body = new QHBoxLayout;
    body->addWidget(RadioGroup1);
    body->addWidget(GroupForcesData);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    const TDialogButtons buttons = dialogButtons(this, helpContextForceData);
    connect(buttons.ok, &QPushButton::clicked, this, &TAddForceDlg::OKBtnClick);
    layout->addLayout(buttons.layout);
    setEnterActsAsTab(this);
}

TForceLocation TAddForceDlg::location() const
{
    for (int k = 0; k < 4; ++k)
        if (locationRadios_[k]->isChecked())
            return static_cast<TForceLocation>(k);
    return flUserDefined;
}

void TAddForceDlg::RadioGroup1Click(TForceLocation location)
{
    GroupForcesData->setTitle(locationCaptions[location]);
    const TForceLocationBoxes boxes = forceLocationBoxes(model_, location);
    EditElevation->setEnabled(boxes.elevation.enabled);
    EditElevation->setLimits(boxes.elevation.limits);
    EditPositionX->setEnabled(boxes.position.enabled);
    EditPositionX->setLimits(boxes.position.limits);
    if (boxes.elevationValue)
        EditElevation->setValue(*boxes.elevationValue);
    (boxes.focusOnPosition ? EditPositionX : EditElevation)->setFocus();
}

TAppliedForce TAddForceDlg::force() const
{
    return {EditPositionX->value(), EditElevation->value(), EditHorForce->value(),
            EditVertForce->value()};
}

void TAddForceDlg::OKBtnClick()
{
    if (!numericBoxesAccept(*this))
        return;
    const TForcePoint point =
        forcePoint(model_, location(), {EditPositionX->value(), EditElevation->value()});
    EditPositionX->setValue(point.x);
    EditElevation->setValue(point.elevation);
    if (const auto message = checkForce(force())) {
        dialogs_.warn(this, QString::fromStdString(*message));
        EditHorForce->setFocus();
        return;
    }
    accept();
}

} // namespace kelvo::ui
