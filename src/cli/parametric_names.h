#pragma once

#include <string>

namespace kelvo::cli {

// What a Monte-Carlo row varies, in words ("peak friction"), for parameter codes 1..14; "code
// N" for another code.
std::string monteCarloParameterName(int parameter);

// "joint base, Usual combination", "joint 2, Flood combination"...
std::string jointAndCombination(int joint, int combination);

} // namespace kelvo::cli
