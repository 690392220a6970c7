#include "ui/dialogs/forces/forces_dlg.h"

#include "ui/dialogs/forces/add_force_dlg.h"
#include "ui/dialogs/forces/forces_dlg_rules.h"
#include "ui/frame/help_topics_rules.h"
#include "ui/widgets/dialog_buttons.h"
#include "ui/widgets/focus_order.h"

#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kelvo::ui {

namespace {

constexpr int manualPageAppliedForces = 31;

} // namespace

TForcesDlg::TForcesDlg(TParametres& model, TUserDialogs& dialogs, QWidget* parent)
    : QDialog(parent), model_(model), dialogs_(dialogs), forces_(model.forces.items)
{
    setWindowTitle("Applied forces");
    ListBox = new QListWidget;
    ListBox->setObjectName("ListBox");
    ListBox->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListBox->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    ListBox->setMinimumWidth(ListBox->fontMetrics().horizontalAdvance(QString(56, 'x')));
    ButtonAdd = namedButton(this, "ButtonAdd", "Add a force");
    ButtonRemove = namedButton(this, "ButtonRemove", "Remove");
    ButtonChange = namedButton(this, "ButtonChange", "Edit force");
    connect(ListBox, &QListWidget::itemSelectionChanged, this, &TForcesDlg::ListBoxClick);
    connect(ButtonAdd, &QPushButton::clicked, this, &TForcesDlg::ButtonAddClick);
    connect(ButtonRemove, &QPushButton::clicked, this, &TForcesDlg::ButtonRemoveClick);
    connect(ButtonChange, &QPushButton::clicked, this, &TForcesDlg::ButtonChangeClick);

    auto* commands = new QVBoxLayout;
    commands->addWidget(ButtonAdd);
    commands->addWidget(ButtonRemove);
    commands->addWidget(ButtonChange);
    commands->addStretch();
    auto* list = new QVBoxLayout;
    list->addWidget(new QLabel("List of force(s):"));
    list->addWidget(ListBox);
    auto* body = new QHBoxLayout;
    body->addLayout(list, 1);
    body->addLayout(commands);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    const TDialogButtons buttons =
        dialogButtons(this, helpContextAppliedForces, manualPageAppliedForces);
    connect(buttons.ok, &QPushButton::clicked, this, &TForcesDlg::OKBtnClick);
    layout->addLayout(buttons.layout);
    setEnterActsAsTab(this);

    showForces();
}

void TForcesDlg::showForces()
{
    ListBox->clear();
    for (const TAppliedForce& force : forces_)
        ListBox->addItem(QString::fromStdString(forceListLine(force, model_.imperialUnits)));
    ListBoxClick();
}

void TForcesDlg::ListBoxClick()
{
    const auto selected = ListBox->selectedItems().size();
    ButtonRemove->setEnabled(selected >= 1);
    ButtonChange->setEnabled(selected == 1);
}

void TForcesDlg::ButtonAddClick()
{
    TAddForceDlg dialog(model_, TAppliedForce{}, dialogs_, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    forces_.push_back(dialog.force());
    showForces();
}

void TForcesDlg::ButtonRemoveClick()
{
    std::vector<int> rows;
    for (const QModelIndex& index : ListBox->selectionModel()->selectedRows())
        rows.push_back(index.row());
    forces_ = forcesWithoutRows(forces_, rows);
    showForces();
}

void TForcesDlg::ButtonChangeClick()
{
    const QList<QModelIndex> selected = ListBox->selectionModel()->selectedRows();
    if (selected.size() != 1)
        return;
    const int row = selected.first().row();
    TAddForceDlg dialog(model_, forces_[row], dialogs_, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    forces_[row] = dialog.force();
    showForces();
}

void TForcesDlg::OKBtnClick()
{
    applyForcesOk(model_, forces_);
    accept();
}

} // namespace kelvo::ui
