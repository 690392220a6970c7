#pragma once

// Whether the outline of a section can be a dam: a base of some length, a crest above the heel
// or the toe, and eight edges that neither cross nor touch one another. A model file can hold
// any dimensions, so the analysis checks them again before it weighs anything.

#include "model/parametres.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace kelvo {

// The analysis refuses an impossible section; what() names the dimensions at fault.
class ESectionError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Why the section of `model` is impossible, naming the dimensions at fault, or nothing when it
// can be a dam. In this order: a dimension that is not a number, a base length L1 that is not
// above 0, a crest G at or below both the heel A and the toe B, two edges of the outline that
// cross or touch, an outline that encloses no area.
std::optional<std::string> impossibleSectionReason(const TParametres& model);

// Throws ESectionError with impossibleSectionReason when there is one.
void requirePossibleSection(const TParametres& model);

} // namespace kelvo
