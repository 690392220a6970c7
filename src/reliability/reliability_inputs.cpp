/*
 * Builds one ReliabilityInput per row sampler of the model's Monte-Carlo setup, in the order
 * setUpRowSamplers returns them. The bounds come from the sampler's generator; the law, mean and
 * deviation come from the model's per-row arrays.
 */
#include "reliability/reliability_inputs.h"

#include "parametric/monte_carlo_setup.h"

#include <algorithm>
#include <cmath>

namespace kelvo {

std::vector<ReliabilityInput> reliabilityInputs(const TParametres& model)
{
    std::vector<ReliabilityInput> inputs;
    for (const RowSampler& sampler : setUpRowSamplers(model)) {
        // Rows are numbered from 1, while the model's arrays are indexed from 0.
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
            // The mean m and deviation s of the value become those of its logarithm: sigma^2 =
            // ln(s^2/m^2 + 1), then mu = ln m - sigma^2/2. scale must change first, because
            // location uses it. For m = 10 and s = 10, sigma^2 = ln 2 ≈ 0.693 and mu ≈ 2.303 -
            // 0.347 = 1.956.
            input.scale = std::sqrt(
                std::log(input.scale * input.scale / (input.location * input.location) + 1));
            input.location = std::log(input.location) - input.scale * input.scale / 2;
            break;
        // Any other distribution code is treated as tabulated, with its ordinates read from bins 1
        // to binCount.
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

} // namespace kelvo
