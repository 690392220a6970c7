/*
 * Installs key filters that make Enter move the focus through a dialog, and sets Tab orders. Each
 * setter walks a widget list. Each filter object is parented to the widget it watches, so Qt
 * deletes it with that widget and the setters need no cleanup. A filter reacts only to key presses
 * of Return or keypad Enter, whatever the modifiers, and swallows them.
 */
#include "ui/focus_order.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace kelvo::ui {

namespace {

// Enter gives the focus to `to`, or, without one, does what Tab does in the widget.
class TEnterMovesFocus : public QObject {
  public:
    // hasTarget_ records whether a target was given at all. That separates the Tab mode from a
    // target that is destroyed later, which leaves to_ null.
    TEnterMovesFocus(QWidget* from, QWidget* to) : QObject(from), to_(to), hasTarget_(to)
    {
        from->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        if (!hasTarget_) {
            // A synthetic Tab sent to the watched widget lets Qt pick the next widget as a real
            // Tab would.
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QCoreApplication::sendEvent(watched, &tab);
        } else if (to_) {
            to_->setFocus(Qt::TabFocusReason);
        }
        return true;
    }

  private:
    QPointer<QWidget> to_;
    bool hasTarget_;
};

class TEnterActsAsTab : public QObject {
  public:
    explicit TEnterActsAsTab(QWidget* dialog) : QObject(dialog)
    {
        // Sitting on the dialog itself, the filter sees the key presses delivered to the dialog,
        // including those a child passes on unhandled.
        dialog->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(watched, &tab);
        return true;
    }
};

} // namespace

void setTabChain(const QList<QWidget*>& widgets)
{
    // Pairs each widget with the next; a list of fewer than two widgets sets nothing.
    for (qsizetype i = 0; i + 1 < widgets.size(); ++i)
        QWidget::setTabOrder(widgets[i], widgets[i + 1]);
}

void setEnterChain(const QList<QWidget*>& widgets)
{
    // The last widget gets no filter, so Enter there keeps its usual effect.
    for (qsizetype i = 0; i + 1 < widgets.size(); ++i)
        new TEnterMovesFocus(widgets[i], widgets[i + 1]);
}

void setEnterAsTab(const QList<QWidget*>& widgets)
{
    for (QWidget* widget : widgets)
        new TEnterMovesFocus(widget, nullptr);
}

void setEnterActsAsTab(QWidget* dialog)
{
    new TEnterActsAsTab(dialog);
}

} // namespace kelvo::ui
