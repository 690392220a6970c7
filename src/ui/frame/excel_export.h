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
// and opens it with `open`, while the always-on-top TExcelDlg waits for its button. When nothing
// opens it, the user is offered to save the workbook. The model is only read.
void exportToSpreadsheet(QWidget* parent, const TParametres& model, WorkbookKind kind,
                         TUserDialogs& dialogs, const TOpenFile& open = openWithDefaultProgram);

} // namespace kelvo::ui
