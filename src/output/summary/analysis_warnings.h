#pragma once

// Warnings the analysis window lists, and kelvo-cli prints on standard error, once the
// deterministic analysis is done: results that look sound but may mislead an engineer.

#include "model/parametres.h"

#include <string>
#include <vector>

namespace kelvo {

// For every analysed combination whose load factors are all 0 (it analyses no load at all and
// shows every safety factor as "> 100"), then for every analysed seismic combination whose
// horizontal forces push the dam upstream while the reservoir holds water, in the order of the
// combinations.
std::vector<std::string> analysisWarnings(const TParametres& model);

} // namespace kelvo
