/*
 * Builds the result table of the incremental load analysis and writes it to the model's result
 * file. incrementalResultText assembles a header from fixed-width labels, the incremented
 * quantity's then each selected output's, followed by one row per step done.
 * writeIncrementalResultFile truncates the file, writes that text and checks the stream only after
 * closing it.
 */
#include "parametric/incremental_file.h"

#include "parametric/incremental_settings.h"
#include "parametric/scientific_field.h"

#include <array>
#include <fstream>
#include <string_view>

namespace kelvo {

namespace {

// Labels of the quantities 1..7 and of the outputs 1..10, at index code - 1.
constexpr std::array<std::string_view, incrementalKindCount> quantityLabels = {
    "Norm. Res.   ", "Flood Res.   ", "Hor. Acc.    ", "App. Force   ",
    "Post-Tension ", "Ice Load     ", "Drain effect."};

// Each label is padded to 13 characters, so the header lines up with the 13-character numeric
// fields of the rows below it.
constexpr std::array<std::string_view, incrementalOutputCount> outputLabels = {
    "U/S crack    ", "D/S crack    ", "SSF (peak)   ", "SSF (res.)   ", "OSF ->U/S    ",
    "OSF ->D/S    ", "Uplift SF    ", "max comp.    ", "Max tens.    ", "Resultant    "};

constexpr int fieldDecimals = 6;

} // namespace

std::string incrementalResultText(const TParametres& model)
{
    const int kind = model.incrementalLoading;
    std::string text;
    if (kind >= 1 && kind <= incrementalKindCount)
        text += quantityLabels[static_cast<std::size_t>(kind - 1)];
    for (std::size_t o = 0; o < outputLabels.size(); ++o)
        if (model.incrementalOutputSelected[o])
            text += outputLabels[o];
    text += '\n';
    // Rows stop at incrementalStepCount, so a stopped run lists only the steps done; with no step
    // done the text is the header line alone.
    for (int s = 1; s <= model.incrementalStepCount; ++s) {
        text += formatScientificField(incrementalValue(model, s), fieldDecimals);
        for (std::size_t o = 0; o < outputLabels.size(); ++o)
            if (model.incrementalOutputSelected[o])
                text += formatScientificField(
                    model.incrementalResult.outputValues[o][static_cast<std::size_t>(s)],
                    fieldDecimals);
        text += '\n';
    }
    return text;
}

void writeIncrementalResultFile(const TParametres& model)
{
    std::ofstream file(model.incrementalFileName, std::ios::binary | std::ios::trunc);
    file << incrementalResultText(model);
    file.close();
    // The check follows close, so an error in the final flush is caught as well as a failure to
    // open the file.
    if (!file)
        throw EIncrementalFileError("Cannot write the file " + model.incrementalFileName);
}

} // namespace kelvo
