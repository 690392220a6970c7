#include "reliability/input_quantiles.h"

#include <algorithm>
#include <cmath>

namespace kelvo {

namespace {

// The position, in bins from the first node, below which the share p of the mass of a density
// that is linear between equally spaced nodes lies.
double positionOfShare(const std::vector<double>& nodes, double p)
{
    const std::size_t bins = nodes.size() - 1;
    double total = 0;
    for (std::size_t i = 0; i < bins; ++i)
        total += (nodes[i] + nodes[i + 1]) / 2;
    double left = std::clamp(p, 0.0, 1.0) * total;
    for (std::size_t i = 0; i < bins; ++i) {
        const double a = nodes[i];
        const double b = nodes[i + 1];
        const double mass = (a + b) / 2;
        if (left > mass && i + 1 < bins) {
            left -= mass;
            continue;
        }
        // a f + (b - a) f^2 / 2 = left, solved in the form that stays exact when a or b is 0.
        const double root = a + std::sqrt(std::max(0.0, a * a + 2 * (b - a) * left));
        const double f = root > 0 ? 2 * left / root : 0;
        return static_cast<double>(i) + std::clamp(f, 0.0, 1.0);
    }
    return static_cast<double>(bins);
}

} // namespace

double uniformQuantile(const ReliabilityInput& input, double p, bool upperTail)
{
    return upperTail ? input.upper - p * (input.upper - input.lower)
                     : input.lower + p * (input.upper - input.lower);
}

double tabulatedQuantile(const ReliabilityInput& input, double p, bool upperTail)
{
    std::vector<double> nodes = input.shape;
    nodes.push_back(0);
    const double width = (input.upper - input.lower) / static_cast<double>(input.shape.size());
    if (!upperTail)
        return input.lower + positionOfShare(nodes, p) * width;
    std::reverse(nodes.begin(), nodes.end());
    return input.upper - positionOfShare(nodes, p) * width;
}

} // namespace kelvo
