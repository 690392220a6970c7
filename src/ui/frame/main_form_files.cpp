/*
 * Handles the file side of the main window: new, open, save, save as, the recent-files list,
 * dropped files and closing the program. A document is known by its title, either an untitled name
 * or the absolute path of its file; openTitles collects these titles so that a file already open
 * is not saved over by another window. A loaded or new model is put into currentModel(), and
 * createDocument builds the window from it. The last directory, filter index and recent files in
 * settings_ change only on success and are written out by saveSettings when the window closes.
 */
#include "ui/frame/main_form.h"

#include "ui/frame/current_model.h"
#include "ui/frame/document_rules.h"
#include "ui/frame/mdi_child.h"
#include "ui/widgets/user_dialogs.h"

#include "model/file_replace.h"
#include "model/model_file.h"
#include "model/model_formats.h"
#include "model/model_json.h"
#include "model/units.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMdiArea>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

#include <exception>
#include <filesystem>

namespace kelvo::ui {

namespace {

const QString saveDialogTitle = QStringLiteral("Save dam model as:");

// The same filters open and save, so that a model file is named one way.
QStringList modelFilters()
{
    // The stored filterIndex refers to this order: 0 for .dam, 1 for all files, 2 for .json.
    return {"Kelvo 2000 files (*.dam)", "All files (*)", "Kelvo 2000 JSON models (*.json)"};
}

std::filesystem::path pathOf(const QString& fileName)
{
    // toStdString gives UTF-8, so names with non-ASCII letters reach the file system in that
    // encoding.
    return std::filesystem::path(fileName.toStdString());
}

QString directoryOf(const QString& fileName)
{
    return QFileInfo(fileName).absolutePath();
}

} // namespace

std::vector<std::string> TMainForm::openTitles() const
{
    std::vector<std::string> titles;
    for (const TMDIChild* document : documents_)
        titles.push_back(document->title().toStdString());
    return titles;
}

TMDIChild* TMainForm::FileNewItemClick()
{
    TParametres model;
    initNewModel(model);
    // A new model follows the unit selector: index 1 turns it into an imperial model before the
    // window is made.
    if (ComboUnits->currentIndex() == 1) {
        model.imperialUnits = true;
        convertUnits(model);
    }
    currentModel() = model;
    TMDIChild* document =
        createDocument(currentModel(), QString::fromStdString(untitledTitle(nextUntitledNumber_)),
                       programDirectory_);
    // Increased after each new window and never lowered, so no untitled number comes back while
    // the frame lives.
    ++nextUntitledNumber_;
    document->UpdateMenuItems();
    return document;
}

void TMainForm::FileOpenItemClick()
{
    const std::optional<TChosenFile> chosen = dialogs_.chooseFileToOpen(
        this, settings_.lastDirectory, modelFilters(), settings_.filterIndex);
    if (!chosen)
        return;
    // The folder and filter are remembered only when the file actually opened.
    if (openModelFile(chosen->fileName, TOpenOrigin::openDialog)) {
        settings_.lastDirectory = directoryOf(chosen->fileName);
        settings_.filterIndex = chosen->filterIndex;
    }
}

TMDIChild* TMainForm::openModelFile(const QString& fileName, TOpenOrigin origin)
{
    // An absolute path is the title, so one file opened under two relative names still has a
    // single title.
    const QString title = QFileInfo(fileName).absoluteFilePath();
    std::vector<std::filesystem::path> openFiles;
    // Untitled documents have no file, so only the paths of titled ones are handed to the reader.
    for (const std::string& open : openTitles())
        if (!isUntitled(open))
            openFiles.push_back(open);

    QString failure;
    try {
        TParametres model = readModelAnyFormat(pathOf(title), openFiles);
        // currentModel() changes only when reading succeeded.
        currentModel() = std::move(model);
    } catch (const ModelFileError& e) {
        failure = QString::fromUtf8(e.what());
    } catch (const ModelJsonError& e) {
        // A JSON error is shown after the general invalid-format message, on a new line.
        failure = QString::fromUtf8(modelFileMessage(ModelFileFailure::invalidFormat)) + "\r" +
                  QString::fromUtf8(e.what());
    } catch (const std::exception&) {
        failure = QString::fromUtf8(modelFileMessage(ModelFileFailure::invalidFormat));
    }
    if (!failure.isEmpty()) {
        dialogs_.warn(this, failure);
        // A recent file that no longer opens is dropped from the list.
        if (origin == TOpenOrigin::recentFiles)
            forgetRecentFile(fileName);
        UpdateMenuItems();
        return nullptr;
    }

    // Output files of the analyses go beside the model, wherever it was opened from.
    TMDIChild* document = createDocument(currentModel(), title, directoryOf(title));
    rememberRecentFile(title);
    document->UpdateMenuItems();
    return document;
}

void TMainForm::FileCloseItemClick()
{
    // Closing the subwindow, not the document widget, takes the window's usual close path.
    if (TMDIChild* document = activeChild())
        document->parentWidget()->close();
}

void TMainForm::FileSaveItemClick()
{
    if (TMDIChild* document = activeChild())
        saveDocument(document);
}

void TMainForm::FileSaveAsItemClick()
{
    if (TMDIChild* document = activeChild())
        saveDocumentAs(document);
}

bool TMainForm::writeDocument(TMDIChild* document, const QString& fileName)
{
    try {
        writeModelAnyFormat(document->model(), pathOf(fileName));
        return true;
    } catch (const FileWriteError& e) {
        dialogs_.warn(this, QString::fromUtf8(e.what()));
        return false;
    }
}

std::optional<TChosenFile> TMainForm::chooseSaveName(const QString& proposedName)
{
    std::optional<TChosenFile> chosen =
        dialogs_.chooseFileToSave(this, saveDialogTitle, proposedName, modelFilters());
    if (!chosen)
        return std::nullopt;
    // The model extension is applied and the path made absolute, so the name compares with the
    // titles of open documents in the same form.
    chosen->fileName =
        QFileInfo(QString::fromStdString(withModelExtension(pathOf(chosen->fileName)).string()))
            .absoluteFilePath();
    // Two windows on one file would overwrite each other's work.
    if (nameInUse(pathOf(chosen->fileName), openTitles())) {
        dialogs_.inform(this, "File is already in use, change file name");
        return std::nullopt;
    }
    return chosen;
}

bool TMainForm::saveDocument(TMDIChild* document)
{
    QString fileName = document->title();
    // An untitled document needs a name first; its title, folder and filter change only after the
    // file was written.
    if (isUntitled(fileName.toStdString())) {
        const std::optional<TChosenFile> chosen = chooseSaveName(QString());
        if (!chosen || !writeDocument(document, chosen->fileName))
            return false;
        fileName = chosen->fileName;
        document->setTitle(fileName);
        settings_.lastDirectory = directoryOf(fileName);
        settings_.filterIndex = chosen->filterIndex;
    } else if (!writeDocument(document, fileName)) {
        return false;
    }
    rememberRecentFile(fileName);
    document->markSaved();
    document->UpdateMenuItems();
    return true;
}

bool TMainForm::saveDocumentAs(TMDIChild* document)
{
    const std::optional<TChosenFile> chosen =
        chooseSaveName(isUntitled(document->title().toStdString()) ? QString() : document->title());
    if (!chosen || !writeDocument(document, chosen->fileName))
        return false;
    rememberRecentFile(chosen->fileName);
    document->setTitle(chosen->fileName);
    document->markSaved();
    document->UpdateMenuItems();
    return true;
}

void TMainForm::rememberRecentFile(const QString& fileName)
{
    // The list is changed by addRecentFile, then the menu is rebuilt from it.
    addRecentFile(settings_.recentFiles, fileName.toStdString());
    fillRecentFilesMenu();
}

void TMainForm::forgetRecentFile(const QString& fileName)
{
    removeRecentFile(settings_.recentFiles, fileName.toStdString());
    fillRecentFilesMenu();
}

void TMainForm::fillRecentFilesMenu()
{
    qDeleteAll(recentFileItems_);
    recentFileItems_.clear();
    for (const std::string& name : settings_.recentFiles) {
        const QString fileName = QString::fromStdString(name);
        // Items go at the end of the File menu, below its last separator; "&" is doubled so it
        // shows as written.
        QAction* item = FileMenu->addAction(QString(fileName).replace("&", "&&"));
        item->setStatusTip("Open " + fileName);
        connect(item, &QAction::triggered, this,
                [this, fileName] { openModelFile(fileName, TOpenOrigin::recentFiles); });
        recentFileItems_.append(item);
    }
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event)
{
    // Only local files are opened, each in turn; one that fails is warned about and skipped.
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile())
            openModelFile(url.toLocalFile(), TOpenOrigin::droppedFile);
    event->acceptProposedAction();
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    // Goes from the last-created document to the first, asking only about modified ones.
    for (auto document = documents_.crbegin(); document != documents_.crend(); ++document) {
        currentModel() = (*document)->model();
        if (!(*document)->isModified())
            continue;
        const TAnswer answer = dialogs_.askYesNoCancel(
            this, QString::fromStdString(shutDownQuestion((*document)->title().toStdString())));
        // A document that could not be saved keeps the program open, as Cancel does.
        if (answer == TAnswer::cancel || (answer == TAnswer::yes && !saveDocument(*document))) {
            event->ignore();
            return;
        }
    }
    // Cut off before the documents close, so their closing does not run activateDocument.
    disconnect(mdiArea_, nullptr, this, nullptr);
    // Written before the documents close, while the window state still reflects what the user
    // sees.
    saveSettings();
    // A copy is iterated so the loop stays valid if closing a document takes it out of documents_.
    for (TMDIChild* document : QList<TMDIChild*>(documents_))
        document->closeWithoutQuestion();
    event->accept();
}

void TMainForm::saveSettings()
{
    if (isMaximized())
        settings_.windowState = TWindowState::maximized;
    else if (isMinimized())
        settings_.windowState = TWindowState::minimized;
    else
        settings_.windowState = TWindowState::normal;
    // Bounds are kept only for a normal window, which is the only case restoreWindow uses them.
    settings_.bounds.reset();
    if (settings_.windowState == TWindowState::normal)
        settings_.bounds = geometry();
    writeFrameSettings(settings_, programDirectory_);
}

} // namespace kelvo::ui
