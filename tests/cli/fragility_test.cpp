/*
 * Runs the fragility command on a verification model whose sliding margin is linear, and checks
 * the printed curve, its annual failure probability against a hazard table, and the JSON, CSV and
 * optional SVG files it writes. Both tests start from the same arguments: quantity 1 from 116 to
 * 120 in three steps by FORM. The second test changes those arguments case by case to cause usage
 * errors (status 2) or hazard file errors (status 3). In every failing case neither the JSON nor
 * the CSV file may exist.
 */
#include "cli/cli_runner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>

namespace {

using namespace kelvo::test;
using testing::HasSubstr;

// The sliding margin of the verification manual, linear in two normal rows (friction and
// cohesion), under a normal level that rises from 116 m to 120 m (the crest).
const std::string linearMargin =
    std::string(KELVO_SOURCE_DIR) + "/tests/data/verification/vm21-reliability-linear-margin.json";

// Splits text at newlines. Because getline fails at the end of the stream, a trailing newline adds
// no empty last line, so a header and three rows give four entries.
std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST_F(Cli, FragilityPrintsTheCurveAndItsAnnualFailureAndWritesTheSameNumbers)
{
    // A header line and four points whose exceedance falls tenfold every 4 m, from 110 to 122, so
    // the hazard spans the curve's range of 116 to 120 on both sides.
    std::ofstream(temp("hazard.csv")) << "level,annual exceedance\n110,0.1\n114,0.01\n118,0.001\n"
                                         "122,0.0001\n";
    // With --steps 3 the curve has three values, 116, 118 and 120, so the count includes both ends
    // of the range.
    std::vector<std::string> arguments{"fragility",  linearMargin,
                                       "--quantity", "1",
                                       "--from",     "116",
                                       "--to",       "120",
                                       "--steps",    "3",
                                       "--method",   "form",
                                       "--output",   "3",
                                       "--hazard",   temp("hazard.csv").string(),
                                       "--json",     temp("curve.json").string(),
                                       "--csv",      temp("curve.csv").string()};
    // The SVG option is added only when the tool offers the plot command, since drawing needs a
    // build with Qt.
    const bool painting = hasCommand("plot");
    if (painting)
        arguments.insert(arguments.end(), {"--svg", temp("curve.svg").string()});
    const CliRun result = run(arguments);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_THAT(result.out, HasSubstr("Fragility of joint base, Usual combination by FORM"));
    EXPECT_THAT(result.out, HasSubstr("Failure of SSF peak"));
    EXPECT_THAT(result.out, HasSubstr("The curve is monotone."));
    EXPECT_THAT(result.out, HasSubstr("Annual failure probability: "));
    // The hazard has points at 110 and 114, below the curve's first value, and the output must
    // mention the loads there.
    EXPECT_THAT(result.out, HasSubstr("loads below the curve's first value 116"));

    const auto json = nlohmann::json::parse(readText(temp("curve.json")));
    EXPECT_EQ(json["values"], (std::vector<double>{116, 118, 120}));
    const auto& curve = json["curves"].at(0);
    EXPECT_EQ(curve["output"], 3);
    ASSERT_EQ(curve["points"].size(), 3u);
    // The hazard's intervals and the load above its last point add up to the total.
    const auto& annual = curve["annualFailure"];
    // The sum starts with the share of loads above the hazard's last point and adds each
    // interval's share. The tolerance of 1e-15 allows only for rounding in the sum.
    double total = annual["beyondHazard"];
    for (const auto& interval : annual["intervals"])
        total += interval["share"].get<double>();
    EXPECT_NEAR(annual["probability"].get<double>(), total, 1e-15);
    // The four hazard points bound three intervals.
    EXPECT_EQ(annual["intervals"].size(), 3u);

    // The CSV holds the JSON's numbers at full precision.
    const std::vector<std::string> rows = splitLines(readText(temp("curve.csv")));
    // One header row and one row per curve point.
    ASSERT_EQ(rows.size(), 4u);
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& point = curve["points"][i];
        std::istringstream cells(rows[i + 1]);
        std::vector<std::string> cell;
        for (std::string c; std::getline(cells, c, ',');)
            cell.push_back(c);
        ASSERT_GE(cell.size(), 5u);
        // Exact equality holds only if the CSV writes each double with enough digits to read back
        // the same value: column 0 is the load value and column 4 the failure probability.
        EXPECT_EQ(std::stod(cell[0]), point["value"].get<double>());
        EXPECT_EQ(std::stod(cell[4]), point["failureProbability"].get<double>());
    }
    if (painting) {
        EXPECT_THAT(readText(temp("curve.svg")), HasSubstr("<svg"));
    }
}

TEST_F(Cli, FragilityRefusesBadInputAndWritesNothing)
{
    std::ofstream(temp("rising.csv")) << "110,0.01\n114,0.1\n";
    std::ofstream(temp("single.csv")) << "110,0.01\n";
    std::ofstream(temp("far.csv")) << "130,0.01\n140,0.001\n";
    struct Case {
        const char* name;
        // Option and value pairs. An option already in the arguments has its value replaced; any
        // other pair is appended.
        std::vector<std::string> change; // replaces or adds options
        int status;
        const char* message;
    };
    const Case cases[] = {
        {"empty range", {"--to", "116"}, 2, "is empty"},
        {"one value", {"--steps", "1"}, 2, "--steps"},
        {"a quantity the combination does not load",
         {"--quantity", "3", "--from", "0.1", "--to", "0.3"},
         2,
         "does not carry the horizontal peak ground acceleration"},
        {"hazard rising", {"--hazard", temp("rising.csv").string()}, 3, "line 2"},
        {"hazard of one point", {"--hazard", temp("single.csv").string()}, 3, "line 1"},
        {"hazard beyond the range",
         {"--hazard", temp("far.csv").string()},
         3,
         "starts at 130, above the last value"},
        {"hazard missing", {"--hazard", temp("none.csv").string()}, 3, "cannot be read"},
        {"unknown method", {"--method", "all"}, 2, "--method"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> arguments{"fragility", linearMargin, "--quantity", "1",
                                           "--from",    "116",        "--to",       "120",
                                           "--steps",   "3",          "--method",   "form"};
        // For example, {"--to", "116"} finds "--to" and replaces "120" with "116", so the range
        // 116 to 116 is empty.
        for (std::size_t i = 0; i + 1 < c.change.size(); i += 2) {
            const auto at = std::find(arguments.begin(), arguments.end(), c.change[i]);
            if (at == arguments.end())
                arguments.insert(arguments.end(), {c.change[i], c.change[i + 1]});
            else
                *(at + 1) = c.change[i + 1];
        }
        // The outputs are requested in every case, so a run that wrongly went through would leave
        // files behind.
        arguments.insert(arguments.end(), {"--json", temp("curve.json").string(), "--csv",
                                           temp("curve.csv").string()});
        const CliRun result = run(arguments);
        EXPECT_EQ(result.status, c.status) << result.err;
        EXPECT_THAT(result.err, HasSubstr(c.message));
        // All cases use the same file names, so a file left by one case would also fail the later
        // ones.
        EXPECT_FALSE(fs::exists(temp("curve.json")));
        EXPECT_FALSE(fs::exists(temp("curve.csv")));
    }
}

} // namespace
