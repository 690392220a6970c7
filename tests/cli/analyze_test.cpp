/*
 * Drives the built kelvo-cli through its analyze command with the Cli fixture's run, then checks
 * the exit status, standard output, standard error and the JSON results it writes. Each test
 * either runs a shipped example or edits an example's JSON, writes it into the fixture's scratch
 * folder and analyses that. The statuses checked are 0 for a completed analysis, 1 for an analysis
 * that is refused or fails, and 3 when a results file cannot be written. expectFinite walks a
 * parsed results document recursively, so any test can assert that no NaN or infinity reached it.
 */
#include "cli/cli_runner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace {

using namespace kelvo::test;
using testing::HasSubstr;

// Every number anywhere in the document is finite.
void expectFinite(const nlohmann::json& value, const std::string& path)
{
    // Only numbers are tested; strings, booleans and null fall through every branch and pass. The
    // path grows by one key or index per level, so a failure names the exact field.
    if (value.is_number()) {
        EXPECT_TRUE(std::isfinite(value.get<double>())) << path;
    } else if (value.is_object()) {
        for (const auto& [key, item] : value.items())
            expectFinite(item, path + "." + key);
    } else if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i)
            expectFinite(value[i], path + "[" + std::to_string(i) + "]");
    }
}

// Parameterised by an example file name, which is appended to examples; the Cli base gives each
// instance its own scratch folder.
class Analyze : public Cli, public testing::WithParamInterface<const char*> {};

TEST_P(Analyze, ExampleGivesFiniteResultsAndTheSameOutputEveryRun)
{
    const std::string model = examples + GetParam();
    // The two runs write to different JSON files, so the second cannot overwrite the first before
    // they are compared; equal output and equal files show the analysis gives the same result
    // every time.
    const CliRun first = run({"analyze", model, "--json", temp("first.json").string()});
    ASSERT_EQ(first.status, 0) << first.err;
    const CliRun second = run({"analyze", model, "--json", temp("second.json").string()});
    EXPECT_EQ(first.out, second.out);
    EXPECT_EQ(readText(temp("first.json")), readText(temp("second.json")));

    EXPECT_THAT(first.out, HasSubstr("Load combinations:"));
    EXPECT_THAT(first.out, HasSubstr("Summary of usual combination"));
    const auto results = nlohmann::json::parse(readText(temp("first.json")));
    EXPECT_EQ(results["entries"][0], "Geometry");
    // Both examples are expected to give seven entries under combinations.
    EXPECT_EQ(results["combinations"].size(), 7u);
    EXPECT_GT(results["pseudoDynamic"]["fundamentalPeriod"].get<double>(), 0);
    expectFinite(results, "results");
}

// One instance reads the binary .dam example and one a JSON example, so both readers feed the
// analysis.
INSTANTIATE_TEST_SUITE_P(Cli, Analyze, testing::Values("metric-dam.dam", "imperial-dam.json"));

// A model file can hold a section that no dialog accepts: the analysis refuses it, naming the
// dimensions at fault, before it computes or prints any result.
TEST_F(Cli, AnalysisOfAnImpossibleSectionFails)
{
    // The crest placed beyond the toe, the batter top at the heel.
    const auto crestBeyondToe = nlohmann::json::parse(
        R"({"baseLength": 10, "upstreamOffset": 15, "downstreamSlopeOffset": 2, "crestWidth": 4,
            "downstreamSlopeTopElevation": 10, "crestElevation": 20, "stateFlags": ["geometry"]})");
    // The empty object is read without a file error (the status is 1, not 3) but has no base
    // length, so the geometry check refuses it; the second model is read but its outline crosses
    // itself.
    const std::pair<nlohmann::json, const char*> cases[] = {
        {nlohmann::json::object(), "The section has no base: L1 must be greater than 0."},
        {crestBeyondToe, "The section outline crosses itself: the downstream slope (L1, L2, L3, D, "
                         "F) meets the upstream face (L2, E, G)."},
    };
    for (const auto& [model, reason] : cases) {
        // The temporary ofstream is flushed and closed at the end of this statement, before run
        // starts the program on the file.
        std::ofstream(temp("model.json")) << model.dump();
        const CliRun result = run({"analyze", temp("model.json").string()});
        EXPECT_EQ(result.status, 1) << reason;
        EXPECT_THAT(result.err, HasSubstr(std::string("the analysis failed: ") + reason));
        // No Geometry in the output shows the refusal came before any result was printed.
        EXPECT_THAT(result.out, testing::Not(HasSubstr("Geometry")));
    }
}

// The metric example with every factor of the usual combination at 0 and the earthquake of
// Seismic #2 turned round, toward upstream: both are analysed, and warned about on standard
// error once the deterministic results are in.
TEST_F(Cli, ResultsThatMayMisleadAreWarnedAbout)
{
    auto model = nlohmann::json::parse(readText(examples + "metric-dam.json"));
    // Index 0 of every factor list is zeroed and indexes 4 and 5 lose any negative sign; per the
    // comment above, this zeroes the usual combination and turns the Seismic #2 earthquake toward
    // upstream.
    for (auto& [name, factors] : model["combinationFactors"].items()) {
        factors[0] = 0;
        for (int entry : {4, 5})
            factors[entry] = std::abs(factors[entry].get<double>());
    }
    // The floating debris factor lives outside combinationFactors, so it is zeroed separately for
    // the usual combination to carry no load at all.
    model["floatingDebrisFactors"][0] = 0;
    std::ofstream(temp("model.json")) << model.dump();
    const CliRun result = run({"analyze", temp("model.json").string()});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_THAT(result.err,
                HasSubstr("kelvo-cli: warning: Usual: every load factor is 0; the combination "
                          "carries no load and its safety factors say nothing of the dam\n"));
    EXPECT_THAT(result.err,
                HasSubstr("kelvo-cli: warning: Seismic #2 pushes the dam upstream; with a full "
                          "reservoir the downstream direction usually governs: check both\n"));
    // Seismic #1 is left pointing downstream, so the direction warning must name Seismic #2 only.
    EXPECT_THAT(result.err, testing::Not(HasSubstr("Seismic #1 pushes")));
    EXPECT_THAT(result.out,
                HasSubstr("Summary of seismic #2 combination - stress analysis: horizontal "
                          "seismic forces toward upstream, vertical downward"));
    EXPECT_THAT(result.out,
                HasSubstr("Summary of seismic #1 combination - stability analysis: horizontal "
                          "seismic forces toward downstream, vertical downward"));
}

TEST_F(Cli, ResultsThatCannotBeWrittenAreAFileError)
{
    // The folder is never created, so the results file cannot be opened; the run must exit with
    // the file error status 3 and quote both the path and the system's error text.
    const std::string missing = temp("no-such-folder").string() + "/results.json";
    const CliRun result = run({"analyze", examples + "metric-dam.dam", "--json", missing});
    EXPECT_EQ(result.status, 3);
    EXPECT_THAT(result.err, HasSubstr(missing));
    EXPECT_THAT(result.err, HasSubstr("No such file or directory"));
}

// The metric example with a Monte-Carlo run on the peak friction of the base joint and an
// incremental rise of the normal reservoir level, every text file asked for.
nlohmann::json parametricModel()
{
    auto model = nlohmann::json::parse(readText(examples + "metric-dam.json"));
    model["probabilisticAnalysisEnabled"] = true;
    // Index 0 of each probabilistic array is the first Monte-Carlo input row, which the JSON
    // results report as row 1.
    model["probabilisticInputActive"][0] = true;
    model["probabilisticInputParameter"][0] = 4;
    model["probabilisticDistribution"][0] = 1;
    model["probabilisticMean"][0] = 1.19;
    model["probabilisticStdDev"][0] = 0.1;
    model["probabilisticLowerBound"][0] = 0.9;
    model["probabilisticUpperBound"][0] = 1.5;
    model["simulationCount"] = 2000;
    model["probabilisticJoint"] = 0;
    model["probabilisticCombination"] = 1;
    // All four save flags are set, which the thread test expects to yield the Statistic and
    // PDF_CDF .in and .out files.
    model["probabilisticSaveFlags"] = {true, true, true, true};
    model["incrementalAnalysisEnabled"] = true;
    model["incrementalLoading"] = 1;
    // From 140 to 150 by 1 is 11 steps, the incrementalStepCount checked below.
    model["incrementalStart"][0] = 140;
    model["incrementalEnd"][0] = 150;
    model["incrementalStep"][0] = 1;
    model["incrementalSaveToFile"] = true;
    return model;
}

TEST_F(Cli, ParametricAnalysesGiveTheSameFilesWithOneAndTwoThreads)
{
    std::ofstream(temp("model.json")) << parametricModel().dump(1);
    const std::vector<std::string> files = {"Statistic.in", "Statistic.out", "PDF_CDF.in",
                                            "PDF_CDF.out", "Incremental.out"};
    // Each thread count writes into its own folder, so the two runs' files can be compared byte
    // for byte afterwards; matching files show the parametric results do not depend on the thread
    // count.
    for (const char* threads : {"1", "2"}) {
        fs::create_directories(temp(threads));
        const CliRun result =
            run({"analyze", temp("model.json").string(), "--threads", threads, "--output-folder",
                 temp(threads).string(), "--json", temp(threads).string() + "/results.json"});
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_THAT(result.out, HasSubstr("Monte-Carlo simulation"));
        EXPECT_THAT(result.out, HasSubstr("Incremental Load Analysis"));
        for (const std::string& file : files)
            EXPECT_TRUE(fs::exists(temp(threads) / file)) << file;
    }
    for (const std::string& file : files)
        EXPECT_EQ(readText(temp("1") / file), readText(temp("2") / file)) << file;
    const auto results = nlohmann::json::parse(readText(temp("2") / "results.json"));
    EXPECT_EQ(results["monteCarlo"]["inputs"][0]["row"], 1);
    EXPECT_EQ(results["incremental"]["incrementalStepCount"], 11);
    expectFinite(results, "results");
}

TEST_F(Cli, ParametricFilesGoBesideTheModel)
{
    std::ofstream(temp("model.json")) << parametricModel().dump(1);
    // Without --output-folder the parametric files land in the model's folder, here the scratch
    // folder itself.
    const CliRun result = run({"analyze", temp("model.json").string(), "--threads", "2"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(fs::exists(temp("Statistic.out")));
    EXPECT_TRUE(fs::exists(temp("Incremental.out")));
}

// The settings warning breaks its lines with '\r' for the desktop program; a terminal gets them
// as line ends.
TEST_F(Cli, MonteCarloRowThatCannotBeDrawnFailsWithTheWarningOnSeparateLines)
{
    auto model = parametricModel();
    // A standard deviation of 0 on the first row cannot be drawn, so the run must fail with status
    // 1.
    model["probabilisticStdDev"][0] = 0;
    std::ofstream(temp("model.json")) << model.dump(1);
    const CliRun result = run({"analyze", temp("model.json").string()});
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.err, HasSubstr("Illegal values \nex: std. dev <= 0\nno null or negative"));
    // No carriage return may reach standard error: every '\r' of the warning has to arrive as a
    // line end.
    EXPECT_EQ(result.err.find('\r'), std::string::npos);
}

// A count no dialog allows, 2^31 - 1 samples of 11 rows and 11 outputs, needs far more memory
// than any machine has: nobody can answer the question, so the simulation is skipped and the
// run fails without a Monte-Carlo summary.
TEST_F(Cli, MonteCarloThatDoesNotFitInMemoryIsSkippedAndFails)
{
    auto model = parametricModel();
    // The largest int as the sample count, combined with the eleven rows and eleven outputs below,
    // gives the memory request that cannot be met.
    model["simulationCount"] = 2147483647;
    // The incremental analysis is switched off so the failure comes from the skipped simulation
    // alone.
    model["incrementalAnalysisEnabled"] = false;
    for (int k = 0; k < 11; ++k) {
        model["probabilisticInputActive"][k] = true;
        model["probabilisticInputParameter"][k] = 4;
        model["probabilisticDistribution"][k] = 0;
        model["probabilisticLowerBound"][k] = 0.9;
        model["probabilisticUpperBound"][k] = 1.5;
        model["monteCarloOutputSelected"][k] = true;
    }
    std::ofstream(temp("model.json")) << model.dump(1);
    const CliRun result = run({"analyze", temp("model.json").string()});
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.err, HasSubstr("is less than needed memory"));
    EXPECT_THAT(result.err, HasSubstr("the Monte-Carlo simulation was skipped"));
    // The deterministic results are still printed before the failure; only the Monte-Carlo summary
    // is absent.
    EXPECT_THAT(result.out, HasSubstr("Summary of usual combination"));
    EXPECT_THAT(result.out, testing::Not(HasSubstr("Summary of Monte-Carlo")));
}

} // namespace
