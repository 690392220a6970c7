#pragma once

#include "parametric/sample_random.h"
#include "reliability/limit_state_function.h"
#include "reliability/reliability_inputs.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kelvo {

enum class ReliabilityMethod {
    form,               // first-order reliability method
    sorm,               // second-order, Breitung's correction of FORM
    importanceSampling, // sampling centred on the FORM design point
    subsetSimulation,   // a chain of conditional levels toward the failure domain
    monteCarlo,         // the model's own Monte-Carlo run, shown beside the others
};

// "FORM", "SORM", "importance sampling", "subset simulation", "Monte-Carlo".
const char* reliabilityMethodName(ReliabilityMethod method);

struct ReliabilityOptions {
    std::vector<ReliabilityMethod> methods{ReliabilityMethod::form};
    // The sampling methods stop at this coefficient of variation of their estimate...
    double targetCoefficientOfVariation = 0.1;
    // ...or when they have used this many evaluations of g.
    std::int64_t maximumEvaluations = 100000;
    std::uint64_t seed = defaultMonteCarloSeed;
};

// What one method obtained for one limit state. When `obtained` is false, `failure` says why
// and no number of the estimate is meaningful.
struct ReliabilityEstimate {
    ReliabilityMethod method = ReliabilityMethod::form;
    bool obtained = false;
    std::string failure;
    double reliabilityIndex = 0; // beta; for the sampling methods -Phi^-1(Pf), infinite for 0
    double failureProbability = 0;
    std::int64_t evaluations = 0; // of g, by this method alone
    // Sampling methods: coefficient of variation of the estimate, 95 % interval of the
    // probability, and whether the target coefficient was reached within the budget.
    double coefficientOfVariation = 0;
    double lower95 = 0;
    double upper95 = 0;
    bool targetReached = false;
    // FORM and SORM: the most probable failure point in the inputs' own units, and the share
    // of each input in beta^2 (they add up to 1).
    std::vector<double> designPoint;
    std::vector<double> importanceFactors;
};

// The estimate of a plain Monte-Carlo run of `samples` samples that counted the failure
// probability pf: coefficient of variation sqrt((1 - pf) / (pf samples)) and the normal 95 %
// interval; with no failure, the interval from 0 to 3 / samples (the 95 % bound of a
// probability that gave no failure in that many samples) and an infinite coefficient.
ReliabilityEstimate monteCarloEstimate(double pf, int samples);

// Runs the chosen methods, in the order given, on g with the independent inputs `inputs`
// (one per dimension of g). Each sampling method starts from `seed`, so its numbers do not
// depend on which methods ran before it. Importance sampling needs the FORM design point:
// FORM is run for it when it was not chosen. A monteCarlo entry is
// not run: it is left out.
std::vector<ReliabilityEstimate> runReliabilityMethods(LimitStateFunction& g,
                                                       const std::vector<ReliabilityInput>& inputs,
                                                       const ReliabilityOptions& options);

} // namespace kelvo
