/*
 * Shows the incremental load analysis input of the model and writes it back on OK. input_ holds a
 * start, end and step for every quantity, but the edits show only the entry of the current
 * quantity. Before the quantity or the combination changes, keepShownValues copies the edits into
 * input_, and showValues then loads the newly chosen entry. The output options are edited in their
 * own dialog on a copy, kept only when accepted. OK gathers the choices into input_, checks them
 * with incrementalOkWarnings and only then applies them to the model.
 */
#include "ui/dialogs/incremental/incremental_dlg.h"

#include "parametric/incremental_settings.h"
#include "ui/dialogs/incremental/incremental_output_dlg.h"
#include "ui/widgets/dialog_buttons.h"
#include "ui/widgets/focus_order.h"
#include "ui/widgets/input_dialog_support.h"
#include "ui/widgets/numeric_edit.h"
#include "ui/widgets/parametric_choice_rules.h"
#include "ui/widgets/user_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace kelvo::ui {

namespace {

QComboBox* comboBox(const QString& objectName)
{
    auto* box = new QComboBox;
    box->setObjectName(objectName);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return box;
}

// All three value edits share one format with up to five decimals.
TNumericEdit* valueEdit(const QString& objectName)
{
    return numericEdit(objectName, ",0.#####");
}

} // namespace

TIncrementalDlg::TIncrementalDlg(TParametres& model, TUserDialogs& dialogs, QWidget* parent)
    : QDialog(parent), model_(model), dialogs_(dialogs), input_(incrementalInput(model)),
      combinations_(incrementalCombinationChoices(model))
{
    setWindowTitle("Incremental Load Analysis - Input Parameters");
    PerformCheckBox = new QCheckBox("Perform Incremental Load Analysis");
    PerformCheckBox->setObjectName("PerformCheckBox");
    PerformCheckBox->setChecked(input_.enabled);

    CombinationComboBox = comboBox("CombinationComboBox");
    for (const TCombinationChoice& choice : combinations_)
        CombinationComboBox->addItem(QString::fromStdString(choice.caption), choice.combination);
    auto* step1 = new QGroupBox("Step 1: Select load combination:");
    addFieldRow(new QGridLayout(step1), "Load combination =", CombinationComboBox);

    LoadingComboBox = comboBox("LoadingComboBox");
    StartEdit = valueEdit("StartEdit");
    EndEdit = valueEdit("EndEdit");
    StepEdit = valueEdit("StepEdit");
    auto* step2 = new QGroupBox("Step 2: Select Incremental loading:");
    auto* step2Grid = new QGridLayout(step2);
    addFieldRow(step2Grid, "Loading =", LoadingComboBox);
    StartUnitLabel = addFieldRow(step2Grid, "First step =", StartEdit);
    EndUnitLabel = addFieldRow(step2Grid, "Last step =", EndEdit);
    StepUnitLabel = addFieldRow(step2Grid, "By increment of =", StepEdit);
    StartUnitLabel->setObjectName("StartUnitLabel");
    EndUnitLabel->setObjectName("EndUnitLabel");
    StepUnitLabel->setObjectName("StepUnitLabel");

    JointComboBox = comboBox("JointComboBox");
    for (const std::string& text : jointChoiceTexts(model))
        JointComboBox->addItem(QString::fromStdString(text));
    JointComboBox->setCurrentIndex(jointChoiceIndex(model, input_.joint));
    auto* step3 = new QGroupBox("Step 3: Select lift joint:");
    addFieldRow(new QGridLayout(step3), "Lift joint =", JointComboBox);

    OutputOptionsBtn = new QPushButton("Step 4:\nOutput\nOptions");
    OutputOptionsBtn->setObjectName("OutputOptionsBtn");

    auto* steps = new QGridLayout;
    steps->addWidget(step1, 0, 0);
    steps->addWidget(step2, 1, 0);
    steps->addWidget(step3, 2, 0);
    steps->addWidget(OutputOptionsBtn, 2, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PerformCheckBox);
    layout->addLayout(steps);
    const TDialogButtons buttons =
        dialogButtons(this, helpContextIncremental, manualPageIncremental);
    OKBtn = buttons.ok;
    layout->addLayout(buttons.layout);

    // The combination is selected before the signals are connected, so fillLoadingList runs once
    // directly. keepShownValues does not run at this point, so it never copies the not-yet-filled
    // edits into input_.
    CombinationComboBox->setCurrentIndex(combinationChoiceIndex(combinations_, input_.combination));
    fillLoadingList();
    connect(CombinationComboBox, &QComboBox::currentIndexChanged, this,
            &TIncrementalDlg::CombinationComboBoxChange);
    connect(LoadingComboBox, &QComboBox::currentIndexChanged, this,
            &TIncrementalDlg::LoadingComboBoxChange);
    // The flood hint is shown on leaving the start or end edit, not the step edit.
    connect(StartEdit, &TNumericEdit::exited, this, [this] { showFloodHint(StartEdit); });
    connect(EndEdit, &TNumericEdit::exited, this, [this] { showFloodHint(EndEdit); });
    connect(OutputOptionsBtn, &QPushButton::clicked, this, &TIncrementalDlg::OutputOptionsBtnClick);
    connect(OKBtn, &QPushButton::clicked, this, &TIncrementalDlg::OKBtnClick);
    setEnterActsAsTab(this);
}

int TIncrementalDlg::chosenCombination() const
{
    // With an empty combination list the stored combination is kept instead of an invalid item
    // data.
    return CombinationComboBox->currentIndex() < 0 ? input_.combination
                                                   : CombinationComboBox->currentData().toInt();
}

int TIncrementalDlg::chosenLoading() const
{
    // ilNone stands for no quantity when the loading list is empty.
    return LoadingComboBox->currentIndex() < 0 ? ilNone : LoadingComboBox->currentData().toInt();
}

// The values typed for the quantity shown are kept as the values of that quantity.
void TIncrementalDlg::keepShownValues()
{
    // Nothing is kept for ilNone or any value outside 1..incrementalKindCount, since the edits
    // then hold disabled zeros.
    if (input_.loading < 1 || input_.loading > incrementalKindCount)
        return;
    const auto q = static_cast<std::size_t>(input_.loading - 1);
    input_.start[q] = StartEdit->value();
    input_.end[q] = EndEdit->value();
    input_.step[q] = StepEdit->value();
}

void TIncrementalDlg::showValues()
{
    const bool known = input_.loading >= 1 && input_.loading <= incrementalKindCount;
    // An unknown quantity shows zeros in disabled edits, with the empty unit
    // incrementalQuantityUnit gives it.
    const auto q = static_cast<std::size_t>(known ? input_.loading - 1 : 0);
    StartEdit->setValue(known ? input_.start[q] : 0);
    EndEdit->setValue(known ? input_.end[q] : 0);
    StepEdit->setValue(known ? input_.step[q] : 0);
    const QString unit =
        QString::fromStdString(incrementalQuantityUnit(input_.loading, model_.imperialUnits));
    for (QLabel* label : {StartUnitLabel, EndUnitLabel, StepUnitLabel})
        label->setText(unit);
    for (QWidget* edit : {static_cast<QWidget*>(StartEdit), static_cast<QWidget*>(EndEdit),
                          static_cast<QWidget*>(StepEdit)})
        edit->setEnabled(known);
}

void TIncrementalDlg::CombinationComboBoxChange()
{
    // The values must be kept before the list is refilled, because fillLoadingList may change
    // input_.loading and showValues overwrites the edits.
    keepShownValues();
    fillLoadingList();
}

void TIncrementalDlg::fillLoadingList()
{
    const std::vector<int> quantities = offeredQuantities(model_, chosenCombination());
    // Blocked so that clearing and refilling do not call LoadingComboBoxChange, which would copy
    // the edits into the entry of the wrong quantity.
    const QSignalBlocker blocker(LoadingComboBox);
    LoadingComboBox->clear();
    for (int quantity : quantities)
        LoadingComboBox->addItem(QString::fromStdString(incrementalQuantityCaption(quantity)),
                                 quantity);
    const int stored = LoadingComboBox->findData(input_.loading);
    // For example, if the stored loading is ilFloodLevel and the chosen combination is 1, the
    // flood level is not offered. The first offered quantity is then selected, becomes
    // input_.loading, and shows its own stored range.
    LoadingComboBox->setCurrentIndex(stored >= 0 ? stored : 0);
    input_.loading = chosenLoading();
    showValues();
}

void TIncrementalDlg::LoadingComboBoxChange()
{
    keepShownValues();
    // The old quantity's values are kept first, and only then is the current quantity switched, so
    // the two entries never mix.
    input_.loading = chosenLoading();
    showValues();
}

void TIncrementalDlg::showFloodHint(TNumericEdit* edit)
{
    // Only a flood level below the model's normal level gives a hint.
    const std::string hint = floodBelowNormalHint(model_, input_.loading, edit->value());
    if (hint.empty())
        return;
    // The hint appears just below the edit. Its carriage-return line breaks become newlines for
    // the tooltip.
    QToolTip::showText(edit->mapToGlobal(QPoint(0, edit->height())),
                       QString::fromStdString(hint).replace('\r', '\n'), edit);
}

void TIncrementalDlg::OutputOptionsBtnClick()
{
    // A copy is edited, so cancelling the output dialog leaves input_.outputs as it was.
    TIncrementalOutputOptions options = input_.outputs;
    TIncrementalOutputDlg dialog(options, dialogs_, this);
    if (dialog.exec() == QDialog::Accepted)
        input_.outputs = options;
}

void TIncrementalDlg::OKBtnClick()
{
    if (!numericBoxesAccept(*this))
        return;
    // The shown values are kept first, so values typed without a later quantity change still reach
    // the model.
    keepShownValues();
    input_.enabled = PerformCheckBox->isChecked();
    input_.combination = chosenCombination();
    input_.loading = chosenLoading();
    input_.joint = jointOfChoice(model_, JointComboBox->currentIndex());
    const std::vector<std::string> warnings = incrementalOkWarnings(input_);
    for (const std::string& warning : warnings)
        dialogs_.warn(this, QString::fromStdString(warning));
    if (!warnings.empty()) {
        (StartEdit->isEnabled() ? static_cast<QWidget*>(StartEdit) : LoadingComboBox)->setFocus();
        return;
    }
    // The model changes only after every check has passed.
    applyIncrementalOk(model_, input_);
    accept();
}

} // namespace kelvo::ui
