#include "ui/frame/excel_dlg.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace kelvo::ui {

TExcelDlg::TExcelDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("KELVO 2000");
    setWindowFlag(Qt::WindowStaysOnTopHint);
    OKBtn = new QPushButton("Close OLE connection with MS Excel and return to KELVO 2000");
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &TExcelDlg::OKBtnClick);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(OKBtn);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TExcelDlg::OKBtnClick()
{
    accept();
}

} // namespace kelvo::ui
