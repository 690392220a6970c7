/*
 * Tests for the rules behind the probabilistic dialog, run without any widgets. Each test builds a
 * TProbabilisticInput, either by hand or from the metric example through probabilisticInput. It
 * then passes the input to the rule functions and checks the problem they report, or the fields
 * that applyProbabilisticOk writes back into the TParametres. The row and pdfFile helpers build
 * the rows and the density-file texts that the tests vary. Other tests cover the combination list,
 * the parameter units, the hint texts and the Monte Carlo output options.
 */
#include "ui/dialogs/probabilistic/probabilistic_dlg_rules.h"

#include "model/model_file.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace kelvo;
using namespace kelvo::ui;

namespace {

// Reads the metric example from the source tree, so every test that calls it starts from the same
// model. Each test works on its own copy, so changes stay local.
TParametres metricExample()
{
    return readModelFile(KELVO_SOURCE_DIR "/examples/metric-dam.dam");
}

// Builds a ticked row whose other fields come from the arguments. The case labels below read
// distribution 0 as uniform, 1 as normal, 2 as log-normal and 3 as user-defined.
TProbabilisticRow row(int distribution, double mean, double stdDev, double lower, double upper)
{
    TProbabilisticRow r;
    r.ticked = true;
    // A nonzero parameter keeps the row checked. A ticked row with parameter 0 is skipped by
    // probabilisticRowProblem, as the next test shows.
    r.parameter = 2;
    r.distribution = distribution;
    r.mean = mean;
    r.stdDev = stdDev;
    r.lowerBound = lower;
    r.upperBound = upper;
    return r;
}

// Writes a density file: the announced count on the first line, then `written` values starting at
// `value` and rising by 0.01 each. For example, pdfFile(25, 25) gives 0.5 up to 0.5 + 24 * 0.01 =
// 0.74. The two counts can differ, which builds malformed files.
std::string pdfFile(int announced, int written, double value = 0.5)
{
    std::ostringstream file;
    file << announced << "\n";
    for (int i = 0; i < written; ++i)
        file << value + i * 0.01 << "\n";
    return file.str();
}

} // namespace

// Bounds 25..75 span 50, which is 10 standard deviations of 5 and is accepted. Bounds 0..100 span
// 100, which is 20 standard deviations and is refused.
TEST(ProbabilisticDlgRules, RowsAreCheckedByTheirDistribution)
{
    struct Case {
        const char* what;
        TProbabilisticRow row;
        bool accepted;
    };
    const std::vector<Case> cases{
        {"uniform", row(0, 0, 0, 10, 20), true},
        {"uniform without range", row(0, 0, 0, 20, 20), false},
        {"normal within 10 std. dev.", row(1, 50, 5, 25, 75), true},
        {"normal over 20 std. dev.", row(1, 50, 5, 0, 100), false},
        {"normal without std. dev.", row(1, 50, 0, 40, 60), false},
        {"normal with reversed bounds", row(1, 50, 5, 60, 40), false},
        {"log-normal", row(2, 50, 5, 10, 90), true},
        {"log-normal from 0", row(2, 50, 5, 0, 90), false},
        {"log-normal with a negative mean", row(2, -1, 5, 10, 90), false},
    };
    for (const Case& c : cases) {
        TProbabilisticInput input;
        // The row sits at index 3 rather than 0, so the reported row index is checked as well.
        input.rows[3] = c.row;
        const auto problem = probabilisticRowProblem(input);
        // `!problem` is true only when no problem was found, so it must equal the case's
        // `accepted`.
        EXPECT_EQ(!problem, c.accepted) << c.what;
        if (problem) {
            EXPECT_EQ(problem->row, 3) << c.what;
            EXPECT_EQ(problem->warning, illegalValuesWarning) << c.what;
        }
    }
}

TEST(ProbabilisticDlgRules, ATickedRowWithoutParameterIsInactiveAndNotChecked)
{
    TParametres m = metricExample();
    TProbabilisticInput input = probabilisticInput(m);
    input.rows[0] = row(2, 0, 0, 0, 0); // would fail as a log-normal row
    // Parameter 0 leaves the row ticked but inactive. The log-normal values of 0 would otherwise
    // be refused.
    input.rows[0].parameter = 0;
    input.perform = true;
    EXPECT_FALSE(probabilisticRowProblem(input));
    applyProbabilisticOk(m, input);
    EXPECT_FALSE(m.probabilisticInputActive[0]);
    // A ticked row enables the analysis, even without a parameter: nothing is then drawn.
    EXPECT_TRUE(m.probabilisticAnalysisEnabled);
}

TEST(ProbabilisticDlgRules, ARowSwitchedOffKeepsItsValues)
{
    TParametres m = metricExample();
    // The analysed flag is set first, so the test can see that OK clears it.
    m.setFlag(sfAnalysed);
    TProbabilisticInput input = probabilisticInput(m);
    input.rows[5] = row(1, 157, 1, 153, 161);
    input.rows[5].parameter = 6;
    input.rows[5].ticked = false;
    input.perform = true;
    applyProbabilisticOk(m, input);
    EXPECT_FALSE(m.probabilisticInputActive[5]);
    EXPECT_EQ(m.probabilisticInputParameter[5], 6);
    EXPECT_EQ(m.probabilisticMean[5], 157);
    EXPECT_EQ(m.probabilisticStdDev[5], 1);
    EXPECT_EQ(m.probabilisticLowerBound[5], 153);
    EXPECT_EQ(m.probabilisticUpperBound[5], 161);
    EXPECT_EQ(m.probabilisticDistribution[5], 1);
    // No row ticked: the analysis cannot be asked for.
    EXPECT_FALSE(m.probabilisticAnalysisEnabled);
    EXPECT_FALSE(m.hasFlag(sfAnalysed));
}

// One point is refused with a warning other than illegalValuesWarning. Ten points of 0.1 are
// accepted. pointCount and points are changed together.
TEST(ProbabilisticDlgRules, UserDefinedRowNeedsItsDensity)
{
    TProbabilisticInput input;
    input.rows[2] = row(3, 0, 0, 1, 2);
    input.rows[2].pointCount = 1;
    input.rows[2].points = {0};
    const auto problem = probabilisticRowProblem(input);
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->row, 2);
    EXPECT_NE(problem->warning, illegalValuesWarning);
    input.rows[2].pointCount = 10;
    input.rows[2].points.assign(10, 0.1);
    EXPECT_FALSE(probabilisticRowProblem(input));
}

TEST(ProbabilisticDlgRules, UserDefinedFileOfTwentyFivePointsIsReadWhole)
{
    // Announced and written counts are equal, so the whole file is expected to be read without
    // error.
    std::istringstream file(pdfFile(25, 25));
    const TUserDefinedFile read = readUserDefinedPdf(file);
    EXPECT_EQ(read.error, "");
    ASSERT_EQ(read.points.size(), 25u);
    EXPECT_DOUBLE_EQ(read.points.front(), 0.5);
    EXPECT_DOUBLE_EQ(read.points.back(), 0.74);
}

TEST(ProbabilisticDlgRules, MalformedUserDefinedFilesAreRefused)
{
    struct Case {
        std::string file;
        std::string error; // the message starts with it
    };
    const std::vector<Case> cases{
        {"", "Invalid file format"},
        {"points\n1\n", "Invalid file format"},
        {pdfFile(5, 5), "Invalid number of data points - Aborted"},
        {pdfFile(4001, 0), "Invalid number of data points - Aborted"},
        {pdfFile(25, 24), "Invalid file format: line 26"},
        {"10\n1\n2\nthree\n", "Invalid file format: line 4"},
        {pdfFile(10, 10, -1), "Invalid file format: line 2"},
        {"10\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n", "Invalid file format: every"},
    };
    for (const Case& c : cases) {
        std::istringstream file(c.file);
        const TUserDefinedFile read = readUserDefinedPdf(file);
        EXPECT_EQ(read.error.substr(0, c.error.size()), c.error) << c.file;
        // A refused file yields no points at all, not the points read before the error.
        EXPECT_TRUE(read.points.empty()) << c.file;
    }
}

TEST(ProbabilisticDlgRules, CombinationsListedAreTheEnabledOnes)
{
    // Four of the seven flags are set, yet three choices are expected. The test checks the
    // captions and combination numbers of the second and third choices.
    TParametres m;
    m.combinationEnabled = {true, false, true, true, false, false, true};
    m.postSeismicSource = 1;
    const auto choices = probabilisticCombinationChoices(m);
    ASSERT_EQ(choices.size(), 3u);
    EXPECT_EQ(choices[1].caption, "Seismic #1");
    EXPECT_EQ(choices[1].combination, 3);
    EXPECT_EQ(choices[2].caption, "Post-seismic #1");
    EXPECT_EQ(probabilisticCombinationIndex(choices, 7), 2);
    // Combination 2 is not in the list, so index 0 is expected. An empty list gives -1.
    EXPECT_EQ(probabilisticCombinationIndex(choices, 2), 0); // no longer offered: usual
    EXPECT_EQ(probabilisticCombinationIndex({}, 1), -1);
}

TEST(ProbabilisticDlgRules, UnitsFollowTheParameterAndTheUnitSystem)
{
    struct Case {
        int parameter;
        const char* metric;
        const char* imperial;
    };
    // Parameters 0, 4 and 10 have no unit. Parameter 14 shows "g" in both unit systems.
    for (const Case& c : {Case{1, "kPa", "ksf"}, Case{4, "", ""}, Case{7, "m", "ft"},
                          Case{9, "kN/m\u00b3", "kip/ft\u00b3"}, Case{10, "", ""},
                          Case{13, "kN", "kip"}, Case{14, "g", "g"}, Case{0, "", ""}}) {
        EXPECT_EQ(probabilisticParameterUnit(c.parameter, false), c.metric) << c.parameter;
        EXPECT_EQ(probabilisticParameterUnit(c.parameter, true), c.imperial) << c.parameter;
    }
}

TEST(ProbabilisticDlgRules, HintsFollowTheParameterAndTheCombination)
{
    TParametres m = metricExample();
    m.crackingEnabled = false;
    EXPECT_EQ(parameterHint(m, 1, 1),
              "Warning: Cracking is not activated in Cracking Options!\rMake sure that you "
              "select the right load combination upon making your correction in Cracking "
              "options.");
    m.crackingEnabled = true;
    // With factors 3 and 1 and no zero-tensile option, the hint is expected to start with the
    // divided tensile strength, printed as " 3.000".
    m.zeroTensileInitiation[0] = m.zeroTensilePropagation[0] = false;
    m.initiationFactors[0] = 3;
    m.propagationFactors[0] = 1;
    EXPECT_EQ(parameterHint(m, 1, 1).substr(0, 62),
              "Warning: Tensile Strength if divided by  3.000 for crack initi");

    // Uplift 0 in the usual combination triggers the uplift warning in the hint for parameter 6,
    // which also carries the overtopping note.
    m.usualCombination.uplift = 0;
    const std::string normalLevel = parameterHint(m, 6, 1);
    EXPECT_NE(normalLevel.find("Warning: Uplift force is not considered in the Usual combination"),
              std::string::npos);
    EXPECT_NE(normalLevel.find("   3) if Overtopping is not defined,"), std::string::npos);

    EXPECT_EQ(parameterHint(m, 7, 1), "Warning: Additional reservoir elevation due to flood is "
                                      "not applicable to Usual combination");
    EXPECT_EQ(parameterHint(m, 14, 2),
              "Warning: Ground accelerations are not considered in the Flood combination.");

    // The sustained spectral acceleration warning appears for combination 5 with
    // seismic2PseudoDynamic set. It disappears for combination 3 once seismic1PseudoDynamic is
    // cleared.
    m.seismic2PseudoDynamic = true;
    m.sustainedSpectralAcceleration = 0;
    EXPECT_NE(parameterHint(m, 14, 5).find("Warning: Spectral sustained acceleration is zero."),
              std::string::npos);
    m.seismic1PseudoDynamic = false;
    EXPECT_EQ(parameterHint(m, 14, 3).find("Spectral sustained"), std::string::npos);

    // With no force defined, parameter 13 warns. Parameter 4 gives an empty hint.
    m.forceCount = 0;
    EXPECT_EQ(parameterHint(m, 13, 1).substr(0, 35), "Warning: No applied force defined!");
    EXPECT_EQ(parameterHint(m, 4, 1), "");
}

TEST(ProbabilisticDlgRules, OutputOptionsAreWrittenOnOk)
{
    TParametres m = metricExample();
    TProbabilisticInput input = probabilisticInput(m);
    input.outputs.outputSelected.fill(true);
    input.outputs.joint = 3;
    input.outputs.intervalCount = 75;
    input.outputs.saveFlags = {true, false, true, false};
    // The fourth name is 300 characters long. The test expects the input name from the third entry
    // and the output name from the fourth, cut to 255 characters.
    input.outputs.fileNames = {"a.in", "b.out", "c.in", std::string(300, 'd')};
    input.simulationCount = 3000;
    input.combination = 5;
    applyProbabilisticOk(m, input);
    EXPECT_EQ(m.monteCarloOutputSelected, input.outputs.outputSelected);
    EXPECT_EQ(m.probabilisticJoint, 3);
    EXPECT_EQ(m.pdfIntervalCount, 75);
    EXPECT_EQ(m.probabilisticSaveFlags, input.outputs.saveFlags);
    EXPECT_EQ(m.inputPdfFileName, "c.in");
    EXPECT_EQ(m.outputPdfFileName.size(), 255u);
    EXPECT_EQ(m.simulationCount, 3000);
    EXPECT_EQ(m.probabilisticCombination, 5);
}

// A ticked save flag with an empty file name is reported at that flag's row. Unticking the flag
// removes the problem.
TEST(ProbabilisticDlgRules, OutputOptionsNeedTheNamesOfTheFilesToSave)
{
    TMonteCarloOutputOptions options = monteCarloOutputOptions(metricExample());
    options.saveFlags[2] = true;
    options.fileNames[2].clear();
    const auto problem = monteCarloOutputOptionsProblem(options);
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->row, 2);
    options.saveFlags[2] = false;
    EXPECT_FALSE(monteCarloOutputOptionsProblem(options));
}
