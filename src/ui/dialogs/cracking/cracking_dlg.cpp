/*
 * Builds the "Cracking options" dialog from the model and writes it back on OK. The constructor
 * first creates every widget through the create* helpers, which fill the member pointers and
 * arrays. Only then does it call showChoice with crackingShown(model_), so showChoice may run only
 * once all tabs exist. The radio arrays are indexed by the stored code, or the code minus one,
 * which lets showChoice and choiceShown turn a TCrackingChoice into buttons and back without
 * tables. OKBtnClick checks the numeric boxes, collects choiceShown and hands it to
 * applyCrackingOk; the model changes only there.
 */
#include "ui/dialogs/cracking/cracking_dlg.h"

#include "ui/dialogs/cracking/drain_option_picture.h"
#include "ui/frame/help_topics_rules.h"
#include "ui/widgets/dialog_buttons.h"
#include "ui/widgets/focus_order.h"
#include "ui/widgets/input_dialog_support.h"
#include "ui/widgets/numeric_edit.h"
#include "ui/widgets/radio_caption.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kelvo::ui {

namespace {

constexpr int manualPageCrackingOptions = 39;

// The button has no parent until a layout places it. Qt radios are auto-exclusive among siblings,
// so the widget they end up in decides which radios form one choice.
QRadioButton* radio(const QString& caption, const QString& name)
{
    auto* button = new QRadioButton(caption);
    button->setObjectName(name);
    return button;
}

// A group box holding `radios` one under the other.
QGroupBox* radioGroup(const QString& title, std::initializer_list<QRadioButton*> radios)
{
    auto* group = new QGroupBox(title);
    auto* layout = new QVBoxLayout(group);
    // All radios get the box as their common parent, so only one of them can be checked at a time.
    for (QRadioButton* r : radios)
        layout->addWidget(r);
    return group;
}

// Used for every k factor and for the dynamic magnification factor, all limited to
// crackFactorMinimum..crackFactorMaximum.
TNumericEdit* factorEdit(const QString& name, int decimals)
{
    auto* edit = new TNumericEdit;
    edit->setObjectName(name);
    edit->setDecimals(decimals);
    edit->setRange(crackFactorMinimum, crackFactorMaximum);
    edit->setMaximumWidth(100);
    return edit;
}

} // namespace

// The Yes/No pair shares the evaluation box as parent, so checking one clears the other.
TCrackingOptionsDlg::TCrackingOptionsDlg(TParametres& model, QWidget* parent)
    : QDialog(parent), model_(model)
{
    setWindowTitle("Cracking options");
    RadioCrackingYes = radio("Yes", "RadioCrackingYes");
    RadioCrackingNo = radio("No", "RadioCrackingNo");
    auto* evaluation = new QGroupBox("Evaluation of cracking during analyses?");
    auto* evaluationLayout = new QHBoxLayout(evaluation);
    evaluationLayout->addWidget(RadioCrackingYes);
    evaluationLayout->addWidget(RadioCrackingNo);
    evaluationLayout->addStretch();

    PageControl = new QTabWidget;
    PageControl->setObjectName("PageControl");
    PageControl->addTab(createTensileStrengthTab(), "Tensile strength");
    PageControl->addTab(createUpliftTab(), "Uplift pressures");
    PageControl->addTab(createDrainageTab(), "Drainage system");
    PageControl->addTab(createNumericalTab(), "Numerical options");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(evaluation);
    layout->addWidget(PageControl);
    const TDialogButtons buttons =
        dialogButtons(this, helpContextCrackingOptions, manualPageCrackingOptions);
    connect(buttons.ok, &QPushButton::clicked, this, &TCrackingOptionsDlg::OKBtnClick);
    layout->addLayout(buttons.layout);
    setEnterActsAsTab(this);

    // Must follow every create* call: showChoice dereferences each widget pointer, including
    // EditftMagnification, which is set only while the seismic inner tab is built.
    showChoice(crackingShown(model_));
    // The dialog always opens on the tensile strength page.
    PageControl->setCurrentIndex(0);
}

QWidget* TCrackingOptionsDlg::createTensileStrengthTab()
{
    auto* tabs = new QTabWidget;
    tabs->setObjectName("PageControlTensile");
    // In Qt captions a lone & marks a shortcut key, so "&&" shows one ampersand ("Seismic #1 &
    // #2"). The tab index is cast to TCrackingTab, so the captions must follow that order.
    const std::array<const char*, crackingTabCount> captions{"Usual", "Flood", "Seismic #1 && #2",
                                                             "Post-seismic"};
    for (int tab = 0; tab < crackingTabCount; ++tab)
        tabs->addTab(createStrengthTab(static_cast<TCrackingTab>(tab)), captions[tab]);
    return tabs;
}

QWidget* TCrackingOptionsDlg::createStrengthTab(TCrackingTab tab)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(createStrengthGroup(tab, true));
    layout->addWidget(createStrengthGroup(tab, false));
    // Only the seismic inner tab carries the tensile strength dynamic magnification factor.
    if (tab == ctSeismic) {
        auto* magnification = new QGroupBox("Dynamic magnification factor:");
        auto* row = new QHBoxLayout(magnification);
        EditftMagnification = factorEdit("EditftMagnification", 4);
        row->addWidget(new QLabel("Tensile strength dynamic magnification factor ="));
        row->addWidget(EditftMagnification);
        row->addStretch();
        layout->addWidget(magnification);
    }
    layout->addStretch();
    return page;
}

QWidget* TCrackingOptionsDlg::createStrengthGroup(TCrackingTab tab, bool initiation)
{
    const QString kind = initiation ? "Initiation" : "Propagation";
    const QString sub = initiation ? "ini" : "prop";
    const QString number = QString::number(tab + 1);
    // Picks this tab's entry of initiation_ or propagation_; the pointers stored here are what
    // showChoice and choiceShown read later.
    TStrengthGroup& group = (initiation ? initiation_ : propagation_)[tab];
    // Names join the kind with the 1-based tab, e.g. the third inner tab gives RadioSFInitiation3
    // and EditSFInitiation3. The factor radio has no caption of its own; its text is the formula
    // label beside it.
    group.factorRadio = radio("", "RadioSF" + kind + number);
    group.zeroRadio = radio(QString("Tensile strength equal to zero for crack %1 (ft=0)")
                                .arg(initiation ? "initiation" : "propagation"),
                            "RadioZero" + kind + number);
    // Post-seismic factors take 7 decimals, the other tabs 4.
    group.factorEdit = factorEdit("EditSF" + kind + number, tab == ctPostSeismic ? 7 : 4);

    auto* box = new QGroupBox(initiation ? "Crack Initiation:" : "Crack propagation:");
    auto* layout = new QGridLayout(box);
    auto* formula = new TRadioCaption(
        QString("f<sub>t(%1)</sub> = f<sub>t(joint)</sub> / k<sub>(%1)</sub>").arg(sub),
        group.factorRadio);
    formula->setObjectName("LabelSF" + kind + number);
    layout->addWidget(group.factorRadio, 0, 0);
    layout->addWidget(formula, 0, 1);
    layout->addWidget(new QLabel(QString("k<sub>(%1)</sub> =").arg(sub)), 0, 2, Qt::AlignRight);
    layout->addWidget(group.factorEdit, 0, 3);
    layout->addWidget(group.zeroRadio, 1, 0, 1, 4);
    layout->setColumnStretch(1, 1);

    TNumericEdit* edit = group.factorEdit;
    // Checking the zero radio unchecks the factor radio, whose toggled(false) disables the edit;
    // checking the factor radio enables it again, and a click also moves focus to the edit.
    connect(group.factorRadio, &QRadioButton::toggled, edit, &QWidget::setEnabled);
    connect(group.factorRadio, &QRadioButton::clicked, edit, [edit] { edit->setFocus(); });
    return box;
}

QWidget* TCrackingOptionsDlg::createUpliftTab()
{
    // Each array position is the stored code minus the group's first code: static and post-seismic
    // codes 1 and 2 sit at 0 and 1, seismic codes 0, 1 and 2 at 0, 1 and 2.
    staticUpliftRadios_ = {
        radio("Uplift pressures remain unchanged", "RadioStaticUnchanged"),
        radio("Modified uplift pressures applied to the crack section", "RadioStaticModified")};
    seismicUpliftRadios_ = {
        radio("No uplift pressures in the opened crack", "RadioSeismicNoUplift"),
        radio("Uplift pressures remain unchanged", "RadioSeismicUnchanged"),
        radio("Modified uplift pressures applied to the crack section", "RadioSeismicModified")};
    postSeismicUpliftRadios_ = {
        radio("Uplift pressures restored to pre-seismic condition", "RadioPostSeismicRestored"),
        radio("Modified uplift pressures applied to the crack section",
              "RadioPostSeismicModified")};
    CheckDSClosedCrack = new QCheckBox("Restore uncracked uplift condition");
    CheckDSClosedCrack->setObjectName("CheckDSClosedCrack");
    auto* closing = new QGroupBox("Downstream Crack Closing:");
    (new QVBoxLayout(closing))->addWidget(CheckDSClosedCrack);

    // The seismic box lists codes 1 and 2 before code 0 (no uplift), so the on-screen order
    // differs from the array order.
    return pageOf(
        {radioGroup("Static Analyses (Usual && Flood):",
                    {staticUpliftRadios_[0], staticUpliftRadios_[1]}),
         radioGroup("Seismic Analyses:",
                    {seismicUpliftRadios_[1], seismicUpliftRadios_[2], seismicUpliftRadios_[0]}),
         radioGroup("Post-seismic Analysis:",
                    {postSeismicUpliftRadios_[0], postSeismicUpliftRadios_[1]}),
         closing});
}

QWidget* TCrackingOptionsDlg::createDrainageTab()
{
    const std::array<const char*, 4> captions{
        "No drain effectiveness for any cracking condition (option 1) ",
        "No drain effectiveness when cracking in beyond drain line (option 2)",
        "Full drain effectiveness when cracking is beyond drain line - full uplift before drain "
        "(option 3)",
        "Full drain effectiveness when cracking is beyond drain - decrementing uplift before "
        "drain (option 4)"};
    const std::array<const char*, 4> guidelines{"( USBR, CDSA )", "( USACE )", "( FERC )",
                                                "( ANCOLD )"};
    auto* group = new QGroupBox("Drain effectiveness:");
    auto* layout = new QVBoxLayout(group);
    auto* panels = new QHBoxLayout;
    // Option k + 1 gets a radio and a picture panel. A click on either calls selectDrainOption,
    // which keeps both in step. The stored code is not the option number; drainOptionCode
    // translates it.
    for (int k = 0; k < 4; ++k) {
        const int option = k + 1;
        drainRadios_[k] = radio(captions[k], QString("RadioDrainOption%1").arg(option));
        drainPanels_[k] = new TDrainOptionPanel(option, guidelines[k]);
        layout->addWidget(drainRadios_[k]);
        panels->addWidget(drainPanels_[k]);
        connect(drainRadios_[k], &QRadioButton::clicked, this,
                [this, option] { selectDrainOption(option); });
        connect(drainPanels_[k], &TDrainOptionPanel::clicked, this,
                [this, option] { selectDrainOption(option); });
    }
    layout->addLayout(panels);
    return pageOf({group});
}

QWidget* TCrackingOptionsDlg::createNumericalTab()
{
    accuracyRadios_ = {radio("Coarse", "RadioCoarse"), radio("Medium", "RadioMedium"),
                       radio("Fine", "RadioFine")};
    auto* accuracy = new QGroupBox("Select convergence accuracy:");
    auto* grid = new QGridLayout(accuracy);
    grid->addWidget(new QLabel("Error (%) on crack length"), 0, 1);
    // Row k + 1 holds the radio of accuracy code k with its tolerance 1 x 10^-(k+3): Coarse 10^-3,
    // Medium 10^-4, Fine 10^-5. Its label is named from the radio text, e.g. LabelCoarse.
    for (int k = 0; k < 3; ++k) {
        grid->addWidget(accuracyRadios_[k], k + 1, 0);
        auto* error =
            new TRadioCaption(QString("1 x 10<sup>-%1</sup>").arg(k + 3), accuracyRadios_[k]);
        error->setObjectName("Label" + accuracyRadios_[k]->text());
        grid->addWidget(error, k + 1, 1);
    }

    // The search method is kept as stored: its group is not shown.
    solverRadios_ = {radio("Bracketing + Bi-section method (slow)", "RadioBisection"),
                     radio("Van Wijngaarden-Dekker-Brent method (fast)", "RadioBrent")};
    auto* methods = radioGroup("Convergence methods:", {solverRadios_[0], solverRadios_[1]});
    // Because the radios are still set and read, a stored solver code other than 0 comes back from
    // OK as 1.
    methods->hide();
    return pageOf({accuracy, methods});
}

void TCrackingOptionsDlg::showChoice(const TCrackingChoice& choice)
{
    (choice.crackingEnabled ? RadioCrackingYes : RadioCrackingNo)->setChecked(true);
    // The factor is written to the edit even when ft = 0 is chosen, so switching back to the
    // factor radio shows the stored k.
    for (int tab = 0; tab < crackingTabCount; ++tab) {
        for (bool initiation : {true, false}) {
            const TStrengthGroup& group = (initiation ? initiation_ : propagation_)[tab];
            const bool zero =
                (initiation ? choice.zeroTensileInitiation : choice.zeroTensilePropagation)[tab];
            group.factorEdit->setValue(
                (initiation ? choice.initiationFactors : choice.propagationFactors)[tab]);
            (zero ? group.zeroRadio : group.factorRadio)->setChecked(true);
            // Needed explicitly: the factor radio starts unchecked, so checking the zero radio
            // emits no toggled signal and would leave the edit enabled.
            group.factorEdit->setEnabled(!zero);
        }
    }
    EditftMagnification->setValue(choice.tensileDynamicFactor);
    // These indexes rely on the ranges crackingShown guarantees: static and post-seismic codes
    // 1–2, seismic 0–2, accuracy 0–2. Any other source of a TCrackingChoice must keep to them.
    staticUpliftRadios_[choice.staticUplift - 1]->setChecked(true);
    seismicUpliftRadios_[choice.seismicUplift]->setChecked(true);
    postSeismicUpliftRadios_[choice.postSeismicUplift - 1]->setChecked(true);
    CheckDSClosedCrack->setChecked(choice.closedCrackRestoresUplift);
    // An unknown stored drain code shows as option 1.
    selectDrainOption(drainOption(choice.crackedDrainOption));
    accuracyRadios_[choice.crackAccuracy]->setChecked(true);
    solverRadios_[choice.crackSolver == 0 ? 0 : 1]->setChecked(true);
}

TCrackingChoice TCrackingOptionsDlg::choiceShown() const
{
    TCrackingChoice choice;
    choice.crackingEnabled = RadioCrackingYes->isChecked();
    for (int tab = 0; tab < crackingTabCount; ++tab) {
        choice.initiationFactors[tab] = initiation_[tab].factorEdit->value();
        choice.propagationFactors[tab] = propagation_[tab].factorEdit->value();
        choice.zeroTensileInitiation[tab] = initiation_[tab].zeroRadio->isChecked();
        choice.zeroTensilePropagation[tab] = propagation_[tab].zeroRadio->isChecked();
    }
    choice.tensileDynamicFactor = EditftMagnification->value();
    // Each code follows from which radio is checked, e.g. the second seismic radio gives 1; if
    // neither of the first radios is checked, the group's last code results.
    choice.staticUplift = staticUpliftRadios_[0]->isChecked() ? 1 : 2;
    choice.seismicUplift = seismicUpliftRadios_[0]->isChecked()   ? 0
                           : seismicUpliftRadios_[1]->isChecked() ? 1
                                                                  : 2;
    choice.postSeismicUplift = postSeismicUpliftRadios_[0]->isChecked() ? 1 : 2;
    choice.closedCrackRestoresUplift = CheckDSClosedCrack->isChecked();
    // After showChoice one drain radio and one accuracy radio are always checked; if none were,
    // the TCrackingChoice defaults would remain.
    for (int k = 0; k < 4; ++k)
        if (drainRadios_[k]->isChecked())
            choice.crackedDrainOption = drainOptionCode(k + 1);
    for (int k = 0; k < 3; ++k)
        if (accuracyRadios_[k]->isChecked())
            choice.crackAccuracy = static_cast<std::uint8_t>(k);
    choice.crackSolver = solverRadios_[0]->isChecked() ? 0 : 1;
    return choice;
}

// The option is 1-based. Setting both the radio and the panel means a click on a panel checks its
// radio, and the reverse.
void TCrackingOptionsDlg::selectDrainOption(int option)
{
    for (int k = 0; k < 4; ++k) {
        drainRadios_[k]->setChecked(k + 1 == option);
        drainPanels_[k]->setSelected(k + 1 == option);
    }
}

void TCrackingOptionsDlg::OKBtnClick()
{
    // If any numeric box refuses its value, the dialog stays open and the model is left unchanged.
    if (!numericBoxesAccept(*this))
        return;
    applyCrackingOk(model_, choiceShown());
    accept();
}

} // namespace kelvo::ui
