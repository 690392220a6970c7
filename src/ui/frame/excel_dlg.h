#pragma once

#include <QDialog>

class QPushButton;

namespace kelvo::ui {

// The small window that stays on top of every other while an exported workbook is open in the
// spreadsheet program; its one button returns to KELVO.
class TExcelDlg : public QDialog {
    Q_OBJECT

  public:
    explicit TExcelDlg(QWidget* parent = nullptr);

    QPushButton* OKBtn;

  private:
    void OKBtnClick();
};

} // namespace kelvo::ui
