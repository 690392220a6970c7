// The help window: pages of a help context and of the manual, links, and missing pages.

#include "ui/frame/help_browser.h"
#include "ui/frame/help_topics_rules.h"
#include "ui/frame/help_window.h"

#include <QDir>
#include <QTest>
#include <QTextBrowser>

using namespace kelvo::ui;

namespace {

// Only the owner's direct children are searched, so this gives null when no help window has been
// made for this owner yet.
THelpWindow* helpWindowOf(QWidget& owner)
{
    return owner.findChild<THelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
}

// The page shown, as a path relative to the source tree's docs folder, taken from the browser's
// source URL: ".../docs/help/main-window.md" gives "help/main-window.md".
QString shownFile(THelpWindow* window)
{
    return QDir(KELVO_SOURCE_DIR "/docs")
        .relativeFilePath(window->browser()->source().toLocalFile());
}

} // namespace

class HelpBrowserTest : public QObject {
    Q_OBJECT

  private slots:
    void contextOpensItsPage()
    {
        QWidget owner;
        showHelpContext(&owner, helpContextMainWindow);
        THelpWindow* window = helpWindowOf(owner);
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(shownFile(window), QString("help/main-window.md"));
        // Read as Markdown: the heading is text, not "# Main window".
        QVERIFY(window->browser()->toPlainText().startsWith("Main window"));

        // The same owner keeps one help window.
        showUserManual(&owner, 42);
        // findChildren searches the whole tree by default; a count of 1 shows that showUserManual
        // reused the window already made for this owner.
        QCOMPARE(owner.findChildren<THelpWindow*>().size(), 1);
        // The test expects manual context 42 to open the load-combinations page in that same
        // window.
        QCOMPARE(shownFile(window), QString("manual/load-combinations.md"));
        QCOMPARE(window->windowTitle(), QString("KELVO 2000 User manual"));
    }

    void linksLeadToOtherPagesAndBack()
    {
        QWidget owner;
        showUserManual(&owner);
        THelpWindow* window = helpWindowOf(owner);
        QCOMPARE(shownFile(window), QString("manual/README.md"));
        // The first link of the contents, followed from the keyboard.
        QTextBrowser* browser = window->browser();
        browser->setFocus();
        // Focus must be on the browser first: Tab then moves to the contents' first link and
        // Return follows it.
        QTest::keyClick(browser, Qt::Key_Tab);
        QTest::keyClick(browser, Qt::Key_Return);
        QCOMPARE(shownFile(window), QString("manual/getting-started.md"));
        QVERIFY(window->browser()->toPlainText().startsWith("Getting started"));
        QVERIFY(window->browser()->isBackwardAvailable());
        window->browser()->backward();
        QCOMPARE(shownFile(window), QString("manual/README.md"));
    }

    void unknownContextAndMissingPagesAreSaidSo()
    {
        QWidget owner;
        // 9999 is a context with no page; the text shown must still name the number asked for.
        showHelpContext(&owner, 9999);
        THelpWindow* window = helpWindowOf(owner);
        QVERIFY(window->browser()->toPlainText().contains("9999"));

        window->browser()->setSource(QUrl::fromLocalFile(KELVO_SOURCE_DIR "/docs/help/none.md"));
        const QString text = window->browser()->toPlainText();
        QVERIFY2(text.contains("missing") && text.contains("none.md"), qPrintable(text));

        // A window with no parent and an empty string as its second argument: its index page
        // cannot be found and it says so.
        THelpWindow elsewhere(nullptr, QString());
        elsewhere.showPage(helpIndexPage);
        QVERIFY(elsewhere.browser()->toPlainText().contains("not found"));
    }
};

QTEST_MAIN(HelpBrowserTest)
#include "help_browser.moc"
