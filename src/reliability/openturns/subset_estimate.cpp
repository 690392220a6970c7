#include "reliability/openturns/subset_estimate.h"

#include <algorithm>
#include <cmath>

namespace kelvo {

SubsetEstimate subsetEstimate(std::span<const double> probabilityPerLevel,
                              std::span<const double> gammaPerLevel, std::int64_t samplesPerLevel,
                              double conditionalProbability)
{
    SubsetEstimate estimate;
    if (probabilityPerLevel.empty())
        return estimate;
    estimate.probability = probabilityPerLevel.back();
    const auto n = static_cast<double>(samplesPerLevel);
    double previous = 1;
    for (std::size_t i = 0; i < probabilityPerLevel.size(); ++i) {
        const double p = probabilityPerLevel[i] / previous;
        previous = probabilityPerLevel[i];
        if (!(p > 0))
            return {};
        // The threshold of a level is the quantile of its samples at the conditional
        // probability, so that share of them lies below it, short only of the copies of the
        // threshold's own point: a chain repeats a point each time a move is refused, at most
        // once per sample of its length 1 / conditionalProbability.
        const double kept = conditionalProbability * n;
        const double shortfallAllowed = std::max(2 / conditionalProbability, 0.1 * kept);
        if (i + 1 < probabilityPerLevel.size() && p * n < kept - shortfallAllowed)
            estimate.tiedLevel = true;
        // A level where every sample failed adds nothing (its gamma is 0/0).
        if (p >= 1)
            continue;
        const double gamma = i == 0 || !(gammaPerLevel[i] > 0) ? 0.0 : gammaPerLevel[i];
        estimate.coefficientOfVariation += std::sqrt((1 - p) / (p * n) * (1 + gamma));
    }
    return estimate;
}

} // namespace kelvo
