#pragma once

// The fragility curves for scripts: as JSON, and as CSV for a spreadsheet.

#include "reliability/annual_failure.h"
#include "reliability/fragility_curve.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace kelvo {

// The quantity, joint, combination and method, the values and the inputs, then per output
// every point (its value and estimate, as the reliability results name them), the turns and,
// when `annual` holds one entry per curve (a hazard curve was given), the annual failure
// probability with its intervals and ends, or why it is missing.
nlohmann::ordered_json fragilityToJson(const FragilityResult& result,
                                       const std::vector<CurveAnnualFailure>& annual);

// One line per point of every curve after a header: value, output, method, reliability index,
// failure probability, coefficient of variation, 95 % interval, evaluations. A number not
// obtained or not given by the method is an empty cell; numbers at full precision.
std::string fragilityCsv(const FragilityResult& result);

} // namespace kelvo
