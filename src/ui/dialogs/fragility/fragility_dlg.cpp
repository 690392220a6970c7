/*
 * Builds the fragility curve dialog from the model and from a starting input made by
 * fragilityInput, then gathers the choices into a new input when OK is pressed. The quantity list
 * depends on the chosen combination, so fillQuantityList rebuilds it whenever the combination
 * changes, and QuantityComboBoxChange relabels the From and To units. OK checks the numeric boxes
 * first and then the rules of fragilityOkWarnings. Only when both pass does it store the input
 * returned by input() and accept. The model is only read.
 */
#include "ui/dialogs/fragility/fragility_dlg.h"

#include "parametric/parametric_outputs.h"
#include "ui/dialogs/incremental/incremental_dlg_rules.h"
#include "ui/frame/help_topics_rules.h"
#include "ui/widgets/dialog_buttons.h"
#include "ui/widgets/focus_order.h"
#include "ui/widgets/input_dialog_support.h"
#include "ui/widgets/numeric_edit.h"
#include "ui/widgets/user_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kelvo::ui {

namespace {

// Combo boxes size to their longest caption, so long combination and quantity captions are not
// cut.
QComboBox* comboBox(const QString& objectName)
{
    auto* box = new QComboBox;
    box->setObjectName(objectName);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return box;
}

} // namespace

TFragilityDlg::TFragilityDlg(const TParametres& model, TUserDialogs& dialogs, QWidget* parent)
    : QDialog(parent), model_(model), dialogs_(dialogs), input_(fragilityInput(model)),
      combinations_(incrementalCombinationChoices(model))
{
    setWindowTitle("Fragility curve");

    CombinationComboBox = comboBox("CombinationComboBox");
    // The combination number travels as item data, and later reads use currentData rather than the
    // row, because disabled combinations are left out of combinations_.
    for (const TCombinationChoice& choice : combinations_)
        CombinationComboBox->addItem(QString::fromStdString(choice.caption), choice.combination);
    JointComboBox = comboBox("JointComboBox");
    for (const std::string& text : jointChoiceTexts(model))
        JointComboBox->addItem(QString::fromStdString(text));
    // jointChoiceIndex maps the stored joint to its row in the joint texts; OK maps the row back
    // with jointOfChoice.
    JointComboBox->setCurrentIndex(jointChoiceIndex(model, input_.joint));
    auto* place = new QGroupBox("Joint and load combination");
    auto* placeGrid = new QGridLayout(place);
    addFieldRow(placeGrid, "Load combination =", CombinationComboBox);
    addFieldRow(placeGrid, "Lift joint =", JointComboBox);

    QuantityComboBox = comboBox("QuantityComboBox");
    FromEdit = numericEdit("FromEdit", ",0.#####");
    ToEdit = numericEdit("ToEdit", ",0.#####");
    PointsEdit = numericEdit("PointsEdit", "0");
    FromEdit->setValue(input_.from);
    ToEdit->setValue(input_.to);
    PointsEdit->setValue(input_.points);
    auto* load = new QGroupBox("Load quantity");
    auto* loadGrid = new QGridLayout(load);
    addFieldRow(loadGrid, "Quantity =", QuantityComboBox);
    FromUnitLabel = addFieldRow(loadGrid, "From =", FromEdit);
    ToUnitLabel = addFieldRow(loadGrid, "To =", ToEdit);
    addFieldRow(loadGrid, "Number of values =", PointsEdit);

    auto* outputs = new QGroupBox("Outputs");
    auto* outputList = new QVBoxLayout(outputs);
    // There is one check box for each slot of OutputBoxes, seven in all. Each is captioned from
    // parametricOutputCaptions with its padding trimmed and ticked from input_.outputs at the same
    // index.
    for (std::size_t i = 0; i < OutputBoxes.size(); ++i) {
        OutputBoxes[i] = new QCheckBox(QString::fromUtf8(parametricOutputCaptions[i]).trimmed());
        OutputBoxes[i]->setObjectName(QString("OutputBox%1").arg(i + 1));
        OutputBoxes[i]->setChecked(input_.outputs[i]);
        outputList->addWidget(OutputBoxes[i]);
    }

    MethodComboBox = comboBox("MethodComboBox");
    for (const TFragilityMethodChoice& choice : fragilityMethodChoices())
        MethodComboBox->addItem(choice.caption, static_cast<int>(choice.method));
    // Each method is stored by its enum value as item data, so findData finds the row of the
    // starting method whatever the order of the list.
    MethodComboBox->setCurrentIndex(MethodComboBox->findData(static_cast<int>(input_.method)));
    CovEdit = numericEdit("CovEdit", "0.###");
    CovEdit->setValue(input_.coefficientOfVariation);
    HazardEdit = new QLineEdit;
    HazardEdit->setObjectName("HazardEdit");
    HazardEdit->setMinimumWidth(260);
    HazardBtn = new QPushButton("Browse...");
    HazardBtn->setObjectName("HazardBtn");
    // Not auto-default, so the browse button does not become the default button when it takes
    // focus.
    HazardBtn->setAutoDefault(false);
    auto* hazardRow = new QHBoxLayout;
    hazardRow->addWidget(HazardEdit, 1);
    hazardRow->addWidget(HazardBtn);
    auto* method = new QGroupBox("Method and hazard curve");
    auto* methodGrid = new QGridLayout(method);
    addFieldRow(methodGrid, "Method =", MethodComboBox);
    addFieldRow(methodGrid, "Coefficient of variation =", CovEdit);
    // The label goes on the next free row, and the edit and button row is placed on that same row,
    // spanning columns 1 and 2.
    methodGrid->addWidget(new QLabel("Hazard file (CSV) ="), methodGrid->rowCount(), 0);
    methodGrid->addLayout(hazardRow, methodGrid->rowCount() - 1, 1, 1, 2);

    auto* grid = new QGridLayout;
    grid->addWidget(place, 0, 0);
    grid->addWidget(load, 1, 0);
    grid->addWidget(outputs, 0, 1, 2, 1);
    grid->addWidget(method, 2, 0, 1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    const TDialogButtons buttons = dialogButtons(this, helpContextFragility);
    OKBtn = buttons.ok;
    layout->addLayout(buttons.layout);

    // The combination is set before the signals are connected, so the quantity list is filled
    // once, by the direct call below, for the starting combination.
    CombinationComboBox->setCurrentIndex(combinationChoiceIndex(combinations_, input_.combination));
    fillQuantityList();
    connect(CombinationComboBox, &QComboBox::currentIndexChanged, this,
            &TFragilityDlg::CombinationComboBoxChange);
    connect(QuantityComboBox, &QComboBox::currentIndexChanged, this,
            &TFragilityDlg::QuantityComboBoxChange);
    connect(HazardBtn, &QPushButton::clicked, this, &TFragilityDlg::HazardBtnClick);
    connect(OKBtn, &QPushButton::clicked, this, &TFragilityDlg::OKBtnClick);
    setEnterActsAsTab(this);
}

void TFragilityDlg::fillQuantityList()
{
    // With no enabled combination the box is empty, and its invalid current data converts to 0.
    const int combination = CombinationComboBox->currentData().toInt();
    // The blocker keeps clear and addItem from calling QuantityComboBoxChange at each step; the
    // unit labels are set once by the explicit call at the end.
    const QSignalBlocker blocker(QuantityComboBox);
    QuantityComboBox->clear();
    for (const int quantity : offeredQuantities(model_, combination))
        QuantityComboBox->addItem(QString::fromStdString(incrementalQuantityCaption(quantity)),
                                  quantity);
    const int kept = QuantityComboBox->findData(input_.quantity);
    // The quantity looked for is input_.quantity, which changes only on OK. Switching combinations
    // back and forth therefore returns to the starting quantity whenever it is offered; otherwise
    // the first offered quantity is selected.
    QuantityComboBox->setCurrentIndex(kept >= 0 ? kept : 0);
    QuantityComboBoxChange();
}

void TFragilityDlg::CombinationComboBoxChange()
{
    fillQuantityList();
}

void TFragilityDlg::QuantityComboBoxChange()
{
    // incrementalQuantityUnit gives an empty text for an unknown quantity, so with no offered
    // quantity the unit labels are cleared.
    const QString unit = QString::fromStdString(
        incrementalQuantityUnit(QuantityComboBox->currentData().toInt(), model_.imperialUnits));
    FromUnitLabel->setText(unit);
    ToUnitLabel->setText(unit);
}

void TFragilityDlg::HazardBtnClick()
{
    // Cancelling the chooser leaves the edit as it was; the file itself is read only later, by
    // fragilityOkWarnings on OK.
    if (const auto chosen = dialogs_.chooseFileToRead(this, "Hazard curve",
                                                      {"Hazard curves (*.csv)", "All files (*)"}))
        HazardEdit->setText(chosen->fileName);
}

void TFragilityDlg::OKBtnClick()
{
    // The numeric boxes are checked first, so the values read below are ones the edits accepted.
    if (!numericBoxesAccept(*this))
        return;
    // A fresh input is built here, so a refused OK leaves input_ at its previous value.
    TFragilityInput input;
    input.combination = CombinationComboBox->currentData().toInt();
    input.quantity = QuantityComboBox->currentData().toInt();
    input.from = FromEdit->value();
    input.to = ToEdit->value();
    input.points = static_cast<int>(PointsEdit->value());
    input.joint = jointOfChoice(model_, JointComboBox->currentIndex());
    for (std::size_t i = 0; i < OutputBoxes.size(); ++i)
        input.outputs[i] = OutputBoxes[i]->isChecked();
    input.method = static_cast<ReliabilityMethod>(MethodComboBox->currentData().toInt());
    input.coefficientOfVariation = CovEdit->value();
    // Surrounding spaces are dropped, so a blank edit counts as no hazard file.
    input.hazardFile = HazardEdit->text().trimmed().toStdString();
    const std::vector<std::string> warnings = fragilityOkWarnings(input);
    for (const std::string& warning : warnings)
        dialogs_.warn(this, QString::fromStdString(warning));
    // Every warning is shown as its own message before the dialog stays open.
    if (!warnings.empty())
        return;
    input_ = input;
    accept();
}

} // namespace kelvo::ui
