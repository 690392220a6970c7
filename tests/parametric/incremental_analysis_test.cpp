/*
 * Checks runIncrementalAnalysis across every loading kind: each step must give the results of a
 * deterministic analysis with that value written in by hand. After the run, every input and every
 * stored result of the model must be as it was. configure writes one kind's range into the model,
 * run passes no progress callback and a flag that stays set, and output and at read the results
 * back. Output vectors are indexed by step from 1; element 0 is never compared. A selected output
 * holds step count + 1 elements and an unselected one holds a single element. Other tests cover
 * stopping, progress reports, a zero step, settings that are refused, errors during a step and the
 * result file.
 */
#include "parametric/incremental_analysis.h"

#include "incremental_fixture.h"
#include "model/model_json.h"
#include "parametric/incremental_file.h"
#include "parametric/incremental_settings.h"
#include "seismic/pseudo_static.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace kelvo {
namespace {

using test::analyseDeterministically;
using test::incrementalDam;

// Sets up an incremental run of `kind` on `model` with every output selected.
void configure(TParametres& model, int kind, int combination, int joint, double start, double end,
               double step)
{
    // Only the slot of this kind gets a range; the other kinds keep theirs.
    const auto k = static_cast<std::size_t>(kind - 1);
    model.incrementalAnalysisEnabled = true;
    model.incrementalLoading = kind;
    model.incrementalCombination = combination;
    model.incrementalJoint = joint;
    model.incrementalStart[k] = start;
    model.incrementalEnd[k] = end;
    model.incrementalStep[k] = step;
    model.incrementalOutputSelected.fill(true);
}

// Returns the number of steps analysed.
int run(TParametres& model)
{
    const std::atomic<bool> go{true};
    return runIncrementalAnalysis(model, {}, go);
}

const std::vector<double>& output(const TParametres& model, int i)
{
    // Output numbers are 1-based, so output 3 is element 2 of outputValues.
    return model.incrementalResult.outputValues[static_cast<std::size_t>(i - 1)];
}

double at(const TFullArrayDynamic& group, int c, int j)
{
    // The combination number is 1-based and the joint index 0-based, as the results arrays store
    // them.
    return group[static_cast<std::size_t>(c - 1)][static_cast<std::size_t>(j)];
}

// One loading kind: the kind number, the combination and joint it is read at, its range, how to
// reproduce a value by hand, and the expected trend of the peak sliding factor.
struct KindCase {
    const char* name;
    int kind, combination, joint;
    double start, end, step;
    // The inputs of the deterministic model with value v written in by hand.
    std::function<void(TParametres&, double)> setByHand;
    // +1 when the peak sliding safety grows with the value, -1 when it falls.
    int slidingTrend;
};

// Each range spans exactly 20 increments. For example (60 - 20) / 2, (56 - 40) / 0.8 and (-0.4 -
// 0) / -0.02 all give 20, so every kind runs 21 steps.
const KindCase kindCases[] = {
    // The crest is at 50 and the deterministic reservoir (40) does not overtop it, so the
    // tailwater (5) rises with the overtopping.
    {"normalLevel", 1, 1, 0, 20, 60, 2,
     [](TParametres& m, double v) {
         m.upstreamNormalLevel = v;
         // The tailwater rises by however far the reservoir tops the crest: v = 56 gives a
         // tailwater of 5 + 6 = 11.
         m.downstreamNormalLevel = 5 + std::max(v - 50, 0.0);
     },
     -1},
    // The post-seismic combination starts from the cracks of Seismic #1, whose hydrodynamic
    // forces follow the level.
    {"normalLevelPostSeismic", 1, 7, 0, 30, 50, 1,
     [](TParametres& m, double v) { m.upstreamNormalLevel = v; }, -1},
    {"floodLevel", 2, 2, 0, 40, 56, 0.8,
     [](TParametres& m, double v) {
         m.upstreamFloodLevel = v;
         // The same overtopping rule for the flood levels, starting from a tailwater of 8: v = 54
         // gives 12.
         m.downstreamFloodLevel = 8 + std::max(v - 50, 0.0);
     },
     -1},
    // Every acceleration in proportion to the horizontal peak one, -0.1 in the deterministic
    // model; the first value 0 analyses 1e-5 for that one and 0 for the others. The stronger
    // the earthquake, the lower the sliding safety.
    {"peakAcceleration", 3, 5, 0, 0, -0.4, -0.02,
     [](TParametres& m, double v) {
         m.peakHorizontalAcceleration = v == 0 ? 1e-5 : v;
         // The vertical peak and sustained horizontal accelerations are half of v, and the
         // sustained vertical one a quarter. For v = -0.2 they are -0.1, -0.1 and -0.05.
         m.peakVerticalAcceleration = -0.05 * v / -0.1;
         m.sustainedHorizontalAcceleration = -0.05 * v / -0.1;
         m.sustainedVerticalAcceleration = -0.025 * v / -0.1;
     },
     -1},
    // The force is horizontal: magnitude v is (v, 0). The flood combination starts from the
    // usual one's crack, which the force opens too.
    {"lastAppliedForce", 4, 2, 2, 0, 4000, 200,
     [](TParametres& m, double v) { m.forces.items[0].horizontalForce = v; }, -1},
    {"postTension", 5, 1, 0, 0, 4000, 200, [](TParametres& m, double v) { m.postTensionForce = v; },
     1},
    // Seismic #1 takes the ice and starts from the usual crack; its safety factors come
    // from its stability variant.
    {"iceLoad", 6, 3, 2, 0, 4000, 200, [](TParametres& m, double v) { m.iceLoad = v; }, -1},
    {"drainEffectiveness", 7, 7, 0, 0, 1, 0.05,
     [](TParametres& m, double v) { m.drainEffectivenessValue = v; }, 1},
};

class EveryKind : public ::testing::TestWithParam<KindCase> {};

TEST_P(EveryKind, EachStepIsTheDeterministicAnalysisWithTheValue)
{
    const KindCase& k = GetParam();
    const TParametres deterministic = incrementalDam();
    TParametres model = deterministic;
    configure(model, k.kind, k.combination, k.joint, k.start, k.end, k.step);
    // 20 increments plus the first value give 21 steps.
    ASSERT_EQ(run(model), 21); // every range covers 20 increments
    ASSERT_EQ(model.incrementalStepCount, 21);

    const int c = k.combination;
    // Combinations 3 and 5 take their safety factors from the stability variant that follows them,
    // so combination 3 reads combination 4. Cracks, stresses and the resultant position still come
    // from c itself.
    const int stability = c == 3 || c == 5 ? c + 1 : c;
    for (int s : {1, 8, 21}) {
        SCOPED_TRACE(testing::Message() << "step " << s);
        TParametres expected = deterministic;
        // Step s analyses start + (s - 1) x step. For the normal level, step 8 is 20 + 7 x 2 = 34.
        k.setByHand(expected, k.start + (s - 1) * k.step);
        analyseDeterministically(expected);
        const TJoint& g = expected.joints;
        const auto u = static_cast<std::size_t>(s);
        const int j = k.joint;
        // Output 1 is 100 times the upstream crack length. Output 2 is -100 times the downstream
        // one, which is stored as a negative length.
        EXPECT_NEAR(output(model, 1)[u], 100 * at(g.upstreamCrackLengths, c, j), 1e-9);
        EXPECT_NEAR(output(model, 2)[u], -100 * at(g.downstreamCrackLengths, c, j), 1e-9);
        EXPECT_NEAR(output(model, 3)[u], at(g.safetyFactors.slidingSafetyPeak, stability, j), 1e-9);
        EXPECT_NEAR(output(model, 7)[u], at(g.safetyFactors.upliftingSafety, stability, j), 1e-9);
        // Output 9 is the larger of the two normal stresses. Stresses are larger numbers, hence
        // the looser tolerance.
        EXPECT_NEAR(output(model, 9)[u],
                    std::max(at(g.stresses.upstreamNormalStress, c, j),
                             at(g.stresses.downstreamNormalStress, c, j)),
                    1e-6);
        EXPECT_NEAR(output(model, 10)[u], at(g.resultants.resultantPosition, c, j), 1e-9);
    }

    const std::vector<double>& sliding = output(model, 3);
    // The trend must hold at every step, within 1e-12, and show an overall change from the first
    // step to the last.
    for (std::size_t s = 2; s <= 21; ++s)
        EXPECT_GE(k.slidingTrend * (sliding[s] - sliding[s - 1]), -1e-12) << "step " << s;
    EXPECT_GT(k.slidingTrend * (sliding[21] - sliding[1]), 0);
}

TEST_P(EveryKind, LeavesTheDeterministicModelAsItWas)
{
    const KindCase& k = GetParam();
    TParametres model = incrementalDam();
    configure(model, k.kind, k.combination, k.joint, k.start, k.end, k.step);
    // The copy is taken after configure, so the incremental settings themselves count as inputs to
    // compare.
    const TParametres before = model;
    run(model);

    // Every input as the model file keeps it; only the step count may differ.
    nlohmann::ordered_json inputs = modelToJson(model);
    nlohmann::ordered_json original = modelToJson(before);
    inputs.erase("incrementalStepCount");
    original.erase("incrementalStepCount");
    EXPECT_TRUE(inputs == original) << nlohmann::ordered_json::diff(original, inputs).dump();
    EXPECT_EQ(model.stateFlags, before.stateFlags);
    // The joint loads and every results array must be restored as well, and they are not part of
    // the JSON comparison.
    for (int a = 0; a < Tjointload::arrayCount; ++a)
        EXPECT_EQ(model.jointLoads.arrays[static_cast<std::size_t>(a)],
                  before.jointLoads.arrays[static_cast<std::size_t>(a)])
            << jointLoadName(a);
    const TJoint& g = model.joints;
    const TJoint& b = before.joints;
    EXPECT_EQ(g.elevation, b.elevation);
    EXPECT_EQ(g.areaAbove, b.areaAbove);
    const std::pair<const TFullArrayDynamic*, const TFullArrayDynamic*> groups[] = {
        {&g.upstreamCrackLengths, &b.upstreamCrackLengths},
        {&g.downstreamCrackLengths, &b.downstreamCrackLengths},
        {&g.ligamentUpstreamCrack, &b.ligamentUpstreamCrack},
        {&g.ligamentDownstreamCrack, &b.ligamentDownstreamCrack},
        {&g.upliftDiagrams.upstreamLigamentPressure, &b.upliftDiagrams.upstreamLigamentPressure},
        {&g.upliftDiagrams.downstreamLigamentPressure,
         &b.upliftDiagrams.downstreamLigamentPressure},
        {&g.stresses.upstreamNormalStress, &b.stresses.upstreamNormalStress},
        {&g.stresses.downstreamNormalStress, &b.stresses.downstreamNormalStress},
        {&g.stresses.upstreamShearStress, &b.stresses.upstreamShearStress},
        {&g.stresses.downstreamShearStress, &b.stresses.downstreamShearStress},
        {&g.stresses.upstreamFaceStress, &b.stresses.upstreamFaceStress},
        {&g.stresses.downstreamFaceStress, &b.stresses.downstreamFaceStress},
        {&g.rockWedgeResistance, &b.rockWedgeResistance},
        {&g.resultants.normalForce, &b.resultants.normalForce},
        {&g.resultants.shearForce, &b.resultants.shearForce},
        {&g.resultants.ligamentCentreMoment, &b.resultants.ligamentCentreMoment},
        {&g.resultants.resultantPosition, &b.resultants.resultantPosition},
        {&g.safetyFactors.slidingSafetyPeak, &b.safetyFactors.slidingSafetyPeak},
        {&g.safetyFactors.slidingSafetyResidual, &b.safetyFactors.slidingSafetyResidual},
        {&g.safetyFactors.overturningSafetyUpstream, &b.safetyFactors.overturningSafetyUpstream},
        {&g.safetyFactors.overturningSafetyDownstream,
         &b.safetyFactors.overturningSafetyDownstream},
        {&g.safetyFactors.upliftingSafety, &b.safetyFactors.upliftingSafety},
    };
    for (const auto& [after, original] : groups)
        EXPECT_EQ(*after, *original);
    EXPECT_EQ(g.upliftDiagrams.upliftPointDistances, b.upliftDiagrams.upliftPointDistances);
    EXPECT_EQ(g.upliftDiagrams.upliftPointPressures, b.upliftDiagrams.upliftPointPressures);
    EXPECT_EQ(g.closedCracks, b.closedCracks);
    EXPECT_EQ(model.drainEfficiency.effectiveness, before.drainEfficiency.effectiveness);
    EXPECT_EQ(model.incrementalStepCount, 21);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryKind, ::testing::ValuesIn(kindCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(IncrementalAnalysis, PeakAccelerationDrivesThePseudoDynamicLoads)
{
    // Seismic #1 with the pseudo-dynamic loads only: without their recomputation the
    // results would not move.
    TParametres model = incrementalDam();
    model.setFlag(sfPseudoDynamic);
    model.seismic1PseudoDynamic = true;
    model.peakSpectralAcceleration = -0.25;
    model.sustainedSpectralAcceleration = -0.125;
    model.foundationModulus = 10 * model.concreteModulus;
    TCombinationFactors& f = model.combinationFactors;
    // Every factor of Seismic #1, stress analysis (index 2) and stability analysis (index 3), is
    // zeroed. Only the dead load, the water, the uplift and the horizontal pseudo-dynamic factor
    // are then put back, so the pseudo-dynamic loads are the only seismic action.
    for (std::size_t k : {2, 3}) {
        for (auto& factors : f.arrays)
            factors[k] = 0;
        f.deadLoadFactors()[k] = 1;
        f.upstreamWaterNormalFactors()[k] = 1;
        f.downstreamWaterNormalFactors()[k] = 1;
        f.upliftFactors()[k] = 1;
    }
    f.pseudoDynamicHFactors()[2] = 1;
    f.pseudoDynamicHSustainedFactors()[3] = 1;
    // Kind 3 is the peak acceleration, run from 0 to -0.4 on combination 3.
    configure(model, 3, 3, 0, 0, -0.4, -0.02);
    ASSERT_EQ(run(model), 21);
    const std::vector<double>& sliding = output(model, 3);
    for (std::size_t s = 2; s <= 21; ++s)
        EXPECT_LE(sliding[s], sliding[s - 1]) << s;
    EXPECT_LT(sliding[21], sliding[1]);
}

TEST(IncrementalAnalysis, PeakAccelerationOfZeroLeavesNoSustainedShaking)
{
    // A dry dam: at v = 0 the stability variant of Seismic #1 has no horizontal load at all
    // (sustained acceleration 0), so both sliding factors take the conventional 1000.
    TParametres model = incrementalDam();
    // The water levels are set to -10 and the ice and the applied force are removed; the
    // deterministic analysis is then rerun so the baseline matches these inputs.
    model.upstreamNormalLevel = model.downstreamNormalLevel = -10;
    model.iceLoad = 0;
    model.forces.items.clear();
    model.forces.count = model.forceCount = 0;
    analyseDeterministically(model);
    configure(model, 3, 3, 0, 0, -0.4, -0.02);
    ASSERT_EQ(run(model), 21);
    // At step 1 (v = 0) both sliding factors read 1000.
    EXPECT_EQ(output(model, 3)[1], 1000);
    EXPECT_EQ(output(model, 4)[1], 1000);
    // Step 2 (v = -0.02) brings in sustained shaking, so the factor drops below 1000.
    EXPECT_LT(output(model, 4)[2], 1000);
}

TEST(IncrementalStage, RunsWhenEnabledAndAddsItsEntry)
{
    TParametres model = incrementalDam();
    configure(model, 6, 1, 0, 0, 100, 5);
    std::vector<std::pair<AnalysisSection, std::string>> entries;
    const auto entryAdded = [&](AnalysisSection section, const std::string& entry) {
        entries.emplace_back(section, entry);
    };
    std::atomic<bool> go{true};

    model.incrementalAnalysisEnabled = false;
    // A disabled stage runs nothing, adds no entry, and leaves the outputs at one element.
    EXPECT_EQ(runIncrementalStage(model, entryAdded, {}, go), 0);
    EXPECT_TRUE(entries.empty());
    EXPECT_EQ(output(model, 1).size(), 1u);

    model.incrementalAnalysisEnabled = true;
    // Kind 6 (ice load) from 0 to 100 by 5 gives 21 steps.
    EXPECT_EQ(runIncrementalStage(model, entryAdded, {}, go), 21);
    go = false; // a stopped run still reports its entry
    // With the flag cleared, no step runs but the entry is still added, so two entries are
    // expected.
    EXPECT_EQ(runIncrementalStage(model, entryAdded, {}, go), 0);
    ASSERT_EQ(entries.size(), 2u);
    for (const auto& [section, entry] : entries) {
        EXPECT_EQ(section, AnalysisSection::parametricAnalyses);
        EXPECT_EQ(entry, "Incremental Load Analysis");
    }
}

TEST(IncrementalAnalysis, ErrorOfAStepKeepsTheStepsBefore)
{
    // With the compressibility correction the accelerogram period must exceed
    // depth x sqrt(7.75) / 1000: 0.12 s serves depths up to 43.1, so the reservoir rising from
    // 30 by 1 on the foundation at 0 analyses 30 to 43 (14 steps) and fails at 44.
    TParametres model = incrementalDam();
    model.waterCompressibility = true;
    model.accelerogramPeriod = 0.12;
    analyseDeterministically(model);
    configure(model, 1, 3, 0, 30, 50, 1);
    const TParametres before = model;
    EXPECT_THROW(run(model), ECompressibilityError);
    // The reservoir levels 30 to 43 make 14 steps, which are kept; the level 44 throws.
    EXPECT_EQ(model.incrementalStepCount, 14);
    // The joint loads and the upstream level are restored to the deterministic model even though
    // the run threw.
    EXPECT_EQ(model.jointLoads.arrays, before.jointLoads.arrays);
    EXPECT_EQ(model.upstreamNormalLevel, 40);
}

TEST(IncrementalAnalysis, UnselectedOutputsKeepOneElement)
{
    TParametres model = incrementalDam();
    configure(model, 6, 1, 0, 0, 100, 5);
    // Selected outputs get 22 elements (21 steps + 1) and unselected ones get 1.
    model.incrementalOutputSelected = {true,  false, true,  true,  false,
                                       false, false, false, false, true};
    ASSERT_EQ(run(model), 21);
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(output(model, i).size(),
                  model.incrementalOutputSelected[static_cast<std::size_t>(i - 1)] ? 22u : 1u)
            << i;
}

TEST(IncrementalAnalysis, StopKeepsTheStepsDone)
{
    TParametres model = incrementalDam();
    // (60 - 20) / 0.4 gives 100 increments, so 101 steps.
    configure(model, 1, 1, 0, 20, 60, 0.4); // 101 steps
    std::atomic<bool> go{true};
    std::vector<ParametricProgress> reports;
    const int done = runIncrementalAnalysis(
        model,
        [&](const ParametricProgress& p) {
            reports.push_back(p);
            // Clears the flag from inside the progress callback once the fifth step has been
            // reported.
            if (p.completed == 5)
                go = false;
        },
        go);
    // Steps 1 to 5 each move the percentage (1, 2, 3, 4, 5 of 101), so the fifth is heard
    // and the flag is read before step 6.
    EXPECT_EQ(done, 5);
    EXPECT_EQ(model.incrementalStepCount, 5);
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back().completed, 5);
    EXPECT_EQ(reports.back().total, 101);
    EXPECT_EQ(reports.back().percent, 5); // 5 / 101 = 4.95 %

    TParametres full = incrementalDam();
    configure(full, 1, 1, 0, 20, 60, 0.4);
    run(full);
    // The steps done before the stop must equal the same steps of an uninterrupted run.
    for (std::size_t s = 1; s <= 5; ++s)
        EXPECT_EQ(output(model, 3)[s], output(full, 3)[s]);
}

TEST(IncrementalAnalysis, ProgressMovesByAtMostOnePercent)
{
    TParametres model = incrementalDam();
    // 0 to 250 by 1 gives 251 steps.
    configure(model, 6, 1, 0, 0, 250, 1); // 251 steps
    std::vector<int> percents;
    const std::atomic<bool> go{true};
    runIncrementalAnalysis(
        model, [&](const ParametricProgress& p) { percents.push_back(p.percent); }, go);
    ASSERT_FALSE(percents.empty());
    // The first report is at most 1 %, the last is 100 %, and each report rises by 0 or 1
    // percentage points over the one before.
    EXPECT_LE(percents.front(), 1);
    EXPECT_EQ(percents.back(), 100);
    for (std::size_t i = 1; i < percents.size(); ++i) {
        EXPECT_GE(percents[i], percents[i - 1]);
        EXPECT_LE(percents[i], percents[i - 1] + 1);
    }
}

TEST(IncrementalAnalysis, ClearedFlagRunsNoStep)
{
    TParametres model = incrementalDam();
    configure(model, 6, 1, 0, 0, 100, 5);
    // The flag is clear from the start, so no step runs. The output vectors are still sized for 21
    // steps, 22 elements.
    const std::atomic<bool> stop{false};
    EXPECT_EQ(runIncrementalAnalysis(model, {}, stop), 0);
    EXPECT_EQ(model.incrementalStepCount, 0);
    EXPECT_EQ(output(model, 1).size(), 22u);
}

TEST(IncrementalAnalysis, ZeroStepAnalysesTheFirstValueOnce)
{
    TParametres model = incrementalDam();
    // A step of 0 runs one step at the start value. That step must equal step 1 of a range that
    // begins at the same value, and every output must be finite.
    configure(model, 6, 1, 0, 70, 100, 0);
    ASSERT_EQ(run(model), 1);
    TParametres reference = incrementalDam();
    configure(reference, 6, 1, 0, 70, 90, 1);
    run(reference);
    EXPECT_EQ(output(model, 3)[1], output(reference, 3)[1]);
    for (int i = 1; i <= 10; ++i)
        EXPECT_TRUE(std::isfinite(output(model, i)[1])) << i;
}

TEST(IncrementalAnalysis, WithoutQuantityRunsNothing)
{
    TParametres model = incrementalDam();
    configure(model, 1, 1, 0, 20, 60, 2);
    // With no loading kind selected, no step runs and every output stays at one element.
    model.incrementalLoading = ilNone;
    EXPECT_EQ(run(model), 0);
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(output(model, i).size(), 1u);
}

TEST(IncrementalAnalysis, RefusesAJointOrCombinationThatDoesNotExist)
{
    TParametres model = incrementalDam();
    // Joint 3 does not exist, combination 9 is past 7, and a step of 1e-6 across a range of 1
    // would give a million increments. Each of these throws before any step runs.
    configure(model, 1, 1, 3, 20, 60, 2); // the model has joints 0 to 2
    EXPECT_THROW(run(model), EIncrementalSettingsError);
    configure(model, 1, 9, 0, 20, 60, 2);
    EXPECT_THROW(run(model), EIncrementalSettingsError);
    configure(model, 1, 1, 0, 0, 1, 1e-6); // a million increments
    EXPECT_THROW(run(model), EIncrementalSettingsError);
}

TEST(IncrementalAnalysis, DrainEffectivenessBeyondOneActsAsOne)
{
    // Drains cannot remove more than the whole head: values above 1 analyse as 1.
    TParametres model = incrementalDam();
    // From 0.5 by 0.05, step 11 is 1.0. Steps 12 to 21 go past 1 and must give exactly the factor
    // of step 11.
    configure(model, 7, 1, 0, 0.5, 1.5, 0.05);
    ASSERT_EQ(run(model), 21);
    const std::vector<double>& sliding = output(model, 3);
    EXPECT_LT(sliding[1], sliding[11]); // 0.5 then 1.0
    for (std::size_t s = 12; s <= 21; ++s)
        EXPECT_EQ(sliding[s], sliding[11]) << s;
}

TEST(IncrementalAnalysis, ForceWithoutDirectionStaysZero)
{
    TParametres model = incrementalDam();
    // With a horizontal force of 0, changing the magnitude changes nothing, so every step equals
    // step 1. The deterministic analysis is rerun first so the baseline has the zero force.
    model.forces.items[0].horizontalForce = 0;
    analyseDeterministically(model);
    configure(model, 4, 1, 0, 0, 4000, 200);
    ASSERT_EQ(run(model), 21);
    const std::vector<double>& sliding = output(model, 3);
    for (std::size_t s = 1; s <= 21; ++s) {
        EXPECT_TRUE(std::isfinite(sliding[s]));
        EXPECT_EQ(sliding[s], sliding[1]);
    }
}

TEST(IncrementalAnalysis, WritesTheResultFile)
{
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / "kelvo_incremental_test.out";
    TParametres model = incrementalDam();
    // 100 to 120 by 1 gives 21 data lines, which with the header makes 22 lines.
    configure(model, 1, 1, 0, 100, 120, 1);
    model.incrementalOutputSelected = {true,  false, true,  false, false,
                                       false, false, false, false, false};
    model.incrementalSaveToFile = true;
    model.incrementalFileName = file.string();
    ASSERT_EQ(run(model), 21);

    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    // The file is removed before the asserts that follow, so a failed check does not leave it
    // behind.
    std::filesystem::remove(file);
    ASSERT_EQ(lines.size(), 22u);
    EXPECT_EQ(lines[0], "Norm. Res.   U/S crack    SSF (peak)   ");
    // The first column runs from 100 to 120.
    EXPECT_EQ(lines[1].substr(0, 13), "1.000000E+02 ");
    EXPECT_EQ(lines[21].substr(0, 13), "1.200000E+02 ");
    // Each line holds the value column plus the two selected outputs, each 13 characters wide, so
    // 3 x 13 = 39.
    for (std::size_t i = 1; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].size(), 39u) << i;
}

TEST(IncrementalAnalysis, UnwritableFileIsReportedWithTheResultsKept)
{
    TParametres model = incrementalDam();
    configure(model, 6, 1, 0, 0, 100, 5);
    model.incrementalSaveToFile = true;
    // The folder does not exist, so the file cannot be written.
    model.incrementalFileName =
        (std::filesystem::temp_directory_path() / "no such folder" / "x.out").string();
    EXPECT_THROW(run(model), EIncrementalFileError);
    // The failure to write comes after the 21 steps, so their results and the step count are kept.
    EXPECT_EQ(model.incrementalStepCount, 21);
}

} // namespace
} // namespace kelvo
