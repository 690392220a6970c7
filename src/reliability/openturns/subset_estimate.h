#pragma once

#include <cstdint>
#include <span>

namespace kelvo {

struct SubsetEstimate {
    double probability = 0;
    double coefficientOfVariation = 0;
    // A level short of its share of samples below its threshold: many samples shared the
    // threshold's margin, so the level could not be split there and the next one grew chains
    // from points outside its domain. The estimate is then biased low and must not be given.
    bool tiedLevel = false;
};

// The failure probability of a subset simulation and its coefficient of variation, from the
// estimate after each level (the product of the conditional probabilities so far) and the
// correlation factor gamma of each level's Markov chains (Au and Beck, 2001), with
// `samplesPerLevel` samples in every level, each level but the last keeping the share
// `conditionalProbability` of its samples.
//
// Level i, of conditional probability p_i, contributes
//     delta_i^2 = (1 - p_i) / (p_i N) (1 + gamma_i).
// The first level is plain sampling of independent points: its gamma is 0 whatever is given.
// A negative gamma can only be noise of its estimate, and counts as 0. The levels are not
// independent either, since each grows its chains from the samples of the one before, so their
// coefficients are added rather than their squares: delta = sum of delta_i, the bound that
// holds however strongly the levels are correlated. Summing the squares instead reports a
// coefficient that the scatter of the estimate over seeds exceeds by a fifth to a half.
SubsetEstimate subsetEstimate(std::span<const double> probabilityPerLevel,
                              std::span<const double> gammaPerLevel, std::int64_t samplesPerLevel,
                              double conditionalProbability);

} // namespace kelvo
