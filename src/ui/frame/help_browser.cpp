#include "ui/frame/help_browser.h"

#include "ui/frame/help_topics_rules.h"
#include "ui/frame/help_window.h"

#include <QCoreApplication>
#include <QDir>

namespace kelvo::ui {

namespace {

// The help folder: where the program is installed, else in the source tree it was built from.
QString helpDirectory()
{
    const QStringList candidates{
        QCoreApplication::applicationDirPath() + "/../share/kelvo/docs",
        QStringLiteral(KELVO_SOURCE_DIR "/docs"),
    };
    for (const QString& candidate : candidates)
        if (QDir(candidate).exists(helpIndexPage))
            return QDir(candidate).canonicalPath();
    return {};
}

// The help window belongs to the window that asks for it, so that it can be used while a
// modal dialog is open and is never left behind by a closed dialog. One window per owner.
THelpWindow* helpWindowOf(QWidget* parent, const QString& title)
{
    QWidget* owner = parent ? parent->window() : nullptr;
    THelpWindow* window =
        owner ? owner->findChild<THelpWindow*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!window)
        window = new THelpWindow(owner, helpDirectory());
    window->setWindowTitle(title);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

} // namespace

void showHelpContext(QWidget* parent, int helpContext)
{
    THelpWindow* window = helpWindowOf(parent, "KELVO Help");
    if (const auto page = helpPageForContext(helpContext))
        window->showPage(QString::fromStdString(*page));
    else
        window->showNotice("No help page",
                           QString("There is no help page for help context %1.").arg(helpContext));
}

void showUserManual(QWidget* parent, int manualPage)
{
    helpWindowOf(parent, "KELVO 2000 User manual")
        ->showPage(QString::fromStdString(manualPageFile(manualPage)));
}

} // namespace kelvo::ui
