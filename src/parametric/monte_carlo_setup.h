#pragma once

#include "model/parametres.h"
#include "parametric/tabulated_distribution.h"

#include <array>
#include <stdexcept>
#include <vector>

namespace kelvo {

// Codes of probabilisticInputParameter: what a drawn value replaces in the model.
enum MonteCarloParameter : int {
    mpTensileStrength = 1,
    mpPeakCohesion = 2,
    mpResidualCohesion = 3,
    mpPeakFriction = 4,
    mpResidualFriction = 5,
    mpNormalLevel = 6,
    mpFloodIncrease = 7,
    mpSiltElevation = 8,
    mpSiltWeight = 9,
    mpDrainEffectiveness = 10,
    mpFloatingDebris = 11,
    mpIceLoad = 12,
    mpLastForce = 13,
    mpPeakAcceleration = 14,
};
constexpr int monteCarloParameterCount = 14;

// "None" then the fourteen parameters as the Monte-Carlo dialog lists them, by code 0 to 14.
extern const std::array<const char*, monteCarloParameterCount + 1> probabilisticParameterTexts;

// Codes of probabilisticDistribution.
enum MonteCarloDistribution : int {
    mdUniform = 0,
    mdNormal = 1,
    mdLogNormal = 2,
    mdUserDefined = 3,
};

// Raised for an input row that cannot be drawn: a normal or log-normal row without a positive
// standard deviation, a log-normal row with a mean or a bound that is not positive, or an
// unknown distribution code. The text is the warning of the settings dialog.
class EMonteCarloSettingsError : public std::runtime_error {
  public:
    EMonteCarloSettingsError();
};

// The generator of one active input row, ready to draw.
struct RowSampler {
    int row = 0;       // 1..11
    int parameter = 0; // MonteCarloParameter
    TabulatedDistribution generator;
    bool logarithmic = false; // log-normal: the generator draws the logarithm of the value

    double draw(SampleRandom& random) const;
};

// True when row k (1..11) takes part: ticked, with a parameter code 1..14.
bool rowIsActive(const TParametres& model, int row);

// The generator of row k: uniform and normal shapes on 1000 bins over the row's bounds, the
// log-normal one on 1000 bins over the logarithms of the bounds with the Gaussian shape of the
// logarithm, a user-defined one with one bin per point (ordinates cut to [0, 1], then
// normalised). Throws EMonteCarloSettingsError for a row that cannot be drawn.
TabulatedDistribution rowGenerator(const TParametres& model, int row);

// The samplers of the active rows, in row order.
std::vector<RowSampler> setUpRowSamplers(const TParametres& model);

// The analysed combination: 1, 2, 3, 5 or 7; a stored stability combination (4 or 6) stands
// for its seismic pair (3 or 5), and a code outside 1..7 falls back to the usual combination.
int monteCarloCombination(const TParametres& model);

// The number of intervals K of the densities: pdfIntervalCount, at least 1.
int monteCarloIntervals(const TParametres& model);

// The analysed joint; a joint that no longer exists falls back to the base joint.
int monteCarloJoint(const TParametres& model);

} // namespace kelvo
