/*
 * A help window with a text browser and a back, forward and home toolbar, showing Markdown pages
 * from one directory. THelpBrowser resolves each link against the current source and replaces a
 * missing local file with a generated notice page instead of an empty view. showPage loads files
 * through the browser's source, while showNotice writes generated Markdown, linking to the index
 * only when the directory holds it.
 */
#include "ui/frame/help_window.h"

#include "ui/frame/help_topics_rules.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QStyle>
#include <QToolBar>

namespace kelvo::ui {

namespace {

QString missingPageText(const QString& file)
{
    return QString("# Help page missing\n\nThe help page `%1` was not found. The help pages are "
                   "installed with KELVO in `share/kelvo/docs`; reinstalling the program "
                   "brings them back.")
        .arg(QDir::toNativeSeparators(file));
}

} // namespace

void THelpBrowser::doSetSource(const QUrl& name, QTextDocument::ResourceType type)
{
    // Resolving first lets a relative link in a page, such as a sibling .md file, be checked as a
    // full path.
    const QUrl resolved = source().resolved(name);
    // Only local files are checked; other URLs go to the base class as resolved.
    if (resolved.isLocalFile() && !QFileInfo::exists(resolved.toLocalFile())) {
        setMarkdown(missingPageText(resolved.toLocalFile()));
        return;
    }
    QTextBrowser::doSetSource(resolved, type);
}

THelpWindow::THelpWindow(QWidget* parent, const QString& directory)
    : QMainWindow(parent, Qt::Window), directory_(directory), browser_(new THelpBrowser(this))
{
    // Only a window without a parent deletes itself on close; one with a parent is destroyed with
    // it.
    setAttribute(Qt::WA_DeleteOnClose, parent == nullptr);
    setWindowTitle("KELVO Help");
    browser_->setOpenExternalLinks(true);
    setCentralWidget(browser_);
    resize(760, 820);

    QToolBar* bar = addToolBar("Navigation");
    bar->setMovable(false);
    QAction* back = bar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), "&Back", browser_,
                                   &QTextBrowser::backward);
    back->setShortcut(QKeySequence::Back);
    // Both start disabled and then follow the browser's history signals.
    back->setEnabled(false);
    QAction* forward = bar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), "&Forward",
                                      browser_, &QTextBrowser::forward);
    forward->setShortcut(QKeySequence::Forward);
    forward->setEnabled(false);
    bar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), "&Home", this,
                   [this] { showPage(helpIndexPage); });
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
}

void THelpWindow::showPage(const QString& page)
{
    // An empty directory means no help folder was found, so a notice replaces the page.
    if (directory_.isEmpty()) {
        showNotice("Help pages missing",
                   "The help pages of KELVO were not found: they are installed with the "
                   "program in `share/kelvo/docs`, beside the folder of the program.");
        return;
    }
    browser_->setSource(QUrl::fromLocalFile(QDir(directory_).filePath(page)),
                        QTextDocument::MarkdownResource);
}

void THelpWindow::showNotice(const QString& title, const QString& text)
{
    const QString index = QDir(directory_).filePath(helpIndexPage);
    QString page = QString("# %1\n\n%2\n").arg(title, text);
    if (!directory_.isEmpty() && QFileInfo::exists(index))
        page +=
            QString("\n[Contents of the help](%1)\n").arg(QUrl::fromLocalFile(index).toString());
    browser_->setMarkdown(page);
}

} // namespace kelvo::ui
