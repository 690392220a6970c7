/*
 * Lets the user edit a model's lift joints with three actions: generating a range of joints,
 * creating a single joint and removing selected joints. Each action calls a function of
 * joint_dlg_rules that rebuilds the model's joint arrays, then fillJointList redraws the list from
 * the model, so list row r always shows joint r + 1. The material lists show materials in the
 * order of offeredMaterials, and materialNumbers_ maps a list position back to a material number.
 * FormCreate saves the base joint's pre-cracks before any edit, because the rebuilds clear them;
 * OKBtnClick hands them to applyJointOk after the numeric boxes are accepted.
 */
#include "ui/dialogs/joint/joint_dlg.h"

#include "ui/dialogs/joint/joint_angle_sketch.h"
#include "ui/frame/help_topics_rules.h"
#include "ui/widgets/dialog_buttons.h"
#include "ui/widgets/dialog_fields.h"
#include "ui/widgets/focus_order.h"
#include "ui/widgets/numeric_edit.h"
#include "ui/widgets/user_dialogs.h"

#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kelvo::ui {

namespace {

constexpr int manualPageLiftJoints = 23;
// Raises the increment box's own upper limit so that very large increments can be typed.
constexpr double largestIncrement = 10000000000;
// Keeps typed angles just short of vertical in either direction.
constexpr double steepestAngle = 89.999;

// Adds the row below the last used grid row: the caption is right-aligned in column 0 and is the
// combo's buddy, and the combo spans columns 1 and 2.
QComboBox* addMaterialRow(QGridLayout& grid, const QString& label, const char* name)
{
    const int row = grid.rowCount();
    auto* list = new QComboBox;
    list->setObjectName(name);
    auto* caption = new QLabel(label);
    caption->setBuddy(list);
    grid.addWidget(caption, row, 0, Qt::AlignRight);
    grid.addWidget(list, row, 1, 1, 2);
    return list;
}

} // namespace

TJointDlg::TJointDlg(TParametres& model, TUserDialogs& dialogs, QWidget* parent)
    : QDialog(parent), model_(model), dialogs_(dialogs)
{
    setObjectName("JointDlg");
    setWindowTitle("Lift joints");
    const QString length = unitText(UnitKind::length, model_.imperialUnits);

    auto* multipleGroup = new QGroupBox("Multiple lift joints creation:");
    auto* multiple = new QGridLayout(multipleGroup);
    EditStart = addNumericRow(*multiple, "Starting upstream elev. =", length, "EditStart");
    EditEnd = addNumericRow(*multiple, "Ending upstream elev. =", length, "EditEnd");
    EditIncrement = addNumericRow(*multiple, "Increment =", length, "EditIncrement");
    EditIncrement->setMaximum(largestIncrement);
    EditAngleMultiple = addNumericRow(*multiple, "Angle =", "deg", "EditAngleMultiple");
    ComboMaterialMultiple =
        addMaterialRow(*multiple, "Lift joints material =", "ComboMaterialMultiple");
    ButtonMultiple = namedButton(nullptr, "ButtonMultiple", "Generate");
    multiple->addWidget(ButtonMultiple, multiple->rowCount(), 1);

    auto* singleGroup = new QGroupBox("Single lift joint creation:");
    auto* single = new QGridLayout(singleGroup);
    EditElevation = addNumericRow(*single, "Upstream elevation =", length, "EditElevation");
    EditAngleSingle = addNumericRow(*single, "Angle =", "deg", "EditAngleSingle");
    ComboMaterialSingle = addMaterialRow(*single, "Lift joint material =", "ComboMaterialSingle");
    ButtonSingle = namedButton(nullptr, "ButtonSingle", "Create");
    single->addWidget(ButtonSingle, single->rowCount(), 1);
    single->setRowStretch(single->rowCount(), 1);

    for (TNumericEdit* angle : {EditAngleMultiple, EditAngleSingle})
        angle->setRange(-steepestAngle, steepestAngle);

    auto* generationGroup = new QGroupBox("Lift joints generation:");
    auto* generation = new QHBoxLayout(generationGroup);
    auto* creation = new QVBoxLayout;
    creation->addWidget(multipleGroup);
    creation->addWidget(singleGroup);
    generation->addLayout(creation);
    generation->addWidget(new TJointAngleSketch, 0, Qt::AlignTop);

    auto* listGroup = new QGroupBox("Joints list");
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // The field width of -13 left-justifies the elevation heading within 13 characters, in the
    // same fixed font the list rows use.
    auto* columns =
        new QLabel(QString("%1 Material name").arg(QString("U/S elev. (%1)").arg(length), -13));
    columns->setFont(fixed);
    ListBox = new QListWidget;
    ListBox->setObjectName("ListBox");
    ListBox->setFont(fixed);
    // Lets several joints be selected, so a single removal can take out many joints.
    ListBox->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListBox->setMinimumWidth(240);
    ButtonRemove = namedButton(nullptr, "ButtonRemove", "Remove lift joint(s)");
    auto* list = new QVBoxLayout(listGroup);
    list->addWidget(columns);
    list->addWidget(ListBox, 1);
    list->addWidget(ButtonRemove);

    connect(ButtonMultiple, &QPushButton::clicked, this, &TJointDlg::ButtonMultipleClick);
    connect(ButtonSingle, &QPushButton::clicked, this, &TJointDlg::ButtonSingleClick);
    connect(ButtonRemove, &QPushButton::clicked, this, &TJointDlg::ButtonRemoveClick);
    connect(ListBox, &QListWidget::itemSelectionChanged, this, &TJointDlg::ListBoxClick);
    // A double click has already selected the clicked item, so it is removed along with any other
    // selected rows.
    connect(ListBox, &QListWidget::itemDoubleClicked, this, &TJointDlg::ButtonRemoveClick);
    // The filter only watches focus, to change which button Enter presses.
    for (QWidget* watched :
         {static_cast<QWidget*>(ComboMaterialMultiple), static_cast<QWidget*>(ComboMaterialSingle),
          static_cast<QWidget*>(ListBox)})
        watched->installEventFilter(this);

    const TDialogButtons buttons = dialogButtons(this, helpContextLiftJoints, manualPageLiftJoints);
    OKBtn = buttons.ok;
    CancelBtn = buttons.cancel;
    connect(OKBtn, &QPushButton::clicked, this, &TJointDlg::OKBtnClick);

    auto* body = new QHBoxLayout;
    body->addWidget(generationGroup);
    body->addWidget(listGroup, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addLayout(buttons.layout);
    // Enter in a box moves on along the same chain as Tab.
    setTabChain({EditStart, EditEnd, EditIncrement, EditAngleMultiple, ComboMaterialMultiple,
                 ButtonMultiple, EditElevation, EditAngleSingle, ComboMaterialSingle, ButtonSingle,
                 ListBox, ButtonRemove, OKBtn, CancelBtn, buttons.help, buttons.manual});
    // Runs after every widget exists, since it fills the combos and the list.
    FormCreate();
}

void TJointDlg::FormCreate()
{
    // Saved once before any edit: each rebuild clears the pre-crack arrays, including entry 0,
    // which applyJointOk writes back from this copy.
    baseCracks_ = baseJointCracks(model_);
    // Kept in the same order as the combo entries, so a combo position indexes straight into this
    // vector.
    materialNumbers_ = offeredMaterials(model_);
    for (QComboBox* list : {ComboMaterialMultiple, ComboMaterialSingle}) {
        for (std::int32_t number : materialNumbers_)
            list->addItem(QString::fromStdString(materialName(model_, number)));
        // On a model with no materials the combo stays empty and its index stays -1.
        list->setCurrentIndex(0);
    }
    fillJointList();
}

void TJointDlg::fillJointList()
{
    // Rebuilt from the model after every edit; removeJoints relies on row r matching joint r + 1.
    ListBox->clear();
    for (int j = 1; j <= model_.liftJointCount; ++j)
        ListBox->addItem(QString::fromStdString(jointListRow(model_, j)));
    // The cleared list has no selection, so this disables the remove button.
    ListBoxClick();
}

std::int32_t TJointDlg::chosenMaterial(const QComboBox* list) const
{
    const int k = list->currentIndex();
    // An empty combo (index -1) gives material number 0.
    return k >= 0 && k < static_cast<int>(materialNumbers_.size()) ? materialNumbers_[k] : 0;
}

void TJointDlg::ListBoxClick()
{
    ButtonRemove->setEnabled(!ListBox->selectedItems().isEmpty());
}

void TJointDlg::ButtonMultipleClick()
{
    // A refused range returns an empty message and leaves the model unchanged; the only message is
    // the too-many-joints one.
    const std::string message =
        generateJoints(model_, {EditStart->value(), EditEnd->value(), EditIncrement->value()},
                       EditAngleMultiple->value(), chosenMaterial(ComboMaterialMultiple));
    fillJointList();
    if (!message.empty()) {
        dialogs_.warn(this, QString::fromStdString(message));
        // The too-many message comes from the increment size, so focus goes to the increment box.
        EditIncrement->setFocus();
        return;
    }
    EditStart->setFocus();
}

void TJointDlg::ButtonSingleClick()
{
    // A duplicate elevation is skipped without a message; a joint outside the dam, or one over the
    // joint limit, gives one.
    const std::string message =
        createJoint(model_, EditElevation->value(), EditAngleSingle->value(),
                    chosenMaterial(ComboMaterialSingle));
    fillJointList();
    if (!message.empty())
        dialogs_.warn(this, QString::fromStdString(message));
    EditElevation->setFocus();
}

void TJointDlg::ButtonRemoveClick()
{
    // List rows are 0-based positions, the same positions removeJoints looks up in jointRows.
    std::vector<int> rows;
    for (QListWidgetItem* item : ListBox->selectedItems())
        rows.push_back(ListBox->row(item));
    removeJoints(model_, rows);
    fillJointList();
    ButtonRemove->setEnabled(false);
    OKBtn->setFocus();
}

void TJointDlg::makeDefault(QPushButton* button)
{
    // Exactly one of the four buttons becomes the default; all the others are cleared.
    for (QPushButton* other : {ButtonMultiple, ButtonSingle, ButtonRemove, OKBtn})
        other->setDefault(other == button);
}

bool TJointDlg::eventFilter(QObject* watched, QEvent* event)
{
    // Entering a material list makes its group's button the one Enter presses; entering the
    // joints list makes it the remove button.
    if (event->type() == QEvent::FocusIn)
        makeDefault(watched == ComboMaterialMultiple ? ButtonMultiple
                    : watched == ComboMaterialSingle ? ButtonSingle
                                                     : ButtonRemove);
    // The event is passed on, so the widgets still receive their focus change.
    return QDialog::eventFilter(watched, event);
}

void TJointDlg::OKBtnClick()
{
    // When a box refuses its value, the dialog stays open and the model is not finalised.
    if (!numericBoxesAccept(*this))
        return;
    // Restores the base pre-cracks, sets the flags and clears the analysed state before closing.
    applyJointOk(model_, baseCracks_);
    accept();
}

} // namespace kelvo::ui
