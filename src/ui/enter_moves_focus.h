#pragma once

// Enter in a text box of an input dialog moves the focus on, as Tab does, instead of pressing
// the dialog's default button.

class QWidget;

namespace kelvo::ui {

// Enter or the keypad's Enter in `from` gives the focus to `to`.
void moveFocusOnEnter(QWidget* from, QWidget* to);

} // namespace kelvo::ui
