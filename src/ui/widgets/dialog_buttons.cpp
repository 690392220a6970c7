/*
 * Creates the row of dialog foot buttons, each named for lookup. "OK" is the default button,
 * "Cancel" rejects the dialog, and "&Help" and the optional manual button open help pages. The row
 * is right-aligned by a leading stretch. "OK" is left unconnected for the dialog to wire to its
 * own handler.
 */
#include "ui/widgets/dialog_buttons.h"

#include "ui/frame/help_browser.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace kelvo::ui {

QPushButton* namedButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    // The object name lets `findChild` and the tests locate the button.
    button->setObjectName(name);
    return button;
}

TDialogButtons dialogButtons(QDialog* dialog, int helpContext, int manualPage)
{
    TDialogButtons buttons{
        .ok = namedButton(dialog, "OKBtn", "OK"),
        .cancel = namedButton(dialog, "CancelBtn", "Cancel"),
        .help = namedButton(dialog, "HelpBtn", "&Help"),
        .manual = manualPage == 0 ? nullptr : namedButton(dialog, "ManualBtn", "&User manual"),
        .layout = new QHBoxLayout};
    buttons.ok->setDefault(true);
    // The stretch before the buttons pushes them to the right edge.
    buttons.layout->addStretch();
    // The null manual button is skipped.
    for (QPushButton* button : {buttons.ok, buttons.cancel, buttons.help, buttons.manual})
        if (button)
            buttons.layout->addWidget(button);
    QObject::connect(buttons.cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    // Using the dialog as context object drops the connection when the dialog is destroyed. The
    // lambda keeps its own copy of the help context.
    QObject::connect(buttons.help, &QPushButton::clicked, dialog,
                     [dialog, helpContext] { showHelpContext(dialog, helpContext); });
    if (buttons.manual)
        QObject::connect(buttons.manual, &QPushButton::clicked, dialog,
                         [dialog, manualPage] { showUserManual(dialog, manualPage); });
    return buttons;
}

} // namespace kelvo::ui
