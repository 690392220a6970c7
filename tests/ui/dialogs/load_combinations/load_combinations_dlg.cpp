// The load combinations dialog driven through its widgets: the ticks and what they allow, the
// boxes written into the record on OK, Cancel, and the document's command.

#include "ui/dialogs/dialog_test_support.h"

#include "ui/dialogs/load_combinations/load_combinations_dlg.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

using namespace kelvo;
using namespace kelvo::ui;

namespace {

// Builds a new model with geometry and a flood level, and with each seismic method defined as
// asked. The dialog reads the flood level flag and the two method flags to allow the flood box and
// the seismic method radios.
TParametres modelWithFloodAndSeismicMethods(bool pseudoStatic, bool pseudoDynamic)
{
    TParametres m;
    initNewModel(m);
    m.setFlag(sfGeometry);
    m.setFlag(sfFloodLevel);
    m.pseudoStaticDefined = pseudoStatic;
    m.pseudoDynamicDefined = pseudoDynamic;
    return m;
}

} // namespace

class LoadCombinationsDlgTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test runs init before every test slot. The C locale makes numbers typed and shown use a
    // dot, as in "1.5" and "1.100".
    void init() { QLocale::setDefault(QLocale::c()); }

    void filledThroughTheWidgetsWritesTheRecord()
    {
        TParametres model = modelWithFloodAndSeismicMethods(true, true);
        // Marked as analysed, so the test can check at the end that OK drops that mark.
        model.setFlag(sfAnalysed);
        TLoadCombinationsDlg dialog(model);
        showAndWait(dialog);
        auto* tabs = child<QTabWidget>(&dialog, "PageControl");
        // With Usual unticked, every other family box is disabled and the Usual tab is hidden.
        // Usual must be ticked first.
        QVERIFY(!child<QCheckBox>(&dialog, "CheckBoxFlood")->isEnabled());
        QVERIFY(!tabs->isTabVisible(cfUsual));

        click(&dialog, "CheckBoxUsual");
        QVERIFY(tabs->isTabVisible(cfUsual));
        QVERIFY(child<QCheckBox>(&dialog, "CheckBoxFlood")->isEnabled());
        // Of the seismic families only Seismic #2 is ticked. The post-seismic source is therefore
        // forced to it, and the Seismic #1 radio is disabled.
        for (const char* box : {"CheckBoxFlood", "CheckBoxSeismic2", "CheckBoxPostSeismic"})
            click(&dialog, box);
        QVERIFY(tabs->isTabVisible(cfSeismic2));
        QVERIFY(!tabs->isTabVisible(cfSeismic1));
        QVERIFY(!child<QRadioButton>(&dialog, "RadioSeismic1")->isEnabled());
        QVERIFY(child<QRadioButton>(&dialog, "RadioSeismic2")->isChecked());

        typeInto(child<TNumericEdit>(&dialog, "editUsD"), "1");
        typeInto(child<TNumericEdit>(&dialog, "EditUsPSF"), "150");
        typeInto(child<TNumericEdit>(&dialog, "EditFlFD"), "1.5");
        // Beyond the limits of their boxes (1 to 100, at most 2): refused, then corrected.
        auto* floodPeak = child<TNumericEdit>(&dialog, "EditFlPSF");
        typeInto(floodPeak, "150");
        // The refusal text gives the box's range, and the value is not taken; the next line types
        // a valid one.
        QCOMPARE(floodPeak->refusal(), QString("The value must lie between 1 and 100."));
        typeInto(floodPeak, "100");
        auto* floodTension = child<TNumericEdit>(&dialog, "EditFlTF");
        typeInto(floodTension, "3");
        QCOMPARE(floodTension->refusal(), QString("The value must be at most 2."));
        typeInto(floodTension, "2");
        typeInto(child<TNumericEdit>(&dialog, "EditS2Qh"), "0.8");
        typeInto(child<TNumericEdit>(&dialog, "EditS2Qv"), "0.3");
        typeInto(child<TNumericEdit>(&dialog, "EditPsd"), "1.2");
        // Chooses the pseudo-dynamic method for Seismic #2. As a result, the dam inertia factor at
        // entry 4 below is 0 while the pseudo-dynamic and downstream arrays take 0.8.
        click(&dialog, "RadioS2PD");
        click(&dialog, "RadioShearFriction");
        click(&dialog, "OKBtn");

        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Five families map onto seven combinations, with each seismic family taking two. Ticking
        // Usual, Flood, Seismic #2 and post-seismic gives entries 0, 1, 4, 5 and 6.
        QCOMPARE(model.combinationEnabled,
                 (std::array<bool, 7>{true, true, false, false, true, true, true}));
        QCOMPARE(model.usualCombination.deadLoad, 1.0);
        // The post-seismic dead load 1.2 goes both into the record and into entry 6 of the dead
        // load array.
        QCOMPARE(model.postSeismicCombination.deadLoad, 1.2);
        QCOMPARE(model.combinationFactors.deadLoadFactors()[6], 1.2);
        QCOMPARE(model.floatingDebrisFactors[1], 1.5);
        // Entry 4 is the first Seismic #2 combination and entry 5 its sustained one: the
        // horizontal 0.8 and vertical 0.3 land there.
        QCOMPARE(model.combinationFactors.pseudoDynamicHFactors()[4], 0.8);
        QCOMPARE(model.combinationFactors.pseudoDynamicVSustainedFactors()[5], 0.3);
        QCOMPARE(model.combinationFactors.damInertiaHFactors()[4], 0.0);
        QCOMPARE(model.combinationFactors.downstreamHydrodynamicHFactors()[4], 0.8);
        QVERIFY(model.seismic2PseudoDynamic);
        // The forced source from the radio check above: Seismic #2, stored as 2.
        QCOMPARE(model.postSeismicSource, 2);
        QCOMPARE(model.shearStrengthMethod, std::uint8_t(1));
        // Indexed by family and then by box. EditUsPSF fills [cfUsual][0] with 150, and the
        // corrected values 100 and 2 fill flood slots 0 and 4.
        QCOMPARE(model.requiredSafetyFactors[cfUsual][0], 150.0);
        QCOMPARE(model.requiredSafetyFactors[cfFlood][0], 100.0);
        QCOMPARE(model.requiredSafetyFactors[cfFlood][4], 2.0);
        QVERIFY(model.hasFlag(sfCombinations));
        QVERIFY(!model.hasFlag(sfAnalysed));
    }

    // Only the pseudo-dynamic method is defined while Seismic #1 is stored as pseudo-static. The
    // dialog must show and then store pseudo-dynamic.
    void opensOnTheRecordWithTheDefinedMethodOnly()
    {
        TParametres model = modelWithFloodAndSeismicMethods(false, true);
        // The first value is the enabled flag, which ticks the family. The dead load 1.1 comes
        // back as "1.100" with three decimals.
        model.usualCombination = {true, 1.1, 1, 1, 1, 1, 1, 1, 1};
        // The last two values are the horizontal factor 0.25 and the vertical factor 0.1.
        model.seismic1Combination = {true, 1, 1, 1, 1, 1, 1, 1, 0, 0.25, 0.1};
        model.seismic1PseudoDynamic = false;
        model.requiredSafetyFactors[cfSeismic2][1] = 1.07;
        TLoadCombinationsDlg dialog(model);
        showAndWait(dialog);
        QVERIFY(child<QCheckBox>(&dialog, "CheckBoxSeismic1")->isChecked());
        QVERIFY(!child<QCheckBox>(&dialog, "CheckBoxSeismic2")->isChecked());
        QCOMPARE(child<TNumericEdit>(&dialog, "editUsD")->text(), QString("1.100"));
        QCOMPARE(child<TNumericEdit>(&dialog, "EditS1Qh")->value(), 0.25);
        // The Seismic #2 safety factor is shown even though that family is not ticked.
        QCOMPARE(child<TNumericEdit>(&dialog, "EditS2RSF")->value(), 1.07);
        QVERIFY(!child<QRadioButton>(&dialog, "RadioS1PS")->isEnabled());
        QVERIFY(child<QRadioButton>(&dialog, "RadioS1PD")->isChecked());
        QCOMPARE(child<QTabWidget>(&dialog, "PageControl")->currentIndex(), int(cfUsual));

        click(&dialog, "OKBtn");
        QVERIFY(model.seismic1PseudoDynamic);
        // Entry 3 is Seismic #1's sustained combination, so the pseudo-dynamic sustained array
        // takes 0.25. The pseudo-static-only upstream array gets 0 at entry 2.
        QCOMPARE(model.combinationFactors.pseudoDynamicHSustainedFactors()[3], 0.25);
        QCOMPARE(model.combinationFactors.upstreamHydrodynamicHFactors()[2], 0.0);
        QCOMPARE(model.requiredSafetyFactors[cfSeismic2][1], 1.07);
    }

    // Ticked with every factor at 0, a family gets the factor 1 for its loads (-1 for the
    // horizontal earthquake, toward downstream); the words beside the seismic factors follow
    // what is typed.
    void tickingAnEmptyFamilyFillsItAndTheSeismicDirectionIsInWords()
    {
        TParametres model = modelWithFloodAndSeismicMethods(true, false);
        // Positive peaks make the words follow the factor's sign alone: the filled -1 reads
        // downstream and 1 reads downward.
        model.peakHorizontalAcceleration = 0.2;
        model.peakVerticalAcceleration = 0.1;
        TLoadCombinationsDlg dialog(model);
        showAndWait(dialog);
        // Usual is ticked first because Seismic #1 stays disabled without it.
        click(&dialog, "CheckBoxUsual");
        click(&dialog, "CheckBoxSeismic1");
        for (const char* box : {"editUsD", "EditUsHu", "EditUsI", "EditS1D", "EditS1U", "EditS1Qv"})
            QCOMPARE(child<TNumericEdit>(&dialog, box)->value(), 1.0);
        QCOMPARE(child<TNumericEdit>(&dialog, "EditS1Qh")->value(), -1.0);
        const auto words = [&](const char* name) { return child<QLabel>(&dialog, name)->text(); };
        QCOMPARE(words("EditS1QhDirection"), QString("forces act toward downstream"));
        QCOMPARE(words("EditS1QvDirection"), QString("forces act downward"));

        typeInto(child<TNumericEdit>(&dialog, "EditS1Qh"), "0.7");
        QCOMPARE(words("EditS1QhDirection"), QString("forces act toward upstream"));
        typeInto(child<TNumericEdit>(&dialog, "EditS1Qv"), "0");
        QCOMPARE(words("EditS1QvDirection"), QString("no seismic force"));

        // Ticked again with factors that are not all 0, the family keeps them.
        click(&dialog, "CheckBoxSeismic1");
        // The second click ticks the family again. Since 0.7 is not 0, the factors are kept and
        // not refilled, even though the vertical one is now 0.
        click(&dialog, "CheckBoxSeismic1");
        QCOMPARE(child<TNumericEdit>(&dialog, "EditS1Qh")->value(), 0.7);
        click(&dialog, "OKBtn");
        QCOMPARE(model.seismic1Combination.horizontalSeismic, 0.7);
        // Usual's factors filled at its tick reach the record on OK.
        QCOMPARE(model.usualCombination.uplift, 1.0);
    }

    // Return on a check box moves focus on. The dialog stays open and the model gets no
    // combinations flag.
    void enterMovesOnInsteadOfPressingOk()
    {
        TParametres model = modelWithFloodAndSeismicMethods(true, true);
        TLoadCombinationsDlg dialog(model);
        showAndWait(dialog);
        auto* usual = child<QCheckBox>(&dialog, "CheckBoxUsual");
        usual->setFocus();
        QTest::keyClick(usual, Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.focusWidget() != usual);
        QVERIFY(!model.hasFlag(sfCombinations));
    }

    void cancelLeavesTheRecordEqual()
    {
        TParametres model = modelWithFloodAndSeismicMethods(true, true);
        // A byte snapshot of the model, so any change written before Cancel would show.
        const QByteArray before = recordOf(model);
        TLoadCombinationsDlg dialog(model);
        showAndWait(dialog);
        click(&dialog, "CheckBoxUsual");
        typeInto(child<TNumericEdit>(&dialog, "EditUsHu"), "2");
        click(&dialog, "CancelBtn");
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(recordOf(model), before);
    }

    // The document's menu command opens the dialog modally. The script given to WhenModal ticks
    // Usual and confirms, and the enclosing braces end the guard after the command returns.
    void documentCommandTakesTheConfirmedCombinations()
    {
        DocumentWithModel frame(
            [](TParametres& m) { m = modelWithFloodAndSeismicMethods(false, false); });
        TMDIChild* document = frame.document;
        {
            WhenModal<TLoadCombinationsDlg> answer([](TLoadCombinationsDlg* dialog) {
                click(dialog, "CheckBoxUsual");
                click(dialog, "OKBtn");
            });
            document->LoadCombinationsItem->trigger();
        }
        QVERIFY(document->model().hasFlag(sfCombinations));
        // Entry 0 is the Usual combination, the only family ticked.
        QVERIFY(document->model().combinationEnabled[0]);
    }
};

QTEST_MAIN(LoadCombinationsDlgTest)
#include "load_combinations_dlg.moc"
