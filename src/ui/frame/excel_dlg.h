#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace kelvo::ui {

// The note shown once an exported workbook has been handed to the desktop's spreadsheet
// program: which workbook it is and that it is a temporary copy to be saved from there. It
// blocks nothing, does not take the focus from the spreadsheet program and does not stay above
// it; its button only closes it.
class TExcelDlg : public QDialog {
    Q_OBJECT

  public:
    explicit TExcelDlg(const QString& workbookFileName, QWidget* parent = nullptr);

    QLabel* MessageLabel;
    QPushButton* OKBtn;
};

} // namespace kelvo::ui
