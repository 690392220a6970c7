/*
 * Checks the rules behind the fragility dialog without opening a window. It covers the input the
 * dialog starts from when read from the imperial example, and the settings that input turns into.
 * It also covers the single warning OK gives for each field that cannot give a curve, and the copy
 * of the model a run analyses. Each test reads the example afresh, so a change made in one case
 * never reaches the next.
 */
#include "ui/dialogs/fragility/fragility_dlg_rules.h"

#include "model/model_file.h"
#include "parametric/parametric_outputs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

using namespace kelvo;
using namespace kelvo::ui;
using testing::HasSubstr;

namespace {

// Reads the bundled imperial example from the source tree; every call returns a fresh model that a
// test may change freely.
TParametres imperialExample()
{
    return readModelFile(KELVO_SOURCE_DIR "/examples/imperial-dam.dam");
}

// The dialog starts where the model's parametric settings are: the Monte-Carlo joint and
// combination and outputs, the range of the incremental analysis when it varies a quantity the
// combination offers.
TEST(FragilityDlgRules, StartsFromTheParametricSettingsOfTheModel)
{
    const TFragilityInput input = fragilityInput(imperialExample());
    EXPECT_EQ(input.combination, 1);
    EXPECT_EQ(input.joint, 0);
    EXPECT_EQ(input.quantity, 1);
    EXPECT_EQ(input.from, 1170);
    EXPECT_EQ(input.to, 1200);
    // Collected and able to fail: the upstream crack and the five safety factors.
    EXPECT_EQ(input.outputs, (std::array<bool, 7>{true, false, true, true, true, true, true}));
    EXPECT_EQ(input.method, ReliabilityMethod::subsetSimulation);

    const FragilitySettings settings = fragilitySettings(input);
    // The selected flags become 1-based output numbers: the flags true at positions 0 and 2 to 6
    // give 1 and 3 to 7, and the unselected second output is left out.
    EXPECT_EQ(settings.outputs, (std::vector<int>{1, 3, 4, 5, 6, 7}));
    EXPECT_EQ(settings.joint, 0);
    EXPECT_EQ(settings.combination, 1);
    // The point count is checked as it comes out for the example, 10, since the test sets no count
    // of its own.
    EXPECT_EQ(settings.points, 10);
}

TEST(FragilityDlgRules, OkWarnsOfEachFieldThatCannotGiveACurve)
{
    // The hazard rows give levels 1170 and 1180 with probabilities 0.01 then 0.02, so the
    // probability rises on the third line of the file, which the expected warning names.
    const std::filesystem::path hazard =
        std::filesystem::temp_directory_path() / "kelvo-fragility-dialog-hazard.csv";
    std::ofstream(hazard) << "level,H\n1170,0.01\n1180,0.02\n";
    struct Case {
        const char* name;
        std::function<void(TFragilityInput&)> change;
        const char* warning; // empty: accepted
    };
    const Case cases[] = {
        {"as it starts", [](TFragilityInput&) {}, ""},
        {"empty range", [](TFragilityInput& i) { i.to = i.from; }, "above the first value"},
        {"one value", [](TFragilityInput& i) { i.points = 1; }, "2 to 1000 values"},
        {"no output", [](TFragilityInput& i) { i.outputs.fill(false); }, "at least one output"},
        {"no coefficient", [](TFragilityInput& i) { i.coefficientOfVariation = 0; }, "0.001 to 1"},
        {"a hazard that rises", [&](TFragilityInput& i) { i.hazardFile = hazard.string(); },
         "line 3: the annual probability of exceedance must decrease"},
        {"no hazard file", [](TFragilityInput& i) { i.hazardFile = "/nonexistent/h.csv"; },
         "cannot be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TFragilityInput input = fragilityInput(imperialExample());
        c.change(input);
        const std::vector<std::string> warnings = fragilityOkWarnings(input);
        // An empty expected warning marks a case that must pass with no warning at all; continue
        // skips the single-warning check.
        if (*c.warning == '\0') {
            EXPECT_TRUE(warnings.empty());
            continue;
        }
        // ASSERT ends the test before warnings[0] is read when the count is not one; every broken
        // field must give exactly one warning.
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_THAT(warnings[0], HasSubstr(c.warning));
    }
    std::filesystem::remove(hazard);
}

TEST(FragilityDlgRules, TheRunAnalysesTheModelWithoutItsOwnParametricAnalyses)
{
    const TParametres model = imperialExample();
    // Both analyses are first shown to be on in the example, so the checks below prove
    // fragilityRunModel turns them off rather than merely copying them.
    ASSERT_TRUE(model.probabilisticAnalysisEnabled && model.incrementalAnalysisEnabled);
    const TParametres run = fragilityRunModel(model);
    EXPECT_FALSE(run.probabilisticAnalysisEnabled);
    EXPECT_FALSE(run.incrementalAnalysisEnabled);
    // Only the two analysis switches are cleared; the probabilistic input switch is carried over
    // as the model had it.
    EXPECT_EQ(run.probabilisticInputActive, model.probabilisticInputActive);
}

} // namespace
