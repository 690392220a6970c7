#pragma once

#include <string>

namespace kelvo {

// A number as the parametric result files write it, in a field of decimals + 7 characters:
// "d.ddddddE+xx " with `decimals` decimals for a positive value, "-d.dddddE+xx " with one
// decimal fewer for a negative one (the sign takes the place of a digit), and "0.0" padded
// with spaces for zero. An exponent of three digits widens the field by one character.
std::string formatScientificField(double value, int decimals);

} // namespace kelvo
