#pragma once

// The rules of the Monte-Carlo dialogs: the eleven input rows with their parameters, units and
// distributions, the load combinations offered, the checks and what OK writes, the user-defined
// distribution files, the parameter hints, and the output options.

#include "model/parametres.h"
#include "parametric/monte_carlo_setup.h"
#include "ui/widgets/parametric_choice_rules.h"

#include <array>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace kelvo::ui {

// The unit label of a parameter: "kPa"/"ksf", "m"/"ft", "kN/m³"/"kip/ft³", "kN"/"kip", "g" or
// none.
std::string probabilisticParameterUnit(int parameter, bool imperial);
// "uniform", "normal", "log-normal", "User defined", by code 0 to 3.
extern const std::array<const char*, 4> distributionTexts;

// Limits of "Number of analyses =".
constexpr int fewestSimulations = 1000;
constexpr int mostSimulations = 250000;
constexpr int simulationCountStep = 1000;

// One row of the grid.
struct TProbabilisticRow {
    bool ticked = false;
    int parameter = 0;
    double mean = 0;
    double stdDev = 0;
    double lowerBound = 0;
    double upperBound = 0;
    int distribution = 1;
    // The user-defined density of the row: its point count and ordinates.
    std::int32_t pointCount = 0;
    std::vector<double> points;
};

// What the output options dialog edits.
struct TMonteCarloOutputOptions {
    std::array<bool, monteCarloOutputCount> outputSelected{};
    int joint = 0;
    int intervalCount = 50;
    std::array<bool, 4> saveFlags{};
    std::array<std::string, 4> fileNames;
};

// Everything the main dialog holds.
struct TProbabilisticInput {
    std::array<TProbabilisticRow, probabilisticRowCount> rows;
    int simulationCount = 50000;
    int combination = 1;
    bool perform = false;
    TMonteCarloOutputOptions outputs;
};
TProbabilisticInput probabilisticInput(const TParametres& model);

// "Usual", "Flood", "Seismic #1", "Seismic #2" and "Post-seismic #" + postSeismicSource, each
// only when that combination is enabled.
std::vector<TCombinationChoice> probabilisticCombinationChoices(const TParametres& model);
// The entry showing the stored combination; a combination no longer offered falls back to the
// usual one (the first entry when even that is not offered; -1 for an empty list).
int probabilisticCombinationIndex(const std::vector<TCombinationChoice>& choices, int stored);

// "Output options" is enabled while at least one row is ticked.
bool outputOptionsAvailable(const TProbabilisticInput& input);

// A row takes part when it is ticked and has a parameter.
bool rowIsActive(const TProbabilisticRow& row);

// The warning OK shows when an active row cannot be drawn.
constexpr const char* illegalValuesWarning =
    "Illegal values \rex: std. dev <= 0\rno null or negative values for a Log-Normal "
    "distribution\rRange is set higher than a total of 10 standard deviations";

// What is wrong with the active rows, first row first: its index (0..10) and the warning to
// show; nothing when every active row can be drawn. Besides the bounds of each distribution,
// a user-defined row needs the density of a file.
struct TRowProblem {
    int row;
    std::string warning;
};
std::optional<TRowProblem> probabilisticRowProblem(const TProbabilisticInput& input);

// What OK writes once accepted: every row (an inactive row keeps its values), the settings and
// the output options; the analysis is enabled when asked for and at least one row is ticked;
// the model is no longer analysed.
void applyProbabilisticOk(TParametres& model, const TProbabilisticInput& input);

// A user-defined density file: a first line with the number of points N (10 to 4000), then N
// lines of one density ordinate each. Either the ordinates or the message to show.
struct TUserDefinedFile {
    std::vector<double> points;
    std::string error;
};
TUserDefinedFile readUserDefinedPdf(std::istream& file);
TUserDefinedFile readUserDefinedPdf(const std::string& fileName);

// The hint of a row's parameter list for the chosen combination: its lines joined with '\r',
// empty when there is nothing to say.
std::string parameterHint(const TParametres& model, int parameter, int combination);

// Limits of "Intervals =".
constexpr int fewestIntervals = 25;
constexpr int mostIntervals = 250;
constexpr int intervalCountStep = 5;
// The captions of the four save check boxes.
extern const std::array<const char*, 4> monteCarloSaveCaptions;

TMonteCarloOutputOptions monteCarloOutputOptions(const TParametres& model);
// The warning OK of the options dialog gives and the file concerned (0..3): a file asked for
// without a name.
std::optional<TRowProblem> monteCarloOutputOptionsProblem(const TMonteCarloOutputOptions& options);

} // namespace kelvo::ui
