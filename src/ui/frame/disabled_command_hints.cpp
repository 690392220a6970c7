/*
 * Lets a menu show the status tip of a disabled action: an event filter parented to the menu reads
 * each mouse move and sends the tip to the main window as a QStatusTipEvent. showing_ tracks
 * whether a hint is up, so leaving the action or hiding the menu sends an empty tip.
 */
#include "ui/frame/disabled_command_hints.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QStatusTipEvent>

namespace kelvo::ui {

namespace {

class TDisabledCommandHints : public QObject {
  public:
    TDisabledCommandHints(QMenu* menu, QWidget* mainWindow) : QObject(menu), mainWindow_(mainWindow)
    {
        menu->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove) {
            const QAction* action = static_cast<QMenu*>(watched)->actionAt(
                static_cast<QMouseEvent*>(event)->position().toPoint());
            // The menu clears the status bar as it handles the move: the hint follows it.
            const QString hint = action && !action->isEnabled() ? action->statusTip() : QString();
            // Queued so the tip arrives after the menu has handled the move and cleared the status
            // bar.
            if (!hint.isEmpty() || showing_)
                QMetaObject::invokeMethod(
                    this, [this, hint] { show(hint); }, Qt::QueuedConnection);
        } else if (event->type() == QEvent::Hide && showing_) {
            show(QString());
        }
        // Returns false so the menu still handles every event itself.
        return false;
    }

  private:
    void show(const QString& hint)
    {
        showing_ = !hint.isEmpty();
        if (!mainWindow_)
            return;
        QStatusTipEvent tip(hint);
        QCoreApplication::sendEvent(mainWindow_, &tip);
    }

    QPointer<QWidget> mainWindow_;
    bool showing_ = false;
};

} // namespace

void showHintsOfDisabledCommands(QMenu* menu, QWidget* mainWindow)
{
    new TDisabledCommandHints(menu, mainWindow);
}

} // namespace kelvo::ui
