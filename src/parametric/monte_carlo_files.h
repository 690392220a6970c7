#pragma once

#include "model/parametres.h"
#include "parametric/monte_carlo_statistics.h"

#include <span>
#include <stdexcept>
#include <string>

namespace kelvo {

// Raised when a Monte-Carlo result file cannot be written.
class EMonteCarloFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The four texts, from the input series (codes: parameters 1..14, in row order) and the output
// series (codes: outputs 1..11, in output order), with the density over `intervals` intervals.
// Sample values: a header of the 15-character labels, then one line per sample, each value in a
// scientific field of 8 decimals (15 characters).
std::string inputValuesText(std::span<const MonteCarloSeries> inputs);
// The same for the outputs, followed by an empty line and the lines of the means, standard
// deviations, minima, maxima and failure probabilities.
std::string outputValuesText(std::span<const MonteCarloSeries> outputs);
// Density tables: a header of the labels, then K + 1 lines, each giving per series the value
// at the start of the line's interval, the density and the cumulative probability.
std::string inputPdfText(std::span<const MonteCarloSeries> inputs, int intervals);
std::string outputPdfText(std::span<const MonteCarloSeries> outputs, int intervals);

// Writes the files that probabilisticSaveFlags selects under the model's file names. Throws
// EMonteCarloFileError when a file cannot be written.
void writeMonteCarloFiles(const TParametres& model, std::span<const MonteCarloSeries> inputs,
                          std::span<const MonteCarloSeries> outputs);

} // namespace kelvo
