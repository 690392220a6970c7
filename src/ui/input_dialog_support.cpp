/*
 * Helpers the input dialogs use to build their fields. numericEdit names and formats a numeric
 * box. addFieldRow appends a caption, field and unit row to a grid. enterActsAsTab installs one
 * event filter on a dialog's controls that turns Enter into Tab.
 */
#include "ui/input_dialog_support.h"

#include "ui/numeric_edit.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace kelvo::ui {

namespace {

// Turns Enter into a move to the next control, as Tab does.
class TEnterAsTab : public QObject {
  public:
    explicit TEnterAsTab(QDialog* dialog) : QObject(dialog) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Events other than key presses pass through, and push buttons are skipped so Enter still
        // presses them.
        if (event->type() != QEvent::KeyPress || qobject_cast<QPushButton*>(watched))
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        // A synthetic Tab is sent to the same widget to move the focus. Returning true consumes
        // the original Enter.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(watched, &tab);
        return true;
    }
};

} // namespace

TNumericEdit* numericEdit(const QString& objectName, const QString& displayFormat)
{
    auto* edit = new TNumericEdit;
    edit->setObjectName(objectName);
    edit->setDisplayFormat(displayFormat);
    return edit;
}

QLabel* addFieldRow(QGridLayout* grid, const QString& caption, QWidget* field, const QString& unit)
{
    // The new row goes at rowCount(), the index after the grid's last row.
    const int row = grid->rowCount();
    auto* label = new QLabel(caption);
    // The buddy makes a mnemonic in the caption move the focus to the field.
    label->setBuddy(field);
    grid->addWidget(label, row, 0);
    grid->addWidget(field, row, 1);
    auto* unitLabel = new QLabel(unit);
    // The unit label is returned so the caller can change its text later.
    grid->addWidget(unitLabel, row, 2);
    return unitLabel;
}

void enterActsAsTab(QDialog* dialog)
{
    // The filter is a child of the dialog and lives as long as it does. Only widgets that exist at
    // this call get the filter; controls added afterwards do not.
    auto* filter = new TEnterAsTab(dialog);
    for (QWidget* child : dialog->findChildren<QWidget*>())
        child->installEventFilter(filter);
}

} // namespace kelvo::ui
