/*
 * Runs the report command, which needs Qt, and reads the PDFs it writes through pdftotext; the
 * ReportCommand fixture skips when either is missing. Parameterised cases check the headings of
 * each example's report and that the table fields of every kind stay apart. Other tests check that
 * the parameters report holds the computed period. A model without geometry, or one whose analysis
 * fails, must end with status 1, with no PDF created and an old PDF left as it was.
 */
#include "cli/cli_runner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <sstream>

namespace {

using namespace kelvo::test;
using testing::HasSubstr;

// The text of a PDF as pdftotext reads it, or nothing when pdftotext cannot be run.
std::optional<std::string> pdfText(const fs::path& pdf, const fs::path& text)
{
    // -layout keeps the columns of the tables on their lines, and quoting keeps paths with spaces
    // whole. Errors go to /dev/null, and a non-zero exit gives no text.
    const std::string command =
        "pdftotext -layout " + quoted(pdf.string()) + " " + quoted(text.string()) + " 2>/dev/null";
    if (std::system(command.c_str()) != 0)
        return std::nullopt;
    return readText(text);
}

class ReportCommand : public Cli {
  protected:
    void SetUp() override
    {
        Cli::SetUp();
        // command -v returns non-zero when pdftotext is not on the PATH.
        if (std::system("command -v pdftotext >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "pdftotext is not installed";
        if (!hasCommand("report"))
            GTEST_SKIP() << "kelvo-cli was built without Qt: it has no report command";
    }
};

struct ReportCase {
    const char* model;
    const char* kind;
    std::vector<const char*> texts; // headings and rows the pages must show
};

class ReportOfExample : public ReportCommand, public testing::WithParamInterface<ReportCase> {};

TEST_P(ReportOfExample, PdfShowsItsHeadings)
{
    const ReportCase& c = GetParam();
    const fs::path pdf = temp("report.pdf");
    const CliRun result =
        run({"report", examples + c.model, "--kind", c.kind, "--pdf", pdf.string()});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::optional<std::string> text = pdfText(pdf, temp("report.txt"));
    ASSERT_TRUE(text) << "pdftotext could not read " << pdf;
    for (const char* expected : c.texts)
        EXPECT_THAT(*text, HasSubstr(expected));
}

// One .dam and one .json example. The fields test runs all three kinds of report for each of them.
INSTANTIATE_TEST_SUITE_P(
    Cli, ReportOfExample,
    testing::Values(ReportCase{"metric-dam.dam",
                               "parameters",
                               {"KELVO - Model parameters", "General Information:",
                                "Lift Joint(s):", "Pre-Cracked Lift Joint(s):",
                                "Reservoirs, Ice & Silt:", "Cracking options:", "6 Base joint",
                                "filename: metric-dam.dam"}},
                    ReportCase{"imperial-dam.json",
                               "parameters",
                               {"Probabilistic Analyses (Monte-Carlo Simulation):",
                                "Incremental Load Analyses:", "(ft^4)"}}));

// Every printed table keeps a blank between its fields: no joint number against its material
// name ("6Base joint") and no value against a negative one ("0.000-10000.000"), whatever the
// width of the values; only the dates join their numbers with a hyphen.
TEST_P(ReportOfExample, FieldsOfTheTablesStayApart)
{
    const ReportCase& c = GetParam();
    const fs::path pdf = temp("report.pdf");
    for (const char* kind : {"parameters", "loads", "results"}) {
        SCOPED_TRACE(kind);
        ASSERT_EQ(run({"report", examples + c.model, "--kind", kind, "--pdf", pdf.string()}).status,
                  0);
        const std::optional<std::string> text = pdfText(pdf, temp("report.txt"));
        ASSERT_TRUE(text);
        // Matches a digit followed by a capital letter other than E, or by a hyphen and a digit.
        // "6B" in "6Base joint" and "0-1" in "0.000-10000.000" both match, while exponents such as
        // "1.5E-03" do not.
        const std::regex runTogether("[0-9]([A-DF-Z]|-[0-9])");
        std::istringstream lines(*text);
        for (std::string line; std::getline(lines, line);) {
            if (line.find("Date:") != std::string::npos)
                continue;
            EXPECT_FALSE(std::regex_search(line, runTogether)) << line;
        }
    }
}

// The parameters report prints values the analysis computes: the pseudo-dynamic period of the
// dam with its foundation and reservoir, 0 in the model file.
TEST_F(ReportCommand, ParametersReportRunsTheAnalysisFirst)
{
    const fs::path pdf = temp("report.pdf");
    const CliRun result = run(
        {"report", examples + "metric-dam.json", "--kind", "parameters", "--pdf", pdf.string()});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_THAT(result.out, HasSubstr("Pseudo-dynamic - stress analysis"));
    const std::optional<std::string> text = pdfText(pdf, temp("report.txt"));
    ASSERT_TRUE(text);
    std::smatch period;
    // \s* lets the number follow the equals sign after spaces or a line break in the layout text,
    // and the group captures it.
    ASSERT_TRUE(std::regex_search(
        *text, period,
        std::regex(
            R"(Horizontal period of vibration \(dam-foundation-reservoir\) =\s*([0-9.]+))")));
    EXPECT_GT(std::stod(period[1]), 0.1);
}

// A section that can be a dam but was never marked as defined: nothing to report.
TEST_F(ReportCommand, ModelWithoutGeometryGivesNoPdf)
{
    // The dimensions are given, but the stateFlags do not mark the geometry, so the command
    // reports no section geometry.
    std::ofstream(temp("empty.json"))
        << R"({"baseLength": 10, "downstreamSlopeOffset": 10, "crestWidth": 10,
               "upstreamBatterTopElevation": 10, "downstreamSlopeTopElevation": 10,
               "crestElevation": 10})";
    const fs::path pdf = temp("report.pdf");
    const CliRun result =
        run({"report", temp("empty.json").string(), "--kind", "parameters", "--pdf", pdf.string()});
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.err, HasSubstr("no section geometry"));
    EXPECT_FALSE(fs::exists(pdf));
}

TEST_F(ReportCommand, FailedAnalysisLeavesThePdfAsItWas)
{
    // The geometry is marked but no dimensions are given, so the analysis stops with the L1
    // message.
    std::ofstream(temp("empty.json")) << R"({"stateFlags": ["geometry"]})";
    const fs::path pdf = temp("report.pdf");
    std::ofstream(pdf) << "previous report";
    for (const char* kind : {"results", "parameters"}) {
        const CliRun result =
            run({"report", temp("empty.json").string(), "--kind", kind, "--pdf", pdf.string()});
        EXPECT_EQ(result.status, 1) << kind;
        EXPECT_THAT(result.err, HasSubstr("L1 must be greater than 0")) << kind;
        EXPECT_EQ(readText(pdf), "previous report") << kind;
        // Four entries means the failed run left no temporary or partial PDF next to the old one.
        EXPECT_EQ(
            std::distance(fs::directory_iterator(pdf.parent_path()), fs::directory_iterator()), 4)
            << "only the model, the old PDF and the captured output";
    }
}

} // namespace
