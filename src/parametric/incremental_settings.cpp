/*
 * Derives the step count, the quantity's value at a step and the analysed combination from the
 * incremental analysis settings.
 */
#include "parametric/incremental_settings.h"

#include <cmath>
#include <string>

namespace kelvo {

int incrementalStepTotal(double start, double end, double step)
{
    const double ratio = std::abs((end - start) / step);
    // A zero step makes the ratio infinite, or NaN when end equals start; both cases fall back to
    // the single step at start.
    if (step == 0 || std::isnan(ratio))
        return 1;
    if (ratio > maximumIncrements)
        throw EIncrementalSettingsError("Increment is too small!");
    // For example start 100, end 110, step 2.5 gives ratio 4 and 5 steps; a ratio of 2.5 rounds to
    // 2 under the default rounding mode, giving 3 steps.
    return 1 + static_cast<int>(std::nearbyint(ratio));
}

double incrementalValue(const TParametres& model, int step)
{
    const int kind = model.incrementalLoading;
    if (kind < 1 || kind > incrementalKindCount)
        return 0;
    const auto k = static_cast<std::size_t>(kind - 1);
    // Step 1 is start itself.
    return model.incrementalStart[k] + (step - 1) * model.incrementalStep[k];
}

int incrementalAnalysedCombination(const TParametres& model)
{
    const int c = model.incrementalCombination;
    // The input dialog shows a stored code below 2 as the usual combination.
    if (c < 2)
        return 1;
    if (c > combinationCount)
        throw EIncrementalSettingsError("Unknown load combination " + std::to_string(c) +
                                        " for the incremental load analysis");
    return c == 4 || c == 6 ? c - 1 : c;
}

} // namespace kelvo
