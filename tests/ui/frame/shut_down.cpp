// Closing the program: the question for every modified document, Cancel keeping everything
// open, and the settings written only once the program really closes.

#include "ui/frame/frame_test_support.h"

#include "ui/frame/main_form.h"
#include "ui/frame/mdi_child.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace kelvo;
using namespace kelvo::ui;

// init builds a new form for each test and cleanup destroys it. keepSettingsIn is given the
// temporary folder and the scripted dialogs are renewed, so no answers, questions or windows carry
// over from one test to the next.
class ShutDownTest : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir folder;
    TScriptedDialogs dialogs;
    std::unique_ptr<TMainForm> form;

    // Opens a document through File New and passes it through modify, so closing the form asks
    // about it.
    TMDIChild* modifiedDocument() { return modify(form->FileNewItemClick()); }

  private slots:
    void init()
    {
        keepSettingsIn(folder.path());
        dialogs = TScriptedDialogs();
        form = std::make_unique<TMainForm>(dialogs, folder.path());
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    void cleanup() { form.reset(); }

    void cancelAtTheSecondQuestionKeepsEverythingOpen()
    {
        modifiedDocument();
        modifiedDocument();
        // Scripted answers are used in order: No to the first question and Cancel to the second.
        dialogs.answers = {TAnswer::no, TAnswer::cancel};
        QVERIFY(!form->close());
        // The questions come newest document first, Noname2 before Noname1.
        QCOMPARE(dialogs.questions, (QStringList{"Save file: Noname2\rbefore closing KELVO?",
                                                 "Save file: Noname1\rbefore closing KELVO?"}));
        QCOMPARE(form->documents().size(), 2);
        QVERIFY(form->isVisible());
        // An absent WindowState shows that the settings were not written after Cancel.
        QVERIFY(!QSettings("Kelvo 2000").contains("WindowState"));
    }

    void answersSaveOrLeaveEachDocument()
    {
        form->FileNewItemClick(); // unchanged: no question
        modifiedDocument();
        modifiedDocument();
        dialogs.answers = {TAnswer::yes, TAnswer::no};
        // The Yes answers the first question, which by the order above is the newest document's;
        // the save choice puts it in third.dam with filter index 0.
        dialogs.saveChoices = {TChosenFile{folder.filePath("third.dam"), 0}};
        QVERIFY(form->close());
        QCOMPARE(dialogs.questions.size(), 2);
        QVERIFY(QFile::exists(folder.filePath("third.dam")));
        QVERIFY(form->documents().isEmpty());

        QSettings written("Kelvo 2000");
        // A normal window is stored as state 0 with its bounds, while the maximized test below
        // expects state 2 and no bounds.
        QCOMPARE(written.value("WindowState").toInt(), 0);
        QVERIFY(written.contains("Width"));
        QCOMPARE(written.value("Directory").toString(), folder.path());
        QCOMPARE(written.value("Last Directory").toString(), folder.path());
        QCOMPARE(written.value("MRUfiles/File1").toString(), folder.filePath("third.dam"));
    }

    void yesWhoseSaveIsCancelledStopsTheShutDown()
    {
        modifiedDocument();
        // A Yes with no save choice scripted leaves the save undone, so the close fails and the
        // document stays modified.
        dialogs.answers = {TAnswer::yes};
        QVERIFY(!form->close());
        QCOMPARE(form->documents().size(), 1);
        QVERIFY(form->documents().first()->isModified());
        QVERIFY(!QSettings("Kelvo 2000").contains("WindowState"));
    }

    void maximizedWindowIsRememberedWithoutBounds()
    {
        form->showMaximized();
        QVERIFY(form->close());
        QSettings written("Kelvo 2000");
        QCOMPARE(written.value("WindowState").toInt(), 2);
        QVERIFY(!written.contains("Width"));
        QVERIFY(!written.contains("Top"));

        // A new form built on the same settings comes up maximized.
        TMainForm next(dialogs, folder.path());
        QVERIFY(next.windowState() & Qt::WindowMaximized);
    }

    void recentFilesAndFilterComeBackAtTheNextStart()
    {
        // The settings are written and synced before the form is built, and its constructor reads
        // them.
        QSettings stored("Kelvo 2000");
        stored.setValue("Last Directory", "/srv/dams");
        stored.setValue("Filter Index", 1);
        stored.setValue("MRUfiles/File1", "/srv/dams/a.dam");
        stored.setValue("MRUfiles/File2", "/srv/dams/b.dam");
        stored.sync();
        TMainForm next(dialogs, folder.path());
        QCOMPARE(next.lastDirectory(), "/srv/dams");
        QCOMPARE(next.filterIndex(), 1);
        QCOMPARE(next.recentFiles(),
                 (std::vector<std::string>{"/srv/dams/a.dam", "/srv/dams/b.dam"}));
    }
};

QTEST_MAIN(ShutDownTest)
#include "shut_down.moc"
