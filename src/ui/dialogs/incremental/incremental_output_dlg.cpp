/*
 * Lets the user choose which incremental analysis outputs to keep and whether to save the results
 * to a file, and writes the choice back to the caller's options only when OK passes the check. The
 * constructor fills the output check boxes and the save-file field from the options. OKBtnClick
 * reads the widgets back and asks incrementalOutputOptionsProblem for a warning. Only OKBtnClick
 * assigns options_, so closing the dialog any other way leaves the caller's options as they were.
 */
#include "ui/dialogs/incremental/incremental_output_dlg.h"

#include "ui/dialogs/incremental/incremental_dlg.h"
#include "ui/widgets/dialog_buttons.h"
#include "ui/widgets/focus_order.h"
#include "ui/widgets/input_dialog_support.h"
#include "ui/widgets/output_check_boxes.h"
#include "ui/widgets/save_file_field.h"
#include "ui/widgets/user_dialogs.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kelvo::ui {

TIncrementalOutputDlg::TIncrementalOutputDlg(TIncrementalOutputOptions& options,
                                             TUserDialogs& dialogs, QWidget* parent)
    : QDialog(parent), options_(options), dialogs_(dialogs)
{
    setWindowTitle("Incremental Load Analysis - Output Options");
    QGroupBox* outputs = outputCheckBoxes(OutputCheckBoxes, options.outputSelected);
    auto* file = new QGridLayout;
    SaveFileField = new TSaveFileField("Save Analysis in File:", "SaveFile", dialogs, *file);
    SaveFileField->setValue(options.saveToFile, QString::fromStdString(options.fileName));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(outputs);
    layout->addLayout(file);
    const TDialogButtons buttons =
        dialogButtons(this, helpContextIncrementalOutput, manualPageIncremental);
    OKBtn = buttons.ok;
    layout->addLayout(buttons.layout);
    connect(OKBtn, &QPushButton::clicked, this, &TIncrementalOutputDlg::OKBtnClick);
    setEnterActsAsTab(this);
}

void TIncrementalOutputDlg::OKBtnClick()
{
    // The widget values go into a separate object first, so an OK that is refused leaves options_
    // untouched.
    TIncrementalOutputOptions shown;
    shown.outputSelected = tickedOutputs(OutputCheckBoxes);
    shown.saveToFile = SaveFileField->save();
    shown.fileName = SaveFileField->fileName().toStdString();
    if (const std::string problem = incrementalOutputOptionsProblem(shown); !problem.empty()) {
        dialogs_.warn(this, QString::fromStdString(problem));
        // The only problem the rules report is a missing file name, so focus goes straight to the
        // name box.
        SaveFileField->FileNameEdit->setFocus();
        return;
    }
    // Reached only when there is no warning, so the caller's options change only on an accepted
    // OK.
    options_ = shown;
    accept();
}

} // namespace kelvo::ui
