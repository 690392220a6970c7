#pragma once

// The buttons at the foot of an input dialog: "OK", "Cancel", "&Help" and the manual button.

#include <QString>

class QDialog;
class QHBoxLayout;
class QPushButton;
class QWidget;

namespace kelvo::ui {

// A push button named `name` (its objectName) showing `caption`.
QPushButton* namedButton(QWidget* parent, const char* name, const QString& caption);

struct TDialogButtons {
    QPushButton* ok;
    QPushButton* cancel;
    QPushButton* help;
    QPushButton* manual; // null when the dialog has none
    QHBoxLayout* layout; // the buttons, right-aligned
};

// Creates OKBtn (the default button), CancelBtn (rejects the dialog), HelpBtn (opens the help
// at `helpContext`) and, when `manualPage` is not 0, ManualBtn "&User manual" (opens the user
// manual at that page). The dialog connects OK to its own handler.
TDialogButtons dialogButtons(QDialog* dialog, int helpContext, int manualPage = 0);

} // namespace kelvo::ui
