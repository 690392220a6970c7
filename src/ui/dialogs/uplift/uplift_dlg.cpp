/*
 * Builds the uplift dialog on a copy of the model and on a TUpliftValues that upliftValues derives
 * from it. At OK, applyUpliftOk takes model_ together with the edited values. The constructor
 * calls loadBoxes and showChoices before connecting any signal. Each change of choice runs
 * readChoices, which copies only the combo and button states into values_, and then showChoices,
 * which sets enabling, visibility, comments and picture from values_. The numeric boxes are read
 * only at OK. Leaving the gallery box resets the highest drained range, and Button2 edits
 * values_.drainEfficiency in a child dialog.
 */
#include "ui/dialogs/uplift/uplift_dlg.h"

#include "ui/dialogs/uplift/drain_effectiveness_dlg.h"
#include "ui/dialogs/uplift/uplift_sketch.h"
#include "ui/frame/help_topics_rules.h"
#include "ui/widgets/dialog_fields.h"
#include "ui/widgets/numeric_edit.h"
#include "ui/widgets/user_dialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kelvo::ui {

namespace {

// Given to TInputDialog together with the help context.
constexpr int manualPageUplift = 27;

// Sets the object name and returns the same pointer, so a widget can be created, named and stored
// in one expression.
template <typename Widget> Widget* named(Widget* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

} // namespace

TUpliftDlg::TUpliftDlg(const TParametres& model, TUserDialogs& dialogs, QWidget* parent)
    : TInputDialog(parent, "Uplift Pressures & Drainage System", helpContextUplift,
                   manualPageUplift),
      model_(model), values_(upliftValues(model)), dialogs_(dialogs)
{
    // The left column stacks the groups in input order; the trailing stretch keeps them at the
    // top.
    auto* left = new QVBoxLayout;
    left->addWidget(guidelineRow());
    left->addWidget(drainageGroup());
    left->addWidget(drainPositionGroup());
    left->addWidget(galleryGroup());
    left->addWidget(effectivenessGroup());
    left->addWidget(alternativeGroup());
    left->addStretch();
    auto* right = new QVBoxLayout;
    // With stretch factor 1 the sketch takes the spare height of the right column, and the right
    // column in turn takes the spare width of the row.
    Image = named(new TUpliftSketch(this), "Image");
    right->addWidget(Image, 1);
    right->addWidget(commentGroup());

    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buttonRow());

    // Both calls run before the connections below. Otherwise each setChecked in loadBoxes would
    // fire readChoices, which would overwrite values_ with the states of buttons not yet loaded.
    loadBoxes();
    showChoices();

    connect(ComboBoxGuideline, &QComboBox::currentIndexChanged, this, [this] {
        readChoices();
        showChoices();
    });
    // Each toggle reruns both steps. In an exclusive pair, the button turning off and the button
    // turning on both emit toggled, so the two steps run twice.
    for (QAbstractButton* choice :
         std::initializer_list<QAbstractButton*>{RadioYes, RadioNo, CheckBoxDrain, RadioButton1,
                                                 RadioButton2, RadioButtonAlt1, RadioButtonAlt2})
        connect(choice, &QAbstractButton::toggled, this, [this] {
            readChoices();
            showChoices();
        });
    // Only the gallery box has an exit handler, because the range of the highest drained elevation
    // depends on it.
    connect(EditGalleryElev, &TNumericEdit::exited, this, &TUpliftDlg::EditGalleryElevExit);
    connect(Button2, &QPushButton::clicked, this, &TUpliftDlg::Button2Click);
}

QWidget* TUpliftDlg::guidelineRow()
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    ComboBoxGuideline = named(new QComboBox, "ComboBoxGuideline");
    // The order of these items sets the index stored in values_.guidelineItem.
    for (const char* item : upliftGuidelineItems)
        ComboBoxGuideline->addItem(item);
    layout->addWidget(new QLabel("Uplift Pressures Guideline ="));
    layout->addWidget(ComboBoxGuideline);
    layout->addStretch();
    return row;
}

QWidget* TUpliftDlg::drainageGroup()
{
    auto* group = new QGroupBox("Drainage?:");
    auto* layout = new QHBoxLayout(group);
    // These two have no QButtonGroup; they exclude each other as auto-exclusive radio buttons
    // sharing the same group box.
    RadioYes = named(new QRadioButton("Yes"), "RadioYes");
    RadioNo = named(new QRadioButton("No"), "RadioNo");
    layout->addWidget(RadioYes);
    layout->addWidget(RadioNo);
    layout->addStretch();
    return group;
}

QWidget* TUpliftDlg::drainPositionGroup()
{
    GroupDrainPosition = named(new QGroupBox, "GroupDrainPosition");
    // The grid is created on the group box and becomes its layout; only the returned edit is kept.
    EditDrainPosition =
        addNumericRow(*new QGridLayout(GroupDrainPosition), "Position from heel of dam (x) =",
                      unitText(UnitKind::length, model_.imperialUnits), "EditDrainPosition");
    return GroupDrainPosition;
}

QWidget* TUpliftDlg::galleryGroup()
{
    GroupGallery = named(new QGroupBox, "GroupGallery");
    auto* grid = new QGridLayout(GroupGallery);
    const QString length = unitText(UnitKind::length, model_.imperialUnits);
    EditGalleryElev = addNumericRow(*grid, "Gallery elevation =", length, "EditGalleryElev");
    CheckBoxDrain = named(new QCheckBox("Drain extends above gallery"), "CheckBoxDrain");
    // The check box goes in row rowCount() of the grid, spanning all three columns.
    grid->addWidget(CheckBoxDrain, grid->rowCount(), 0, 1, 3);
    EditDrainOver = addNumericRow(*grid, "Highest drained elevation =", length, "EditDrainOver");
    return GroupGallery;
}

QWidget* TUpliftDlg::effectivenessGroup()
{
    GroupEffectiveness = named(new QGroupBox, "GroupEffectiveness");
    auto* grid = new QGridLayout(GroupEffectiveness);
    // Owned by the group box; it makes the value choice and the computed choice exclude each
    // other.
    auto* choice = new QButtonGroup(GroupEffectiveness);
    RadioButton1 = named(new QRadioButton("Drain effectiveness (0<E<1) ="), "RadioButton1");
    EditEffectiveness = named(new TNumericEdit, "EditEffectiveness");
    RadioButton2 = named(new QRadioButton("Computation of drain effectiveness"), "RadioButton2");
    Button2 = named(new QPushButton("Click here"), "Button2");
    // Turned off so that this button does not become the dialog's default button while it has
    // focus.
    Button2->setAutoDefault(false);
    choice->addButton(RadioButton1);
    choice->addButton(RadioButton2);
    grid->addWidget(RadioButton1, 0, 0);
    grid->addWidget(EditEffectiveness, 0, 1);
    grid->addWidget(RadioButton2, 1, 0);
    grid->addWidget(Button2, 1, 1);
    return GroupEffectiveness;
}

QWidget* TUpliftDlg::alternativeGroup()
{
    GroupAlternative =
        named(new QGroupBox("Alternative for uplift pressure distribution:"), "GroupAlternative");
    auto* grid = new QGridLayout(GroupAlternative);
    auto* choice = new QButtonGroup(GroupAlternative);
    RadioButtonAlt1 = named(new QRadioButton("Alternative 1"), "RadioButtonAlt1");
    EditK1 = named(new TNumericEdit, "EditK1");
    RadioButtonAlt2 = named(new QRadioButton("Alternative 2"), "RadioButtonAlt2");
    EditK2 = named(new TNumericEdit, "EditK2");
    choice->addButton(RadioButtonAlt1);
    choice->addButton(RadioButtonAlt2);
    grid->addWidget(RadioButtonAlt1, 0, 0);
    grid->addWidget(new QLabel("K1 ="), 0, 1);
    grid->addWidget(EditK1, 0, 2);
    grid->addWidget(RadioButtonAlt2, 1, 0);
    grid->addWidget(new QLabel("K2 ="), 1, 1);
    grid->addWidget(EditK2, 1, 2);
    return GroupAlternative;
}

QWidget* TUpliftDlg::commentGroup()
{
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    comment1 = named(new QLabel, "comment1");
    comment2 = named(new QLabel, "comment2");
    layout->addWidget(new QLabel("Note:"));
    layout->addWidget(comment1);
    layout->addWidget(comment2);
    return box;
}

void TUpliftDlg::loadBoxes()
{
    // Each range is set before its value, and every button pair gets exactly one checked button.
    ComboBoxGuideline->setCurrentIndex(values_.guidelineItem);
    (values_.drainsPresent ? RadioYes : RadioNo)->setChecked(true);
    const TUpliftLimits position = drainPositionLimits(model_);
    EditDrainPosition->setRange(position.minimum, position.maximum);
    EditDrainPosition->setValue(values_.drainX);
    EditGalleryElev->setValue(values_.galleryElevation);
    CheckBoxDrain->setChecked(values_.drainAboveGallery);
    // The highest drained range depends on the gallery, so it uses the gallery elevation just
    // loaded.
    const TUpliftLimits highest = highestDrainedLimits(model_, values_.galleryElevation);
    EditDrainOver->setRange(highest.minimum, highest.maximum);
    EditDrainOver->setValue(values_.highestDrainedElevation);
    (values_.computeEffectiveness ? RadioButton2 : RadioButton1)->setChecked(true);
    // Effectiveness, K1 and K2 share the same fraction limits.
    for (TNumericEdit* fraction : {EditEffectiveness, EditK1, EditK2})
        fraction->setRange(fractionLimits.minimum, fractionLimits.maximum);
    EditEffectiveness->setValue(values_.drainEffectivenessValue);
    (values_.cdsaAlternative == 2 ? RadioButtonAlt2 : RadioButtonAlt1)->setChecked(true);
    EditK1->setValue(values_.cdsaK1);
    EditK2->setValue(values_.cdsaK2);
}

void TUpliftDlg::readChoices()
{
    // Only the choice widgets are read here; the numeric boxes keep their values until OK.
    values_.guidelineItem = ComboBoxGuideline->currentIndex();
    values_.drainsPresent = RadioYes->isChecked();
    values_.drainAboveGallery = CheckBoxDrain->isChecked();
    values_.computeEffectiveness = RadioButton2->isChecked();
    // Stores 2 for Alternative 2 and 1 otherwise; loadBoxes reads any value other than 2 as
    // Alternative 1.
    values_.cdsaAlternative = RadioButtonAlt2->isChecked() ? 2 : 1;
}

void TUpliftDlg::showChoices()
{
    const TUpliftEnabling enabling = upliftEnabling(values_);
    // All four groups follow one enabling flag; their visibility and the single boxes inside them
    // are then set from the same upliftEnabling result.
    for (QGroupBox* group :
         {GroupDrainPosition, GroupGallery, GroupEffectiveness, GroupAlternative})
        group->setEnabled(enabling.drainGroups);
    GroupAlternative->setVisible(enabling.cdsaAlternativeVisible);
    GroupEffectiveness->setVisible(enabling.effectivenessVisible);
    EditEffectiveness->setEnabled(enabling.effectivenessBox);
    Button2->setEnabled(enabling.clickHere);
    EditK1->setEnabled(enabling.k1Box);
    EditK2->setEnabled(enabling.k2Box);
    EditDrainOver->setEnabled(enabling.highestDrainedBox);

    // Two comment lines, one for each label, depending only on the guideline.
    const auto comment = upliftComment(values_.guidelineItem);
    comment1->setText(QString::fromStdString(comment[0]));
    comment2->setText(QString::fromStdString(comment[1]));
    // The picture depends on the guideline and on whether drains are present.
    Image->setPicture(upliftPicture(values_.guidelineItem, values_.drainsPresent));
}

void TUpliftDlg::EditGalleryElevExit()
{
    const double gallery = EditGalleryElev->value();
    // The range is recomputed from the new gallery elevation, and the current highest drained
    // value is passed through highestDrainedAfterGallery before being set again.
    const TUpliftLimits highest = highestDrainedLimits(model_, gallery);
    EditDrainOver->setRange(highest.minimum, highest.maximum);
    EditDrainOver->setValue(highestDrainedAfterGallery(gallery, EditDrainOver->value()));
}

void TUpliftDlg::Button2Click()
{
    // The child dialog edits its own copy; values_ changes only on Accepted, so Cancel leaves the
    // drain efficiency as it was.
    TDrainEffectivenessDlg dialog(values_.drainEfficiency, model_, this);
    if (dialog.exec() == QDialog::Accepted)
        values_.drainEfficiency = dialog.drainEfficiency();
}

void TUpliftDlg::OKBtnClick()
{
    // Nothing is read while a box refuses its value, and the dialog stays open.
    if (!numericBoxesAccept(*this))
        return;
    // The choices are read again together with the numeric boxes, so that values_ matches every
    // widget before applyUpliftOk.
    readChoices();
    values_.drainX = EditDrainPosition->value();
    values_.galleryElevation = EditGalleryElev->value();
    values_.highestDrainedElevation = EditDrainOver->value();
    values_.drainEffectivenessValue = EditEffectiveness->value();
    values_.cdsaK1 = EditK1->value();
    values_.cdsaK2 = EditK2->value();
    // A non-empty warning is shown, but it never stops the dialog from being accepted.
    const std::string warning = applyUpliftOk(model_, values_);
    if (!warning.empty())
        dialogs_.warn(this, QString::fromStdString(warning));
    accept();
}

} // namespace kelvo::ui
