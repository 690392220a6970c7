/*
 * Runs the single-material dialog. The constructor fills a TMaterialFields panel from the given
 * material and wires OK to OKBtnClick. OKBtnClick first lets the numeric boxes refuse, then runs
 * checkMaterial against the names the dialog was given. A passing material closes the dialog as
 * accepted, and the caller reads it back through material(). A refused one shows a warning and
 * sends the focus to the field the check names, leaving the dialog open.
 */
#include "ui/dialogs/joint_material/add_material_dlg.h"

#include "ui/dialogs/joint_material/joint_material_dlg_rules.h"
#include "ui/dialogs/joint_material/material_fields.h"
#include "ui/frame/help_topics_rules.h"
#include "ui/widgets/dialog_buttons.h"
#include "ui/widgets/focus_order.h"
#include "ui/widgets/numeric_edit.h"
#include "ui/widgets/user_dialogs.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kelvo::ui {

namespace {

// The upper bound handed to every value box of the material fields, smaller than the one the
// materials dialog gives its base joint.
constexpr double largestMaterialValue = 1000000;
constexpr int strengthDecimals = 8;

} // namespace

TAddMaterialDlg2::TAddMaterialDlg2(const TJointMaterial& material, bool addMode,
                                   std::vector<std::string> names, bool imperialUnits,
                                   TUserDialogs& dialogs, QWidget* parent)
    : QDialog(parent), addMode_(addMode), names_(std::move(names)), dialogs_(dialogs)
{
    setObjectName("AddMaterialDlg2");
    setWindowTitle(addMode ? "Material Properties" : "Change material properties");
    fields = new TMaterialFields({.maximum = largestMaterialValue,
                                  .strengthDecimals = strengthDecimals,
                                  .residualCaption = "Residual Shear Strength",
                                  .imperialUnits = imperialUnits});
    fields->setMaterial(material);
    // Outside add mode the name is shown but locked, so an edited material keeps the name it came
    // with.
    fields->EditName->setReadOnly(!addMode);

    const TDialogButtons buttons = dialogButtons(this, helpContextJointMaterials);
    OKBtn = buttons.ok;
    CancelBtn = buttons.cancel;
    connect(OKBtn, &QPushButton::clicked, this, &TAddMaterialDlg2::OKBtnClick);
    // Enter in the name moves on to the compressive strength, as in the numeric boxes; on a
    // shear-model choice it moves on too, so that the material is not created unseen.
    setEnterChain({fields->EditName, fields->EditCompressive});
    setEnterActsAsTab(this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fields);
    layout->addLayout(buttons.layout);
}

TJointMaterial TAddMaterialDlg2::material() const
{
    return fields->material();
}

void TAddMaterialDlg2::OKBtnClick()
{
    if (!numericBoxesAccept(*this))
        return;
    // The check takes the material as typed; addMode_ decides whether the name is tested against
    // names_.
    const TMaterialCheck check = checkMaterial(material(), addMode_, names_);
    if (check.message.empty()) {
        accept();
        return;
    }
    dialogs_.warn(this, QString::fromStdString(check.message));
    // Only the name and the peak friction angle have a focus target; any other field leaves the
    // focus where it was.
    if (check.field == TMaterialField::name) {
        fields->EditName->setFocus();
    } else if (check.field == TMaterialField::peakFrictionAngle) {
        fields->focusPeakFrictionAngle();
    }
}

} // namespace kelvo::ui
