/*
 * Turns the incremental analysis results into JSON for the results document: the quantity code,
 * the step count, the incremented quantity's value at each step done, and an object keyed by
 * output name that holds, for each selected output only, its values at those same steps.
 */
#include "parametric/incremental_json.h"

#include "parametric/incremental_settings.h"

#include <array>

namespace kelvo {

namespace {

// Names of the outputs 1..10, at index output - 1.
constexpr std::array<const char*, incrementalOutputCount> outputNames = {
    "upstreamCrackLength",   "downstreamCrackLength",     "slidingSafetyPeak",
    "slidingSafetyResidual", "overturningSafetyUpstream", "overturningSafetyDownstream",
    "upliftingSafety",       "maximumCompressiveStress",  "maximumTensileStress",
    "resultantPosition"};

} // namespace

nlohmann::ordered_json incrementalResultsToJson(const TParametres& model)
{
    const int steps = model.incrementalStepCount;
    nlohmann::ordered_json json;
    json["incrementalLoading"] = model.incrementalLoading;
    json["incrementalStepCount"] = steps;
    nlohmann::ordered_json values = nlohmann::ordered_json::array();
    for (int s = 1; s <= steps; ++s)
        values.push_back(incrementalValue(model, s));
    json["values"] = std::move(values);
    nlohmann::ordered_json outputs = nlohmann::ordered_json::object();
    for (std::size_t o = 0; o < outputNames.size(); ++o) {
        if (!model.incrementalOutputSelected[o])
            continue;
        const std::vector<double>& result = model.incrementalResult.outputValues[o];
        nlohmann::ordered_json series = nlohmann::ordered_json::array();
        // Steps start at 1 because element 0 of each output array is unused; the size test stops
        // at the array's end, so an array shorter than the step count gives a shorter series, and
        // a one-element array gives an empty one.
        for (int s = 1; s <= steps && static_cast<std::size_t>(s) < result.size(); ++s)
            series.push_back(result[static_cast<std::size_t>(s)]);
        outputs[outputNames[o]] = std::move(series);
    }
    json["outputs"] = std::move(outputs);
    return json;
}

} // namespace kelvo
