/*
 * Turns reliability estimates into text grids for the results summaries. estimateCells formats the
 * numbers of one estimate. reliabilityEstimatesGrid puts three header rows above one row per
 * estimate, each row being the method name followed by those cells. designPointGrid lists, for
 * each input, its value at the design point and its importance factor.
 */
#include "output/summary/reliability_summary.h"

#include "output/format/summary_format.h"

#include <cmath>

namespace kelvo {

namespace {

// Stands in every cell that has no number to show.
const char* const noValue = "-";

// NaN and the infinities print as "-" rather than as a formatted number, so a failed or undefined
// estimate never prints "nan" or "inf".
std::string number(const char* format, double value)
{
    return std::isfinite(value) ? formatValue(format, value) : noValue;
}

} // namespace

// Always six cells, matching the six header columns that follow "Method" in
// reliabilityEstimatesGrid.
std::vector<std::string> estimateCells(const ReliabilityEstimate& e)
{
    std::vector<std::string> cells;
    // Five "-" cells stand for beta, the probability, the coefficient of variation and the two
    // interval bounds. The evaluation count is still shown, because the evaluations spent matter
    // even when no estimate came out.
    if (!e.obtained) {
        cells.assign(5, noValue);
        cells.push_back(std::to_string(e.evaluations));
        return cells;
    }
    // Only FORM and SORM count as not sampled; every other method gets the coefficient of
    // variation and the interval. For example, a FORM estimate gives beta, the probability, three
    // "-" cells and its evaluation count.
    const bool sampled = e.method != ReliabilityMethod::form && e.method != ReliabilityMethod::sorm;
    cells.push_back(number("%.4f", e.reliabilityIndex));
    cells.push_back(number("%.4e", e.failureProbability));
    cells.push_back(sampled ? number("%.3f", e.coefficientOfVariation) : noValue);
    cells.push_back(sampled ? number("%.4e", e.lower95) : noValue);
    cells.push_back(sampled ? number("%.4e", e.upper95) : noValue);
    cells.push_back(std::to_string(e.evaluations));
    return cells;
}

SummaryGrid reliabilityEstimatesGrid(const OutputReliability& output, std::string caption)
{
    SummaryGrid grid;
    grid.caption = std::move(caption);
    // The empty third header row keeps the three header rows every summary grid has, even though
    // these columns have no units.
    grid.rows = {
        {"Method", "Reliability", "Failure", "Coefficient", "95 % interval", "95 % interval",
         "Evaluations"},
        {"", "index", "probability", "of variation", "from", "to", ""},
        {"", "", "", "", "", "", ""},
    };
    for (const ReliabilityEstimate& e : output.estimates) {
        auto& row = grid.rows.emplace_back();
        row.push_back(reliabilityMethodName(e.method));
        const std::vector<std::string> cells = estimateCells(e);
        row.insert(row.end(), cells.begin(), cells.end());
    }
    return grid;
}

SummaryGrid designPointGrid(const ReliabilityEstimate& estimate,
                            const std::vector<std::string>& inputNames, std::string caption)
{
    SummaryGrid grid;
    grid.caption = std::move(caption);
    grid.rows = {
        {"Input", "Design point", "Importance"},
        {"", "", "factor (%)"},
        {"", "", ""},
    };
    // One row per design-point coordinate. inputNames and importanceFactors are read with at(), so
    // either one being shorter than the design point throws std::out_of_range. A factor of 0.25
    // prints as "25.00".
    for (std::size_t i = 0; i < estimate.designPoint.size(); ++i)
        grid.rows.push_back({inputNames.at(i), formatValue("%.4f", estimate.designPoint[i]),
                             formatValue("%.2f", 100 * estimate.importanceFactors.at(i))});
    return grid;
}

} // namespace kelvo
