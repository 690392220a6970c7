/*
 * Supplies the fragility dialog with its method list and its starting input, checks an input on
 * OK, and turns an accepted input into the settings, the model copy and the hazard curve of the
 * run. The starting combination and joint come from the Monte-Carlo settings, and the quantity and
 * range come from the incremental analysis.
 */
#include "ui/dialogs/fragility/fragility_dlg_rules.h"

#include "parametric/incremental_settings.h"
#include "parametric/monte_carlo_setup.h"
#include "reliability/limit_state.h"
#include "ui/dialogs/incremental/incremental_dlg_rules.h"

#include <algorithm>

namespace kelvo::ui {

const std::vector<TFragilityMethodChoice>& fragilityMethodChoices()
{
    // A function-local static is built once, on the first call, so the returned reference stays
    // valid; its order is the order of the method combo box.
    static const std::vector<TFragilityMethodChoice> choices{
        {ReliabilityMethod::subsetSimulation, "Subset simulation"},
        {ReliabilityMethod::importanceSampling, "Importance sampling"},
        {ReliabilityMethod::form, "FORM"},
        {ReliabilityMethod::sorm, "SORM"},
        {ReliabilityMethod::monteCarlo, "Monte-Carlo"},
    };
    return choices;
}

TFragilityInput fragilityInput(const TParametres& model)
{
    TFragilityInput input;
    input.combination = monteCarloCombination(model);
    input.joint = monteCarloJoint(model);
    const std::vector<int> offered = offeredQuantities(model, input.combination);
    const int incremented = model.incrementalLoading;
    // The incremental range is reused only when the combination offers the incremented quantity,
    // which keeps the index at 0 or above. Start and end are ordered with min and max, so a range
    // stored as 50 to 10 opens the dialog at 10 to 50.
    if (std::find(offered.begin(), offered.end(), incremented) != offered.end()) {
        input.quantity = incremented;
        const auto q = static_cast<std::size_t>(incremented - 1);
        input.from = std::min(model.incrementalStart[q], model.incrementalEnd[q]);
        input.to = std::max(model.incrementalStart[q], model.incrementalEnd[q]);
    } else if (!offered.empty()) {
        input.quantity = offered.front();
    }
    for (const int output : collectedFailureOutputs(model))
        input.outputs[static_cast<std::size_t>(output - 1)] = true;
    return input;
}

std::vector<std::string> fragilityOkWarnings(const TFragilityInput& input)
{
    std::vector<std::string> warnings;
    // The tests are written as negations, so a NaN value also fails them.
    if (!(input.from < input.to))
        warnings.emplace_back("The last value must be above the first value.");
    if (input.points < 2 || input.points > maximumFragilityPoints)
        warnings.emplace_back("A curve has 2 to " + std::to_string(maximumFragilityPoints) +
                              " values.");
    if (!(input.coefficientOfVariation >= 1e-3 && input.coefficientOfVariation <= 1))
        warnings.emplace_back("The coefficient of variation lies within 0.001 to 1.");
    if (std::none_of(input.outputs.begin(), input.outputs.end(), [](bool b) { return b; }))
        warnings.emplace_back("Choose at least one output.");
    // The file is read only when every other check has passed, since the overlap check needs a
    // valid range. A read or overlap error becomes one more warning instead of escaping OK.
    if (!input.hazardFile.empty() && warnings.empty()) {
        try {
            const HazardCurve hazard = readHazardFile(input.hazardFile);
            checkHazardOverlap(hazard, input.from, input.to, input.hazardFile);
        } catch (const EHazardCurveError& e) {
            warnings.emplace_back(e.what());
        }
    }
    return warnings;
}

FragilitySettings fragilitySettings(const TFragilityInput& input)
{
    FragilitySettings settings;
    settings.quantity = input.quantity;
    settings.from = input.from;
    settings.to = input.to;
    settings.points = input.points;
    settings.joint = input.joint;
    settings.combination = input.combination;
    // Only the ticked outputs are listed, by number from 1 to 7 in rising order.
    for (int output = 1; output <= 7; ++output)
        if (input.outputs[static_cast<std::size_t>(output - 1)])
            settings.outputs.push_back(output);
    settings.method = input.method;
    settings.reliability.targetCoefficientOfVariation = input.coefficientOfVariation;
    settings.reliability.maximumEvaluations = defaultFragilityEvaluations;
    return settings;
}

TParametres fragilityRunModel(const TParametres& model)
{
    // The run works on a copy, so the caller's model keeps its own analysis flags.
    TParametres run = model;
    run.probabilisticAnalysisEnabled = false;
    run.incrementalAnalysisEnabled = false;
    return run;
}

std::optional<HazardCurve> fragilityHazard(const TFragilityInput& input)
{
    // An empty name means no curve. Otherwise the file is read again here, because the input keeps
    // only its name.
    if (input.hazardFile.empty())
        return std::nullopt;
    return readHazardFile(input.hazardFile);
}

} // namespace kelvo::ui
