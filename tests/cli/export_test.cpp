/*
 * Runs the export command of the command-line tool through the Cli fixture and reads back the
 * workbooks it writes with readSheet, checking cells by their address. Each test passes an
 * argument list to run and checks the exit status, the captured standard output and error, and the
 * file left behind. The tests expect status 0 on success, 1 when the analysis refuses the model, 2
 * for wrong usage and 3 when the target cannot be written. A failing run must leave any earlier
 * workbook untouched.
 */
#include "cli/cli_runner.h"
#include "output/workbook/xlsx_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using namespace kelvo::test;
using testing::HasSubstr;

using Export = Cli;

TEST_F(Export, ParametersWorkbookOfTheImperialExample)
{
    const fs::path workbook = temp("parameters.xlsx");
    const CliRun done = run({"export", examples + "imperial-dam.dam", "--kind", "parameters",
                             "--xlsx", workbook.string()});
    ASSERT_EQ(done.status, 0) << done.err;
    const ReadSheet sheet = readSheet(workbook);
    // The addresses are fixed by the sheet layout: J5 holds the unit system, E12 the base joint's
    // label and C9 the length unit of this example.
    EXPECT_EQ(sheet.text("J5"), "Imperial");
    EXPECT_EQ(sheet.text("E12"), "Base joint");
    EXPECT_EQ(sheet.text("C9"), "ft");
}

TEST_F(Export, ResultsAndLoadsRunTheAnalysisFirst)
{
    // Both kinds print the analysis log to standard output, so the Seismic #2 stability heading
    // there shows that the analysis ran before the workbook was written.
    for (const char* kind : {"results", "loads"}) {
        const fs::path workbook = temp(std::string(kind) + ".xlsx");
        const CliRun done = run(
            {"export", examples + "metric-dam.json", "--kind", kind, "--xlsx", workbook.string()});
        ASSERT_EQ(done.status, 0) << kind << done.err;
        EXPECT_THAT(done.out, HasSubstr("Seismic #2 - stability analysis")) << kind;
        const ReadSheet sheet = readSheet(workbook);
        // kind is a const char*, so it is compared through std::string to compare text rather than
        // pointers.
        const bool results = kind == std::string("results");
        EXPECT_EQ(sheet.text("A1"), results ? "KELVO - Analysis results" : "KELVO - Loads");
        // The base row of the first table: the usual stresses, the static loads.
        EXPECT_EQ(sheet.text(results ? "B31" : "B18"), "Base") << kind;
    }
}

// The parameters workbook shows values the analysis computes: the pseudo-dynamic period and
// damping of the dam with its foundation and reservoir.
TEST_F(Export, ParametersWorkbookRunsTheAnalysisFirst)
{
    const fs::path workbook = temp("parameters.xlsx");
    const CliRun done = run({"export", examples + "metric-dam.json", "--kind", "parameters",
                             "--xlsx", workbook.string()});
    ASSERT_EQ(done.status, 0) << done.err;
    EXPECT_THAT(done.out, HasSubstr("Pseudo-dynamic - stress analysis"));
    const ReadSheet sheet = readSheet(workbook);
    // The tables above take the rows the model needs: find the block's row by its label.
    const auto labelled = std::find_if(sheet.cells.begin(), sheet.cells.end(), [](const auto& c) {
        // Cells are keyed by address, so a key starting with "V" is a cell of column V, and the
        // label's row is read from the rest of the key.
        return c.first.starts_with("V") && c.second.text == "Period of vibration";
    });
    ASSERT_NE(labelled, sheet.cells.end());
    // For an address such as "V23", substr(1) gives "23" and the block starts on row 23.
    const int row = std::stoi(labelled->first.substr(1));
    // Builds the column-Z address of a row, such as 23 giving "Z23": the period sits on the
    // label's row and the damping on the next one.
    const auto columnZ = [](int r) {
        std::string address = "Z";
        address += std::to_string(r);
        return address;
    };
    // Only lower bounds are checked, enough to show computed values replaced the zeros of the
    // model file.
    EXPECT_GT(sheet.number(columnZ(row)), 0.1) << "period";
    EXPECT_GT(sheet.number(columnZ(row + 1)), 0.01) << "damping";
}

// An analysis that fails leaves the previous workbook as it was, whatever the workbook.
TEST_F(Export, FailingAnalysisKeepsThePreviousFile)
{
    // An empty object is a model that the analysis refuses, with the L1 message checked below.
    std::ofstream(temp("empty.json")) << "{}";
    // Plain text rather than a workbook, so any rewrite of the file would show.
    std::ofstream(temp("kept.xlsx")) << "previous";
    for (const char* kind : {"results", "parameters"}) {
        const CliRun failed = run({"export", temp("empty.json").string(), "--kind", kind, "--xlsx",
                                   temp("kept.xlsx").string()});
        EXPECT_EQ(failed.status, 1) << kind;
        EXPECT_THAT(failed.err, HasSubstr("L1 must be greater than 0")) << kind;
        EXPECT_EQ(readText(temp("kept.xlsx")), "previous") << kind;
        // The folder must hold exactly four entries, so the failed run left no temporary or
        // partial workbook beside the target.
        EXPECT_EQ(std::distance(fs::directory_iterator(temp("")), fs::directory_iterator()), 4)
            << "the model, the kept file and the captured output only";
    }
}

TEST_F(Export, WrongUsageAndUnwritableTarget)
{
    const std::string model = examples + "metric-dam.dam";
    // "drawings" is not a kind the command accepts, which is a usage error.
    EXPECT_EQ(
        run({"export", model, "--kind", "drawings", "--xlsx", temp("a.xlsx").string()}).status, 2);
    // Without --xlsx there is no target, which is also a usage error.
    EXPECT_EQ(run({"export", model, "--kind", "parameters"}).status, 2);
    EXPECT_FALSE(fs::exists(temp("a.xlsx")));

    // The parent folder does not exist, so the write fails with status 3 and the error names the
    // path.
    const CliRun failed = run({"export", model, "--kind", "parameters", "--xlsx",
                               temp("missing-folder/a.xlsx").string()});
    EXPECT_EQ(failed.status, 3);
    EXPECT_THAT(failed.err, HasSubstr("missing-folder/a.xlsx"));
}

} // namespace
