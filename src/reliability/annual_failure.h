#pragma once

// The annual failure probability of a failure mode: its fragility curve combined with the
// hazard curve of the load.

#include "reliability/fragility_curve.h"
#include "reliability/hazard_curve.h"

#include <optional>
#include <string>
#include <vector>

namespace kelvo {

// One interval of the hazard curve, from one of its points to the next.
struct HazardInterval {
    double from = 0;
    double to = 0;
    double conditionalProbability = 0; // P(f | x) at the middle of the interval
    double exceedanceDrop = 0;         // H(from) - H(to): the annual probability of a load there
    double share = 0;                  // their product
};

struct AnnualFailure {
    double probability = 0; // the sum of the shares and of beyondHazard
    std::vector<HazardInterval> intervals;
    // P(f | x_top) H(x_top): the loads above the hazard curve's last point x_top, counted at
    // the probability of failure there.
    double beyondHazard = 0;
    // The loads below the fragility curve's first value count as no failure. Their annual
    // probability, and what they would add at the probability of the curve's first value.
    double belowCurveExceedance = 0;
    double belowCurveAtFirstValue = 0;
    // The loads above its last value count at that value's probability: what they add,
    // beyondHazard included when x_top lies above that value.
    double aboveCurve = 0;
};

// P(f | x) of a fragility curve given by `probabilities` at increasing `values`: interpolated
// linearly between them, 0 below the first value and the last value's probability above it.
double fragilityAt(const std::vector<double>& values, const std::vector<double>& probabilities,
                   double x);

// The annual failure probability: the sum over the intervals of the hazard curve of
// P(f | middle of the interval) (H(x_i) - H(x_i+1)), plus P(f | x_top) H(x_top).
AnnualFailure annualFailure(const std::vector<double>& values,
                            const std::vector<double>& probabilities, const HazardCurve& hazard);

// The annual failure probability of one curve of a fragility result, or why there is none.
struct CurveAnnualFailure {
    std::optional<AnnualFailure> annual;
    std::string missing; // "the run stopped at ...", "no estimate at ...: ..."
};
CurveAnnualFailure annualFailureOfCurve(const FragilityResult& result, const FragilityCurve& curve,
                                        const HazardCurve& hazard);

} // namespace kelvo
