/*
 * Draws the samples in blocks, evaluates g on each whole block with one call, and counts negative
 * margins as failures. After each block the running coefficient of variation is compared with the
 * target. The final ratio then goes through monteCarloEstimate, which supplies the interval and
 * the index.
 */
#include "reliability/plain_monte_carlo.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kelvo {

namespace {

constexpr std::int64_t blockSize = 10000;

} // namespace

ReliabilityEstimate plainMonteCarlo(LimitStateFunction& g, const std::vector<RowSampler>& rows,
                                    const ReliabilityOptions& options)
{
    const std::size_t d = rows.size();
    // A budget of 0 or less still runs one sample, so samples is never 0 when the ratios below are
    // taken.
    const std::int64_t budget = std::max<std::int64_t>(1, options.maximumEvaluations);
    std::vector<double> points;
    std::vector<double> margins;
    std::int64_t samples = 0;
    std::int64_t failures = 0;
    while (samples < budget) {
        // The last block is cut to what is left: a budget of 25000 runs blocks of 10000, 10000 and
        // 5000.
        const std::int64_t count = std::min(blockSize, budget - samples);
        points.resize(static_cast<std::size_t>(count) * d);
        margins.resize(static_cast<std::size_t>(count));
        for (std::int64_t i = 0; i < count; ++i) {
            // The stream is keyed by the global index samples + i, not the position in the block,
            // so sample k draws the same values whatever the block size.
            SampleRandom random(options.seed, static_cast<std::uint64_t>(samples + i));
            for (std::size_t r = 0; r < d; ++r)
                points[static_cast<std::size_t>(i) * d + r] = rows[r].draw(random);
        }
        g.evaluate(points, margins);
        // A margin of exactly 0 does not count as a failure.
        failures += std::count_if(margins.begin(), margins.end(), [](double m) { return m < 0; });
        samples += count;
        const double pf = static_cast<double>(failures) / static_cast<double>(samples);
        // With no failure the coefficient is infinite, so the run cannot stop. For example, 20
        // failures in 20000 samples give sqrt(0.999 / 20) ≈ 0.22, which is still above a target of
        // 0.1.
        if (failures > 0 && std::sqrt((1 - pf) / (pf * static_cast<double>(samples))) <=
                                options.targetCoefficientOfVariation)
            break;
    }
    // The sample count is narrowed to int here.
    ReliabilityEstimate e = monteCarloEstimate(
        static_cast<double>(failures) / static_cast<double>(samples), static_cast<int>(samples));
    // A run that stopped at the budget reports false unless its last block happened to meet the
    // target.
    e.targetReached = e.coefficientOfVariation <= options.targetCoefficientOfVariation;
    return e;
}

} // namespace kelvo
