#include "reliability/reliability_inputs.h"

#include "parametric/monte_carlo_setup.h"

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

std::vector<ReliabilityInput> reliabilityInputs(const TParametres& model)
{
    std::vector<ReliabilityInput> inputs;
    for (const RowSampler& sampler : setUpRowSamplers(model)) {
        const auto k = static_cast<std::size_t>(sampler.row - 1);
        ReliabilityInput input;
        input.row = sampler.row;
        input.parameter = sampler.parameter;
        input.lower = sampler.generator.xmin();
        input.upper = sampler.generator.xmax();
        input.location = model.probabilisticMean[k];
        input.scale = model.probabilisticStdDev[k];
        switch (model.probabilisticDistribution[k]) {
        case mdUniform:
            input.law = InputLaw::uniform;
            break;
        case mdNormal:
            input.law = InputLaw::normal;
            break;
        case mdLogNormal:
            input.law = InputLaw::logNormal;
            input.scale = std::sqrt(
                std::log(input.scale * input.scale / (input.location * input.location) + 1));
            input.location = std::log(input.location) - input.scale * input.scale / 2;
            break;
        default: {
            input.law = InputLaw::tabulated;
            for (int i = 1; i <= sampler.generator.binCount(); ++i)
                input.shape.push_back(sampler.generator.shape(i));
            // A shape that is 0 everywhere is drawn as uniform.
            if (*std::max_element(input.shape.begin(), input.shape.end()) <= 0)
                input.law = InputLaw::uniform;
        }
        }
        inputs.push_back(std::move(input));
    }
    return inputs;
}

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
