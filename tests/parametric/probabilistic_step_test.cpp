/*
 * Runs the probabilistic step on an analysed dam with one uniform row and records, in call order,
 * every caption and list entry it reports. With probabilistic analysis disabled, the step must
 * return nothing and report nothing.
 */
#include "parametric/probabilistic_step.h"

#include "dam_fixture.h"
#include "parametric/monte_carlo_setup.h"

#include <gtest/gtest.h>

namespace kelvo {
namespace {

TEST(ProbabilisticStep, CaptionsAndListEntry)
{
    TParametres m = test::analysedDam();
    // One active row, peak cohesion uniform on 0..100, is enough for the step to run.
    test::setRow(m, 1, mpPeakCohesion, mdUniform, 0, 0, 0, 100);
    std::atomic<bool> running{true};
    MonteCarloOptions options;
    // The options keep a pointer to this flag, so it must outlive the run; it stays true, so the
    // run is never stopped.
    options.running = &running;
    std::vector<std::string> events;
    const auto caption = [&](const std::string& text) { events.push_back("caption " + text); };
    const auto entry = [&](AnalysisSection section, const std::string& text) {
        events.push_back(analysisSectionCaption(section) + " " + text);
    };
    // The event list checks the order as well: the in-progress caption first, then the single list
    // entry, then the done caption.
    ASSERT_TRUE(runProbabilisticAnalysisStep(m, options, caption, entry).has_value());
    EXPECT_EQ(events, (std::vector<std::string>{"caption Probabilistic Analysis in Progress",
                                                "Parametric Analyses Monte-Carlo simulation",
                                                "caption Probabilistic Analysis Done"}));

    events.clear();
    // The same options and callbacks are reused, so only this flag differs from the first run.
    m.probabilisticAnalysisEnabled = false;
    EXPECT_FALSE(runProbabilisticAnalysisStep(m, options, caption, entry).has_value());
    EXPECT_TRUE(events.empty());
}

} // namespace
} // namespace kelvo
