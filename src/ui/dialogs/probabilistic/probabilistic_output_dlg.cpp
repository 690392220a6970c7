/*
 * Fills the widgets from the options and the model it is given, then waits for OK. OKBtnClick
 * reads every widget back into a fresh TMonteCarloOutputOptions and runs it through
 * monteCarloOutputOptionsProblem. Only when that finds nothing are the caller's options
 * overwritten and the dialog accepted. The dialog keeps references to the options, the model and
 * the dialogs service, so all three must outlive it.
 */
#include "ui/dialogs/probabilistic/probabilistic_output_dlg.h"

#include "ui/dialogs/probabilistic/probabilistic_dlg.h"
#include "ui/widgets/dialog_buttons.h"
#include "ui/widgets/focus_order.h"
#include "ui/widgets/input_dialog_support.h"
#include "ui/widgets/output_check_boxes.h"
#include "ui/widgets/parametric_choice_rules.h"
#include "ui/widgets/save_file_field.h"
#include "ui/widgets/user_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace kelvo::ui {

TProbabilisticOutputDlg::TProbabilisticOutputDlg(TMonteCarloOutputOptions& options,
                                                 const TParametres& model, TUserDialogs& dialogs,
                                                 QWidget* parent)
    : QDialog(parent), options_(options), model_(model), dialogs_(dialogs)
{
    setWindowTitle("Probabilistic Analyses - Output Options");
    QGroupBox* outputs = outputCheckBoxes(OutputCheckBoxes, options.outputSelected);

    JointComboBox = new QComboBox;
    JointComboBox->setObjectName("JointComboBox");
    for (const std::string& text : jointChoiceTexts(model))
        JointComboBox->addItem(QString::fromStdString(text));
    // The stored value is a joint, not a list position. jointChoiceIndex maps it to an entry of
    // the list built from the same model, and OKBtnClick maps the chosen entry back with
    // jointOfChoice.
    JointComboBox->setCurrentIndex(jointChoiceIndex(model, options.joint));
    IntervalSpinBox = new QSpinBox;
    IntervalSpinBox->setObjectName("IntervalSpinBox");
    // The range is set before the value, so a stored count outside 25..250 is shown clamped by the
    // spin box, and the clamped count is what OK writes back.
    IntervalSpinBox->setRange(fewestIntervals, mostIntervals);
    IntervalSpinBox->setSingleStep(intervalCountStep);
    IntervalSpinBox->setValue(options.intervalCount);
    auto* choices = new QGridLayout;
    choices->addWidget(new QLabel("Select Joint for Probabilistic Analyses:"), 0, 0, 1, 3);
    choices->addWidget(JointComboBox, 1, 0, 1, 3);
    addFieldRow(choices, "Intervals =", IntervalSpinBox);

    auto* files = new QGroupBox("Files:");
    auto* filesGrid = new QGridLayout(files);
    // The four object names follow the same order as monteCarloSaveCaptions, saveFlags and
    // fileNames, so index f means the same file everywhere.
    const std::array<const char*, 4> names{"SaveInput", "SaveOutput", "SaveInputPdf",
                                           "SaveOutputPdf"};
    for (std::size_t f = 0; f < SaveFileFields.size(); ++f) {
        SaveFileFields[f] =
            new TSaveFileField(monteCarloSaveCaptions[f], names[f], dialogs, *filesGrid);
        SaveFileFields[f]->setValue(options.saveFlags[f],
                                    QString::fromStdString(options.fileNames[f]));
    }

    auto* columns = new QHBoxLayout;
    columns->addWidget(outputs);
    auto* right = new QVBoxLayout;
    right->addLayout(choices);
    right->addWidget(files);
    right->addStretch();
    columns->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    const TDialogButtons buttons =
        dialogButtons(this, helpContextProbabilisticOutput, manualPageProbabilistic);
    OKBtn = buttons.ok;
    layout->addLayout(buttons.layout);
    connect(OKBtn, &QPushButton::clicked, this, &TProbabilisticOutputDlg::OKBtnClick);
    setEnterActsAsTab(this);
}

void TProbabilisticOutputDlg::OKBtnClick()
{
    // The values are collected into a separate struct. The caller's options stay untouched when
    // the check fails or the dialog is cancelled.
    TMonteCarloOutputOptions shown;
    shown.outputSelected = tickedOutputs(OutputCheckBoxes);
    shown.joint = jointOfChoice(model_, JointComboBox->currentIndex());
    shown.intervalCount = IntervalSpinBox->value();
    for (std::size_t f = 0; f < SaveFileFields.size(); ++f) {
        shown.saveFlags[f] = SaveFileFields[f]->save();
        shown.fileNames[f] = SaveFileFields[f]->fileName().toStdString();
    }
    if (const auto problem = monteCarloOutputOptionsProblem(shown)) {
        dialogs_.warn(this, QString::fromStdString(problem->warning));
        // The problem's row is the index (0..3) of the file asked for without a name. Focus goes
        // to that file's name edit, and the dialog stays open.
        SaveFileFields[static_cast<std::size_t>(problem->row)]->FileNameEdit->setFocus();
        return;
    }
    options_ = shown;
    accept();
}

} // namespace kelvo::ui
