#pragma once

#include "model/parametres.h"

#include <stdexcept>
#include <string_view>

namespace kelvo {

// Raised when a load combination, or a sample of the Monte-Carlo simulation, gives results that
// are not finite numbers: an input of the model is so large, or so far from a number, that the
// sums of the analysis overflow. The analysis run ends and the message is shown to the user
// instead of the results.
class ENonFiniteResultError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Throws ENonFiniteResultError, naming the combination and the joint, when a crack, resultant,
// stress or safety factor of combination c (named `combinationName`) is not a finite number.
void checkFiniteResults(const TParametres& model, int combination,
                        std::string_view combinationName);

} // namespace kelvo
