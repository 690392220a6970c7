#pragma once

// The help window: the Markdown pages of docs/ in a browser with back, forward and home.

#include <QMainWindow>
#include <QString>
#include <QTextBrowser>

namespace kelvo::ui {

// A browser that says so when a page it is sent to does not exist, instead of showing an
// empty page.
class THelpBrowser : public QTextBrowser {
    Q_OBJECT

  public:
    using QTextBrowser::QTextBrowser;

  protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;
};

class THelpWindow : public QMainWindow {
    Q_OBJECT

  public:
    // A window on the pages below `directory` (empty when no help folder was found).
    THelpWindow(QWidget* parent, const QString& directory);

    // Shows a page named relative to the help folder.
    void showPage(const QString& page);

    // Shows a page that explains why there is no page to show.
    void showNotice(const QString& title, const QString& text);

    QTextBrowser* browser() const { return browser_; }

  private:
    QString directory_;
    THelpBrowser* browser_;
};

} // namespace kelvo::ui
