#pragma once

// What a reliability run estimates when the caller leaves it open, and the methods of the
// reliability runs and fragility curves by the names that the command line and the Python
// module take.

#include "model/parametres.h"
#include "reliability/dam_reliability.h"
#include "reliability/reliability_methods.h"

#include <span>
#include <string>
#include <vector>

namespace kelvo {

// "form", "sorm", "importance", "subset" and "all".
extern const std::vector<std::string> reliabilityMethodNames;

// The methods named, each once, in the order of first mention; "all" names the four methods.
// Throws std::invalid_argument naming a name that is not one of reliabilityMethodNames.
std::vector<ReliabilityMethod> reliabilityMethodsNamed(std::span<const std::string> names);

// "subset", "importance", "form", "sorm" and "montecarlo": the methods of a fragility curve.
extern const std::vector<std::string> fragilityMethodNames;

// The fragility method named. Throws std::invalid_argument naming a name that is not one of
// fragilityMethodNames.
ReliabilityMethod fragilityMethodNamed(const std::string& name);

// The outputs asked for, or when none is, those with a failure rule that the Monte-Carlo
// settings of `model` collect.
std::vector<int> reliabilityOutputs(const TParametres& model, const std::vector<int>& asked);

// Adds the model's own Monte-Carlo estimate of each output it collected beside the others.
void addMonteCarloEstimates(DamReliability& reliability, const TParametres& model);

} // namespace kelvo
