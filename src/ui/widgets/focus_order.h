#pragma once

// The order in which the focus goes through the controls of an input dialog: Tab, and Enter,
// which in a text box moves the focus on instead of pressing the dialog's default button.

#include <QList>

class QWidget;

namespace kelvo::ui {

// Tab goes through `widgets` in their order.
void setTabChain(const QList<QWidget*>& widgets);

// Enter (or the keypad's Enter) in each of `widgets` but the last gives the focus to the next
// one that can take it, passing over disabled and hidden ones as Tab does.
void setEnterChain(const QList<QWidget*>& widgets);

// Enter in each of `widgets` moves the focus on as Tab does there.
void setEnterAsTab(const QList<QWidget*>& widgets);
// Enter in any control of `dialog` that does not take it itself (a push button does) moves the
// focus on as Tab does, instead of pressing the dialog's default button.
void setEnterActsAsTab(QWidget* dialog);

} // namespace kelvo::ui
