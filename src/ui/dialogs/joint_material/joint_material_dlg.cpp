/*
 * Builds the three-page materials dialog over the model it is given: lift-joint materials in a
 * list, the base joint's material in a TMaterialFields panel, and the rock's passive-strength
 * values in bounded numeric boxes. FormShow loads every page from the model once all widgets
 * exist. The list's buttons open TAddMaterialDlg2 and write each accepted add, change or removal
 * into the model at once through the rules functions, then refill the list. OK validates and
 * writes only the base joint and the rock.
 */
#include "ui/dialogs/joint_material/joint_material_dlg.h"

#include "ui/dialogs/joint_material/add_material_dlg.h"
#include "ui/dialogs/joint_material/joint_material_dlg_rules.h"
#include "ui/dialogs/joint_material/material_fields.h"
#include "ui/dialogs/joint_material/rock_wedge_sketch.h"
#include "ui/frame/help_topics_rules.h"
#include "ui/widgets/dialog_buttons.h"
#include "ui/widgets/dialog_fields.h"
#include "ui/widgets/focus_order.h"
#include "ui/widgets/input_dialog_support.h"
#include "ui/widgets/numeric_edit.h"
#include "ui/widgets/user_dialogs.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kelvo::ui {

namespace {

constexpr int manualPageMaterials = 20;
// Upper bound of the base joint's fields and of the rock's unit mass and cohesion boxes.
constexpr double largestValue = 10000000000;

// A row of the rock's page, its box bounded.
TNumericEdit* addRockRow(QGridLayout& grid, const QString& caption, const QString& unit,
                         const char* name, double minimum, double maximum)
{
    TNumericEdit* edit = addNumericRow(grid, caption, unit, name);
    edit->setRange(minimum, maximum);
    return edit;
}

} // namespace

TJointMaterialDlg::TJointMaterialDlg(TParametres& model, TUserDialogs& dialogs, QWidget* parent)
    : QDialog(parent), model_(model), dialogs_(dialogs)
{
    setObjectName("JointMaterialDlg");
    setWindowTitle("Material Properties");

    // Each page builder creates widgets that the rest of the constructor and FormShow use, so the
    // pages are built before ButtonAdd is made default and before FormShow runs.
    PageControl = new QTabWidget;
    PageControl->setObjectName("PageControl");
    PageControl->addTab(liftJointsPage(), "Lift Joints");
    PageControl->addTab(baseJointPage(), "Base Joint");
    PageControl->addTab(rockJointPage(), "Rock Joint");

    const TDialogButtons buttons =
        dialogButtons(this, helpContextJointMaterials, manualPageMaterials);
    OKBtn = buttons.ok;
    CancelBtn = buttons.cancel;
    connect(OKBtn, &QPushButton::clicked, this, &TJointMaterialDlg::OKBtnClick);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl);
    layout->addLayout(buttons.layout);
    ButtonAdd->setDefault(true);
    // Enter moves the focus on; "Create a material" takes it only when it has the focus.
    setEnterActsAsTab(this);
    // Loads every page from the model, which needs all the widgets created above.
    FormShow();
}

QWidget* TJointMaterialDlg::liftJointsPage()
{
    ListBox = new QListWidget;
    ListBox->setObjectName("ListBox");
    // Extended selection lets several materials be picked at once for removal, while editing needs
    // exactly one (see ListBoxClick).
    ListBox->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListBox->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    connect(ListBox, &QListWidget::itemSelectionChanged, this, &TJointMaterialDlg::ListBoxClick);
    // A double-click opens the same edit dialog as the Edit material button.
    connect(ListBox, &QListWidget::itemDoubleClicked, this, &TJointMaterialDlg::ButtonChangeClick);

    ButtonAdd = namedButton(nullptr, "ButtonAdd", "Create a material");
    ButtonChange = namedButton(nullptr, "ButtonChange", "Edit material");
    ButtonRemove = namedButton(nullptr, "ButtonRemove", "Remove material(s)");
    connect(ButtonAdd, &QPushButton::clicked, this, &TJointMaterialDlg::ButtonAddClick);
    connect(ButtonChange, &QPushButton::clicked, this, &TJointMaterialDlg::ButtonChangeClick);
    connect(ButtonRemove, &QPushButton::clicked, this, &TJointMaterialDlg::ButtonRemoveClick);

    auto* buttonColumn = new QVBoxLayout;
    for (QPushButton* button : {ButtonAdd, ButtonChange, ButtonRemove})
        buttonColumn->addWidget(button);
    buttonColumn->addStretch(1);
    auto* list = new QVBoxLayout;
    list->addWidget(new QLabel("List of materials"));
    list->addWidget(ListBox);
    auto* page = new QWidget;
    auto* layout = new QHBoxLayout(page);
    layout->addLayout(list, 1);
    layout->addLayout(buttonColumn);
    return page;
}

QWidget* TJointMaterialDlg::baseJointPage()
{
    // Seven strength decimals here against eight in the single-material dialog, and the larger
    // bound largestValue.
    baseJoint = new TMaterialFields({.maximum = largestValue,
                                     .strengthDecimals = 7,
                                     .residualCaption = "Residual Shear Strength",
                                     .imperialUnits = model_.imperialUnits});
    // The base joint's name is fixed: FormShow shows "Base joint" and applyMaterialOk writes that
    // name back whatever the box holds.
    baseJoint->EditName->setReadOnly(true);
    // Kept in baseJointPage_ so that OKBtnClick can bring this tab forward when the base joint's
    // angles are refused.
    baseJointPage_ = new QWidget;
    auto* layout = new QVBoxLayout(baseJointPage_);
    layout->addWidget(baseJoint);
    return baseJointPage_;
}

QWidget* TJointMaterialDlg::rockJointPage()
{
    CheckBoxPassiveStrength = new QCheckBox("Consideration of rock passive shear strength?");
    CheckBoxPassiveStrength->setObjectName("CheckBoxPassiveStrength");
    connect(CheckBoxPassiveStrength, &QCheckBox::toggled, this,
            &TJointMaterialDlg::CheckBoxPassiveStrengthClick);

    GroupRock = new QGroupBox("Rock passive shear strength properties:");
    GroupRock->setObjectName("GroupRock");
    auto* grid = new QGridLayout;
    const bool imperial = model_.imperialUnits;
    EditRockDensity = addRockRow(*grid, "Rock unit mass =", unitText(UnitKind::density, imperial),
                                 "EditRockDensity", 0, largestValue);
    EditRockCohesion =
        addRockRow(*grid, "Rock cohesion (c) =", unitText(UnitKind::pressure, imperial),
                   "EditRockCohesion", 0, largestValue);
    // Both angles are bounded to 0.001..89.999 degrees, strictly between 0 and 90.
    EditRockAngle = addRockRow(*grid, QString::fromUtf8("Rock friction angle ( φ ) ="), "deg",
                               "EditRockAngle", 0.001, 89.999);
    EditWedgeAngle = addRockRow(*grid, QString::fromUtf8("Failure plane angle ( α ) ="), "deg",
                                "EditWedgeAngle", 0.001, 89.999);
    grid->addWidget(new QLabel(QString::fromUtf8("(suggestion: 45° - φ / 2)")), grid->rowCount(), 1,
                    1, 2);
    EditStrengthFactor =
        addRockRow(*grid, "Strength reduction factor =", QString(), "EditStrengthFactor", 0, 1);
    auto* groupLayout = new QHBoxLayout(GroupRock);
    groupLayout->addLayout(grid);
    groupLayout->addWidget(new TRockWedgeSketch);
    return pageOf({CheckBoxPassiveStrength, GroupRock});
}

void TJointMaterialDlg::FormShow()
{
    fillList();
    // Entry 0 of jointMaterials is the base joint; the lift-joint materials, listed by fillList,
    // start at 1.
    baseJoint->setMaterial(model_.jointMaterials[0]);
    baseJoint->EditName->setText("Base joint");
    const TRockProperties rock = rockProperties(model_);
    CheckBoxPassiveStrength->setChecked(rock.passiveStrength);
    EditRockDensity->setValue(rock.density);
    EditRockCohesion->setValue(rock.cohesion);
    EditRockAngle->setValue(rock.frictionAngle);
    EditWedgeAngle->setValue(rock.wedgeAngle);
    EditStrengthFactor->setValue(rock.strengthFactor);
    // Called directly because setChecked emits toggled only when the state changes, so an
    // unchanged box would leave the group's enabled state unset.
    CheckBoxPassiveStrengthClick();
    PageControl->setCurrentIndex(0);
}

void TJointMaterialDlg::fillList()
{
    ListBox->clear();
    // Row r of the list is material r + 1, an order that ButtonChangeClick and removeMaterials
    // rely on.
    for (const std::string& name : materialNames(model_))
        ListBox->addItem(QString::fromStdString(name));
    // After clear() nothing is selected, so the button states are recomputed here and Edit and
    // Remove start disabled.
    ListBoxClick();
}

void TJointMaterialDlg::ListBoxClick()
{
    const auto selected = ListBox->selectedItems().size();
    ButtonChange->setEnabled(selected == 1);
    ButtonRemove->setEnabled(selected >= 1);
}

void TJointMaterialDlg::ButtonAddClick()
{
    // The names shown are the stored names, the ones a new name must not duplicate.
    std::vector<std::string> names;
    for (int row = 0; row < ListBox->count(); ++row)
        names.push_back(ListBox->item(row)->text().toStdString());
    // The new material starts from the base joint as stored in the model, not from the base joint
    // page's unsaved values.
    TAddMaterialDlg2 dialog(newMaterialStart(model_), true, std::move(names), model_.imperialUnits,
                            dialogs_, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The model changes now, not on OK; fillList then shows the new material as the last row.
    addMaterial(model_, dialog.material());
    fillList();
}

void TJointMaterialDlg::ButtonChangeClick()
{
    const QList<QListWidgetItem*> selected = ListBox->selectedItems();
    if (selected.size() != 1)
        return;
    // Row 0 is material 1 because index 0 holds the base joint; for example the third row edits
    // jointMaterials[3].
    const int k = ListBox->row(selected.first()) + 1;
    // Not add mode: the name is locked and no names are passed, so no duplicate test is made.
    TAddMaterialDlg2 dialog(model_.jointMaterials[k], false, {}, model_.imperialUnits, dialogs_,
                            this);
    if (dialog.exec() == QDialog::Accepted)
        changeMaterial(model_, k, dialog.material());
}

void TJointMaterialDlg::ButtonRemoveClick()
{
    std::vector<int> rows;
    for (QListWidgetItem* item : ListBox->selectedItems())
        rows.push_back(ListBox->row(item));
    // Each selected material still used by a lift joint stays and yields one message, shown one at
    // a time.
    for (const std::string& message : removeMaterials(model_, rows))
        dialogs_.inform(this, QString::fromStdString(message));
    fillList();
}

void TJointMaterialDlg::CheckBoxPassiveStrengthClick()
{
    GroupRock->setEnabled(CheckBoxPassiveStrength->isChecked());
}

void TJointMaterialDlg::OKBtnClick()
{
    // The numeric boxes get the first say; when they refuse, the dialog stays open.
    if (!numericBoxesAccept(*this))
        return;
    const TJointMaterial base = baseJoint->material();
    // Only the base joint is checked here; lift-joint materials were checked in their own dialog.
    if (const TMaterialCheck check = checkFrictionAngles(base); !check.message.empty()) {
        dialogs_.warn(this, QString::fromStdString(check.message));
        PageControl->setCurrentWidget(baseJointPage_);
        baseJoint->focusPeakFrictionAngle();
        return;
    }
    // Writes the base joint and the rock values; the lift-joint materials are already in the
    // model.
    applyMaterialOk(model_, base,
                    {.passiveStrength = CheckBoxPassiveStrength->isChecked(),
                     .density = EditRockDensity->value(),
                     .cohesion = EditRockCohesion->value(),
                     .frictionAngle = EditRockAngle->value(),
                     .wedgeAngle = EditWedgeAngle->value(),
                     .strengthFactor = EditStrengthFactor->value()});
    accept();
}

} // namespace kelvo::ui
