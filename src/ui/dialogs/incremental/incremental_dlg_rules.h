#pragma once

// The rules of the incremental load analysis dialogs: the combinations and the incremented
// quantities offered, the values kept per quantity, the checks of OK and what it writes, and
// the output options.

#include "model/parametres.h"
#include "ui/widgets/parametric_choice_rules.h"

#include <array>
#include <string>
#include <vector>

namespace kelvo::ui {

// "Usual Combination", "Flood Combination", "Seismic #1 Combination", "Seismic #2 Combination"
// and "Post-Seismic Combination", each only when it is enabled in the model.
std::vector<TCombinationChoice> incrementalCombinationChoices(const TParametres& model);

// The entry of `choices` showing the stored combination: a code below 2 is the usual
// combination, the stability variants 4 and 6 their seismic combinations; the first entry
// when the stored one is not offered (-1 when nothing is).
int combinationChoiceIndex(const std::vector<TCombinationChoice>& choices, int stored);

// "Normal Upstream Reservoir Elevation" ... "Drain effectiveness" for quantities 1 to 7.
std::string incrementalQuantityCaption(int quantity);
// The unit the three value fields show for a quantity: "m"/"ft", "g", "kN"/"kip" or none.
std::string incrementalQuantityUnit(int quantity, bool imperial);

// The quantities that make sense for `combination` and exist in the model, in code order.
std::vector<int> offeredQuantities(const TParametres& model, int combination);

// The hint shown when the first or last value of the flood level is left below the normal
// level; empty when there is nothing to say.
std::string floodBelowNormalHint(const TParametres& model, int quantity, double value);

// What the options dialog edits.
struct TIncrementalOutputOptions {
    std::array<bool, incrementalOutputCount> outputSelected{};
    bool saveToFile = false;
    std::string fileName;
};
TIncrementalOutputOptions incrementalOutputOptions(const TParametres& model);
// The warning OK of the options dialog gives: a result file asked for without a name.
std::string incrementalOutputOptionsProblem(const TIncrementalOutputOptions& options);

// Everything the input dialog holds.
struct TIncrementalInput {
    bool enabled = false;
    int combination = 1;
    int loading = 1;
    std::array<double, incrementalKindCount> start{};
    std::array<double, incrementalKindCount> end{};
    std::array<double, incrementalKindCount> step{};
    int joint = 0;
    TIncrementalOutputOptions outputs;
};
TIncrementalInput incrementalInput(const TParametres& model);

// The warnings OK shows for the values of the chosen quantity, at most one of each group: the
// order of the first and last values, then the size of the increment. Empty when accepted.
std::vector<std::string> incrementalValueWarnings(double start, double end, double step);

// The warnings OK shows for the whole input: none while the analysis is not asked for (its
// values are then kept as they are); a chosen quantity is needed when it is, then the value
// warnings of that quantity.
std::vector<std::string> incrementalOkWarnings(const TIncrementalInput& input);

// What OK writes once accepted.
void applyIncrementalOk(TParametres& model, const TIncrementalInput& input);

} // namespace kelvo::ui
