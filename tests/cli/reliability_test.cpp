/*
 * Runs the reliability command on the imperial example and checks the printed table, the JSON file
 * it writes and the exit status. Most tests use weakenedModel, which changes the base friction so
 * that sliding can fail. The other cases are a row with zero spread, which must fail with status 1
 * and no file, and options the command refuses with status 2.
 */
#include "cli/cli_runner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace {

using namespace kelvo::test;
using testing::HasSubstr;
using testing::Not;

// The bundled imperial example with a weaker peak friction at the base (failure near 1.4e-3)
// and no parametric analyses of its own, which these tests do not need.
nlohmann::json weakenedModel()
{
    // Index 1 is the second probabilistic row, the peak friction reported as row 2. Its mean drops
    // to 0.93 and its bounds widen to 0.3 and 2.0.
    auto model = nlohmann::json::parse(readText(examples + "imperial-dam.json"));
    model["probabilisticMean"][1] = 0.93;
    model["probabilisticLowerBound"][1] = 0.3;
    model["probabilisticUpperBound"][1] = 2.0;
    model["probabilisticAnalysisEnabled"] = false;
    model["incrementalAnalysisEnabled"] = false;
    return model;
}

TEST_F(Cli, ReliabilityPrintsTheTableAndWritesTheSameValuesAsJson)
{
    // dump(1) writes the JSON with an indent of one space.
    std::ofstream(temp("model.json")) << weakenedModel().dump(1);
    // --method is given twice, so the file holds two estimates in the same order: FORM, then
    // importance sampling.
    const CliRun result =
        run({"reliability", temp("model.json").string(), "--output", "3", "--method", "form",
             "--method", "importance", "--json", temp("reliability.json").string()});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_THAT(result.out, HasSubstr("Reliability of joint base, Usual combination"));
    EXPECT_THAT(result.out, HasSubstr("FORM design point of SSF peak"));
    EXPECT_THAT(result.out, HasSubstr("row 2: peak friction"));

    const auto json = nlohmann::json::parse(readText(temp("reliability.json")));
    ASSERT_EQ(json["outputs"].size(), 1u);
    const auto& estimates = json["outputs"][0]["estimates"];
    ASSERT_EQ(estimates.size(), 2u);
    const auto& form = estimates[0];
    EXPECT_EQ(form["method"], "FORM");
    ASSERT_TRUE(form["obtained"].get<bool>());
    const double beta = form["reliabilityIndex"];
    // FORM's failure probability is Φ(-β), which is 0.5·erfc(β/√2). For example, β = 3 gives about
    // 1.35e-3.
    EXPECT_NEAR(form["failureProbability"].get<double>(), 0.5 * std::erfc(beta / std::sqrt(2.0)),
                1e-12);
    EXPECT_EQ(form["designPoint"].size(), 3u);
    // The table shows the numbers of the file.
    char row[64];
    // The table prints β with four decimals, so that text must appear in the output.
    std::snprintf(row, sizeof row, "%.4f", beta);
    EXPECT_THAT(result.out, HasSubstr(row));
    const auto& importance = estimates[1];
    EXPECT_EQ(importance["method"], "importance sampling");
    EXPECT_LE(importance["coefficientOfVariation"].get<double>(), 0.1);
}

// The bundled rows bound the friction coefficient so that sliding cannot fail: FORM finds no
// design point and says so, with no number, beside the model's own Monte-Carlo result.
TEST_F(Cli, ReliabilitySaysWhenFormFindsNoDesignPoint)
{
    // In the bundled model, FORM cannot reach a design point for the sliding output.
    const CliRun result = run({"reliability", examples + "imperial-dam.json", "--output", "4",
                               "--method", "form", "--output-folder", temp("").string()});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_THAT(result.out, HasSubstr("FORM: no result: the search for the design point did not "
                                      "converge; subset simulation does not need one"));
    EXPECT_THAT(result.out, Not(HasSubstr("FORM design point")));
    // In place of its numbers, the FORM row shows five dashes and then ends with an integer.
    EXPECT_THAT(result.out, testing::ContainsRegex("\nFORM +- +- +- +- +- +[0-9]+\n"));
    EXPECT_THAT(result.out, HasSubstr("\nMonte-Carlo "));
}

TEST_F(Cli, ReliabilityOfARowThatCannotBeDrawnFailsWithoutResults)
{
    auto model = weakenedModel();
    // A zero standard deviation for the friction row cannot be drawn, and the model's values are
    // refused as illegal.
    model["probabilisticStdDev"][1] = 0;
    std::ofstream(temp("model.json")) << model.dump(1);
    const CliRun result = run(
        {"reliability", temp("model.json").string(), "--json", temp("reliability.json").string()});
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.err, HasSubstr("Illegal values"));
    EXPECT_FALSE(fs::exists(temp("reliability.json")));
}

TEST_F(Cli, ReliabilityRefusesWrongUsage)
{
    const std::string model = examples + "imperial-dam.json";
    // An output with no failure rule, a method name the command does not accept, a zero
    // coefficient of variation, and too few evaluations.
    const std::vector<std::vector<std::string>> usages = {
        {"reliability", model, "--output", "8"}, // a stress has no failure rule
        {"reliability", model, "--method", "montecarlo"},
        {"reliability", model, "--cov", "0"},
        {"reliability", model, "--max-evaluations", "10"},
    };
    for (const auto& arguments : usages) {
        // arguments[2] is the option under test, which names the case in a failure.
        SCOPED_TRACE(arguments[2]);
        EXPECT_EQ(run(arguments).status, 2);
    }
}

} // namespace
