#pragma once

#include "model/parametres.h"

#include <array>

namespace kelvo {

// The results of one joint that the parametric analyses collect, by their output number.
enum ParametricOutput : int {
    poUpstreamCrack = 1,         // upstream crack, percent of the joint
    poDownstreamCrack = 2,       // downstream crack, percent of the joint (positive)
    poSlidingPeak = 3,           // sliding safety factor, peak
    poSlidingResidual = 4,       // sliding safety factor, residual
    poOverturningUpstream = 5,   // overturning safety factor toward upstream
    poOverturningDownstream = 6, // overturning safety factor toward downstream
    poUplifting = 7,             // uplifting safety factor
    poMaximumCompression = 8,    // the lower of the two ligament-end normal stresses
    poMaximumTension = 9,        // the higher of the two
    poResultantPosition = 10,    // percent of the joint from its upstream end
    poFinalUplift = 11,          // final uplift force
};

// The outputs 1 to 11 as the Monte-Carlo dialog lists them, by output number - 1; the
// incremental analysis offers the first ten.
extern const std::array<const char*, monteCarloOutputCount> parametricOutputCaptions;

// Output `output` (1..11) of joint j as the analysis of combination c (1..7) left it. For the
// seismic stress combinations 3 and 5 the safety factors (outputs 3 to 7) are read from their
// stability variant, 4 or 6, which the caller has analysed after them.
double parametricOutput(const TParametres& model, int combination, int joint, int output);

} // namespace kelvo
