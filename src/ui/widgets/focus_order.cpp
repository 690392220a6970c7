#include "ui/widgets/focus_order.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace kelvo::ui {

namespace {

bool isEnterPress(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Does in `widget` what Tab does there.
void pressTab(QObject* widget)
{
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &tab);
}

// Whether Tab could give `widget` the focus now: a disabled or hidden box is passed over.
bool takesFocus(const QWidget* widget)
{
    return widget && widget->isEnabled() && widget->isVisible() &&
           (widget->focusPolicy() & Qt::TabFocus);
}

// Enter gives the focus to the first of `next` that can take it, or, when none can, does what
// Tab does in the widget.
class TEnterMovesFocus : public QObject {
  public:
    TEnterMovesFocus(QWidget* from, const QList<QWidget*>& next) : QObject(from)
    {
        for (QWidget* widget : next)
            next_.append(widget);
        from->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!isEnterPress(event))
            return false;
        for (const QPointer<QWidget>& widget : next_) {
            if (takesFocus(widget)) {
                widget->setFocus(Qt::TabFocusReason);
                return true;
            }
        }
        pressTab(watched);
        return true;
    }

  private:
    QList<QPointer<QWidget>> next_;
};

class TEnterActsAsTab : public QObject {
  public:
    explicit TEnterActsAsTab(QWidget* dialog) : QObject(dialog)
    {
        dialog->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!isEnterPress(event))
            return false;
        pressTab(watched);
        return true;
    }
};

} // namespace

void setTabChain(const QList<QWidget*>& widgets)
{
    for (qsizetype i = 0; i + 1 < widgets.size(); ++i)
        QWidget::setTabOrder(widgets[i], widgets[i + 1]);
}

void setEnterChain(const QList<QWidget*>& widgets)
{
    for (qsizetype i = 0; i + 1 < widgets.size(); ++i)
        new TEnterMovesFocus(widgets[i], widgets.mid(i + 1));
}

void setEnterAsTab(const QList<QWidget*>& widgets)
{
    for (QWidget* widget : widgets)
        new TEnterMovesFocus(widget, {});
}

void setEnterActsAsTab(QWidget* dialog)
{
    new TEnterActsAsTab(dialog);
}

} // namespace kelvo::ui
