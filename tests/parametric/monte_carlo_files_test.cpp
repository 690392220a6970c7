/*
 * Tests the Monte Carlo text writers: the per-sample value files for inputs and outputs, the
 * PDF/CDF tables, and the error raised when a file cannot be opened. Each series is built from raw
 * values and summarised before it is written.
 */
#include "parametric/monte_carlo_files.h"

#include <gtest/gtest.h>

namespace kelvo {
namespace {

MonteCarloSeries series(int code, const std::vector<double>& values, int intervals)
{
    MonteCarloSeries s;
    s.code = code;
    s.values.assign(values.begin(), values.end());
    // The second argument is true only for codes 1 to 7, and the interval count K is passed
    // through.
    summariseSeries(s, code >= 1 && code <= 7, intervals);
    return s;
}

TEST(MonteCarloFiles, ValueFiles)
{
    // Codes 4 and 14 are written under the labels "friction peak" and "Peak Hor. Acc.", one column
    // per series and one line per sample.
    const MonteCarloSeries inputs[] = {series(4, {0.5, 1}, 2), series(14, {0, -2}, 2)};
    EXPECT_EQ(inputValuesText(inputs), "friction peak  Peak Hor. Acc. \n"
                                       "5.00000000E-01 0.0            \n"
                                       "1.00000000E+00 -2.0000000E+00 \n");

    // Output 3 (peak sliding): 0.5 fails, 1.5 holds: mean 1, sd 0.5, failure 0.5.
    const MonteCarloSeries outputs[] = {series(3, {0.5, 1.5}, 2)};
    // The sample lines are followed by a blank line and then the summary lines, which begin with
    // the mean, standard deviation and failure probability given above.
    EXPECT_EQ(outputValuesText(outputs), "SSF peak       \n"
                                         "5.00000000E-01 \n"
                                         "1.50000000E+00 \n"
                                         "\n"
                                         "1.00000000E+00 \n"
                                         "5.00000000E-01 \n"
                                         "5.00000000E-01 \n"
                                         "1.50000000E+00 \n"
                                         "5.00000000E-01 \n");
}

TEST(MonteCarloFiles, PdfFiles)
{
    // Values 0, 1, 1, 2 with K = 2 on [0, 2], w = 1: 0 -> entry 1, 1 -> trunc(1) + 2 = 3,
    // 2 -> entry 3. Densities 1/4, 0, 3/4; cumulative 0.25, 0.25, 1.
    const MonteCarloSeries inputs[] = {series(1, {0, 1, 1, 2}, 2)};
    // K = 2 gives K + 1 rows of value, density and cumulative density.
    EXPECT_EQ(inputPdfText(inputs, 2), "ft         PDF      CDF      \n"
                                       "     0.000 0.250000 0.250000 \n"
                                       "     1.000 0.000000 0.250000 \n"
                                       "     2.000 0.750000 1.000000 \n");
    // The constant series 7, 7 has zero density on every row. Output tables print one digit fewer
    // than input tables.
    const MonteCarloSeries outputs[] = {series(10, {0, 1, 1, 2}, 2), series(1, {7, 7}, 2)};
    EXPECT_EQ(outputPdfText(outputs, 2),
              "Resultant  PDF     CDF     U/S crack  PDF    CDF    \n"
              "     0.000 0.25000 0.25000      7.000 0.00000 0.00000 \n"
              "     1.000 0.00000 0.25000      7.000 0.00000 0.00000 \n"
              "     2.000 0.75000 1.00000      7.000 0.00000 0.00000 \n");
}

TEST(MonteCarloFiles, UnwritableFileIsReported)
{
    TParametres model;
    initNewModel(model);
    // Only the first file is requested, so the failure comes from opening the input-values path in
    // a missing directory.
    model.probabilisticSaveFlags = {true, false, false, false};
    model.inputValuesFileName = "/nonexistent-directory/Statistic.in";
    EXPECT_THROW(writeMonteCarloFiles(model, {}, {}), EMonteCarloFileError);
}

} // namespace
} // namespace kelvo
