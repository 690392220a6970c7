/*
 * Checks argument handling and the info and convert commands of the built kelvo-cli through the
 * Cli fixture. The exit statuses are fixed here: 0 on success, 2 for wrong usage, 3 for model
 * files that are missing, truncated or malformed and for outputs that cannot be written. Info
 * output is matched against section dimensions worked out from the metric example, and convert
 * must round-trip both examples between .dam and JSON byte for byte and switch units and back.
 */
#include "cli/cli_runner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

using namespace kelvo::test;
using testing::HasSubstr;

struct Usage {
    const char* what;
    std::vector<std::string> arguments;
};

// Lets googletest name a Usage parameter by its description in test output instead of dumping its
// bytes.
void PrintTo(const Usage& usage, std::ostream* os)
{
    *os << usage.what;
}

class CliUsage : public Cli, public testing::WithParamInterface<Usage> {};

TEST_P(CliUsage, IsWrongUsage)
{
    const CliRun result = run(GetParam().arguments);
    // Only status 2 and some text on standard error are required; the message itself is not
    // checked.
    EXPECT_EQ(result.status, 2) << result.err;
    EXPECT_FALSE(result.err.empty());
}

// Files such as a.dam do not exist, so each case must be rejected as usage before any file is
// opened; a missing file would give status 3 instead.
INSTANTIATE_TEST_SUITE_P(
    Cli, CliUsage,
    testing::Values(Usage{"no command", {}}, Usage{"unknown command", {"analyse", "a.dam"}},
                    Usage{"info without a model", {"info"}},
                    Usage{"info of a file that is not a model", {"info", "model.txt"}},
                    Usage{"info of two models", {"info", "a.dam", "b.dam"}},
                    Usage{"convert without output", {"convert", "a.dam"}},
                    Usage{"convert to a text file", {"convert", "a.dam", "a.txt"}},
                    Usage{"convert to unknown units",
                          {"convert", "a.dam", "b.json", "--units", "furlongs"}},
                    Usage{"unknown option", {"info", "--verbose", "a.dam"}}));

TEST_F(Cli, HelpOnEveryCommand)
{
    const CliRun top = run({"--help"});
    EXPECT_EQ(top.status, 0);
    EXPECT_THAT(top.out, HasSubstr("info"));
    EXPECT_THAT(top.out, HasSubstr("convert"));
    const CliRun info = run({"info", "--help"});
    EXPECT_EQ(info.status, 0);
    EXPECT_THAT(info.out, HasSubstr("MODEL"));
    const CliRun convert = run({"convert", "--help"});
    EXPECT_EQ(convert.status, 0);
    EXPECT_THAT(convert.out, HasSubstr("--units"));
}

TEST_F(Cli, MissingFileIsAFileError)
{
    // The binary and the JSON reader must both report a missing file with the same message and
    // status 3, printing nothing to standard output.
    for (const char* name : {"missing.dam", "missing.json"}) {
        const CliRun result = run({"info", temp(name).string()});
        EXPECT_EQ(result.status, 3) << name;
        EXPECT_THAT(result.err, HasSubstr(std::string(name) + ": Wrong file format!"));
        EXPECT_TRUE(result.out.empty());
    }
}

TEST_F(Cli, TruncatedModelFileIsAFileError)
{
    const fs::path truncated = temp("truncated.dam");
    std::ofstream(truncated, std::ios::binary)
        << readText(examples + "metric-dam.dam").substr(0, 500);
    const CliRun result = run({"info", truncated.string()});
    EXPECT_EQ(result.status, 3);
    EXPECT_THAT(result.err, HasSubstr("truncated.dam: Wrong file format!"));
}

TEST_F(Cli, JsonErrorsNameTheFileAndTheField)
{
    const fs::path misspelt = temp("misspelt.json");
    // The misspelt angel field sits in the second joint object; the message counts from 0, so it
    // must say joints[1].
    std::ofstream(misspelt) << R"({"joints": [{}, {"elevation": 5, "angel": 1}]})";
    const CliRun wrongField = run({"info", misspelt.string()});
    EXPECT_EQ(wrongField.status, 3);
    EXPECT_THAT(wrongField.err, HasSubstr("misspelt.json: joints[1].angel: unknown field"));

    const fs::path broken = temp("broken.json");
    std::ofstream(broken) << "{\"gravity\": 9.81,\n \"damName\": }";
    const CliRun syntax = run({"info", broken.string()});
    EXPECT_EQ(syntax.status, 3);
    EXPECT_THAT(syntax.err, HasSubstr("broken.json: parse error at line 2"));
}

// The metric example: upstream face at x = L2 = 2 above the batter top E = 120, downstream
// slope from (9, 148) to (46.6, 101), i.e. x = 9 + 0.8 (148 - y).
//   joint 3 at 130: from (2, 130) to (9 + 0.8 * 18 = 23.4, 130), length 21.4
//   joint 5 at 110, on the batter from (0, 100) to (2, 120): x = 1; to (9 + 0.8 * 38 = 39.4),
//   length 38.4
//   base joint from (0, 100) to (46.6, 100), length 46.6
TEST_F(Cli, InfoSummarisesTheExample)
{
    const CliRun result = run({"info", examples + "metric-dam.dam"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_THAT(result.out, HasSubstr("Example Dam, 60 m"));
    EXPECT_THAT(result.out, HasSubstr("Metric (m, kN, kPa)"));
    // After the joint number, elevation 130 and a 0.000 column come the upstream end (2, 130), the
    // downstream end (23.4, 130) and the length 21.4 worked out above, then 3 and the joint's
    // name.
    EXPECT_THAT(
        result.out,
        testing::ContainsRegex("\n +3 +130\\.000 +0\\.000 +2\\.000 +130\\.000 +23\\.400 +130\\.000 "
                               "+21\\.400 +3 Cold joint\n"));
    EXPECT_THAT(result.out,
                testing::ContainsRegex("\n +5 +110\\.000 +0\\.000 +1\\.000 +110\\.000 "
                                       "+39\\.400 +110\\.000 +38\\.400 +2 Lower lift\n"));
    EXPECT_THAT(result.out, testing::ContainsRegex("\n +base +100\\.000 +0\\.000 +0\\.000 "
                                                   "+100\\.000 +46\\.600 +100\\.000 +46\\.600 "
                                                   "+0 Base joint\n"));
    EXPECT_THAT(result.out, HasSubstr("Load combinations: Usual, Flood, Seismic #1 - stress"));
    EXPECT_THAT(result.out, HasSubstr("Defined: section geometry, concentrated masses"));
}

TEST_F(Cli, InfoListsTheParametricAnalyses)
{
    const CliRun imperial = run({"info", examples + "imperial-dam.dam"});
    ASSERT_EQ(imperial.status, 0) << imperial.err;
    EXPECT_THAT(imperial.out,
                HasSubstr("Monte-Carlo: 10000 simulations, joint base, Usual combination\n"
                          "  row 1: normal level, normal from 1180.000 to 1198.000, mean 1190.000, "
                          "standard deviation 3.000\n"));
    EXPECT_THAT(imperial.out, HasSubstr("  row 3: drain effectiveness, uniform from 0.200 to "
                                        "0.800\nIncremental: normal level from 1170.000 to "
                                        "1200.000 by 2.000, joint base, Usual combination\n"));

    // The metric example holds no parametric analysis, so neither heading may appear.
    const CliRun metric = run({"info", examples + "metric-dam.dam"});
    EXPECT_THAT(metric.out, testing::Not(HasSubstr("Monte-Carlo:")));
    EXPECT_THAT(metric.out, testing::Not(HasSubstr("Incremental:")));
}

TEST_F(Cli, ConvertRoundTripsTheExamplesByteForByte)
{
    for (const char* name : {"metric-dam", "imperial-dam"}) {
        const std::string dam = examples + name + ".dam";
        const fs::path json = temp(std::string(name) + ".json");
        const fs::path back = temp(std::string(name) + ".dam");
        ASSERT_EQ(run({"convert", dam, json.string()}).status, 0) << name;
        ASSERT_EQ(run({"convert", json.string(), back.string()}).status, 0) << name;
        // Converting to JSON and back must give the identical .dam, showing no field is lost or
        // rounded on the way.
        EXPECT_EQ(readText(back), readText(dam)) << name;
        // The JSON written from the .dam is the example's source, field for field.
        EXPECT_EQ(readText(json), readText(examples + name + ".json")) << name;
    }
}

// 46.6 m = 46.6 / 0.3048 = 152.887139... ft; converting back gives 46.6 m again (to rounding).
TEST_F(Cli, ConvertSwitchesUnits)
{
    const fs::path imperial = temp("imperial.json");
    ASSERT_EQ(
        run({"convert", examples + "metric-dam.dam", imperial.string(), "--units", "imperial"})
            .status,
        0);
    const std::string text = readText(imperial);
    EXPECT_THAT(text, HasSubstr("\"imperialUnits\": true"));
    // The match stops after 14 significant digits, so the test does not depend on how the last
    // digits are printed.
    EXPECT_THAT(text, HasSubstr("\"baseLength\": 152.88713910761"));

    const fs::path metric = temp("metric.dam");
    ASSERT_EQ(run({"convert", imperial.string(), metric.string(), "--units", "metric"}).status, 0);
    const CliRun info = run({"info", metric.string()});
    // Reading the converted-back file through info checks that 46.6 m survives both conversions to
    // three decimals.
    EXPECT_THAT(info.out, testing::ContainsRegex("L1 base length +46\\.600\n"));
    EXPECT_THAT(info.out, HasSubstr("Metric (m, kN, kPa)"));
}

TEST_F(Cli, WriteFailureIsAFileError)
{
    const CliRun result =
        run({"convert", examples + "metric-dam.dam", temp("no-such-folder/out.json").string()});
    // The missing folder makes the output impossible to create, which counts as a file error
    // naming the file.
    EXPECT_EQ(result.status, 3);
    EXPECT_THAT(result.err, HasSubstr("out.json"));
}

} // namespace
