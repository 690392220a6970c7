#pragma once

// The rules of the fragility curve dialog: what it offers and starts from, the checks of OK and
// the settings of the run it asks for.

#include "model/parametres.h"
#include "reliability/fragility_curve.h"
#include "reliability/hazard_curve.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace kelvo::ui {

// The methods of the list, in order, with their captions.
struct TFragilityMethodChoice {
    ReliabilityMethod method;
    const char* caption;
};
const std::vector<TFragilityMethodChoice>& fragilityMethodChoices();

// Everything the dialog holds.
struct TFragilityInput {
    int combination = 1; // 1, 2, 3, 5 or 7
    int quantity = 1;    // IncrementalLoading
    double from = 0;
    double to = 0;
    int points = 10;
    int joint = 0;
    std::array<bool, 7> outputs{}; // outputs 1..7
    ReliabilityMethod method = ReliabilityMethod::subsetSimulation;
    double coefficientOfVariation = 0.1;
    std::string hazardFile; // empty: no annual failure probability
};

// Where the dialog starts: the Monte-Carlo joint and combination, the incremented quantity and
// range of the incremental analysis when the combination offers it (else its first quantity
// with the range left to fill in), 10 values, the outputs the Monte-Carlo settings collect,
// subset simulation to 10 %.
TFragilityInput fragilityInput(const TParametres& model);

// The warnings OK shows, at most one per field; empty when accepted. A hazard file is read
// and checked against the range, and its message names the line at fault.
std::vector<std::string> fragilityOkWarnings(const TFragilityInput& input);

// The run the dialog asks for.
FragilitySettings fragilitySettings(const TFragilityInput& input);

// The copy of the model the run analyses: its own Monte-Carlo and incremental analyses are not
// run, the curve needs the deterministic analysis alone.
TParametres fragilityRunModel(const TParametres& model);

// The hazard curve of an accepted input, or nothing without a hazard file. Throws
// EHazardCurveError when the file changed since OK and cannot be used any more.
std::optional<HazardCurve> fragilityHazard(const TFragilityInput& input);

} // namespace kelvo::ui
