#pragma once

// The reliability methods live in a module of their own, loaded on first use, so that
// OpenTURNS, whose start-up is slow, is loaded only by the runs that estimate reliabilities.

#include "reliability/limit_state_function.h"
#include "reliability/reliability_inputs.h"
#include "reliability/reliability_methods.h"

#include <stdexcept>
#include <vector>

namespace kelvo {

struct ReliabilityBackend {
    std::vector<ReliabilityEstimate> (*runMethods)(LimitStateFunction& g,
                                                   const std::vector<ReliabilityInput>& inputs,
                                                   const ReliabilityOptions& options);
    // -Phi^-1(pf): the reliability index of a failure probability, infinite for 0.
    double (*reliabilityIndexOf)(double pf);
};

// Raised when the module of the reliability methods cannot be loaded; what() says why.
class EReliabilityUnavailable : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The module's functions, loaded from the program's folder (or else from the library path) on
// the first call. Throws EReliabilityUnavailable.
const ReliabilityBackend& reliabilityBackend();

} // namespace kelvo

// The one symbol the module exports.
extern "C" const kelvo::ReliabilityBackend* kelvoReliabilityBackend();
