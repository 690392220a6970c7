#pragma once

#include "reliability/dam_reliability.h"

#include <nlohmann/json.hpp>

namespace kelvo {

// One estimate under the names of its fields: a number that was not obtained is left out, an
// infinite one is null.
nlohmann::ordered_json estimateToJson(const ReliabilityEstimate& estimate);

// The reliability results for scripts: the analysed joint and combination, the inputs (row,
// parameter code), and per output every estimate under the names of its fields. A number that
// was not obtained is left out, and an infinite one (beta of a probability of 0, the
// coefficient of variation of no failure) is null.
nlohmann::ordered_json reliabilityToJson(const DamReliability& reliability, int joint,
                                         int combination);

} // namespace kelvo
