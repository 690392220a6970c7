#pragma once

#include "verification/verification_run.h"

#include <string>
#include <vector>

namespace kelvo::verification {

// The heading from which a case page is written by this tool, and the one of the index.
inline constexpr const char* resultsHeading = "## Program results";
inline constexpr const char* indexHeading = "## Cases";

// The results section of a case page: per model, its checked quantities with the reference,
// the program's value, the difference, the tolerance and the verdict.
std::string resultsSection(const CaseOutcome& outcome);

// The table of the index page: one row per case.
std::string indexSection(const std::vector<CaseOutcome>& outcomes);

// `text` with everything from the line `heading` to its end replaced by `section` (which
// starts with that heading); `section` appended when the heading is missing.
std::string replaceSection(const std::string& text, const std::string& heading,
                           const std::string& section);

} // namespace kelvo::verification
