#include "output/summary/reliability_summary.h"

#include "output/format/summary_format.h"

#include <cmath>

namespace kelvo {

namespace {

const char* const noValue = "-";

std::string number(const char* format, double value)
{
    return std::isfinite(value) ? formatValue(format, value) : noValue;
}

} // namespace

SummaryGrid reliabilityEstimatesGrid(const OutputReliability& output, std::string caption)
{
    SummaryGrid grid;
    grid.caption = std::move(caption);
    grid.rows = {
        {"Method", "Reliability", "Failure", "Coefficient", "95 % interval", "95 % interval",
         "Evaluations"},
        {"", "index", "probability", "of variation", "from", "to", ""},
        {"", "", "", "", "", "", ""},
    };
    for (const ReliabilityEstimate& e : output.estimates) {
        auto& row = grid.rows.emplace_back();
        row.push_back(reliabilityMethodName(e.method));
        if (!e.obtained) {
            row.insert(row.end(), 5, noValue);
            row.push_back(std::to_string(e.evaluations));
            continue;
        }
        const bool sampled =
            e.method != ReliabilityMethod::form && e.method != ReliabilityMethod::sorm;
        row.push_back(number("%.4f", e.reliabilityIndex));
        row.push_back(number("%.4e", e.failureProbability));
        row.push_back(sampled ? number("%.3f", e.coefficientOfVariation) : noValue);
        row.push_back(sampled ? number("%.4e", e.lower95) : noValue);
        row.push_back(sampled ? number("%.4e", e.upper95) : noValue);
        row.push_back(std::to_string(e.evaluations));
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
    for (std::size_t i = 0; i < estimate.designPoint.size(); ++i)
        grid.rows.push_back({inputNames.at(i), formatValue("%.4f", estimate.designPoint[i]),
                             formatValue("%.2f", 100 * estimate.importanceFactors.at(i))});
    return grid;
}

} // namespace kelvo
