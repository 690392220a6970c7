#pragma once

#include <string>

namespace kelvo {

// A date held as days since 30 December 1899 (projectDate), as YYYY-MM-DD; a value too far
// from any calendar date is shown as the number itself.
std::string projectDateText(double days);

} // namespace kelvo
