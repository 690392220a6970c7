/*
 * Sets up the shared base of the input dialogs. It builds the button row, keeps the buttons in
 * public members, routes "OK" to the virtual handler and makes Enter move the focus on.
 */
#include "ui/widgets/input_dialog.h"

#include "ui/widgets/dialog_buttons.h"
#include "ui/widgets/focus_order.h"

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
    // The lambda defers the call to click time, when the subclass's override is in place.
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    setEnterActsAsTab(this);
}

} // namespace kelvo::ui
