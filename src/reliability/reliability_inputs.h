#pragma once

#include "model/parametres.h"

#include <vector>

namespace kelvo {

// How the values of an active probabilistic row are distributed, as the Monte-Carlo run draws
// them: every law is truncated to the row's bounds.
enum class InputLaw {
    uniform,   // on [lower, upper]
    normal,    // Normal(location, scale) truncated to [lower, upper]
    logNormal, // the logarithm is Normal(location, scale) truncated to [lower, upper]
    tabulated, // density linear between the ordinates `shape` at the left ends of equal bins
               // over [lower, upper], down to 0 at upper
};

struct ReliabilityInput {
    int row = 0;       // 1..11
    int parameter = 0; // MonteCarloParameter
    InputLaw law = InputLaw::uniform;
    double lower = 0; // bounds of the value; of its logarithm for a log-normal row
    double upper = 0;
    double location = 0; // mean and standard deviation of the normal law (of the logarithm for
    double scale = 0;    // a log-normal row)
    std::vector<double> shape;
};

// The active rows of a model, in row order. Throws EMonteCarloSettingsError for a row that
// the Monte-Carlo run cannot draw.
std::vector<ReliabilityInput> reliabilityInputs(const TParametres& model);

} // namespace kelvo
