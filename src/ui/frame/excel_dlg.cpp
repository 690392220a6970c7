/*
 * Builds the note's layout: a selectable, word-wrapped message naming the workbook and its folder,
 * and a default OK button that accepts the dialog.
 */
#include "ui/frame/excel_dlg.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kelvo::ui {

TExcelDlg::TExcelDlg(const QString& workbookFileName, QWidget* parent) : QDialog(parent)
{
    setWindowTitle("KELVO 2000");
    // Shown without activation, so the spreadsheet program opened just before keeps the focus.
    setAttribute(Qt::WA_ShowWithoutActivating);
    const QFileInfo workbook(workbookFileName);
    MessageLabel = new QLabel(
        QString("The workbook %1 has been opened in the spreadsheet program of the desktop.\n"
                "It is a temporary copy in %2: to keep it, save it from the spreadsheet "
                "program under a name of your own.")
            .arg(workbook.fileName(), QDir::toNativeSeparators(workbook.absolutePath())));
    MessageLabel->setWordWrap(true);
    // Selectable so the user can copy the folder path.
    MessageLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    OKBtn = new QPushButton("OK");
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MessageLabel);
    layout->addWidget(OKBtn, 0, Qt::AlignRight);
    setMinimumWidth(460);
}

} // namespace kelvo::ui
