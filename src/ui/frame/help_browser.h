#pragma once

// The in-program help: the pages of docs/ shown in a help window.

class QWidget;

namespace kelvo::ui {

// Opens the help window of parent's window at the page of a help context (for example
// helpContextMainWindow). A context without a page is said so, with a link to the contents.
void showHelpContext(QWidget* parent, int helpContext);

// Opens the help window at the chapter of the user manual holding `manualPage`; page 0 or 1
// opens the manual's contents.
void showUserManual(QWidget* parent, int manualPage = 0);

} // namespace kelvo::ui
