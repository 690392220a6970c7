#pragma once

// The "MS Excel" commands of the document window: a workbook of the model opened in the
// desktop's spreadsheet program.

#include "model/parametres.h"
#include "output/workbook/workbook_export.h"
#include "ui/widgets/user_dialogs.h"

#include <QString>
#include <QWidget>

#include <functional>

namespace kelvo::ui {

// Opens a file with the desktop's default program for its type; false when none could.
using TOpenFile = std::function<bool(const QString& fileName)>;
bool openWithDefaultProgram(const QString& fileName);

// Writes the workbook of `kind` for `model` to a folder of its own among the temporary files
// and opens it with `open`, then leaves a TExcelDlg note beside the document saying where the
// workbook is; the note blocks nothing. When nothing opens the workbook, the user is offered to
// save it. The model is only read.
void exportToSpreadsheet(QWidget* parent, const TParametres& model, WorkbookKind kind,
                         TUserDialogs& dialogs, const TOpenFile& open = openWithDefaultProgram);

} // namespace kelvo::ui
