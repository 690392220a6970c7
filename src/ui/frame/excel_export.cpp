/*
 * Turns a model into workbook bytes, writes them under a fresh temporary folder and hands the file
 * to an opener, by default the desktop's. When the opener fails, the user may save the same bytes
 * elsewhere; when it succeeds, a self-deleting TExcelDlg note is shown without blocking. Any
 * std::exception thrown along the way ends the export with a warning through the dialogs object.
 */
#include "ui/frame/excel_export.h"

#include "model/file_replace.h"
#include "output/workbook/workbook_writer.h"
#include "ui/frame/excel_dlg.h"

#include <QDesktopServices>
#include <QDir>
#include <QTemporaryDir>
#include <QUrl>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace kelvo::ui {

namespace {

QString workbookName(WorkbookKind kind)
{
    switch (kind) {
    case WorkbookKind::loads:
        return "Loads.xlsx";
    case WorkbookKind::results:
        return "Results.xlsx";
    case WorkbookKind::parameters:
        // Parameters falls through to the default name, which also covers any value outside the
        // enum.
        break;
    }
    return "Input.xlsx";
}

void writeBytes(const QString& fileName, const std::vector<std::uint8_t>& bytes)
{
    replaceFileContents(fileName.toStdString(), bytes);
}

// A new folder among the temporary files, left in place: the spreadsheet program reads the
// workbook from it for as long as the user keeps it open.
QString temporaryFolder()
{
    QTemporaryDir folder(QDir::temp().filePath("kelvo-workbook-XXXXXX"));
    if (!folder.isValid())
        throw std::runtime_error(
            ("no temporary folder for the workbook: " + folder.errorString()).toStdString());
    // Without this the folder, and the workbook in it, would be deleted when the QTemporaryDir
    // goes out of scope.
    folder.setAutoRemove(false);
    return folder.path();
}

void offerToSave(QWidget* parent, WorkbookKind kind, const std::vector<std::uint8_t>& bytes,
                 TUserDialogs& dialogs)
{
    // Only an explicit yes goes on; no and cancel both drop the workbook.
    if (dialogs.askYesNoCancel(parent, "No spreadsheet program could open the workbook.\rDo you "
                                       "want to save it?") != TAnswer::yes)
        return;
    const auto chosen = dialogs.chooseFileToSave(parent, "Save the workbook", workbookName(kind),
                                                 {"Excel workbook (*.xlsx)"});
    if (chosen)
        writeBytes(chosen->fileName, bytes);
}

} // namespace

bool openWithDefaultProgram(const QString& fileName)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(fileName));
}

void exportToSpreadsheet(QWidget* parent, const TParametres& model, WorkbookKind kind,
                         TUserDialogs& dialogs, const TOpenFile& open)
{
    try {
        const std::vector<std::uint8_t> bytes = workbookBytes(exportedWorkbook(model, kind));
        const QString fileName = QDir(temporaryFolder()).filePath(workbookName(kind));
        writeBytes(fileName, bytes);
        if (!open(fileName)) {
            offerToSave(parent, kind, bytes, dialogs);
            return;
        }
        auto* note = new TExcelDlg(fileName, parent);
        // Deletes itself on close, since nothing else keeps the pointer.
        note->setAttribute(Qt::WA_DeleteOnClose);
        note->show();
    } catch (const std::exception& e) {
        dialogs.warn(parent, QString::fromStdString(e.what()));
    }
}

} // namespace kelvo::ui
