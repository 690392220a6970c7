/*
 * Base of the input dialogs. It takes its OK, Cancel, Help and Manual buttons and their row from
 * dialogButtons. It handles Enter itself: Enter presses a focused push button, and anywhere else
 * it moves the focus on.
 */
#include "ui/input_dialog.h"

#include "ui/dialog_buttons.h"

#include <QKeyEvent>
#include <QPushButton>

namespace kelvo::ui {

TInputDialog::TInputDialog(QWidget* parent, const QString& caption, int helpContext, int manualPage)
    : QDialog(parent)
{
    setWindowTitle(caption);
    const TDialogButtons buttons = dialogButtons(this, helpContext, manualPage);
    OKBtn = buttons.ok;
    CancelBtn = buttons.cancel;
    HelpBtn = buttons.help;
    ManualBtn = buttons.manual;
    buttonRow_ = buttons.layout;
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
}

void TInputDialog::keyPressEvent(QKeyEvent* event)
{
    // Other keys go to QDialog, which keeps its usual handling such as Escape.
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QDialog::keyPressEvent(event);
        return;
    }
    // Enter never reaches QDialog's default-button handling. On a push button it clicks that
    // button, and on any other control it acts like Tab.
    if (auto* button = qobject_cast<QPushButton*>(focusWidget()))
        button->click();
    else
        focusNextChild();
}

} // namespace kelvo::ui
