/*
 * Checks runAnalysis as one whole run: the deterministic stage, then the Monte-Carlo stage, then
 * the incremental stage. Each test records every callback into an EventLog, as text. The fixture's
 * running flag is reached through options.running, and the run reads it between stages: clearing
 * it from the deterministicDone callback keeps both parametric stages from starting. A
 * deterministic error throws out of the run before any event is sent and leaves the model
 * unanalysed.
 */
#include "parametric/analysis_run.h"

#include "dam_fixture.h"
#include "geometry/section_outline_check.h"
#include "parametric/incremental_settings.h"
#include "parametric/monte_carlo_setup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelvo {
namespace {

// The dam of the parametric tests with a Monte-Carlo run on the peak cohesion of the lift
// joint and an incremental rise of the normal reservoir level.
TParametres parametricDam()
{
    // Row 1 varies the peak cohesion uniformly between 300 and 500. The mean and standard
    // deviation are passed as 0.
    TParametres m = test::damModel();
    test::setRow(m, 1, mpPeakCohesion, mdUniform, 0, 0, 300, 500);
    m.probabilisticJoint = 1;
    m.incrementalAnalysisEnabled = true;
    m.incrementalLoading = ilNormalLevel;
    m.incrementalCombination = 1;
    m.incrementalJoint = 1;
    // Slot 0 of the incremental ranges belongs to the first loading kind. From 40 to 48 by 2 gives
    // five steps: 40, 42, 44, 46 and 48.
    m.incrementalStart[0] = 40;
    m.incrementalEnd[0] = 48;
    m.incrementalStep[0] = 2;
    m.incrementalOutputSelected.fill(true);
    return m;
}

// Everything a run reports, as text, in the order it came.
struct EventLog {
    std::vector<std::string> events;
    // The lambdas capture this, so the EventLog must outlive the events it returns. Entries of the
    // loads section are dropped, so the log shows only the stages.
    AnalysisRunEvents listener()
    {
        AnalysisRunEvents e;
        e.entryAdded = [this](AnalysisSection section, const std::string& entry) {
            if (section != AnalysisSection::loads)
                events.push_back(analysisSectionCaption(section) + " " + entry);
        };
        e.captionChanged = [this](const std::string& caption) {
            events.push_back("caption " + caption);
        };
        e.deterministicDone = [this] { events.push_back("deterministic done"); };
        e.parametricStarted = [this](ParametricRunKind kind) {
            events.push_back(kind == ParametricRunKind::monteCarlo ? "start Monte-Carlo"
                                                                   : "start incremental");
        };
        return e;
    }
};

// A run of the parametric dam with its own running flag.
class AnalysisRun : public testing::Test {
  protected:
    // The constructor body runs after every member initializer, so options already exists when it
    // is pointed at running.
    AnalysisRun() { options.running = &running; }
    TParametres m = parametricDam();
    std::atomic<bool> running{true};
    MonteCarloOptions options;
    EventLog log;
};

TEST_F(AnalysisRun, StagesInOrderWithTheirCaptions)
{
    const AnalysisRunResult outcome = runAnalysis(m, log.listener(), options);

    // The captions and stage entries must come in exactly this order. The incremental stage's "in
    // progress" caption comes before its start event, while the Monte-Carlo stage has them the
    // other way round.
    EXPECT_EQ(log.events, (std::vector<std::string>{
                              "Load combinations: Usual",
                              "Load combinations: Flood",
                              "Load combinations: Seismic #1 - stress analysis",
                              "Load combinations: Seismic #1 - stability analysis",
                              "Load combinations: Post-seismic",
                              "caption Analysis Done",
                              "deterministic done",
                              "start Monte-Carlo",
                              "caption Probabilistic Analysis in Progress",
                              "Parametric Analyses Monte-Carlo simulation",
                              "caption Probabilistic Analysis Done",
                              "caption Incremental Load Analysis in Progress",
                              "start incremental",
                              "Parametric Analyses Incremental Load Analysis",
                              "caption Incremental Load Analysis Done",
                          }));
    EXPECT_TRUE(m.hasFlag(sfAnalysed));
    ASSERT_TRUE(outcome.monteCarlo.has_value());
    // 1000 is the simulationCount set by the dam fixture; every simulation runs because the flag
    // stays set.
    EXPECT_EQ(outcome.monteCarlo->completed, 1000);
    // The five values of the normal level range set up in parametricDam.
    EXPECT_EQ(outcome.incrementalSteps, 5);
}

TEST_F(AnalysisRun, ParametricAnalysesAreNotStartedOnceStopped)
{
    AnalysisRunEvents events = log.listener();
    // Replacing only this callback means the log never records "deterministic done". It also means
    // the flag is cleared after the deterministic stage has finished, so the analysed flag stays
    // set.
    events.deterministicDone = [&] { running = false; };
    const AnalysisRunResult outcome = runAnalysis(m, events, options);

    // The last recorded event is the deterministic caption, so neither parametric stage reported
    // anything.
    EXPECT_EQ(log.events.back(), "caption Analysis Done");
    EXPECT_TRUE(m.hasFlag(sfAnalysed));
    EXPECT_FALSE(outcome.monteCarlo.has_value());
    EXPECT_EQ(outcome.incrementalSteps, 0);
}

TEST_F(AnalysisRun, DeterministicErrorEndsTheRunBeforeItsCaptions)
{
    // The model is set to analysed on purpose: the failed run must clear that flag again.
    m = TParametres{}; // a new model: no section, which the analysis refuses
    initNewModel(m);
    m.setFlag(sfAnalysed);
    m.probabilisticAnalysisEnabled = true;
    m.incrementalAnalysisEnabled = true;
    EXPECT_THROW(runAnalysis(m, log.listener(), options), ESectionError);
    // The error comes out before any caption or entry, even the caption of the first combination.
    EXPECT_TRUE(log.events.empty());
    EXPECT_FALSE(m.hasFlag(sfAnalysed));
}

} // namespace
} // namespace kelvo
