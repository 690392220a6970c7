/*
 * Lays out the load combinations dialog: check boxes for the five combination families and the
 * sliding safety method on the left, and one tab per family with its load factor boxes, four
 * required safety factors, two allowable stress factors and, on the seismic tabs, the earthquake
 * method, on the post-seismic tab the combination it follows. Values move between the boxes and a
 * TLoadCombinationsChoice only through showChoice and choiceShown; which boxes are ticked or
 * enabled, how empty families are filled and how the choice reaches the model are decided by the
 * rule functions it calls. The model is written only when OK passes the numeric box check.
 */
#include "ui/dialogs/load_combinations/load_combinations_dlg.h"

#include "ui/frame/help_topics_rules.h"
#include "ui/widgets/dialog_buttons.h"
#include "ui/widgets/focus_order.h"
#include "ui/widgets/numeric_edit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kelvo::ui {

namespace {

constexpr int manualPageLoadCombinations = 42;

using TLoad = TLoadCombinationsDlg::TLoad;

// Indexed by TCombinationFamily; the captions name the check boxes and the tabs, and the prefixes
// go into object names such as EditUsPSF or RadioS1PS.
const std::array<const char*, combinationFamilyCount> familyCaptions{"Usual", "Flood", "Seismic #1",
                                                                     "Seismic #2", "Post-seismic"};
const std::array<const char*, combinationFamilyCount> familyPrefixes{"Us", "Fl", "S1", "S2", "Ps"};

// One row per load in TLoad order; the label is shown on every tab that has the load.
struct TLoadRow {
    const char* label;
    std::array<const char*, combinationFamilyCount> names; // nullptr: not on that tab
};

// A nullptr name leaves factorEdits_ empty for that family and load, which is how showChoice and
// choiceShown know to skip it; only the flood tab gets floating debris, only the seismic tabs the
// seismic forces, and the flood tab has no ice.
const std::array<TLoadRow, TLoadCombinationsDlg::loadCount> loadRows{{
    {"* Dead load", {"editUsD", "EditFlD", "EditS1D", "EditS2D", "EditPsd"}},
    {"* Hydrostatic (U/S)", {"EditUsHu", "EditFlHu", "EditS1Hu", "EditS2Hu", "EditPsHu"}},
    {"* Hydrostatic (D/S)", {"EditUsHd", "EditFlHd", "EditS1Hd", "EditS2Hd", "EditPsHd"}},
    {"* Uplift pressures", {"EditUsU", "EditFlU", "EditS1U", "EditS2U", "EditPsU"}},
    {"* Silts", {"EditUsS", "EditFlS", "EditS1S", "EditS2S", "EditPsS"}},
    {"* Post-tensioning", {"EditUsP", "EditFlP", "EditS1P", "EditS2P", "EditPsP"}},
    {"* Applied forces", {"EditUsF", "EditFlF", "EditS1F", "EditS2F", "EditPsF"}},
    {"* Ice load", {"EditUsI", nullptr, "EditS1I", "EditS2I", "EditPsI"}},
    {"* Floating debris", {nullptr, "EditFlFD", nullptr, nullptr, nullptr}},
    {"* Horizontal seismic forces", {nullptr, nullptr, "EditS1Qh", "EditS2Qh", nullptr}},
    {"* Vertical seismic forces", {nullptr, nullptr, "EditS1Qv", "EditS2Qv", nullptr}},
}};

// The required safety factors, then the allowable stress factors, in the order of a row of
// requiredSafetyFactors.
const std::array<const char*, 6> safetySuffixes{"PSF", "RSF", "OF", "UF", "TF", "CF"};
// Labels of the four required safety factors, k 0 to 3; the allowable stress factors use
// safetySuffixes 4 and 5.
const std::array<const char*, 4> requiredLabels{
    " Peak Sliding Factor (PSF) =", "Residual Sliding Factor (RSF) =", "Overturning Factor (OF) =",
    "Uplifting Factor (UF) ="};

// Finds the field of a family record that holds the factor of `load`. The requires checks compile
// the ice and seismic branches only for record types that have those members; for other types, and
// for the floating debris load, the result is nullptr.
template <class Record> double* recordFactor(Record& r, TLoad load)
{
    switch (load) {
    case TLoadCombinationsDlg::ldDead:
        return &r.deadLoad;
    case TLoadCombinationsDlg::ldUpstream:
        return &r.upstreamWater;
    case TLoadCombinationsDlg::ldDownstream:
        return &r.downstreamWater;
    case TLoadCombinationsDlg::ldUplift:
        return &r.uplift;
    case TLoadCombinationsDlg::ldSilt:
        return &r.silt;
    case TLoadCombinationsDlg::ldPostTension:
        return &r.postTension;
    case TLoadCombinationsDlg::ldForces:
        return &r.appliedForces;
    case TLoadCombinationsDlg::ldIce:
        if constexpr (requires { r.ice; })
            return &r.ice;
        break;
    case TLoadCombinationsDlg::ldHorizontalSeismic:
        if constexpr (requires { r.horizontalSeismic; })
            return &r.horizontalSeismic;
        break;
    case TLoadCombinationsDlg::ldVerticalSeismic:
        if constexpr (requires { r.verticalSeismic; })
            return &r.verticalSeismic;
        break;
    default:
        break;
    }
    return nullptr;
}

// The field of `choice` that the box of `load` on the tab of `family` shows.
double& factorOf(TLoadCombinationsChoice& choice, TCombinationFamily family, TLoad load)
{
    // Callers only ask for loads that have a box on the family's tab; floating debris is kept
    // outside the flood record, in choice.floatingDebrisFactor.
    double* field = nullptr;
    switch (family) {
    case cfUsual:
        field = recordFactor(choice.usualCombination, load);
        break;
    case cfFlood:
        field = load == TLoadCombinationsDlg::ldDebris
                    ? &choice.floatingDebrisFactor
                    : recordFactor(choice.floodCombination, load);
        break;
    case cfSeismic1:
        field = recordFactor(choice.seismic1Combination, load);
        break;
    case cfSeismic2:
        field = recordFactor(choice.seismic2Combination, load);
        break;
    case cfPostSeismic:
        field = recordFactor(choice.postSeismicCombination, load);
        break;
    }
    return *field;
}

// A load factor box starts at 1 with three decimals until showChoice overwrites it.
TNumericEdit* factorEdit(const char* name)
{
    auto* edit = new TNumericEdit;
    edit->setObjectName(name);
    edit->setDecimals(3);
    edit->setDisplayFormat(",0.000");
    edit->setValue(1);
    edit->setMaximumWidth(80);
    return edit;
}

} // namespace

TLoadCombinationsDlg::TLoadCombinationsDlg(TParametres& model, QWidget* parent)
    : QDialog(parent), model_(model)
{
    setWindowTitle("Load Combinations");
    auto* combinations = new QGroupBox("Combinations:");
    auto* combinationsLayout = new QVBoxLayout(combinations);
    const std::array<const char*, combinationFamilyCount> boxNames{
        "CheckBoxUsual", "CheckBoxFlood", "CheckBoxSeismic1", "CheckBoxSeismic2",
        "CheckBoxPostSeismic"};
    for (int f = 0; f < combinationFamilyCount; ++f) {
        combinationBoxes_[f] = new QCheckBox(familyCaptions[f]);
        combinationBoxes_[f]->setObjectName(boxNames[f]);
        combinationsLayout->addWidget(combinationBoxes_[f]);
        // clicked, unlike toggled, fires for the user's clicks and not for setChecked, so
        // showBoxes ticking boxes does not re-enter CheckBoxClick.
        connect(combinationBoxes_[f], &QCheckBox::clicked, this,
                [this, f] { CheckBoxClick(static_cast<TCombinationFamily>(f)); });
    }

    auto* ssf = new QGroupBox("SSF Computations:");
    auto* ssfLayout = new QVBoxLayout(ssf);
    RadioLimitEquilibrium = new QRadioButton("Limit equilibrium");
    RadioShearFriction = new QRadioButton("Shear friction");
    RadioLimitEquilibrium->setObjectName("RadioLimitEquilibrium");
    RadioShearFriction->setObjectName("RadioShearFriction");
    ssfLayout->addWidget(RadioLimitEquilibrium);
    ssfLayout->addWidget(RadioShearFriction);

    auto* left = new QVBoxLayout;
    left->addWidget(combinations);
    left->addWidget(ssf);
    left->addStretch();

    PageControl = new QTabWidget;
    PageControl->setObjectName("PageControl");
    // Tab index equals the family number, which setTabVisible and setCurrentIndex(cfUsual) rely
    // on.
    for (int f = 0; f < combinationFamilyCount; ++f)
        PageControl->addTab(createFamilyTab(static_cast<TCombinationFamily>(f)), familyCaptions[f]);

    auto* body = new QHBoxLayout;
    body->addLayout(left);
    body->addWidget(PageControl, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    const TDialogButtons buttons =
        dialogButtons(this, helpContextLoadCombinations, manualPageLoadCombinations);
    connect(buttons.ok, &QPushButton::clicked, this, &TLoadCombinationsDlg::OKBtnClick);
    layout->addLayout(buttons.layout);
    setEnterActsAsTab(this);

    // Every tab, including the earthquake and post-seismic source radios, exists by now;
    // showChoice sets the values, the method radios are then enabled per defined method, and
    // showBoxes last sets the ticks, enabled states, visible tabs and post-seismic source.
    showChoice(loadCombinationsShown(model_));
    const TSeismicMethodRadios radios = seismicMethodRadios(model_);
    for (int s = 0; s < 2; ++s) {
        pseudoStaticRadios_[s]->setEnabled(radios.pseudoStaticEnabled);
        pseudoDynamicRadios_[s]->setEnabled(radios.pseudoDynamicEnabled);
    }
    showBoxes(openingCombinationBoxes(model_));
    PageControl->setCurrentIndex(cfUsual);
}

QWidget* TLoadCombinationsDlg::createFamilyTab(TCombinationFamily family)
{
    auto* loads = new QGroupBox(QString(familyCaptions[family]) + " Loads:");
    auto* loadsLayout = new QGridLayout(loads);
    int row = 0;
    for (int load = 0; load < loadCount; ++load) {
        const char* name = loadRows[load].names[family];
        if (name == nullptr)
            continue;
        // Rows are counted only for boxes that exist, so a tab's rows stay contiguous while
        // factorEdits_ keeps the load index.
        factorEdits_[family][load] = factorEdit(name);
        loadsLayout->addWidget(factorEdits_[family][load], row, 0);
        loadsLayout->addWidget(new QLabel(loadRows[load].label), row, 1);
        // Only seismic tabs have these boxes, so family here is cfSeismic1 or cfSeismic2; the
        // words in column 2 are refreshed through showSeismicDirections whenever the user edits
        // the factor.
        if (load == ldHorizontalSeismic || load == ldVerticalSeismic) {
            auto* words = new QLabel;
            words->setObjectName(QString(name) + "Direction");
            // The first index picks the seismic tab, the second the horizontal (0) or vertical (1)
            // factor.
            directionLabels_[family == cfSeismic1 ? 0 : 1][load == ldHorizontalSeismic ? 0 : 1] =
                words;
            loadsLayout->addWidget(words, row, 2);
            connect(factorEdits_[family][load], &TNumericEdit::valueEdited, this,
                    [this, family] { showSeismicDirections(family); });
        }
        ++row;
    }
    // Stretch below the last row keeps the rows packed at the top.
    loadsLayout->setRowStretch(row, 1);

    const QString prefix = QString("Edit") + familyPrefixes[family];
    auto* required = new QGroupBox("Required Safety Factors:");
    auto* requiredLayout = new QGridLayout(required);
    for (int k = 0; k < 4; ++k) {
        auto* edit = new TNumericEdit;
        edit->setObjectName(prefix + safetySuffixes[k]);
        edit->setMinimum(requiredSafetyFactorMinimum);
        // The usual tab's required factors get a minimum but no maximum here.
        if (family != cfUsual)
            edit->setMaximum(requiredSafetyFactorMaximum);
        edit->setMaximumWidth(80);
        safetyEdits_[family][k] = edit;
        requiredLayout->addWidget(new QLabel(requiredLabels[k]), k, 0);
        requiredLayout->addWidget(edit, k, 1);
    }

    auto* allowable = new QGroupBox("Allowable stress Factors:");
    auto* allowableLayout = new QGridLayout(allowable);
    const std::array<const char*, 2> kinds{"Tension:  ", "Compression:"};
    const std::array<const char*, 2> strengths{"* ft", "* f'c"};
    for (int k = 0; k < 2; ++k) {
        auto* edit = new TNumericEdit;
        // Allowable factors go to slots 4 and 5 of the family's safetyEdits_, after the four
        // required ones, matching TF and CF.
        edit->setObjectName(prefix + safetySuffixes[4 + k]);
        edit->setMaximum(allowableStressFactorMaximum);
        edit->setMaximumWidth(80);
        safetyEdits_[family][4 + k] = edit;
        allowableLayout->addWidget(new QLabel(kinds[k]), k, 0);
        allowableLayout->addWidget(new QLabel("Allowable stress ="), k, 1);
        allowableLayout->addWidget(edit, k, 2);
        allowableLayout->addWidget(new QLabel(strengths[k]), k, 3);
    }

    auto* right = new QVBoxLayout;
    right->addWidget(required);
    right->addWidget(allowable);
    if (family == cfSeismic1 || family == cfSeismic2)
        right->addWidget(createEarthquakeGroup(family));
    if (family == cfPostSeismic)
        right->addWidget(createPostSeismicSourceGroup());
    right->addStretch();

    auto* tab = new QWidget;
    auto* layout = new QHBoxLayout(tab);
    layout->addWidget(loads);
    layout->addLayout(right);
    return tab;
}

QWidget* TLoadCombinationsDlg::createEarthquakeGroup(TCombinationFamily family)
{
    // Seismic 1 uses slot 0 of the method radio arrays, seismic 2 slot 1; the two radios of a tab
    // share the group box, so they exclude each other.
    const int s = family == cfSeismic1 ? 0 : 1;
    const QString name = QString("Radio") + familyPrefixes[family];
    auto* group = new QGroupBox("Earthquake analysis:");
    auto* layout = new QVBoxLayout(group);
    pseudoStaticRadios_[s] = new QRadioButton("Pseudo-static");
    pseudoDynamicRadios_[s] = new QRadioButton("Pseudo-dynamic");
    pseudoStaticRadios_[s]->setObjectName(name + "PS");
    pseudoDynamicRadios_[s]->setObjectName(name + "PD");
    layout->addWidget(pseudoStaticRadios_[s]);
    layout->addWidget(pseudoDynamicRadios_[s]);
    return group;
}

// Created once, on the post-seismic tab, but read by showBoxes, choiceShown and CheckBoxClick
// whatever tab is visible.
QWidget* TLoadCombinationsDlg::createPostSeismicSourceGroup()
{
    auto* group = new QGroupBox("Apply post-seismic to:");
    auto* layout = new QVBoxLayout(group);
    RadioSeismic1 = new QRadioButton("Seismic #1");
    RadioSeismic2 = new QRadioButton("Seismic #2");
    RadioSeismic1->setObjectName("RadioSeismic1");
    RadioSeismic2->setObjectName("RadioSeismic2");
    layout->addWidget(RadioSeismic1);
    layout->addWidget(RadioSeismic2);
    return group;
}

void TLoadCombinationsDlg::showChoice(const TLoadCombinationsChoice& shown)
{
    // The copy is not modified; factorOf needs a non-const reference.
    TLoadCombinationsChoice choice = shown;
    (choice.shearStrengthMethod == 0 ? RadioLimitEquilibrium : RadioShearFriction)
        ->setChecked(true);
    // Loads without a box on a tab are skipped; the choice's ticks and post-seismic source are
    // shown not here but by showBoxes.
    for (int f = 0; f < combinationFamilyCount; ++f) {
        for (int load = 0; load < loadCount; ++load)
            if (TNumericEdit* edit = factorEdits_[f][load])
                edit->setValue(
                    factorOf(choice, static_cast<TCombinationFamily>(f), static_cast<TLoad>(load)));
        for (int k = 0; k < 6; ++k)
            safetyEdits_[f][k]->setValue(choice.requiredSafetyFactors[f][k]);
    }
    // pseudoStatic[s] true checks Pseudo-static on seismic tab s, false Pseudo-dynamic.
    for (int s = 0; s < 2; ++s)
        (choice.pseudoStatic[s] ? pseudoStaticRadios_[s] : pseudoDynamicRadios_[s])
            ->setChecked(true);
    // The direction words are refreshed directly once the factor boxes hold their new values.
    showSeismicDirections(cfSeismic1);
    showSeismicDirections(cfSeismic2);
}

void TLoadCombinationsDlg::showSeismicDirections(TCombinationFamily family)
{
    // The words come from seismicFactorWords, which turns each factor and the model's
    // accelerations into text.
    const auto& labels = directionLabels_[family == cfSeismic1 ? 0 : 1];
    const auto& edits = factorEdits_[family];
    labels[0]->setText(QString::fromStdString(
        seismicFactorWords(model_, edits[ldHorizontalSeismic]->value(), true)));
    labels[1]->setText(QString::fromStdString(
        seismicFactorWords(model_, edits[ldVerticalSeismic]->value(), false)));
}

TLoadCombinationsChoice TLoadCombinationsDlg::choiceShown() const
{
    TLoadCombinationsChoice choice;
    // Any state but Shear friction checked reads as method 0, limit equilibrium.
    choice.shearStrengthMethod = RadioShearFriction->isChecked() ? 1 : 0;
    for (int f = 0; f < combinationFamilyCount; ++f) {
        for (int load = 0; load < loadCount; ++load)
            if (const TNumericEdit* edit = factorEdits_[f][load])
                factorOf(choice, static_cast<TCombinationFamily>(f), static_cast<TLoad>(load)) =
                    edit->value();
        for (int k = 0; k < 6; ++k)
            choice.requiredSafetyFactors[f][k] = safetyEdits_[f][k]->value();
    }
    // Ticks come from the check boxes as they stand after showBoxes has applied the enable rules.
    setTickedFamilies(choice, ticks());
    for (int s = 0; s < 2; ++s)
        choice.pseudoStatic[s] = pseudoStaticRadios_[s]->isChecked();
    // Source 1 only when Seismic #1 is checked, otherwise 2.
    choice.postSeismicSource = RadioSeismic1->isChecked() ? 1 : 2;
    return choice;
}

std::array<bool, combinationFamilyCount> TLoadCombinationsDlg::ticks() const
{
    std::array<bool, combinationFamilyCount> ticked{};
    for (int f = 0; f < combinationFamilyCount; ++f)
        ticked[f] = combinationBoxes_[f]->isChecked();
    return ticked;
}

void TLoadCombinationsDlg::CheckBoxClick(TCombinationFamily clicked)
{
    // Recomputes ticks and enabled states from the current ticks first, so unticking Usual, for
    // example, disables and unticks flood, both seismic families and post-seismic before the
    // choice is read.
    showBoxes(combinationBoxes(model_, ticks(), RadioSeismic1->isChecked() ? 1 : 2));
    TLoadCombinationsChoice choice = choiceShown();
    // Only a family just ticked and still ticked after the rules, with all its factors zero, is
    // filled (1 for each load, -1 for the horizontal seismic factor) and redisplayed.
    if (combinationBoxes_[clicked]->isChecked() && fillEmptyFamily(choice, clicked))
        showChoice(choice);
}

void TLoadCombinationsDlg::showBoxes(const TCombinationBoxes& boxes)
{
    for (int f = 0; f < combinationFamilyCount; ++f) {
        // Signals are blocked while the rules set the box, so no handler runs for a change the
        // dialog made itself.
        const QSignalBlocker blocker(combinationBoxes_[f]);
        combinationBoxes_[f]->setChecked(boxes.ticked[f]);
        combinationBoxes_[f]->setEnabled(boxes.enabled[f]);
        // An unticked family's tab is hidden but keeps its boxes, whose values choiceShown still
        // reads.
        PageControl->setTabVisible(f, boxes.ticked[f]);
    }
    RadioSeismic1->setEnabled(boxes.postSeismicSourceEnabled[0]);
    RadioSeismic2->setEnabled(boxes.postSeismicSourceEnabled[1]);
    (boxes.postSeismicSource == 1 ? RadioSeismic1 : RadioSeismic2)->setChecked(true);
}

void TLoadCombinationsDlg::OKBtnClick()
{
    // When a numeric box refuses its value the dialog stays open and the model is left as it was.
    if (!numericBoxesAccept(*this))
        return;
    applyLoadCombinationsOk(model_, choiceShown());
    accept();
}

} // namespace kelvo::ui
