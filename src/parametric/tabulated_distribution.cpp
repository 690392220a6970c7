/*
 * Keeps the shape values of a tabulated distribution and draws values from it by rejection. Every
 * setter ends by resetting the acceptance state, so prepareForDrawing must come after the last
 * change of shape to get the scaled acceptance. Without it, draws accept at the interpolated shape
 * value itself. draw reads only the range, the bin count and the shape, and takes its random
 * numbers from the caller's generator.
 */
#include "parametric/tabulated_distribution.h"

#include <algorithm>
#include <cmath>

namespace kelvo {

TabulatedDistribution::TabulatedDistribution()
{
    // Going through setBinCount starts the object with 500 shape values of 1 and a reset
    // acceptance state.
    setBinCount(defaultBinCount);
}

void TabulatedDistribution::setRange(double xmin, double xmax)
{
    xmin_ = xmin;
    xmax_ = xmax;
}

void TabulatedDistribution::setBinCount(int n)
{
    // Clamping turns a request for 5 bins into 10 and one for 9000 into 4000. assign replaces
    // every earlier shape value.
    shapes_.assign(static_cast<std::size_t>(std::clamp(n, minimumBinCount, maximumBinCount)), 1.0);
    resetAcceptance();
}

void TabulatedDistribution::setShape(int index, double value)
{
    if (index < 1 || index > binCount())
        return;
    // The index is 1-based, hence index - 1.
    shapes_[static_cast<std::size_t>(index - 1)] = std::clamp(value, 0.0, 1.0);
    resetAcceptance();
}

void TabulatedDistribution::normalise()
{
    // The shape is never empty here because there are at least 10 bins. With {0.2, 0.6, 1.0},
    // lowest is 0.2 and span is 0.8, giving {0, 0.5, 1}.
    const auto [low, high] = std::minmax_element(shapes_.begin(), shapes_.end());
    const double lowest = *low;
    const double span = *high - lowest;
    // A span of 0 (all values equal) skips the division, so nothing is divided by zero.
    if (span > 0)
        for (double& s : shapes_)
            s = (s - lowest) / span;
    resetAcceptance();
}

void TabulatedDistribution::setGaussianShape(double mean, double stdDev)
{
    const int n = binCount();
    std::vector<double> exponents(shapes_.size());
    for (int j = 1; j <= n; ++j) {
        // x_j is the left edge of bin j. With range 0..10 and n = 500, j = 1 gives 0 and j = 500
        // gives 9.98.
        const double x = xmin_ + (xmax_ - xmin_) * (j - 1) / n;
        exponents[static_cast<std::size_t>(j - 1)] =
            0.5 * (x - mean) * (x - mean) / (stdDev * stdDev);
    }
    const double smallest = *std::min_element(exponents.begin(), exponents.end());
    // If even the smallest exponent underflows, subtracting it from every exponent makes the peak
    // exp(0) = 1. Otherwise there is no shift and the plain Gaussian values are stored.
    const double shift = std::exp(-smallest) > 0 ? 0 : smallest;
    for (std::size_t j = 0; j < shapes_.size(); ++j)
        shapes_[j] = std::exp(-(exponents[j] - shift));
    resetAcceptance();
}

void TabulatedDistribution::setUniformShape()
{
    std::fill(shapes_.begin(), shapes_.end(), 1.0);
    resetAcceptance();
}

void TabulatedDistribution::prepareForDrawing()
{
    const double largest = *std::max_element(shapes_.begin(), shapes_.end());
    // A largest value of 0 means every shape is 0, and the shape is then drawn as uniform.
    flat_ = !(largest > 0);
    // Scaling by 1/largest lifts the peak acceptance to 1: a maximum of 0.25 gives a scale of 4.
    acceptanceScale_ = flat_ ? 1 : 1 / largest;
}

double TabulatedDistribution::draw(SampleRandom& random) const
{
    const int n = binCount();
    const auto last = static_cast<std::size_t>(n - 1);
    for (;;) {
        // The min keeps i within 0..n-1 even if uniform() * n rounds up to n.
        const auto i = std::min(static_cast<std::size_t>(random.uniform() * n), last);
        const double u = random.uniform();
        const double a = flat_ ? 1
                         : i < last
                             ? (shapes_[i] + u * (shapes_[i + 1] - shapes_[i])) * acceptanceScale_
                             : shapes_[i] * (1 - u) * acceptanceScale_;
        // Because of short-circuiting, the third uniform number is drawn only when a < 1, so how
        // many numbers a draw consumes depends on the shape.
        if (a >= 1 || a > random.uniform())
            return xmin_ + (static_cast<double>(i) + u) * (xmax_ - xmin_) / n;
    }
}

} // namespace kelvo
