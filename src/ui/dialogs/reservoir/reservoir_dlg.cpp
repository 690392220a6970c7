/*
 * Builds the reservoir, ice, silt, debris and crest overtopping tabs. addField records each
 * numeric box with its TReservoirField in fields_, so that a single loop can set limits, show
 * values and store them. When a box is left, its value is written to the model at once, and OK
 * writes all fields again, then the silt pressure type, before applyReservoirOk. The page builders
 * must run before that loop, because they fill fields_ and assign the edit pointers that later
 * steps use.
 */
#include "ui/dialogs/reservoir/reservoir_dlg.h"

#include "ui/dialogs/reservoir/overtopping_sketch.h"
#include "ui/frame/help_topics_rules.h"
#include "ui/widgets/dialog_fields.h"
#include "ui/widgets/numeric_edit.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kelvo::ui {

namespace {

using F = TReservoirField;

constexpr int manualPageReservoir = 24;

// The grid is returned through the reference parameter; the stretch below it keeps the rows at the
// top of the tab.
QWidget* pageWithGrid(QGridLayout*& grid)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    grid = new QGridLayout;
    layout->addLayout(grid);
    layout->addStretch();
    return page;
}

// The grid is returned through the reference parameter, installed as the layout of the new group
// box.
QGroupBox* groupWithGrid(const QString& caption, QGridLayout*& grid)
{
    auto* group = new QGroupBox(caption);
    grid = new QGridLayout(group);
    return group;
}

} // namespace

TReservoirDlg::TReservoirDlg(const TParametres& model, QWidget* parent)
    : TInputDialog(parent, "Reservoir, Ice, Silt & Floating Debris", helpContextReservoir,
                   manualPageReservoir),
      model_(model)
{
    // One set of unit captions is chosen for all tabs from the model's unit system.
    const TReservoirUnits units = reservoirUnits(model_.imperialUnits);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName("PageControl");
    PageControl->setUsesScrollButtons(false);
    PageControl->addTab(reservoirPage(units), "Reservoir levels");
    PageControl->addTab(icePage(units), "Ice load");
    PageControl->addTab(debrisPage(units), "Floating debris");
    PageControl->addTab(siltPage(units), "Silt");
    PageControl->addTab(overtoppingPage(), "Crest overtopping ");
    PageControl->setCurrentIndex(0);

    // Set after the pages are built, because EditWaterWeight exists only once reservoirPage has
    // run.
    EditWaterWeight->setDisplayFormat(
        QString::fromStdString(waterUnitWeightFormat(model_.imperialUnits)));
    // Both overtopping percentages are shown with one decimal place.
    for (auto* percentage : {EditUpPercentage, EditDownPercentage})
        percentage->setDisplayFormat("0.0");
    // The minimum and maximum are set before the value, so a value outside the limits is adjusted
    // by the box rather than by the model.
    for (const auto& [edit, field] : fields_) {
        const TFieldLimits limits = reservoirFieldLimits(model_, field);
        if (limits.minimum)
            edit->setMinimum(*limits.minimum);
        if (limits.maximum)
            edit->setMaximum(*limits.maximum);
        edit->setValue(shownReservoirField(model_, field));
        // Each box writes its value into the model as soon as it is left, before OK, so a
        // cancelled dialog can still have changed the model.
        connect(edit, &TNumericEdit::exited, this,
                [this, edit, field] { storeReservoirField(model_, field, edit->value()); });
    }
    // An unknown stored silt type gets nullptr, so no radio button is checked.
    if (QRadioButton* radio = siltRadio(model_.siltPressureType))
        radio->setChecked(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl);
    layout->addLayout(buttonRow());
}

// Every numeric box of the dialog passes through here, so fields_ lists them all in creation
// order.
TNumericEdit* TReservoirDlg::addField(QGridLayout* grid, const QString& caption,
                                      TReservoirField field, const QString& unit,
                                      const QString& name)
{
    TNumericEdit* edit = addNumericRow(*grid, caption, unit, name);
    fields_.emplace_back(edit, field);
    return edit;
}

QWidget* TReservoirDlg::reservoirPage(const TReservoirUnits& units)
{
    QGridLayout* grid = nullptr;
    QWidget* page = pageWithGrid(grid);
    const QString length = QString::fromStdString(units.length);
    EditWaterWeight = addField(grid, "volumetric weight =", F::waterUnitWeight,
                               QString::fromStdString(units.unitWeight), "EditWaterWeight");

    QGridLayout* normal = nullptr;
    // rowCount() gives the next free row, so each group box goes below everything already in the
    // grid and spans its three columns.
    grid->addWidget(groupWithGrid("Reservoir operating level:", normal), grid->rowCount(), 0, 1, 3);
    EditUOres =
        addField(normal, "Upstream elevation =", F::upstreamNormalLevel, length, "EditUOres");
    EditDOres =
        addField(normal, "Downstream elevation =", F::downstreamNormalLevel, length, "EditDOres");

    QGridLayout* flood = nullptr;
    grid->addWidget(groupWithGrid("Reservoir flood level:", flood), grid->rowCount(), 0, 1, 3);
    EditUFres = addField(flood, "Upstream elevation =", F::upstreamFloodLevel, length, "EditUFres");
    EditDFres =
        addField(flood, "Downstream elevation =", F::downstreamFloodLevel, length, "EditDFres");
    return page;
}

QWidget* TReservoirDlg::icePage(const TReservoirUnits& units)
{
    QGridLayout* grid = nullptr;
    QWidget* page = pageWithGrid(grid);
    EditIce = addField(grid, "Ice load / unit length =", F::iceLoad,
                       QString::fromStdString(units.iceLoad), "EditIce");
    EditIceThickness = addField(grid, "Ice thickness =", F::iceThickness,
                                QString::fromStdString(units.length), "EditIceThickness");
    return page;
}

QWidget* TReservoirDlg::debrisPage(const TReservoirUnits& units)
{
    QGridLayout* grid = nullptr;
    QWidget* page = pageWithGrid(grid);
    const QString length = QString::fromStdString(units.length);
    EditFDForce = addField(grid, "Floating debris applied force (FD) =", F::floatingDebrisForce,
                           QString::fromStdString(units.debrisForce), "EditFDForce");
    EditFDElevation = addField(grid, "Point of application of force\nfrom reservoir surface (h1)=",
                               F::floatingDebrisDepth, length, "EditFDElevation");
    EditFDMaxElevation =
        addField(grid, "Elevation above crest where\ndebris are not applicable anymore (h2)=",
                 F::floatingDebrisCutoff, length, "EditFDMaxElevation");
    return page;
}

QWidget* TReservoirDlg::siltPage(const TReservoirUnits& units)
{
    QGridLayout* grid = nullptr;
    QWidget* page = pageWithGrid(grid);
    EditSilt = addField(grid, "Elevation =", F::siltElevation, QString::fromStdString(units.length),
                        "EditSilt");
    EditSedWeight = addField(grid, "Effective unit weight =", F::siltUnitWeight,
                             QString::fromStdString(units.unitWeight), "EditSedWeight");
    EditSiltAngle = addField(grid, QString::fromUtf8("Internal friction angle (φ) ="),
                             F::siltFrictionAngle, "deg", "EditSiltAngle");

    auto* group = new QGroupBox("Silt pressure:");
    auto* radios = new QVBoxLayout(group);
    // The radio buttons carry no ids; siltRadio maps each stored type to its button.
    auto* buttons = new QButtonGroup(group);
    const auto addRadio = [&](const char* caption, const QString& name) {
        auto* radio = new QRadioButton(QString::fromUtf8(caption), group);
        radio->setObjectName(name);
        radios->addWidget(radio);
        buttons->addButton(radio);
        return radio;
    };
    RadioAsFluid = addRadio("As a fluid", "RadioAsFluid");
    RadioAtRest = addRadio("At rest, K0 = 1 - sin φ", "RadioAtRest");
    // The captions name the earth pressure coefficients; only the chosen type is stored.
    RadioPassive = addRadio("Passive, Kp = (1 + sin φ) / (1 - sin φ)", "RadioPassive");
    RadioActive = addRadio("Active, Ka = (1 - sin φ) / (1 + sin φ)", "RadioActive");
    grid->addWidget(group, grid->rowCount(), 0, 1, 3);
    return page;
}

QWidget* TReservoirDlg::overtoppingPage()
{
    QGridLayout* grid = nullptr;
    QWidget* page = pageWithGrid(grid);
    EditUpPercentage =
        addField(grid, "Upstream pressure percentage =", F::upstreamOvertoppingFraction, "%",
                 "EditUpPercentage");
    EditDownPercentage =
        addField(grid, "Downstream pressure percentage =", F::downstreamOvertoppingFraction, "%",
                 "EditDownPercentage");
    // The sketch takes the row below the two percentage boxes.
    grid->addWidget(new TOvertoppingSketch, grid->rowCount(), 0, 1, 3);
    return page;
}

QRadioButton* TReservoirDlg::siltRadio(int type) const
{
    switch (type) {
    case sptFluid:
        return RadioAsFluid;
    case sptAtRest:
        return RadioAtRest;
    case sptPassive:
        return RadioPassive;
    case sptActive:
        return RadioActive;
    }
    // Reached for any type other than the four handled above.
    return nullptr;
}

void TReservoirDlg::OKBtnClick()
{
    if (!numericBoxesAccept(*this))
        return;
    // Every field is stored again, so values that no exited signal has written yet are stored as
    // well.
    for (const auto& [edit, field] : fields_)
        storeReservoirField(model_, field, edit->value());
    // If no radio button is checked, siltPressureType keeps its previous value.
    for (int type : {sptFluid, sptAtRest, sptPassive, sptActive})
        if (siltRadio(type)->isChecked())
            model_.siltPressureType = static_cast<std::uint8_t>(type);
    // Runs only after every field and the silt type are written, so it works on the complete
    // values.
    applyReservoirOk(model_);
    accept();
}

} // namespace kelvo::ui
