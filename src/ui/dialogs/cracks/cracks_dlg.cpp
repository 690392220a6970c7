/*
 * Lets the user set the pre-existing cracks of chosen joints on edited_, a copy of the model,
 * typed as lengths or as percentages according to the radios. Each list row index maps to a joint
 * through crackListJoints, and the rows show cracks in the current mode's unit, so the list is
 * rebuilt after every mode switch and every Set. Set checks the two boxes of the current mode and
 * writes them to the selected joints. OK marks the copy unanalysed if a crack changed and then
 * copies it over the model.
 */
#include "ui/dialogs/cracks/cracks_dlg.h"

#include "model/units.h"
#include "ui/frame/help_topics_rules.h"
#include "ui/widgets/dialog_buttons.h"
#include "ui/widgets/focus_order.h"
#include "ui/widgets/numeric_edit.h"
#include "ui/widgets/user_dialogs.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kelvo::ui {

namespace {

TNumericEdit* crackBox(QWidget* parent, const char* name)
{
    auto* edit = new TNumericEdit(parent);
    edit->setObjectName(name);
    edit->setMinimumWidth(90);
    return edit;
}

// Bottom alignment keeps a one-line heading level with the second line of a heading that wraps, so
// all four sit directly above the list.
QLabel* heading(QWidget* parent, const char* name, int width)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFixedWidth(width);
    label->setWordWrap(true); // a heading wider than its column takes two lines
    label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    return label;
}

// A group holding the length and percentage boxes of one end of the joints.
QGroupBox* crackGroup(QWidget* parent, const QString& title, TNumericEdit* length,
                      TNumericEdit* percentage, const QString& lengthUnit)
{
    auto* group = new QGroupBox(title, parent);
    auto* grid = new QGridLayout(group);
    grid->addWidget(length, 0, 0);
    grid->addWidget(new QLabel(lengthUnit, group), 0, 1);
    grid->addWidget(percentage, 1, 0);
    grid->addWidget(new QLabel("%", group), 1, 1);
    return group;
}

} // namespace

// Only OKBtnClick writes model_; every edit before then goes to edited_, so closing the dialog
// without OK leaves the model untouched.
TCracksDlg::TCracksDlg(TParametres& model, TUserDialogs& dialogs, QWidget* parent)
    : QDialog(parent), model_(model), edited_(model), dialogs_(dialogs)
{
    setObjectName("CracksDlg");
    setWindowTitle("Pre-Cracked Joint(s)");

    // The two radios share the dialog as parent and are auto-exclusive, so checking Percentage
    // unchecks Scalar; this is why only RadioScalar's toggled signal is connected.
    RadioScalar = new QRadioButton("Scalar", this);
    RadioScalar->setObjectName("RadioScalar");
    RadioScalar->setChecked(true);
    RadioPercentage = new QRadioButton("Percentage", this);
    RadioPercentage->setObjectName("RadioPercentage");
    auto* modeRow = new QHBoxLayout;
    modeRow->addWidget(new QLabel("Crack lengths as:", this));
    modeRow->addWidget(RadioScalar);
    modeRow->addWidget(RadioPercentage);
    modeRow->addStretch();

    auto* joints = new QGroupBox(
        "Select joint(s) from list, then change crack lengths with edit boxes.", this);
    ListBox = new QListWidget(joints);
    ListBox->setObjectName("ListBox");
    ListBox->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The fixed-width font makes a width a count of characters, so headings placed side by side
    // with no spacing, each 12 characters wide, line up with the padded columns of the rows.
    ListBox->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // The headings stand over the columns of the rows: 9 + 3, 10 + 2, 9 + 3 and 9 characters.
    const int character = ListBox->fontMetrics().horizontalAdvance('0');
    ListBox->setMinimumSize(character * 49, 220);
    HeaderElevation = heading(joints, "HeaderElevation", character * 12);
    HeaderMaterial = heading(joints, "HeaderMaterial", character * 12);
    HeaderUpstream = heading(joints, "HeaderUpstream", character * 12);
    HeaderDownstream = heading(joints, "HeaderDownstream", character * 12);
    auto* headings = new QHBoxLayout;
    headings->setSpacing(0);
    for (QLabel* label : {HeaderElevation, HeaderMaterial, HeaderUpstream, HeaderDownstream})
        headings->addWidget(label);
    headings->addStretch();

    const QString lengthUnit =
        QString::fromUtf8(unitLabel(UnitKind::length, edited_.imperialUnits));
    EditUpstreamLength = crackBox(joints, "EditUpstreamLength");
    EditUpstreamPercentage = crackBox(joints, "EditUpstreamPercentage");
    EditDownstreamLength = crackBox(joints, "EditDownstreamLength");
    EditDownstreamPercentage = crackBox(joints, "EditDownstreamPercentage");
    SetButton = namedButton(joints, "SetButton", "Set crack\nlengths to\nselected\njoints");
    auto* boxes = new QVBoxLayout;
    boxes->addWidget(crackGroup(joints, "Upstream crack", EditUpstreamLength,
                                EditUpstreamPercentage, lengthUnit));
    boxes->addWidget(crackGroup(joints, "Downstream crack", EditDownstreamLength,
                                EditDownstreamPercentage, lengthUnit));
    boxes->addWidget(SetButton);
    boxes->addStretch();
    auto* list = new QVBoxLayout;
    list->addWidget(new QLabel("Joints list", joints));
    list->addLayout(headings);
    list->addWidget(ListBox);
    auto* jointsLayout = new QHBoxLayout(joints);
    jointsLayout->addLayout(list, 1);
    jointsLayout->addLayout(boxes);

    const TDialogButtons buttons = dialogButtons(this, helpContextCracks, manualPageCracks);
    OKBtn = buttons.ok;
    CancelBtn = buttons.cancel;
    HelpBtn = buttons.help;
    ManualBtn = buttons.manual;
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(modeRow);
    layout->addWidget(joints);
    layout->addLayout(buttons.layout);

    setTabChain({RadioScalar, RadioPercentage, ListBox, EditUpstreamLength,
                 EditUpstreamPercentage, EditDownstreamLength, EditDownstreamPercentage,
                 SetButton, OKBtn, CancelBtn, HelpBtn, ManualBtn});
    setEnterAsTab({RadioScalar, RadioPercentage, ListBox});

    connect(RadioScalar, &QRadioButton::toggled, this, &TCracksDlg::RadioScalarClick);
    connect(ListBox, &QListWidget::itemSelectionChanged, this, &TCracksDlg::ListBoxClick);
    connect(SetButton, &QPushButton::clicked, this, &TCracksDlg::SetButtonClick);
    connect(OKBtn, &QPushButton::clicked, this, &TCracksDlg::OKBtnClick);
    // setChecked above ran before the connection, so this call brings the boxes, headings and list
    // into Scalar mode before the dialog shows.
    RadioScalarClick();
}

TCrackMode TCracksDlg::mode() const
{
    return RadioScalar->isChecked() ? TCrackMode::scalar : TCrackMode::percentage;
}

// Fires once per mode switch, since RadioScalar toggles either way. The boxes of the other mode
// stay visible but disabled, and the list is refilled because its rows show cracks in the mode's
// unit.
void TCracksDlg::RadioScalarClick()
{
    const bool scalar = mode() == TCrackMode::scalar;
    EditUpstreamLength->setEnabled(scalar);
    EditDownstreamLength->setEnabled(scalar);
    EditUpstreamPercentage->setEnabled(!scalar);
    EditDownstreamPercentage->setEnabled(!scalar);
    const auto headings = crackColumnHeadings(edited_.imperialUnits, mode());
    HeaderElevation->setText(QString::fromStdString(headings[0]));
    HeaderMaterial->setText(QString::fromStdString(headings[1]));
    HeaderUpstream->setText(QString::fromStdString(headings[2]));
    HeaderDownstream->setText(QString::fromStdString(headings[3]));
    FillList();
}

// Clearing the list also drops the selection, so the ListBoxClick call after a refill disables the
// Set button and leaves the boxes as they were.
void TCracksDlg::FillList()
{
    ListBox->clear();
    for (const int joint : crackListJoints(edited_))
        ListBox->addItem(QString::fromStdString(crackListRow(edited_, joint, mode())));
    ListBoxClick();
}

// With several rows selected, the boxes show the current row, and only when that row is itself
// selected. For example, with two lift joints, rows 0, 1 and 2 are joints 1, 2 and 0. All four
// boxes are filled, lengths and percentages alike, whatever the mode.
void TCracksDlg::ListBoxClick()
{
    SetButton->setEnabled(!ListBox->selectedItems().isEmpty());
    QListWidgetItem* focused = ListBox->currentItem();
    if (!focused || !focused->isSelected())
        return;
    const int joint = crackListJoints(edited_)[static_cast<std::size_t>(ListBox->row(focused))];
    const TCrackBoxes shown = crackBoxes(edited_, joint);
    EditUpstreamLength->setValue(shown.upstreamLength);
    EditUpstreamPercentage->setValue(shown.upstreamPercentage);
    EditDownstreamLength->setValue(shown.downstreamLength);
    EditDownstreamPercentage->setValue(shown.downstreamPercentage);
}

// A refused value gives a warning and puts the focus on the refused box before any joint is
// touched.
void TCracksDlg::SetButtonClick()
{
    const bool scalar = mode() == TCrackMode::scalar;
    TNumericEdit* upstream = scalar ? EditUpstreamLength : EditUpstreamPercentage;
    TNumericEdit* downstream = scalar ? EditDownstreamLength : EditDownstreamPercentage;
    const TCrackCheck check = checkCracks(upstream->value(), downstream->value());
    if (!check.message.empty()) {
        dialogs_.warn(this, QString::fromStdString(check.message));
        (check.field == TCrackField::upstream ? upstream : downstream)->setFocus();
        return;
    }
    // Scanning the rows in order gives the selected joints in list order, which is the order in
    // which setCracks returns its messages.
    const std::vector<int> rowJoints = crackListJoints(edited_);
    std::vector<int> selected;
    for (int row = 0; row < ListBox->count(); ++row)
        if (ListBox->item(row)->isSelected())
            selected.push_back(rowJoints[static_cast<std::size_t>(row)]);
    // Each refused joint gets its own warning; the accepted joints are still written.
    for (const std::string& message :
         setCracks(edited_, selected, mode(), upstream->value(), downstream->value()))
        dialogs_.warn(this, QString::fromStdString(message));
    FillList();
}

void TCracksDlg::OKBtnClick()
{
    if (!numericBoxesAccept(*this))
        return;
    // This must run before the assignment, because it compares edited_ with the cracks still in
    // model_. After the copy they would always be equal, and the analysed flag would stay set.
    applyCracksOk(edited_, model_);
    model_ = edited_;
    accept();
}

} // namespace kelvo::ui
