/*
 * Edits the Monte-Carlo inputs on a working copy, input_, taken from the model, and writes them
 * into the model only when OK passes the checks. showRow pushes a row of input_ into its controls,
 * and shownInput reads every row's box values back. shownInput leaves the distribution and the
 * density points alone: DistributionComboBoxChange writes those into input_ directly. The output
 * options are written into input_ when their dialog is accepted. While showRow fills a row, the
 * signals of both lists are blocked, so showing a row never re-enters their change handlers.
 */
#include "ui/dialogs/probabilistic/probabilistic_dlg.h"

#include "ui/dialogs/probabilistic/probabilistic_output_dlg.h"
#include "ui/widgets/dialog_buttons.h"
#include "ui/widgets/focus_order.h"
#include "ui/widgets/input_dialog_support.h"
#include "ui/widgets/numeric_edit.h"
#include "ui/widgets/text_fitting.h"
#include "ui/widgets/user_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace kelvo::ui {

namespace {

// This is the index of "User defined" in distributionTexts. It is the one choice that opens a file
// instead of only storing the index.
constexpr int userDefined = 3;

QString hintText(const std::string& hint)
{
    // parameterHint joins its lines with '\r', and the tooltip needs '\n' to break them.
    return QString::fromStdString(hint).replace('\r', '\n');
}

} // namespace

TProbabilisticDlg::TProbabilisticDlg(TParametres& model, TUserDialogs& dialogs, QWidget* parent)
    : QDialog(parent), model_(model), dialogs_(dialogs), input_(probabilisticInput(model)),
      combinations_(probabilisticCombinationChoices(model))
{
    setWindowTitle("Probabilistic Analyses");
    auto* grid = new QGridLayout;
    const char* headings[] = {"Input parameters", "Mean",         "Std deviation",
                              "lower bound",      "higher bound", "Distribution"};
    // No heading is placed over column 2, which holds the unit label, or over column 3, which
    // createRow leaves empty.
    const int headingColumns[] = {1, 4, 5, 6, 7, 8};
    for (int h = 0; h < 6; ++h)
        grid->addWidget(new QLabel(headings[h]), 0, headingColumns[h]);
    for (std::size_t k = 0; k < Rows.size(); ++k)
        createRow(k, grid);

    SimulationSpinBox = new QSpinBox;
    SimulationSpinBox->setObjectName("SimulationSpinBox");
    SimulationSpinBox->setRange(fewestSimulations, mostSimulations);
    SimulationSpinBox->setSingleStep(simulationCountStep);
    SimulationSpinBox->setGroupSeparatorShown(true);
    // The value is set after the range because a QSpinBox's default range of 0 to 99 would
    // otherwise clamp it.
    SimulationSpinBox->setValue(input_.simulationCount);
    CombinationComboBox = new QComboBox;
    CombinationComboBox->setObjectName("CombinationComboBox");
    // The combination number is kept as item data because only enabled combinations are listed, so
    // a list index is not a combination number.
    for (const TCombinationChoice& choice : combinations_)
        CombinationComboBox->addItem(QString::fromStdString(choice.caption), choice.combination);
    // The index is -1 when no combination is enabled, which leaves the list with nothing selected.
    CombinationComboBox->setCurrentIndex(
        probabilisticCombinationIndex(combinations_, input_.combination));
    PerformCheckBox = new QCheckBox("Perform Probabilistic (Monte-Carlo) Analyses?");
    PerformCheckBox->setObjectName("PerformCheckBox");
    PerformCheckBox->setChecked(input_.perform);
    OutputOptionsBtn = new QPushButton("Output options");
    OutputOptionsBtn->setObjectName("OutputOptionsBtn");

    auto* settings = new QGridLayout;
    addFieldRow(settings, "Number of analyses =", SimulationSpinBox);
    addFieldRow(settings, "Load combination =", CombinationComboBox);
    auto* below = new QHBoxLayout;
    below->addLayout(settings);
    below->addSpacing(30);
    auto* right = new QVBoxLayout;
    right->addWidget(PerformCheckBox);
    right->addWidget(OutputOptionsBtn, 0, Qt::AlignLeft);
    below->addLayout(right);
    below->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(below);
    const TDialogButtons buttons =
        dialogButtons(this, helpContextProbabilistic, manualPageProbabilistic);
    buttons.help->setText("Help");
    OKBtn = buttons.ok;
    layout->addLayout(buttons.layout);

    // Rows are shown only after every row exists. showRow also disables the boxes of unticked
    // rows.
    for (std::size_t k = 0; k < Rows.size(); ++k)
        showRow(k);
    // Column widths are fitted after the values are set, since the fit depends on the widest text
    // shown.
    fitNumberColumns();
    OutputOptionsBtn->setEnabled(outputOptionsAvailable(input_));
    updateHints();
    connect(CombinationComboBox, &QComboBox::currentIndexChanged, this,
            &TProbabilisticDlg::updateHints);
    connect(OutputOptionsBtn, &QPushButton::clicked, this,
            &TProbabilisticDlg::OutputOptionsBtnClick);
    connect(OKBtn, &QPushButton::clicked, this, &TProbabilisticDlg::OKBtnClick);
    setEnterActsAsTab(this);
}

void TProbabilisticDlg::createRow(std::size_t k, QGridLayout* grid)
{
    // Object names are numbered from 1, so Rows[0] owns Row1CheckBox and the rest of row 1's
    // controls.
    const QString n = QString::number(k + 1);
    TRowControls& r = Rows[k];
    r.CheckBox = new QCheckBox;
    r.CheckBox->setObjectName("Row" + n + "CheckBox");
    r.ParameterComboBox = new QComboBox;
    r.ParameterComboBox->setObjectName("Parameter" + n + "ComboBox");
    r.ParameterComboBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Items are added in order, so an item's index is the parameter number that currentIndex later
    // returns.
    for (const char* text : probabilisticParameterTexts)
        r.ParameterComboBox->addItem(text);
    r.UnitLabel = new QLabel;
    r.UnitLabel->setObjectName("Unit" + n + "Label");
    r.UnitLabel->setMinimumWidth(50);
    r.MeanEdit = numericEdit("Mean" + n + "Edit", ",0.#####");
    r.StdDevEdit = numericEdit("StdDev" + n + "Edit", ",0.#####");
    r.LowerEdit = numericEdit("Lower" + n + "Edit", ",0.#####");
    r.UpperEdit = numericEdit("Upper" + n + "Edit", ",0.#####");
    r.DistributionComboBox = new QComboBox;
    r.DistributionComboBox->setObjectName("Distribution" + n + "ComboBox");
    for (const char* text : distributionTexts)
        r.DistributionComboBox->addItem(text);

    // Grid row 0 holds the headings, so row k of Rows sits on grid row k + 1.
    const int row = static_cast<int>(k) + 1;
    grid->addWidget(r.CheckBox, row, 0);
    grid->addWidget(r.ParameterComboBox, row, 1);
    grid->addWidget(r.UnitLabel, row, 2);
    grid->addWidget(r.MeanEdit, row, 4);
    grid->addWidget(r.StdDevEdit, row, 5);
    grid->addWidget(r.LowerEdit, row, 6);
    grid->addWidget(r.UpperEdit, row, 7);
    grid->addWidget(r.DistributionComboBox, row, 8);

    // Leaving any number box refits the four columns to their widest values.
    for (TNumericEdit* edit : {r.MeanEdit, r.StdDevEdit, r.LowerEdit, r.UpperEdit})
        connect(edit, &TNumericEdit::exited, this, &TProbabilisticDlg::fitNumberColumns);
    // clicked is emitted only by the user, not by setChecked, so showRow filling the box does not
    // call RowCheckBoxClick.
    connect(r.CheckBox, &QCheckBox::clicked, this, [this, k] { RowCheckBoxClick(k); });
    connect(r.ParameterComboBox, &QComboBox::currentIndexChanged, this,
            [this, k] { ParameterComboBoxChange(k); });
    connect(r.DistributionComboBox, &QComboBox::currentIndexChanged, this,
            [this, k] { DistributionComboBoxChange(k); });
}

void TProbabilisticDlg::showRow(std::size_t k)
{
    const TProbabilisticRow& row = input_.rows[k];
    TRowControls& r = Rows[k];
    // Without the blockers, setting the distribution list to the user-defined index would run
    // DistributionComboBoxChange and open the file chooser.
    const QSignalBlocker parameterBlocker(r.ParameterComboBox);
    const QSignalBlocker distributionBlocker(r.DistributionComboBox);
    r.CheckBox->setChecked(row.ticked);
    r.ParameterComboBox->setCurrentIndex(row.parameter);
    r.UnitLabel->setText(
        QString::fromStdString(probabilisticParameterUnit(row.parameter, model_.imperialUnits)));
    r.MeanEdit->setValue(row.mean);
    r.StdDevEdit->setValue(row.stdDev);
    r.LowerEdit->setValue(row.lowerBound);
    r.UpperEdit->setValue(row.upperBound);
    r.DistributionComboBox->setCurrentIndex(row.distribution);
    // The check box itself stays enabled so that the row can be ticked again.
    for (QWidget* control :
         {static_cast<QWidget*>(r.ParameterComboBox), static_cast<QWidget*>(r.MeanEdit),
          static_cast<QWidget*>(r.StdDevEdit), static_cast<QWidget*>(r.LowerEdit),
          static_cast<QWidget*>(r.UpperEdit), static_cast<QWidget*>(r.DistributionComboBox)})
        control->setEnabled(row.ticked);
}

// Each column of numbers as wide as its widest value, "1,190" shown whole.
void TProbabilisticDlg::fitNumberColumns()
{
    // The pointers to members walk the four number columns in turn, and each pass gathers that
    // column's box from every row.
    for (TNumericEdit* TRowControls::*box : {&TRowControls::MeanEdit, &TRowControls::StdDevEdit,
                                             &TRowControls::LowerEdit, &TRowControls::UpperEdit}) {
        QList<QLineEdit*> column;
        for (const TRowControls& r : Rows)
            column.append(r.*box);
        fitColumnToWidestText(column);
    }
}

void TProbabilisticDlg::RowCheckBoxClick(std::size_t k)
{
    // Every row is read back from the controls first, so edits in other rows are kept. Only row k
    // is then redrawn, which enables or disables its boxes.
    input_ = shownInput();
    showRow(k);
    OutputOptionsBtn->setEnabled(outputOptionsAvailable(input_));
    // Focus moves to the mean only when the row has just been ticked, since its boxes are disabled
    // otherwise.
    if (input_.rows[k].ticked)
        Rows[k].MeanEdit->setFocus();
}

void TProbabilisticDlg::ParameterComboBoxChange(std::size_t k)
{
    // Only the label and the hints change here. The parameter reaches input_ through shownInput.
    const int parameter = Rows[k].ParameterComboBox->currentIndex();
    Rows[k].UnitLabel->setText(
        QString::fromStdString(probabilisticParameterUnit(parameter, model_.imperialUnits)));
    updateHints();
}

// Choosing "User defined" reads the density of the row from a file; the list goes back to the
// previous distribution when no file is read.
void TProbabilisticDlg::DistributionComboBoxChange(std::size_t k)
{
    TProbabilisticRow& row = input_.rows[k];
    QComboBox* list = Rows[k].DistributionComboBox;
    // Any choice other than "User defined" is stored at once.
    if (list->currentIndex() != userDefined) {
        row.distribution = list->currentIndex();
        return;
    }
    // row.distribution still holds the previous choice, since it is assigned only after a
    // successful read. The blocker keeps this handler from running again when the list is set
    // back.
    const auto restore = [&] {
        const QSignalBlocker blocker(list);
        list->setCurrentIndex(row.distribution);
    };
    const auto chosen = dialogs_.chooseFileToRead(
        this, "Select user defined PDF file:", {"All files (*)", "Text files (*.txt)"});
    // The chooser gives nothing back when it is cancelled, and the list then returns to its
    // previous distribution.
    if (!chosen) {
        restore();
        return;
    }
    const TUserDefinedFile read = readUserDefinedPdf(chosen->fileName.toStdString());
    if (!read.error.empty()) {
        dialogs_.showError(this, QString::fromStdString(read.error));
        restore();
        return;
    }
    // The row changes only after the whole file has been read without error, and pointCount then
    // equals the number of points read.
    row.distribution = userDefined;
    row.pointCount = static_cast<std::int32_t>(read.points.size());
    row.points = read.points;
}

void TProbabilisticDlg::updateHints()
{
    // Hints follow the combination chosen in the list now, not the one stored in input_.
    const int combination = chosenCombination();
    for (TRowControls& r : Rows)
        r.ParameterComboBox->setToolTip(
            hintText(parameterHint(model_, r.ParameterComboBox->currentIndex(), combination)));
}

int TProbabilisticDlg::chosenCombination() const
{
    // currentIndex is -1 when the list is empty, and the stored combination is kept in that case.
    return CombinationComboBox->currentIndex() < 0 ? input_.combination
                                                   : CombinationComboBox->currentData().toInt();
}

TProbabilisticInput TProbabilisticDlg::shownInput() const
{
    // Starting from input_ keeps the distribution, the density points and the output options,
    // which have no box read here.
    TProbabilisticInput shown = input_;
    for (std::size_t k = 0; k < Rows.size(); ++k) {
        const TRowControls& r = Rows[k];
        TProbabilisticRow& row = shown.rows[k];
        row.ticked = r.CheckBox->isChecked();
        row.parameter = r.ParameterComboBox->currentIndex();
        row.mean = r.MeanEdit->value();
        row.stdDev = r.StdDevEdit->value();
        row.lowerBound = r.LowerEdit->value();
        row.upperBound = r.UpperEdit->value();
    }
    shown.simulationCount = SimulationSpinBox->value();
    shown.combination = chosenCombination();
    shown.perform = PerformCheckBox->isChecked();
    return shown;
}

void TProbabilisticDlg::OutputOptionsBtnClick()
{
    // The output dialog works on a copy, so cancelling it leaves input_.outputs as it was.
    // Accepted options reach the model only on OK.
    TMonteCarloOutputOptions options = input_.outputs;
    TProbabilisticOutputDlg dialog(options, model_, dialogs_, this);
    if (dialog.exec() == QDialog::Accepted)
        input_.outputs = options;
}

void TProbabilisticDlg::OKBtnClick()
{
    if (!numericBoxesAccept(*this))
        return;
    const TProbabilisticInput shown = shownInput();
    // The warning names the first row at fault, by its 0-based index, and focus moves to that
    // row's mean.
    if (const auto problem = probabilisticRowProblem(shown)) {
        dialogs_.warn(this, QString::fromStdString(problem->warning));
        Rows[static_cast<std::size_t>(problem->row)].MeanEdit->setFocus();
        return;
    }
    // model_ refers to the caller's model, so this is the only place the dialog changes it.
    applyProbabilisticOk(model_, shown);
    accept();
}

} // namespace kelvo::ui
