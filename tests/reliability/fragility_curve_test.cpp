/*
 * Tests the fragility analysis, which sets one input quantity to each of a range of values and
 * runs a reliability method on the model's random rows at each value, giving a curve of estimates
 * per output. Most tests load a verification model whose sliding margin is linear in normal
 * inputs, so the exact reliability index is known at every reservoir level. Against it the tests
 * check FORM, SORM and the sampling methods, identical results with one and two threads, an
 * unchanged model, a stop that keeps finished points, and refusal messages for bad settings. The
 * last test checks which steps fragilityTurns reports as running against the curve's direction.
 */
#include "reliability/fragility_curve.h"

#include "analysis/analysis_driver.h"
#include "model/model_json.h"
#include "parametric/incremental_settings.h"
#include "parametric/monte_carlo_setup.h"
#include "parametric/parametric_outputs.h"
#include "reliability/dam_reliability.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

namespace kelvo {
namespace {

using testing::HasSubstr;

double normalCdf(double z)
{
    // Phi(z) = erfc(-z / sqrt 2) / 2, so z = 0 gives 0.5. Written with erfc, the far lower tail (z
    // near -6) keeps its precision instead of being lost in a difference from 1.
    return 0.5 * std::erfc(-z / std::sqrt(2.0));
}

// The rectangular section of 15 m by 20 m of the verification manual's linear margin, without
// uplift: the weight W = 7063.2 kN and a base of 15 m resist the water of the normal level x
// (the base at 100 m), H(x) = 9.81 (x - 100)^2 / 2. With the friction coefficient
// N(0.25, 0.04) and the cohesion N(60 kPa, 10 kPa) the sliding margin
// g = W mu + 15 c - H(x) is normal, of mean 2665.8 - H(x) and standard deviation
// sqrt(282.528^2 + 150^2): the failure probability is known at every level.
TParametres linearMargin()
{
    std::ifstream file(KELVO_SOURCE_DIR
                       "/tests/data/verification/vm21-reliability-linear-margin.json");
    TParametres m = modelFromJson(nlohmann::ordered_json::parse(file));
    m.probabilisticSaveFlags = {false, false, false, false};
    // The deterministic analysis runs first, with a progress callback that ignores every report;
    // the fragility run and the deterministic factor read in the model-preservation test both use
    // this analysed model.
    runDeterministicAnalysis(m, [](AnalysisSection, const std::string&) {});
    return m;
}

double exactBeta(double level)
{
    // At 120 m: H = 9.81 * 400 / 2 = 1962 kN and the denominator is hypot(282.528, 150) ≈ 319.9,
    // so beta ≈ 703.8 / 319.9 ≈ 2.20. At 116 m: H = 1255.68 and beta ≈ 4.41; at 112 m: beta ≈
    // 6.13.
    const double thrust = 9.81 * (level - 100) * (level - 100) / 2;
    return (2665.8 - thrust) / std::hypot(282.528, 150.0);
}

// Joint and combination stay at their defaults; the refusal test changes them to reach the joint
// and combination checks.
FragilitySettings slidingCurve(ReliabilityMethod method, double from, double to, int points)
{
    FragilitySettings s;
    s.quantity = ilNormalLevel;
    s.from = from;
    s.to = to;
    s.points = points;
    s.outputs = {poSlidingPeak};
    s.method = method;
    // Two threads by default, so that most runs take the parallel path; the seed test sets 1 and
    // then 2 explicitly.
    s.threads = 2;
    return s;
}

FragilityResult run(const TParametres& model, const FragilitySettings& settings)
{
    // The flag stays true, so the run is never stopped, and the empty callback receives no
    // progress reports.
    const std::atomic<bool> running{true};
    return analyseFragility(model, settings, {}, running);
}

TEST(FragilityCurve, FormAndSormAreExactAtEveryLevelOfALinearMargin)
{
    const TParametres model = linearMargin();
    for (const ReliabilityMethod method : {ReliabilityMethod::form, ReliabilityMethod::sorm}) {
        SCOPED_TRACE(reliabilityMethodName(method));
        // The exact beta is computed from r.values[i], so the check holds however the five levels
        // are placed in [116, 120].
        const FragilityResult r = run(model, slidingCurve(method, 116, 120, 5));
        ASSERT_EQ(r.pointsDone, 5);
        const auto& points = r.curves.at(0).points;
        for (std::size_t i = 0; i < points.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "level " << r.values[i]);
            ASSERT_TRUE(points[i].obtained) << points[i].failure;
            // The rows are normal laws cut at six standard deviations, which moves beta by
            // less than 1e-4 up to beta = 4.5 (at 112 m, beta = 6.1, already by 0.02).
            EXPECT_NEAR(points[i].reliabilityIndex, exactBeta(r.values[i]), 1e-4);
        }
        // Above the base the thrust grows with the level, so beta falls steadily and no turn may
        // be reported.
        EXPECT_TRUE(r.curves[0].turns.empty());
    }
}

TEST(FragilityCurve, SampledPointsLieWithinThreeStandardErrorsOfTheExactProbability)
{
    const TParametres model = linearMargin();
    struct Case {
        ReliabilityMethod method;
        double from;
        double to;
        int points;
    };
    // Down to 5e-6 for the methods that reach rare failures, near 1e-2 for plain sampling.
    const Case cases[] = {
        {ReliabilityMethod::subsetSimulation, 116, 120, 3},
        {ReliabilityMethod::importanceSampling, 116, 120, 3},
        {ReliabilityMethod::monteCarlo, 119, 120, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(reliabilityMethodName(c.method));
        const FragilityResult r = run(model, slidingCurve(c.method, c.from, c.to, c.points));
        const auto& points = r.curves.at(0).points;
        // Nothing stops the run, so every requested level must have an estimate.
        ASSERT_EQ(points.size(), static_cast<std::size_t>(c.points));
        for (std::size_t i = 0; i < points.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "level " << r.values[i]);
            const ReliabilityEstimate& e = points[i];
            ASSERT_TRUE(e.obtained) << e.failure;
            // At every level each sampling method must reach its target coefficient of variation
            // within its budget.
            EXPECT_TRUE(e.targetReached);
            // Pf = Phi(-beta): about 0.014 at 120 m (beta ≈ 2.20), which plain Monte-Carlo can
            // reach, and about 5e-6 at 116 m (beta ≈ 4.41), which only the other two methods
            // reach.
            const double exact = normalCdf(-exactBeta(r.values[i]));
            // The standard error is the coefficient of variation times Pf, so the tolerance is
            // three standard errors.
            EXPECT_NEAR(e.failureProbability, exact,
                        3 * e.coefficientOfVariation * e.failureProbability);
            EXPECT_LE(e.lower95, e.failureProbability);
            EXPECT_GE(e.upper95, e.failureProbability);
        }
    }
}

TEST(FragilityCurve, TheSameSeedGivesTheSameCurveWithOneAndTwoThreads)
{
    const TParametres model = linearMargin();
    for (const ReliabilityMethod method :
         {ReliabilityMethod::subsetSimulation, ReliabilityMethod::monteCarlo}) {
        SCOPED_TRACE(reliabilityMethodName(method));
        FragilitySettings settings = slidingCurve(method, 119, 120, 2);
        // Only the thread count differs between the two runs. Exact equality of Pf, coefficient of
        // variation and evaluation count therefore shows that splitting the work over threads does
        // not change which random samples are drawn.
        settings.threads = 1;
        const FragilityResult one = run(model, settings);
        settings.threads = 2;
        const FragilityResult two = run(model, settings);
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(one.curves[0].points[i].failureProbability,
                      two.curves[0].points[i].failureProbability);
            EXPECT_EQ(one.curves[0].points[i].coefficientOfVariation,
                      two.curves[0].points[i].coefficientOfVariation);
            EXPECT_EQ(one.curves[0].points[i].evaluations, two.curves[0].points[i].evaluations);
        }
        // The higher level pushes harder, so the second point must fail more often than the first.
        EXPECT_GT(one.curves[0].points[1].failureProbability,
                  one.curves[0].points[0].failureProbability);
    }
}

TEST(FragilityCurve, LeavesTheModelAndItsMonteCarloSettingsAsTheyWere)
{
    TParametres model = linearMargin();
    const double level = model.upstreamNormalLevel;
    // Recorded before the sweep, which moves the level from 110 to 120 m; both the level and this
    // factor must read the same afterwards.
    const double factor =
        parametricOutput(model, 1, 0, poSlidingPeak); // the deterministic factor at 120 m
    FragilitySettings settings = slidingCurve(ReliabilityMethod::form, 110, 120, 2);
    run(model, settings);
    EXPECT_EQ(model.upstreamNormalLevel, level);
    EXPECT_EQ(parametricOutput(model, 1, 0, poSlidingPeak), factor);
}

TEST(FragilityCurve, AStopKeepsThePointsDone)
{
    const TParametres model = linearMargin();
    std::atomic<bool> running{true};
    int reports = 0;
    const FragilityResult r = analyseFragility(
        model, slidingCurve(ReliabilityMethod::form, 112, 120, 5),
        [&](const ParametricProgress& p) {
            ++reports;
            // The callback clears the flag once two points are reported done. The result still
            // lists all five sweep values but holds only the two finished estimates.
            if (p.completed == 2)
                running = false;
        },
        running);
    EXPECT_EQ(r.pointsDone, 2);
    EXPECT_EQ(r.values.size(), 5u);
    EXPECT_EQ(r.curves[0].points.size(), 2u);
    // At least one progress report per finished point.
    EXPECT_GE(reports, 2);
}

TEST(FragilityCurve, RefusesSettingsThatCannotGiveACurve)
{
    const TParametres model = linearMargin();
    struct Case {
        const char* name;
        std::function<void(FragilitySettings&, TParametres&)> change;
        const char* message;
    };
    const Case cases[] = {
        {"empty range", [](FragilitySettings& s, TParametres&) { s.to = s.from; }, "is empty"},
        {"reversed range", [](FragilitySettings& s, TParametres&) { s.to = s.from - 1; },
         "is empty"},
        {"one value", [](FragilitySettings& s, TParametres&) { s.points = 1; },
         "at least 2 values"},
        {"unknown quantity", [](FragilitySettings& s, TParametres&) { s.quantity = 8; },
         "unknown quantity"},
        {"acceleration in the usual combination",
         [](FragilitySettings& s, TParametres&) {
             s.quantity = ilPeakAcceleration;
             s.from = 0.1;
             s.to = 0.3;
         },
         "does not carry the horizontal peak ground acceleration"},
        {"no post-tensioning",
         [](FragilitySettings& s, TParametres&) {
             s.quantity = ilPostTension;
             s.from = 0;
             s.to = 1000;
         },
         "does not carry the post-tensioning force"},
        {"joint beyond the model", [](FragilitySettings& s, TParametres&) { s.joint = 3; },
         "joint 3 does not exist"},
        {"combination not enabled", [](FragilitySettings& s, TParametres&) { s.combination = 2; },
         "load combination 2 is not enabled"},
        {"output without failure rule",
         [](FragilitySettings& s, TParametres&) { s.outputs = {poMaximumTension}; },
         "has no failure rule"},
        {"a row draws the level",
         [](FragilitySettings&, TParametres& m) {
             // Row 2 (index 1) would then draw the normal level itself, the very quantity the
             // sweep sets, so the two would conflict.
             m.probabilisticInputParameter[1] = mpNormalLevel;
             m.probabilisticMean[1] = 118;
             m.probabilisticStdDev[1] = 1;
             m.probabilisticLowerBound[1] = 114;
             m.probabilisticUpperBound[1] = 120;
         },
         "row 2 draws the normal upstream reservoir elevation"},
        {"drain effectiveness beyond 1",
         [](FragilitySettings& s, TParametres&) {
             s.quantity = ilDrainEffectiveness;
             s.from = 0;
             s.to = 1.5;
         },
         "within 0 to 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case works on its own copies, so that no change carries over into the next case.
        TParametres m = model;
        FragilitySettings s = slidingCurve(ReliabilityMethod::form, 116, 120, 3);
        c.change(s, m);
        try {
            run(m, s);
            // Reaching this line means the settings were accepted, which fails the case.
            ADD_FAILURE() << "accepted";
        } catch (const EFragilitySettingsError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.message));
        }
    }
    TParametres certain = model;
    // With every row inactive nothing is random; a different exception type from the settings
    // errors is expected.
    certain.probabilisticInputActive.fill(false);
    EXPECT_THROW(run(certain, slidingCurve(ReliabilityMethod::form, 116, 120, 3)), ENoRandomInputs);
}

ReliabilityEstimate estimate(ReliabilityMethod method, double pf, double cov)
{
    // Only the method, Pf and coefficient of variation are set, together with obtained = true.
    ReliabilityEstimate e;
    e.method = method;
    e.obtained = true;
    e.failureProbability = pf;
    e.coefficientOfVariation = cov;
    return e;
}

TEST(FragilityTurns, NameTheStepsAgainstTheDirectionBeyondTheNoise)
{
    const std::vector<double> values{1, 2, 3, 4, 5};
    struct Case {
        const char* name;
        std::vector<ReliabilityEstimate> points;
        std::vector<double> turnsFrom;
    };
    // FORM estimates carry a coefficient of variation of 0, so any reversal counts as a turn.
    // Subset estimates carry 0.1, which sets the noise band: a drop from 1e-4 to 0.9e-4 stays
    // inside it, while a drop to 0.5e-4 does not.
    const auto form = [](double pf) { return estimate(ReliabilityMethod::form, pf, 0); };
    const auto subset = [](double pf) {
        return estimate(ReliabilityMethod::subsetSimulation, pf, 0.1);
    };
    // If this point's 0.5 were counted, the rising curve would show a false drop down to 1e-5.
    // Because it is not obtained, it must be skipped and 1e-6 compared directly with 1e-5.
    ReliabilityEstimate missing = form(0.5);
    missing.obtained = false;
    const Case cases[] = {
        {"rising", {form(1e-6), form(1e-4), form(1e-3), form(1e-2), form(0.1)}, {}},
        {"falling", {form(0.1), form(1e-2), form(1e-3), form(1e-4), form(1e-6)}, {}},
        {"a dip", {form(1e-6), form(1e-4), form(1e-5), form(1e-2), form(0.1)}, {2}},
        {"a bump while falling",
         {form(0.1), form(0.2), form(1e-3), form(2e-3), form(1e-6)},
         {1, 3}},
        {"a dip within the noise of sampling",
         {subset(1e-6), subset(1e-4), subset(0.9e-4), subset(1e-2), subset(0.1)},
         {}},
        {"a dip beyond it",
         {subset(1e-6), subset(1e-4), subset(0.5e-4), subset(1e-2), subset(0.1)},
         {2}},
        {"a point without estimate is passed over",
         {form(1e-6), missing, form(1e-5), form(1e-2), form(0.1)},
         {}},
        {"flat", {form(0.5), form(0.5), form(0.5), form(0.5), form(0.5)}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<double> from;
        // Each turn is identified by the value at the start of its reversed step: for 1e-4 then
        // 1e-5 at values 2 and 3, the turn is reported from 2.
        for (const FragilityTurn& t : fragilityTurns(values, c.points))
            from.push_back(t.from);
        EXPECT_EQ(from, c.turnsFrom);
    }
}

} // namespace
} // namespace kelvo
