/*
 * Turns the numeric codes of Monte-Carlo parameters, joints and load combinations into the words
 * the commands print. A code outside the known range is shown as "code N" instead of failing.
 */
#include "cli/parametric_names.h"

#include "model/parametres.h"
#include "output/summary/summary_entries.h"
#include "parametric/monte_carlo_setup.h"

#include <array>

namespace kelvo::cli {

namespace {

// Indexed by parameter code minus one: code 1 is "tensile strength", code 14 "peak horizontal
// acceleration".
constexpr std::array<const char*, monteCarloParameterCount> monteCarloParameterNames = {
    "tensile strength",   "peak cohesion",
    "residual cohesion",  "peak friction",
    "residual friction",  "normal level",
    "flood increase",     "silt elevation",
    "silt unit weight",   "drain effectiveness",
    "floating debris",    "ice load",
    "last applied force", "peak horizontal acceleration"};

} // namespace

std::string monteCarloParameterName(int parameter)
{
    return parameter >= 1 && parameter <= monteCarloParameterCount
               ? monteCarloParameterNames[static_cast<std::size_t>(parameter - 1)]
               : "code " + std::to_string(parameter);
}

std::string jointAndCombination(int joint, int combination)
{
    // A combination outside 1..combinationCount, such as 0, reads "code 0".
    const std::string name = combination >= 1 && combination <= combinationCount
                                 ? std::string(combinationName(combination))
                                 : "code " + std::to_string(combination);
    // Joint 0 is the base joint: joint 0 gives "joint base, ...", and joint 2 gives "joint 2,
    // ...".
    return "joint " + (joint == 0 ? std::string("base") : std::to_string(joint)) + ", " + name +
           " combination";
}

} // namespace kelvo::cli
