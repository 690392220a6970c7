#include "ui/focus_order.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace kelvo::ui {

namespace {

class TEnterMovesFocus : public QObject {
  public:
    TEnterMovesFocus(QWidget* from, QWidget* to) : QObject(from), to_(to)
    {
        from->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key != Qt::Key_Return && key != Qt::Key_Enter) || !to_)
            return false;
        to_->setFocus(Qt::TabFocusReason);
        return true;
    }

  private:
    QPointer<QWidget> to_;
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
        new TEnterMovesFocus(widgets[i], widgets[i + 1]);
}

} // namespace kelvo::ui
