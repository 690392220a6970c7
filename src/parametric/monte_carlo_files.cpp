/*
 * Builds the four Monte-Carlo result texts from the input and output series and writes those the
 * model's save flags select. header picks each series' label by its code, sampleLines writes one
 * line per sample across all series, summaryLine writes one statistic per series, and pdfLines
 * builds density tables with a running cumulative sum kept per series. writeMonteCarloFiles writes
 * input values, output values, input densities and output densities in that order, and the first
 * file that fails throws, so the files after it are not written.
 */
#include "parametric/monte_carlo_files.h"

#include "parametric/monte_carlo_setup.h"
#include "parametric/scientific_field.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string_view>

namespace kelvo {

namespace {

// Labels indexed by parameter code - 1 or output number - 1.
constexpr std::array<std::string_view, 14> inputValueLabels = {
    "ft             ", "c (peak)       ", "c (res.)       ", "friction peak  ", "friction res   ",
    "Norm. U/S res. ", "Add. Flood U/S ", "Silt elev.     ", "Silt weight    ", "Drain effic.   ",
    "Float. debris  ", "Ice load       ", "Last force     ", "Peak Hor. Acc. "};

// Indexed by output number - 1, like the input labels, and padded to the same 15-character width
// so the header lines up with the value columns.
constexpr std::array<std::string_view, 11> outputValueLabels = {
    "U/S crack (%)  ", "D/S crack (%)  ", "SSF peak       ", "SSF residual   ",
    "OSF toward U/S ", "OSF toward D/S ", "Uplifting SF   ", "Nor max stress ",
    "Nor min stress ", "Resultant (%)  ", "Final uplift   "};

// Each label spans 29 characters, the width of one "%10.3f %8.6f %8.6f " cell (10 + 1 + 8 + 1 + 8
// + 1), so the header stays aligned with the input density columns.
constexpr std::array<std::string_view, 14> inputPdfLabels = {
    "ft         PDF      CDF      ", "c(peak)    PDF      CDF      ",
    "c(res.)    PDF      CDF      ", "Ang(peak)  PDF      CDF      ",
    "Ang(res )  PDF      CDF      ", "Norm. res. PDF      CDF      ",
    "Flood add. PDF      CDF      ", "Silt elev. PDF      CDF      ",
    "Silt weig. PDF      CDF      ", "Drain eff. PDF      CDF      ",
    "Fl. Debris PDF      CDF      ", "Ice load   PDF      CDF      ",
    "Last force PDF      CDF      ", "P. Hor Acc PDF      CDF      "};

// Used with the narrower "%7.5f" output cells; indexed by output number - 1.
constexpr std::array<std::string_view, 11> outputPdfLabels = {
    "U/S crack  PDF    CDF    ",   "D/S crack  PDF    CDF    ",   "SSF (peak) PDF     CDF     ",
    "SSF (res.) PDF     CDF     ", "OSF ->U/S  PDF     CDF     ", "OSF ->D/S  PDF     CDF     ",
    "Uplift SF  PDF     CDF     ", "max comp.  PDF     CDF     ", "Max tens.  PDF     CDF     ",
    "Resultant  PDF     CDF     ", "F. Uplift  PDF     CDF     "};

// A sampled value or a statistic in the value files.
std::string sampleField(double value)
{
    return formatScientificField(value, 8);
}

// Concatenates the labels in series order; code - 1 indexes the array unchecked, so every code
// must lie in 1..N.
template <std::size_t N>
std::string header(std::span<const MonteCarloSeries> series,
                   const std::array<std::string_view, N>& labels)
{
    std::string text;
    for (const MonteCarloSeries& s : series)
        text += labels[static_cast<std::size_t>(s.code - 1)];
    return text + '\n';
}

// The sample lines; every series has the same number of values.
std::string sampleLines(std::span<const MonteCarloSeries> series)
{
    // The count comes from the first series only; with no series there are no sample lines, and
    // the text is just the header's newline.
    const std::size_t count = series.empty() ? 0 : series.front().values.size();
    std::string text;
    for (std::size_t s = 0; s < count; ++s) {
        for (const MonteCarloSeries& x : series)
            text += sampleField(x.values[s]);
        text += '\n';
    }
    return text;
}

// One line with a single field per series, in series order; outputValuesText calls it once per
// statistic.
std::string summaryLine(std::span<const MonteCarloSeries> series,
                        const std::function<double(const MonteCarloSeries&)>& value)
{
    std::string text;
    for (const MonteCarloSeries& s : series)
        text += sampleField(value(s));
    return text + '\n';
}

// The density tables; `format` takes the value, the density and the cumulative probability.
std::string pdfLines(std::span<const MonteCarloSeries> series, int intervals, const char* format)
{
    std::string text;
    // One running sum per series, kept across lines, so each line's cumulative value adds the
    // density times the interval width of that line.
    std::vector<double> cumulative(series.size(), 0.0);
    // j runs from 1 to intervals + 1, so pdf[0] to pdf[intervals] are read and every pdf must hold
    // intervals + 1 entries.
    for (int j = 1; j <= intervals + 1; ++j) {
        for (std::size_t k = 0; k < series.size(); ++k) {
            const MonteCarloSeries& s = series[k];
            const double low = s.statistics.minimum;
            const double high = s.statistics.maximum;
            // Example: minimum 0, maximum 10 and 5 intervals give width 2; a density of 0.1 on the
            // first line gives cumulative 0.2.
            const double width = (high - low) / intervals;
            const double density = s.pdf[static_cast<std::size_t>(j - 1)];
            cumulative[k] += density * width;
            // snprintf bounds the output to the 96-byte cell and truncates anything longer.
            char cell[96];
            // The value at the start of interval j: with the numbers above, lines start at 0, 2,
            // 4, 6, 8 and 10.
            std::snprintf(cell, sizeof cell, format, low + (j - 1) * (high - low) / intervals,
                          density, cumulative[k]);
            text += cell;
        }
        text += '\n';
    }
    return text;
}

void writeFile(const std::string& name, const std::string& text)
{
    // Binary mode keeps the newlines unchanged, and trunc replaces any earlier content of the
    // file.
    std::ofstream file(name, std::ios::binary | std::ios::trunc);
    file << text;
    // Closing before the check makes a failure while flushing on close show up in the stream
    // state.
    file.close();
    if (!file)
        throw EMonteCarloFileError("Cannot write file " + name);
}

} // namespace

std::string inputValuesText(std::span<const MonteCarloSeries> inputs)
{
    return header(inputs, inputValueLabels) + sampleLines(inputs);
}

std::string outputValuesText(std::span<const MonteCarloSeries> outputs)
{
    return header(outputs, outputValueLabels) + sampleLines(outputs) + '\n' +
           summaryLine(outputs, [](const MonteCarloSeries& s) { return s.statistics.mean; }) +
           summaryLine(outputs, [](const MonteCarloSeries& s) { return s.statistics.stdDev; }) +
           summaryLine(outputs, [](const MonteCarloSeries& s) { return s.statistics.minimum; }) +
           summaryLine(outputs, [](const MonteCarloSeries& s) { return s.statistics.maximum; }) +
           summaryLine(outputs, [](const MonteCarloSeries& s) { return s.failureProbability; });
}

std::string inputPdfText(std::span<const MonteCarloSeries> inputs, int intervals)
{
    return header(inputs, inputPdfLabels) + pdfLines(inputs, intervals, "%10.3f %8.6f %8.6f ");
}

std::string outputPdfText(std::span<const MonteCarloSeries> outputs, int intervals)
{
    return header(outputs, outputPdfLabels) + pdfLines(outputs, intervals, "%10.3f %7.5f %7.5f ");
}

void writeMonteCarloFiles(const TParametres& model, std::span<const MonteCarloSeries> inputs,
                          std::span<const MonteCarloSeries> outputs)
{
    const auto& save = model.probabilisticSaveFlags;
    // The density tables need the same interval count that sized each series' pdf.
    const int intervals = monteCarloIntervals(model);
    if (save[0])
        writeFile(model.inputValuesFileName, inputValuesText(inputs));
    if (save[1])
        writeFile(model.outputValuesFileName, outputValuesText(outputs));
    if (save[2])
        writeFile(model.inputPdfFileName, inputPdfText(inputs, intervals));
    if (save[3])
        writeFile(model.outputPdfFileName, outputPdfText(outputs, intervals));
}

} // namespace kelvo
