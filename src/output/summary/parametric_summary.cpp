/*
 * Builds the summary grids of the two parametric analyses, Monte-Carlo and incremental loading,
 * from results already stored in the model. Both grids name their outputs from the shared
 * outputNames table. The Monte-Carlo grid has one row per output with its statistics and, for the
 * safety checks, the reliability and the failure probability. The incremental grid has one row per
 * sampled load step, with the steps chosen by incrementalSampledSteps. It marks safety factors
 * that fall below the requirement of the analysed combination.
 */
#include "output/summary/parametric_summary.h"

#include "output/format/summary_format.h"
#include "output/summary/load_factor_rows.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace kelvo {

namespace {

// Output names of both parametric analyses; the incremental one has the first ten.
constexpr std::array<const char*, monteCarloOutputCount> outputNames{
    "U/S crack (%)",   "D/S crack (%)",  "SSF peak",     "SSF residual",
    "OSF toward U/S",  "OSF toward D/S", "Uplifting SF", "Norm max stress",
    "Norm min stress", "Resultant (%)",  "Final uplift",
};

// Outputs 1 to 7 are safety checks with a probability of failure; the stresses, the
// resultant position and the uplift force have none.
constexpr int outputsWithFailureProbability = 7;

// Filler for cells that have no value.
const char* const noValue = "     -";

// The required value of incremental output i (1..10) under the analysed combination: the
// five safety factors (outputs 3 to 7) have one, the other outputs none. An unknown combination
// code requires nothing.
std::optional<double> requiredIncrementalValue(const TParametres& model, int output)
{
    // Maps outputs 3 to 7 onto an index into the combination's required factors: output 3 reads
    // entry 0, and outputs 5 and 6 both read entry 2.
    constexpr std::array<int, 5> requiredEntry{0, 1, 2, 2, 3};
    const int first = 3;
    // A combination code of zero or below is treated as combination 1; only a code above
    // combinationCount returns nothing.
    const int combination = std::max(model.incrementalCombination, 1);
    if (output < first || output >= first + static_cast<int>(requiredEntry.size()) ||
        combination > combinationCount)
        return std::nullopt;
    const auto& required =
        model.requiredSafetyFactors[static_cast<std::size_t>(safetyFactorFamily(combination))];
    return required[static_cast<std::size_t>(
        requiredEntry[static_cast<std::size_t>(output - first)])];
}

} // namespace

const char* monteCarloOutputName(int output)
{
    // .at throws std::out_of_range for an output past the table, and also for output 0, since
    // output - 1 then wraps to a huge index.
    return outputNames.at(static_cast<std::size_t>(output - 1));
}

SummaryGrid monteCarloSummary(const TParametres& model)
{
    SummaryGrid grid;
    grid.caption = "Summary of Monte-Carlo";
    grid.rows = {
        {"     Output", "      Mean", "Standard deviation", "    Minimum", "    Maximum",
         "Reliability (1 - Pf)", "Failure probability"},
        {"   Parameters", "", "", "", "", "", "(Pf)"},
        {"", "", "", "", "", "", ""},
    };
    for (int i = 1; i <= monteCarloOutputCount; ++i) {
        auto& row = grid.rows.emplace_back();
        row.push_back(outputNames[static_cast<std::size_t>(i - 1)]);
        if (!model.monteCarloOutputSelected[static_cast<std::size_t>(i - 1)]) {
            // An unselected output fills its four statistics cells and both probability cells with
            // "-".
            row.insert(row.end(), 6, noValue);
            continue;
        }
        // Output i follows the eleven input rows in the statistics arrays.
        const auto at = static_cast<std::size_t>(probabilisticRowCount + i);
        for (const MonteCarloStatistics* statistic :
             {&model.monteCarloMean, &model.monteCarloStdDev, &model.monteCarloMinimum,
              &model.monteCarloMaximum})
            row.push_back(formatValue("%11.3f", (*statistic)[at]));
        // Reliability is shown as 1 - Pf, so a stored Pf of 0.00125 shows 0.99875 beside it.
        if (i <= outputsWithFailureProbability) {
            const double failure = model.monteCarloFailureProbability[at];
            row.push_back(formatValue("%11.5f", 1 - failure));
            row.push_back(formatValue("%11.5f", failure));
        } else {
            row.insert(row.end(), 2, noValue);
        }
    }
    return grid;
}

std::vector<int> incrementalSampledSteps(int stepCount, int rowLimit)
{
    std::vector<int> steps;
    // When there are no more steps than rows, every step gets a row, and a step count of zero then
    // gives none.
    if (stepCount <= rowLimit) {
        for (int step = 1; step <= stepCount; ++step)
            steps.push_back(step);
        return steps;
    }
    // Row j shows step 1 + (stepCount - 1) j / lastRow, a half rounded up. Each row moves at
    // least one step further, since there are more steps than rows, so no step shows twice.
    const std::int64_t lastRow = rowLimit - 1;
    for (std::int64_t row = 0; row <= lastRow; ++row)
        steps.push_back(
            static_cast<int>(1 + (2 * row * (stepCount - 1) + lastRow) / (2 * lastRow)));
    return steps;
}

SummaryGrid incrementalSummary(const TParametres& model)
{
    struct KindHeader {
        const char* title;
        const char* subtitle;
        const char* metricUnit;
        const char* imperialUnit;
    };
    // One entry per incremental loading kind, 1 to incrementalKindCount: the load column's title,
    // subtitle and unit in each unit system.
    static constexpr std::array<KindHeader, incrementalKindCount> kindHeaders{{
        {"     Normal", "    Reservoir", "       (m)", "      (ft)"},
        {"      Flood", "    Reservoir", "       (m)", "      (ft)"},
        {"   Horizontal", "  Acceleration", "      (g)", "      (g)"},
        {"    Applied", "     Force", "       (Kn)", "      (kip)"},
        {"  Post-tension", "", "       (Kn)", "      (kip)"},
        {"    Ice Load", "", "       (Kn)", "      (kip)"},
        {"    Drain", "effectiveness", "        (-)", "        (-)"},
    }};
    const int kind = model.incrementalLoading;
    const bool knownKind = kind >= 1 && kind <= incrementalKindCount;
    // k is used only when knownKind holds; for an unknown kind, the load column's header and cells
    // stay empty.
    const auto k = static_cast<std::size_t>(kind - 1);

    SummaryGrid grid;
    grid.caption = "Summary of Incremental Load Analyses";
    // The header rows start as empty cells, one for the load column and one per output, and are
    // filled in place; only the first header row names the outputs.
    grid.rows.assign(SummaryGrid::headerRowCount,
                     std::vector<std::string>(1 + incrementalOutputCount));
    if (knownKind) {
        const KindHeader& header = kindHeaders[k];
        grid.rows[0][0] = header.title;
        grid.rows[1][0] = header.subtitle;
        grid.rows[2][0] = model.imperialUnits ? header.imperialUnit : header.metricUnit;
    }
    for (int i = 1; i <= incrementalOutputCount; ++i)
        grid.rows[0][static_cast<std::size_t>(i)] = outputNames[static_cast<std::size_t>(i - 1)];

    for (const int step : incrementalSampledSteps(model.incrementalStepCount)) {
        auto& row = grid.rows.emplace_back();
        // The load of a step is start + (step - 1) × increment, so start 100, increment 0.5 and
        // step 3 show 101.000.
        row.push_back(knownKind ? formatValue("%10.3f", model.incrementalStart[k] +
                                                            (step - 1) * model.incrementalStep[k])
                                : std::string());
        for (int i = 1; i <= incrementalOutputCount; ++i) {
            const auto output = static_cast<std::size_t>(i - 1);
            const std::vector<double>& values = model.incrementalResult.outputValues[output];
            // An output that was not kept has no value past its first element.
            const bool computed = model.incrementalOutputSelected[output] &&
                                  static_cast<std::size_t>(step) < values.size();
            if (!computed) {
                row.push_back({});
                continue;
            }
            const double value = values[static_cast<std::size_t>(step)];
            const std::string shown = formatValue("%10.3f", value);
            const std::optional<double> required = requiredIncrementalValue(model, i);
            if (required && value < *required) {
                // The recorded column is i, because column 0 holds the load value.
                grid.belowRequired.emplace(grid.rowCount() - 1, i);
                row.push_back(markedBelowRequired(shown));
            } else {
                row.push_back(shown);
            }
        }
    }
    return grid;
}

} // namespace kelvo
