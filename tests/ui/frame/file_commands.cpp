// New, Open, Save and Save As of the main window, with the dialogs answered by script.

#include "ui/frame/frame_test_support.h"

#include "model/model_formats.h"
#include "ui/frame/main_form.h"
#include "ui/frame/mdi_child.h"

#include <QDialog>
#include <QDropEvent>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <memory>

using namespace kelvo;
using namespace kelvo::ui;

class FileCommandsTest : public QObject {
    Q_OBJECT

  private:
    // Shared by every test function of this object; settings, model copies and saved files all
    // live here until the object is destroyed.
    QTemporaryDir folder;
    // Answers are scripted before a command runs; the messages, titles and proposals the form
    // raised are read back afterwards.
    TScriptedDialogs dialogs;
    // Built again in init and destroyed in cleanup, so each test starts with no documents.
    std::unique_ptr<TMainForm> form;

    QString path(const QString& name) const { return folder.filePath(name); }

    // Any earlier copy is removed first, because QFile::copy does not overwrite an existing file;
    // the full path of the fresh copy is returned.
    QString copyOfExample(const QString& name)
    {
        QFile::remove(path(name));
        QFile::copy(KELVO_SOURCE_DIR "/examples/metric-dam.dam", path(name));
        return path(name);
    }

  private slots:
    void init()
    {
        // Runs before the form is built, so the form is created after settings are pointed at this
        // test's folder.
        keepSettingsIn(folder.path());
        // Reset in place, so no answers or recorded messages carry over from the previous test.
        dialogs = TScriptedDialogs();
        form = std::make_unique<TMainForm>(dialogs, folder.path());
    }

    // Destroying the form before the next init discards its documents without any scripted
    // question.
    void cleanup() { form.reset(); }

    void newDocumentsAreNumberedAndOpeningUsesNoNumber()
    {
        // The first new document is Noname1; after an opened file, the next new one is Noname2, so
        // opening does not use up a number.
        QCOMPARE(form->FileNewItemClick()->title(), "Noname1");
        QVERIFY(form->openModelFile(copyOfExample("dam.dam"), TOpenOrigin::openDialog));
        QCOMPARE(form->FileNewItemClick()->title(), "Noname2");
        QCOMPARE(form->documents().size(), 3);
        // A new document works in the directory given to the form's constructor.
        QCOMPARE(form->documents().at(0)->directory(), folder.path());
    }

    // The open dialog takes the focus from the main window while the file is chosen; when it
    // closes, the model opened is the one in front, active, even right after a Close.
    void openedModelComesToTheFrontAfterAClose()
    {
        form->show();
        // The test is about activation, so the main window must really be active before any
        // command runs.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        form->openModelFile(copyOfExample("first.dam"), TOpenOrigin::commandLine);
        form->openModelFile(copyOfExample("second.dam"), TOpenOrigin::commandLine);
        // Two models are open; closing one leaves a single document.
        form->FileCloseItemClick();
        QCOMPARE(form->documents().size(), 1);

        dialogs.openChoices = {TChosenFile{copyOfExample("third.dam"), 0}};
        // Runs while the file is being chosen: a real modal dialog on the form, accepted after 100
        // ms, takes focus as a file dialog would.
        dialogs.whileChoosing = [this] {
            QDialog fileDialog(form.get());
            QTimer::singleShot(100, &fileDialog, &QDialog::accept);
            fileDialog.exec();
        };
        form->FileOpenItemClick();
        // Leaves time for the dialog to close and for any deferred activation to settle before the
        // checks.
        QTest::qWait(300);

        TMDIChild* opened = form->documents().last();
        QCOMPARE(opened->title(), path("third.dam"));
        auto* window = qobject_cast<QMdiSubWindow*>(opened->parentWidget());
        QCOMPARE(form->activeChild(), opened);
        // The last entry in stacking order is the window drawn on top.
        QCOMPARE(window->mdiArea()->subWindowList(QMdiArea::StackingOrder).last(), window);
        QVERIFY(window->isVisible() && !window->isMinimized());
        const QRect viewport = window->mdiArea()->viewport()->rect();
        // The whole window must fit inside the visible area; on failure the message shows its
        // position and size against the viewport size.
        QVERIFY2(viewport.contains(window->geometry()),
                 qPrintable(QString("%1,%2 %3x%4 in %5x%6")
                                .arg(window->x())
                                .arg(window->y())
                                .arg(window->width())
                                .arg(window->height())
                                .arg(viewport.width())
                                .arg(viewport.height())));
    }

    void openRefusesWhatCannotBeLoaded_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        // Four rows: forty bytes that are too short for a model, no file at all, JSON cut off
        // mid-value, and JSON whose gravity has the wrong type. Messages are checked as prefixes,
        // so detail after the text may vary.
        QTest::newRow("truncated model file") << QByteArray(40, '\1') << "short.dam"
                                              << "Wrong file format!";
        QTest::newRow("missing file") << QByteArray() << "missing.dam"
                                      << "Wrong file format!";
        QTest::newRow("malformed JSON") << QByteArray("{\"gravity\": ") << "bad.json"
                                        << "Invalide file format - Error on open!\r";
        QTest::newRow("JSON of a wrong record")
            << QByteArray("{\"gravity\": \"heavy\"}") << "wrong.json"
            << "Invalide file format - Error on open!\rgravity";
    }

    void openRefusesWhatCannotBeLoaded()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, name);
        QFETCH(QString, message);
        QFile::remove(path(name));
        // Empty content leaves the file absent, which is the missing-file row.
        if (!content.isEmpty()) {
            QFile file(path(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        // A refused file yields no document, exactly one warning, no recent-file entry and a
        // disabled Save command.
        QCOMPARE(form->openModelFile(path(name), TOpenOrigin::openDialog), nullptr);
        QCOMPARE(dialogs.warnings.size(), 1);
        QVERIFY2(dialogs.warnings.first().startsWith(message),
                 qPrintable(dialogs.warnings.first()));
        QVERIFY(form->documents().isEmpty());
        QVERIFY(form->recentFiles().empty());
        QVERIFY(!form->FileSaveItem->isEnabled());
    }

    void fileAlreadyOpenIsRefusedWhateverTheCase()
    {
        const QString name = copyOfExample("open.dam");
        QVERIFY(form->openModelFile(name, TOpenOrigin::openDialog));
        // The upper-case name matches the open document without regard to case; since the only
        // warning is the already-opened one, the refusal comes before any attempt to read the
        // file.
        QCOMPARE(form->openModelFile(path("OPEN.DAM"), TOpenOrigin::openDialog), nullptr);
        QCOMPARE(dialogs.warnings, QStringList{"file already opened!"});
        QCOMPARE(form->documents().size(), 1);
    }

    void openDialogRemembersDirectoryAndFilter()
    {
        // Filter index 1 is scripted so the test can check that the form keeps the filter as well
        // as the folder.
        dialogs.openChoices = {TChosenFile{copyOfExample("chosen.dam"), 1}};
        form->FileOpenItemClick();
        QCOMPARE(form->documents().size(), 1);
        QCOMPARE(form->documents().first()->title(), path("chosen.dam"));
        QCOMPARE(form->lastDirectory(), folder.path());
        QCOMPARE(form->filterIndex(), 1);
        QCOMPARE(form->recentFiles().front(), path("chosen.dam").toStdString());
    }

    void recentFileThatFailsIsRemoved()
    {
        const QString name = copyOfExample("gone.dam");
        TMDIChild* document = form->openModelFile(name, TOpenOrigin::openDialog);
        // The document is closed first, so the second opening is not refused as already open; the
        // file is then deleted so that the opening from the recent list fails.
        document->closeWithoutQuestion();
        QFile::remove(name);
        QCOMPARE(form->openModelFile(name, TOpenOrigin::recentFiles), nullptr);
        // A recent entry whose opening fails is dropped from the list.
        QVERIFY(form->recentFiles().empty());
    }

    void droppedFilesAreOpenedInTurn()
    {
        QMimeData data;
        // The middle file does not exist, so exactly one of the three drops fails.
        data.setUrls({QUrl::fromLocalFile(copyOfExample("a.dam")),
                      QUrl::fromLocalFile(path("missing.dam")),
                      QUrl::fromLocalFile(copyOfExample("b.dam"))});
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Straight to the window: the application delivers drops only from a real drag.
        static_cast<QObject*>(form.get())->event(&drop);
        // The failure does not stop the rest: the two existing files are opened, and b.dam comes
        // second.
        QCOMPARE(form->documents().size(), 2);
        QCOMPARE(form->documents().at(1)->title(), path("b.dam"));
        // Output files of the analyses go beside the model, not beside the program.
        QCOMPARE(form->documents().at(1)->directory(), folder.path());
        QCOMPARE(dialogs.warnings, QStringList{"Wrong file format!"});
    }

    void cancelledSaveLeavesDocumentUntitledAndModified()
    {
        TMDIChild* document = form->FileNewItemClick();
        modify(document);
        form->FileSaveItemClick();
        // Saving an untitled document asks through the Save As dialog; with no choice scripted it
        // is cancelled, and the proposal is empty because there is no name yet.
        QCOMPARE(dialogs.saveTitles, QStringList{"Save dam model as:"});
        QCOMPARE(dialogs.saveProposals, QStringList{QString()});
        QCOMPARE(document->title(), "Noname1");
        QVERIFY(document->isModified());
        QVERIFY(form->recentFiles().empty());
    }

    void savingUntitledDocumentNamesItAndAddsDamExtension()
    {
        TMDIChild* document = form->FileNewItemClick();
        // The title bar marks unsaved changes with an asterisk until the model is saved.
        QWidget* titleBar = document->parentWidget();
        QVERIFY(!titleBar->isWindowModified());
        modify(document);
        QVERIFY(titleBar->isWindowModified());
        QVERIFY(titleBar->windowTitle().endsWith("[*]"));
        // The name is given without an extension, and the saved document gets .dam added.
        dialogs.saveChoices = {TChosenFile{path("first"), 0}};
        form->FileSaveItemClick();
        QCOMPARE(document->title(), path("first.dam"));
        QVERIFY(!document->isModified());
        QVERIFY(!titleBar->isWindowModified());
        // The [*] placeholder stays in the title; Qt shows it as an asterisk only while the window
        // is marked modified.
        QCOMPARE(titleBar->windowTitle(), path("first.dam") + "[*]");
        QCOMPARE(form->lastDirectory(), folder.path());
        QCOMPARE(form->recentFiles().front(), path("first.dam").toStdString());
        // The written file reads back with a gravity of 9.8.
        QCOMPARE(readModelAnyFormat(path("first.dam").toStdString()).gravity, 9.8);

        // Saving again writes the same file without asking.
        modify(document);
        form->FileSaveItemClick();
        // Still one save title: the second save did not open the dialog.
        QCOMPARE(dialogs.saveTitles.size(), 1);
        QVERIFY(!document->isModified());
    }

    void saveAsRefusesNamesOfOpenDocuments_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::newRow("its own name, other case") << "OWN.DAM";
        QTest::newRow("the name of another document") << "other.dam";
    }

    void saveAsRefusesNamesOfOpenDocuments()
    {
        QFETCH(QString, chosen);
        TMDIChild* own = form->openModelFile(copyOfExample("own.dam"), TOpenOrigin::openDialog);
        QVERIFY(form->openModelFile(copyOfExample("other.dam"), TOpenOrigin::openDialog));
        modify(own);
        // The current bytes of the chosen file are kept so the test can prove nothing was written;
        // for OWN.DAM the lower-case path is the document's own file.
        const QByteArray before = [&] {
            QFile file(path(chosen.toLower()));
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        dialogs.saveChoices = {TChosenFile{path(chosen), 0}};
        QVERIFY(!form->saveDocumentAs(own));
        // Save As proposes the document's current name.
        QCOMPARE(dialogs.saveProposals, QStringList{path("own.dam")});
        QCOMPARE(dialogs.informations, QStringList{"File is already in use, change file name"});
        QCOMPARE(own->title(), path("own.dam"));
        QVERIFY(own->isModified());
        QFile file(path(chosen.toLower()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }

    void savingUntitledDocumentOntoAnOpenFileIsRefused()
    {
        QVERIFY(form->openModelFile(copyOfExample("taken.dam"), TOpenOrigin::openDialog));
        TMDIChild* document = modify(form->FileNewItemClick());
        // taken becomes taken.dam once the extension is added, which is the name of the open
        // document.
        dialogs.saveChoices = {TChosenFile{path("taken"), 0}};
        QVERIFY(!form->saveDocument(document));
        QCOMPARE(dialogs.informations, QStringList{"File is already in use, change file name"});
        QCOMPARE(document->title(), "Noname1");
        QVERIFY(document->isModified());
    }

    void saveAsWritesJsonFormAndKeepsLastDirectory()
    {
        TMDIChild* document = form->FileNewItemClick();
        modify(document);
        dialogs.saveChoices = {TChosenFile{path("model.json"), 0}};
        QVERIFY(form->saveDocumentAs(document));
        QCOMPARE(document->title(), path("model.json"));
        QVERIFY(!document->isModified());
        // After a JSON save the last directory is expected to be the home folder, unlike the .dam
        // save above, which set it to the model's folder.
        QCOMPARE(form->lastDirectory(), QDir::homePath());
        document->closeWithoutQuestion();
        // The JSON file is reopened and its gravity is checked, showing that the JSON form
        // round-trips.
        TMDIChild* reopened = form->openModelFile(path("model.json"), TOpenOrigin::recentFiles);
        QVERIFY(reopened);
        QCOMPARE(reopened->model().gravity, 9.8);
    }

    void failedWriteKeepsTitleAndModifiedMark()
    {
        TMDIChild* document = form->FileNewItemClick();
        modify(document);
        // The folder does not exist, so the write fails after the dialog has returned a name.
        dialogs.saveChoices = {TChosenFile{path("no such folder/dam.dam"), 0}};
        QVERIFY(!form->saveDocumentAs(document));
        QCOMPARE(dialogs.warnings.size(), 1);
        QCOMPARE(document->title(), "Noname1");
        QVERIFY(document->isModified());
        // A failed write leaves the name, the modified mark and the recent-file list unchanged.
        QVERIFY(form->recentFiles().empty());
    }
};

QTEST_MAIN(FileCommandsTest)
#include "file_commands.moc"
