/*
 * Runs the plot command, which exists only in builds with Qt; the Plot fixture skips every test
 * when the tool lacks it. Joint charts for one joint under one combination are saved as PNG or SVG
 * from the metric example. Monte-Carlo and incremental charts come from a parametric variant of
 * that example. The tests expect status 2 for wrong selections, 1 when the analysis refuses the
 * model and 3 when the picture cannot be written, and none of these may leave a picture.
 */
#include "cli/cli_runner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace kelvo::test;
using testing::HasSubstr;

// The plot command exists only in a build with Qt.
class Plot : public Cli {
  protected:
    // Calls the base SetUp first so that hasCommand can run the tool. GTEST_SKIP here skips the
    // test body.
    void SetUp() override
    {
        Cli::SetUp();
        if (!hasCommand("plot"))
            GTEST_SKIP() << "kelvo-cli was built without Qt";
    }
};

TEST_F(Plot, JointChartIsSavedAsPngOrSvg)
{
    const std::string model = examples + "metric-dam.dam";
    const CliRun png = run({"plot", model, "--kind", "joint", "--joint", "0", "--combination", "1",
                            "--png", temp("base.png").string()});
    ASSERT_EQ(png.status, 0) << png.err;
    // Compares the first eight bytes with the PNG file signature.
    EXPECT_EQ(readText(temp("base.png")).substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_THAT(png.out, HasSubstr("Load combinations:"));

    // Joint 3 under combination 3: the SVG title names the combination and the joint's elevation.
    const CliRun svg = run({"plot", model, "--kind", "joint", "--joint", "3", "--combination", "3",
                            "--svg", temp("joint.svg").string()});
    ASSERT_EQ(svg.status, 0) << svg.err;
    const std::string picture = readText(temp("joint.svg"));
    EXPECT_THAT(picture, HasSubstr("<svg"));
    EXPECT_THAT(picture, HasSubstr("Stresses, uplift pressures and resultant - Seismic #1 - stress "
                                   "- joint 3 at 130.000 m"));
}

// The metric example with a Monte-Carlo analysis of three random inputs collecting every output
// and an incremental rise of the normal reservoir level.
const std::string parametricModel =
    std::string(KELVO_SOURCE_DIR) + "/tests/data/metric-dam-parametric.dam";

TEST_F(Plot, ParametricChartsAreSaved)
{
    // Monte-Carlo charts of one output, and of one input as a cumulative distribution, then an
    // incremental chart of three outputs. The picture path is always the last argument.
    const std::vector<std::vector<std::string>> cases{
        {"--kind", "montecarlo", "--output", "3", "--png", temp("chart.png").string()},
        {"--kind", "montecarlo", "--input", "2", "--cdf", "--png", temp("chart.png").string()},
        {"--kind", "incremental", "--output", "1", "3", "8", "--svg", temp("chart.svg").string()},
    };
    for (const auto& arguments : cases) {
        // Points the command's output folder at the temporary folder, and the model is placed
        // before each case's options.
        std::vector<std::string> command{"plot", parametricModel, "--output-folder",
                                         temp("").string()};
        command.insert(command.end(), arguments.begin(), arguments.end());
        const CliRun result = run(command);
        ASSERT_EQ(result.status, 0) << testing::PrintToString(arguments) << result.err;
        // A file over 1000 bytes is taken as a drawn chart rather than an empty one.
        EXPECT_TRUE(fs::file_size(arguments.back()) > 1000) << testing::PrintToString(arguments);
        // Qt must not have printed warnings about standard paths to the error stream.
        EXPECT_EQ(result.err.find("QStandardPaths"), std::string::npos) << result.err;
        // The cases share file names, so each picture is removed before the next case checks its
        // own.
        fs::remove(arguments.back());
    }
}

TEST_F(Plot, WrongSelectionsAreUsageErrorsAndWriteNothing)
{
    const std::string metric = examples + "metric-dam.dam";
    const std::string picture = temp("chart.png").string();
    // Joint out of range (6 and -1), combination out of range (8) or missing, no picture option or
    // both, parametric charts of a model without those analyses, and parametric charts with a
    // missing, out-of-range or extra output or an input beyond the three random ones.
    const std::vector<std::vector<std::string>> cases{
        {metric, "--kind", "joint", "--joint", "6", "--combination", "1", "--png", picture},
        {metric, "--kind", "joint", "--joint", "-1", "--combination", "1", "--png", picture},
        {metric, "--kind", "joint", "--joint", "1", "--combination", "8", "--png", picture},
        {metric, "--kind", "joint", "--joint", "1", "--png", picture},
        {metric, "--kind", "joint", "--joint", "1", "--combination", "1"},
        {metric, "--kind", "joint", "--joint", "1", "--combination", "1", "--png", picture, "--svg",
         picture},
        {metric, "--kind", "montecarlo", "--output", "3", "--png", picture},
        {metric, "--kind", "incremental", "--output", "1", "--png", picture},
        {parametricModel, "--kind", "montecarlo", "--png", picture},
        {parametricModel, "--kind", "montecarlo", "--output", "12", "--png", picture},
        {parametricModel, "--kind", "montecarlo", "--output", "3", "4", "--png", picture},
        {parametricModel, "--kind", "montecarlo", "--input", "4", "--png", picture},
        {parametricModel, "--kind", "incremental", "--output", "2", "--png", picture},
        {parametricModel, "--kind", "incremental", "--png", picture},
    };
    for (const auto& arguments : cases) {
        // The options come before the model here, and each case supplies the model first.
        std::vector<std::string> command{"plot", "--output-folder", temp("").string()};
        command.insert(command.end(), arguments.begin(), arguments.end());
        const CliRun result = run(command);
        EXPECT_EQ(result.status, 2) << testing::PrintToString(arguments) << result.err;
        EXPECT_FALSE(fs::exists(picture)) << testing::PrintToString(arguments);
    }
}

TEST_F(Plot, FailingAnalysisOrUnwritableFileLeavesNoPicture)
{
    // No section: the analysis refuses the model.
    std::ofstream(temp("empty.json"))
        << R"({"combinationEnabled": [true, false, false, false, false, false, false]})";
    const std::string picture = temp("chart.png").string();
    const CliRun failed = run({"plot", temp("empty.json").string(), "--kind", "joint", "--joint",
                               "0", "--combination", "1", "--png", picture});
    EXPECT_EQ(failed.status, 1);
    EXPECT_THAT(failed.err, HasSubstr("L1 must be greater than 0"));
    EXPECT_FALSE(fs::exists(picture));

    // A file inside a folder that does not exist, so the write fails with status 3.
    const std::string missing = temp("no-such-folder").string() + "/chart.png";
    const CliRun unwritable = run({"plot", examples + "metric-dam.dam", "--kind", "joint",
                                   "--joint", "0", "--combination", "1", "--png", missing});
    EXPECT_EQ(unwritable.status, 3);
    EXPECT_THAT(unwritable.err, HasSubstr(missing));
}

} // namespace
