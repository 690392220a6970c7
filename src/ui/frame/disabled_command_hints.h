#pragma once

// A menu shows the hint of a command in the status bar only while the command is enabled; the
// hint of a command this platform does not offer says why it is disabled, so it shows too.

class QMenu;
class QWidget;

namespace kelvo::ui {

// From now on the mouse over a disabled command of `menu` shows that command's hint in the
// status bar of `mainWindow`.
void showHintsOfDisabledCommands(QMenu* menu, QWidget* mainWindow);

} // namespace kelvo::ui
