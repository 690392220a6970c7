/*
 * Builds the mass properties dialog as a grid of four numeric boxes, each with its label and unit,
 * filled from the starting mass. On OK it turns the typed values into a TConcentratedMass. The
 * numeric boxes must first accept their contents, then checkMass judges the mass. A refused mass
 * shows its message and sends the focus to the box the check names. Only an accepted mass is
 * stored in mass_ and closes the dialog, so mass() still returns the start values after Cancel.
 */
#include "ui/dialogs/masses/add_mass_dlg.h"

#include "model/units.h"
#include "ui/dialogs/masses/masses_dlg_rules.h"
#include "ui/frame/help_topics_rules.h"
#include "ui/widgets/dialog_buttons.h"
#include "ui/widgets/focus_order.h"
#include "ui/widgets/numeric_edit.h"
#include "ui/widgets/user_dialogs.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kelvo::ui {

TAddMassDlg::TAddMassDlg(bool imperial, const TConcentratedMass& start, TUserDialogs& dialogs,
                         QWidget* parent)
    : QDialog(parent), dialogs_(dialogs), mass_(start)
{
    setObjectName("AddMassDlg");
    setWindowTitle(QString::fromStdString(massDialogCaption(start)));

    const QString length = QString::fromUtf8(unitLabel(UnitKind::length, imperial));
    const QString mass = QString::fromUtf8(unitLabel(UnitKind::mass, imperial));
    // Each Row holds a reference to a member pointer, so the loop that creates an edit also sets
    // EditX and the others. The order of the table is the order of the grid's lines.
    struct Row {
        TNumericEdit*& edit;
        const char* name;
        const char* label;
        QString unit;
        double value;
    };
    const Row rows[] = {
        {EditX, "EditX", "Mass position (x-axis) =", length, start.x},
        {EditElevation, "EditElevation", "Mass elevation =", length, start.elevation},
        {EditHorizontalMass, "EditHorizontalMass", "Horizontal mass =", mass, start.horizontalMass},
        {EditVerticalMass, "EditVerticalMass", "Vertical mass =", mass, start.verticalMass},
    };
    auto* grid = new QGridLayout;
    int line = 0;
    for (const Row& row : rows) {
        row.edit = new TNumericEdit(this);
        row.edit->setObjectName(row.name);
        row.edit->setValue(row.value);
        grid->addWidget(new QLabel(row.label, this), line, 0);
        grid->addWidget(row.edit, line, 1);
        grid->addWidget(new QLabel(row.unit, this), line, 2);
        ++line;
    }

    // OK is connected below to OKBtnClick, which closes the dialog only once the typed mass passes
    // its checks.
    const TDialogButtons buttons = dialogButtons(this, helpContextAddMass);
    OKBtn = buttons.ok;
    CancelBtn = buttons.cancel;
    HelpBtn = buttons.help;
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons.layout);

    // Enter moves down the four values to OK.
    setTabChain(
        {EditX, EditElevation, EditHorizontalMass, EditVerticalMass, OKBtn, CancelBtn, HelpBtn});

    connect(OKBtn, &QPushButton::clicked, this, &TAddMassDlg::OKBtnClick);
    EditX->setFocus();
}

void TAddMassDlg::OKBtnClick()
{
    // When a numeric box does not accept its contents, nothing is stored and the dialog stays
    // open.
    if (!numericBoxesAccept(*this))
        return;
    const TConcentratedMass typed{.x = EditX->value(),
                                  .elevation = EditElevation->value(),
                                  .horizontalMass = EditHorizontalMass->value(),
                                  .verticalMass = EditVerticalMass->value()};
    const TMassCheck check = checkMass(typed);
    if (!check.message.empty()) {
        dialogs_.warn(this, QString::fromStdString(check.message));
        (check.field == TMassField::horizontalMass ? EditHorizontalMass : EditVerticalMass)
            ->setFocus();
        return;
    }
    mass_ = typed;
    accept();
}

} // namespace kelvo::ui
