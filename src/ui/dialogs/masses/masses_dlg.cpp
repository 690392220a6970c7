/*
 * Shows the model's concentrated masses as a list in a fixed-width font and edits them on edited_,
 * a copy of the model taken at construction, so Cancel leaves the model as it was. Add, Edit and
 * Remove change the copy through the masses rules, then RefreshBox rebuilds the whole list and
 * re-evaluates the buttons. A double click on a row edits it as the Edit button does. OK applies
 * the flags to the copy and only then assigns the copy back over the caller's model.
 */
#include "ui/dialogs/masses/masses_dlg.h"

#include "ui/dialogs/masses/add_mass_dlg.h"
#include "ui/dialogs/masses/masses_dlg_rules.h"
#include "ui/frame/help_topics_rules.h"
#include "ui/widgets/dialog_buttons.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kelvo::ui {

TMassesDlg::TMassesDlg(TParametres& model, TUserDialogs& dialogs, QWidget* parent)
    : QDialog(parent), model_(model), edited_(model), dialogs_(dialogs)
{
    setObjectName("MassesDlg");
    setWindowTitle("Added Mass(es)");

    ListBox = new QListWidget(this);
    ListBox->setObjectName("ListBox");
    // Extended selection lets Remove act on several rows at once; Edit still needs exactly one.
    ListBox->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListBox->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // The list is at least as wide as 56 zeros in the fixed font and 180 pixels tall.
    ListBox->setMinimumSize(ListBox->fontMetrics().horizontalAdvance(QString(56, '0')), 180);
    ButtonAdd = namedButton(this, "ButtonAdd", "Add a mass");
    ButtonRemove = namedButton(this, "ButtonRemove", "Remove");
    ButtonChange = namedButton(this, "ButtonChange", "Edit Mass");
    auto* listButtons = new QVBoxLayout;
    for (QPushButton* b : {ButtonAdd, ButtonRemove, ButtonChange})
        listButtons->addWidget(b);
    listButtons->addStretch();
    auto* list = new QGridLayout;
    list->addWidget(new QLabel("List of masses", this), 0, 0);
    list->addWidget(ListBox, 1, 0);
    list->addLayout(listButtons, 1, 1);

    const TDialogButtons buttons = dialogButtons(this, helpContextMasses, manualPageMasses);
    OKBtn = buttons.ok;
    CancelBtn = buttons.cancel;
    HelpBtn = buttons.help;
    ManualBtn = buttons.manual;
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(list);
    layout->addLayout(buttons.layout);

    connect(ButtonAdd, &QPushButton::clicked, this, &TMassesDlg::ButtonAddClick);
    connect(ButtonRemove, &QPushButton::clicked, this, &TMassesDlg::ButtonRemoveClick);
    connect(ButtonChange, &QPushButton::clicked, this, &TMassesDlg::ButtonChangeClick);
    connect(ListBox, &QListWidget::itemSelectionChanged, this, &TMassesDlg::ListBoxClick);
    connect(ListBox, &QListWidget::itemDoubleClicked, this, &TMassesDlg::ButtonChangeClick);
    connect(OKBtn, &QPushButton::clicked, this, &TMassesDlg::OKBtnClick);
    RefreshBox();
}

void TMassesDlg::RefreshBox()
{
    ListBox->clear();
    for (const std::string& row : massListRows(edited_))
        ListBox->addItem(QString::fromStdString(row));
    // The rebuilt list has a new selection, so Remove and Edit are enabled again from its size.
    ListBoxClick();
}

void TMassesDlg::ListBoxClick()
{
    const TMassButtons enabled = massButtons(static_cast<int>(ListBox->selectedItems().size()));
    ButtonRemove->setEnabled(enabled.remove);
    ButtonChange->setEnabled(enabled.edit);
}

void TMassesDlg::ButtonAddClick()
{
    // A new mass opens all zero, which gives the "Add a mass" caption. addMass refuses a mass
    // whose two masses are zero, and the list is then left as it was.
    TAddMassDlg dialog(edited_.imperialUnits, TConcentratedMass{}, dialogs_, this);
    if (dialog.exec() == QDialog::Accepted && addMass(edited_, dialog.mass()))
        RefreshBox();
}

void TMassesDlg::ButtonChangeClick()
{
    const QList<QListWidgetItem*> selected = ListBox->selectedItems();
    // This slot serves both the Edit button and a double click, and acts only when exactly one row
    // is selected.
    if (selected.size() != 1)
        return;
    const int row = ListBox->row(selected.first());
    // The list row indexes masses.items directly, because RefreshBox lists the masses in their
    // vector order.
    TAddMassDlg dialog(edited_.imperialUnits, edited_.masses.items[static_cast<std::size_t>(row)],
                       dialogs_, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Unlike Add, an edit keeps the mass even when both its masses become zero.
    changeMass(edited_, row, dialog.mass());
    RefreshBox();
}

void TMassesDlg::ButtonRemoveClick()
{
    std::vector<int> rows;
    // The rows come in selection order; removeMasses searches them and does not depend on their
    // order.
    for (const QListWidgetItem* item : ListBox->selectedItems())
        rows.push_back(ListBox->row(item));
    removeMasses(edited_, rows);
    RefreshBox();
}

void TMassesDlg::OKBtnClick()
{
    // The flags are set on the copy before the assignment, so the model receives the list and its
    // flags together.
    applyMassesOk(edited_);
    model_ = edited_;
    accept();
}

} // namespace kelvo::ui
