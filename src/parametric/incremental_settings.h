#pragma once

// The incremented quantity of the incremental load analysis and its steps.

#include "model/parametres.h"

#include <stdexcept>

namespace kelvo {

// Codes of incrementalLoading.
enum IncrementalLoading : int {
    ilNone = 0,
    ilNormalLevel = 1,        // normal upstream reservoir elevation
    ilFloodLevel = 2,         // flood upstream reservoir elevation
    ilPeakAcceleration = 3,   // horizontal peak ground acceleration
    ilLastAppliedForce = 4,   // magnitude of the last applied force
    ilPostTension = 5,        // post-tensioning force
    ilIceLoad = 6,            // ice load
    ilDrainEffectiveness = 7, // drain effectiveness
};

// The most increments the input dialog accepts; a run is refused beyond it.
constexpr double maximumIncrements = 100000;

// Raised for settings that the input dialog never produces and that no run can follow: an
// analysed joint or combination that does not exist, or more increments than the dialog
// accepts.
class EIncrementalSettingsError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Number of steps from `start` to `end` by `step`: 1 plus the absolute value of the nearest
// integer to (end - start) / step, a half going to the even integer. A step of 0 (or a ratio
// that is not a number) gives the single step at `start`. Throws EIncrementalSettingsError
// when the ratio exceeds maximumIncrements.
int incrementalStepTotal(double start, double end, double step);

// The value of the incremented quantity at step s (1..): start + (s - 1) x step, for the
// model's quantity; 0 when no quantity is chosen.
double incrementalValue(const TParametres& model, int step);

// The combination analysed for the stored incrementalCombination: the stability variants 4
// and 6 stand for their seismic combinations 3 and 5, and a code below 2 is the usual
// combination, as the input dialog shows it. Throws EIncrementalSettingsError for a code
// above 7.
int incrementalAnalysedCombination(const TParametres& model);

} // namespace kelvo
