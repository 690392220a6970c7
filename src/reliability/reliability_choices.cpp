/*
 * Maps user-given names to ReliabilityMethod values through parallel tables: a name's index in a
 * name list picks the method at the same index in a local array. Each list and its array must
 * therefore stay in the same order. The file also picks the outputs to estimate and appends the
 * model's own Monte-Carlo estimates to a reliability result.
 */
#include "reliability/reliability_choices.h"

#include "reliability/limit_state.h"

#include <algorithm>
#include <stdexcept>

namespace kelvo {

const std::vector<std::string> reliabilityMethodNames = {"form", "sorm", "importance", "subset",
                                                         "all"};

std::vector<ReliabilityMethod> reliabilityMethodsNamed(std::span<const std::string> names)
{
    // These follow the first four names; "all" is at index 4, one past the end of this array.
    constexpr ReliabilityMethod named[] = {ReliabilityMethod::form, ReliabilityMethod::sorm,
                                           ReliabilityMethod::importanceSampling,
                                           ReliabilityMethod::subsetSimulation};
    std::vector<ReliabilityMethod> methods;
    // add skips methods already present. "sorm all" gives SORM, FORM, importance sampling, subset
    // simulation, and "form form" gives one FORM.
    const auto add = [&](ReliabilityMethod m) {
        if (std::find(methods.begin(), methods.end(), m) == methods.end())
            methods.push_back(m);
    };
    // An empty list of names gives an empty list of methods.
    for (const std::string& name : names) {
        const auto choice =
            std::find(reliabilityMethodNames.begin(), reliabilityMethodNames.end(), name);
        if (choice == reliabilityMethodNames.end())
            throw std::invalid_argument("unknown reliability method \"" + name +
                                        "\": form, sorm, importance, subset or all");
        const auto index = static_cast<std::size_t>(choice - reliabilityMethodNames.begin());
        // Indices 0 to 3 name one method each; only "all" reaches the else branch, which adds the
        // four in array order.
        if (index < std::size(named))
            add(named[index]);
        else
            std::for_each(std::begin(named), std::end(named), add);
    }
    return methods;
}

const std::vector<std::string> fragilityMethodNames = {"subset", "importance", "form", "sorm",
                                                       "montecarlo"};

ReliabilityMethod fragilityMethodNamed(const std::string& name)
{
    // This array is aligned with fragilityMethodNames. Here montecarlo is a method of its own and
    // there is no "all".
    constexpr ReliabilityMethod named[] = {
        ReliabilityMethod::subsetSimulation, ReliabilityMethod::importanceSampling,
        ReliabilityMethod::form, ReliabilityMethod::sorm, ReliabilityMethod::monteCarlo};
    const auto choice = std::find(fragilityMethodNames.begin(), fragilityMethodNames.end(), name);
    if (choice == fragilityMethodNames.end())
        throw std::invalid_argument("unknown fragility method \"" + name +
                                    "\": subset, importance, form, sorm or montecarlo");
    // choice was found, so the index is 0 to 4, inside named.
    return named[choice - fragilityMethodNames.begin()];
}

std::vector<int> reliabilityOutputs(const TParametres& model, const std::vector<int>& asked)
{
    // A non-empty list is returned as given, without checking its outputs.
    return asked.empty() ? collectedFailureOutputs(model) : asked;
}

void addMonteCarloEstimates(DamReliability& reliability, const TParametres& model)
{
    for (OutputReliability& output : reliability.outputs) {
        // Outputs are numbered from 1. The selection flags are read at k - 1 and the failure
        // probabilities at probabilisticRowCount + k.
        const auto k = static_cast<std::size_t>(output.output);
        // Outputs that the model's run did not select get no Monte-Carlo entry.
        if (model.monteCarloOutputSelected[k - 1])
            output.estimates.push_back(
                monteCarloEstimate(model.monteCarloFailureProbability[probabilisticRowCount + k],
                                   model.simulationCount));
    }
}

} // namespace kelvo
