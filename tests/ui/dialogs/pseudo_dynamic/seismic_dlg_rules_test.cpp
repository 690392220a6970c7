/*
 * Tests for the pseudo-static and pseudo-dynamic dialog rules, run without any widgets. Each test
 * takes the input a dialog would show from a model through pseudoStaticInput or
 * pseudoDynamicInput, changes some fields and applies them with the matching Ok function. It then
 * checks the stored fields and the method and analysed flags. evaluatePeriods is compared against
 * runAnalysis, so the dialog's read-out and the analysis agree on the same values.
 */
#include "ui/dialogs/pseudo_dynamic/pseudo_dynamic_dlg_rules.h"
#include "ui/dialogs/pseudo_static/pseudo_static_dlg_rules.h"

#include "model/model_file.h"
#include "parametric/analysis_run.h"

#include <gtest/gtest.h>

using namespace kelvo;
using namespace kelvo::ui;

namespace {

TParametres metricExample()
{
    return readModelFile(KELVO_SOURCE_DIR "/examples/metric-dam.dam");
}

// Returns the example with sfAnalysed set, so each test can check that OK clears the flag.
TParametres analysedModel()
{
    TParametres m = metricExample();
    m.setFlag(sfAnalysed);
    return m;
}

} // namespace

TEST(PseudoStaticDlgRules, AnyNonZeroAccelerationDefinesTheMethod)
{
    struct Case {
        double hpga, vpga, hsa, vsa;
        bool defined;
    };
    for (const Case& c : {Case{0, 0, 0, 0, false}, Case{0, 0.1, 0, 0, true},
                          Case{0, 0, 0, -0.05, true}, Case{0.2, 0, 0, 0, true}}) {
        TParametres m = analysedModel();
        // The flag is preset to the opposite of the expected result, so the test sees OK both set
        // and clear it.
        m.setFlag(sfPseudoStatic, !c.defined);
        TPseudoStaticInput shown = pseudoStaticInput(m);
        // The cases vary one acceleration at a time, and a negative VSA also counts as nonzero.
        shown.accelerations = {2500, c.hpga, c.vpga, c.hsa, c.vsa};
        applyPseudoStaticOk(m, shown);
        EXPECT_EQ(m.pseudoStaticDefined, c.defined) << c.hpga << c.vpga << c.hsa << c.vsa;
        EXPECT_EQ(m.hasFlag(sfPseudoStatic), c.defined);
        EXPECT_FALSE(m.hasFlag(sfAnalysed));
    }
}

TEST(PseudoStaticDlgRules, OkStoresTheFieldsWithTheirRoundings)
{
    TParametres m = metricExample();
    TPseudoStaticInput shown = pseudoStaticInput(m);
    // 974.6 is expected to be stored as 975, and a period of 0 as 0.01.
    shown.accelerations.earthquakeReturnPeriod = 974.6;
    shown.waterCompressibility = false;
    shown.accelerogramPeriod = 0;
    shown.inclinedFaceCorrection = 0;
    shown.westergaardDepthLimited = true;
    shown.westergaardDepthLimit = 35;
    shown.verticalAccelerationOnHydrostatic = false;
    applyPseudoStaticOk(m, shown);
    EXPECT_EQ(m.earthquakeReturnPeriod, 975);
    EXPECT_FALSE(m.waterCompressibility);
    EXPECT_EQ(m.accelerogramPeriod, 0.01);
    EXPECT_EQ(m.inclinedFaceCorrection, 0);
    EXPECT_TRUE(m.westergaardDepthLimited);
    EXPECT_EQ(m.westergaardDepthLimit, 35);
    EXPECT_FALSE(m.verticalAccelerationOnHydrostatic);
}

TEST(PseudoStaticDlgRules, UnknownCorrectionCodesShowAsGeneralizedWestergaard)
{
    // Codes 0 to 3 are shown as they are. Codes 4 and 255 fall back to 2.
    for (auto [stored, shown] : {std::pair{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 2}, {255, 2}})
        EXPECT_EQ(shownFaceCorrection(static_cast<std::uint8_t>(stored)), shown) << stored;
}

TEST(PseudoDynamicDlgRules, TheFourHorizontalAccelerationsDefineTheMethod)
{
    struct Case {
        double hpga, hpsa, hsga, hssa;
        bool defined;
    };
    // Each case with HPGA, HPSA or HSSA at 0 expects the method to be undefined. Only the case
    // with all four nonzero defines it. VPGA stays at 0.1 throughout.
    for (const Case& c : {Case{0.2, 0.5, 0.1, 0, false}, Case{0.2, 0.5, 0.1, 0.3, true},
                          Case{0, 0.5, 0.1, 0.3, false}, Case{0.2, 0, 0.1, 0.3, false}}) {
        TParametres m = analysedModel();
        TPseudoDynamicInput shown = pseudoDynamicInput(m);
        shown.accelerations.peakHorizontalAcceleration = c.hpga;
        shown.accelerations.peakVerticalAcceleration = 0.1;
        shown.peakSpectralAcceleration = c.hpsa;
        shown.accelerations.sustainedHorizontalAcceleration = c.hsga;
        shown.sustainedSpectralAcceleration = c.hssa;
        applyPseudoDynamicOk(m, shown);
        EXPECT_EQ(m.pseudoDynamicDefined, c.defined) << c.hpga << c.hpsa << c.hsga << c.hssa;
        EXPECT_EQ(m.hasFlag(sfPseudoDynamic), c.defined);
        EXPECT_FALSE(m.hasFlag(sfAnalysed));
    }
}

// The read-out must show what the analysis computes for the same values.
TEST(PseudoDynamicDlgRules, ReadOutMatchesThePeriodsOfTheAnalysis)
{
    TParametres m = metricExample();
    m.probabilisticAnalysisEnabled = m.incrementalAnalysisEnabled = false;
    TPseudoDynamicInput shown = pseudoDynamicInput(m);
    shown.concreteModulus = 31000;
    shown.damDamping = 0.07;
    shown.waveReflectionCoefficient = 0.75;
    shown.foundationModulus = 15000;
    shown.foundationDampingPercent = 25;
    const auto readOut = evaluatePeriods(m, shown);
    ASSERT_TRUE(readOut);

    applyPseudoDynamicOk(m, shown);
    ASSERT_TRUE(m.pseudoDynamicDefined);
    // What OK stored is forgotten: the analysis must find the same values by itself.
    m.fundamentalPeriod = m.periodWithInteraction = m.dampingWithInteraction = 0;
    // These are reset to values the analysis must overwrite. A match therefore comes from
    // runAnalysis, not from what OK stored.
    m.reservoirPeriodRatio = 1;
    m.foundationAddedDamping = 0;
    runAnalysis(m, {});
    ASSERT_TRUE(m.hasFlag(sfAnalysed));
    // Each value the read-out gives must equal the one runAnalysis found, within 1e-12.
    EXPECT_NEAR(readOut->fundamentalPeriod, m.fundamentalPeriod, 1e-12);
    EXPECT_NEAR(readOut->periodWithInteraction, m.periodWithInteraction, 1e-12);
    EXPECT_NEAR(readOut->dampingWithInteraction, m.dampingWithInteraction, 1e-12);
    EXPECT_NEAR(readOut->reservoirPeriodRatio, m.reservoirPeriodRatio, 1e-12);
    EXPECT_NEAR(readOut->foundationAddedDamping, m.foundationAddedDamping, 1e-12);
}

TEST(PseudoDynamicDlgRules, StifferFoundationShortensThePeriodAndChangesTheDamping)
{
    const TParametres m = metricExample();
    TPseudoDynamicInput shown = pseudoDynamicInput(m);
    shown.foundationModulus = 0.5 * shown.concreteModulus;
    const auto soft = evaluatePeriods(m, shown);
    shown.foundationModulus = 2 * shown.concreteModulus;
    const auto stiff = evaluatePeriods(m, shown);
    ASSERT_TRUE(soft && stiff);
    EXPECT_LT(stiff->periodWithInteraction, soft->periodWithInteraction);
    EXPECT_NE(stiff->dampingWithInteraction, soft->dampingWithInteraction);
    // The fundamental period does not depend on Ef, so only the values with interaction are
    // expected to change.
    EXPECT_EQ(stiff->fundamentalPeriod, soft->fundamentalPeriod);
}

TEST(PseudoDynamicDlgRules, NothingIsEvaluatedWithoutADamOrAModulus)
{
    TParametres noSection;
    initNewModel(noSection);
    TParametres zeroModulus = metricExample();
    TPseudoDynamicInput shown = pseudoDynamicInput(zeroModulus);
    shown.concreteModulus = 0;
    EXPECT_FALSE(evaluatePeriods(noSection, pseudoDynamicInput(noSection)));
    EXPECT_FALSE(evaluatePeriods(zeroModulus, shown));
    // A missing evaluation is shown as "-".
    EXPECT_EQ(periodText(std::nullopt), "-");

    const double storedPeriod = zeroModulus.periodWithInteraction;
    // OK with a zero concrete modulus must leave the stored period unchanged.
    applyPseudoDynamicOk(zeroModulus, shown);
    EXPECT_EQ(zeroModulus.periodWithInteraction, storedPeriod);
}

TEST(PseudoDynamicDlgRules, ReadOutFormats)
{
    // Periods are printed with three decimals and a " sec" suffix, so 12.3456 becomes "12.346
    // sec". The damping is printed with three decimals and no unit.
    EXPECT_EQ(periodText(0.1234), "0.123 sec");
    EXPECT_EQ(periodText(12.3456), "12.346 sec");
    EXPECT_EQ(dampingText(0.0512), "0.051");
}

TEST(PseudoDynamicDlgRules, StoredChoicesOutsideTheListsShowTheDefaults)
{
    TParametres m = metricExample();
    // Stored values outside the offered lists are shown as the defaults: 33 as 10, modal
    // combination 9 as 2, and 5 divisions as 11.
    m.foundationDampingPercent = 33;
    m.modalCombination = 9;
    m.damDivisionCount = 5;
    const TPseudoDynamicInput shown = pseudoDynamicInput(m);
    EXPECT_EQ(shown.foundationDampingPercent, 10);
    EXPECT_EQ(shown.modalCombination, 2);
    EXPECT_EQ(shown.damDivisionCount, 11);
}
