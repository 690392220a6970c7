/*
 * Names the methods for display and turns a plain Monte-Carlo failure ratio into a full estimate.
 * It also forwards the other reliability methods to the backend module, which both
 * monteCarloEstimate and runReliabilityMethods load on first use.
 */
#include "reliability/reliability_methods.h"

#include "reliability/reliability_backend.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kelvo {

const char* reliabilityMethodName(ReliabilityMethod method)
{
    switch (method) {
    case ReliabilityMethod::form:
        return "FORM";
    case ReliabilityMethod::sorm:
        return "SORM";
    case ReliabilityMethod::importanceSampling:
        return "importance sampling";
    case ReliabilityMethod::subsetSimulation:
        return "subset simulation";
    case ReliabilityMethod::monteCarlo:
        return "Monte-Carlo";
    }
    return "";
}

ReliabilityEstimate monteCarloEstimate(double pf, int samples)
{
    ReliabilityEstimate e;
    e.method = ReliabilityMethod::monteCarlo;
    // With 0 samples the estimate is marked not obtained, though its fields are still filled.
    e.obtained = samples > 0;
    e.failureProbability = pf;
    // Even this estimate needs the module, so it throws EReliabilityUnavailable when the module
    // cannot be loaded.
    e.reliabilityIndex = reliabilityBackend().reliabilityIndexOf(pf);
    e.evaluations = samples;
    const double n = samples;
    if (pf > 0) {
        e.coefficientOfVariation = std::sqrt((1 - pf) / (pf * n));
        // 1.959963984540054 is the standard normal quantile at 0.975. For pf = 0.01 and n = 10000,
        // half ≈ 1.96 × 0.000995 ≈ 0.00195, giving the interval [0.00805, 0.01195].
        const double half = 1.959963984540054 * std::sqrt(pf * (1 - pf) / n);
        // The clamps keep the interval inside [0, 1] when the normal approximation overshoots, as
        // it does for small pf × n.
        e.lower95 = std::max(0.0, pf - half);
        e.upper95 = std::min(1.0, pf + half);
    } else {
        e.coefficientOfVariation = std::numeric_limits<double>::infinity();
        // lower95 stays 0 here. For example, 1000 samples without a failure give upper95 = 0.003,
        // and no samples give 1.
        e.upper95 = samples > 0 ? std::min(1.0, 3 / n) : 1;
    }
    return e;
}

std::vector<ReliabilityEstimate> runReliabilityMethods(LimitStateFunction& g,
                                                       const std::vector<ReliabilityInput>& inputs,
                                                       const ReliabilityOptions& options)
{
    return reliabilityBackend().runMethods(g, inputs, options);
}

} // namespace kelvo
