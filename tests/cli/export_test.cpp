#include "cli/cli_runner.h"
#include "output/xlsx_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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
    EXPECT_EQ(sheet.text("J5"), "Imperial");
    EXPECT_EQ(sheet.text("E12"), "Base joint");
    EXPECT_EQ(sheet.text("C9"), "ft");
}

TEST_F(Export, WrongUsageAndUnwritableTarget)
{
    const std::string model = examples + "metric-dam.dam";
    EXPECT_EQ(
        run({"export", model, "--kind", "drawings", "--xlsx", temp("a.xlsx").string()}).status, 2);
    EXPECT_EQ(run({"export", model, "--kind", "parameters"}).status, 2);
    EXPECT_FALSE(fs::exists(temp("a.xlsx")));

    const CliRun failed = run({"export", model, "--kind", "parameters", "--xlsx",
                               temp("missing-folder/a.xlsx").string()});
    EXPECT_EQ(failed.status, 3);
    EXPECT_THAT(failed.err, HasSubstr("missing-folder/a.xlsx"));
}

} // namespace
