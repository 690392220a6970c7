/*
 * Holds the rules behind the incremental analysis dialogs: which combinations and quantities are
 * offered, their captions and units, the starting input taken from the model, the checks of OK and
 * what OK writes back. Quantities are numbered from 1 to incrementalKindCount and reach zero-based
 * arrays through at. The offered combinations are numbered 1, 2, 3, 5 and 7.
 */
#include "ui/dialogs/incremental/incremental_dlg_rules.h"

#include "parametric/incremental_settings.h"

#include <algorithm>

namespace kelvo::ui {

namespace {

// The array is indexed by quantity minus one, so its order follows the numbering of the
// quantities.
constexpr std::array<const char*, incrementalKindCount> quantityCaptions{
    "Normal Upstream Reservoir Elevation",
    "Flood Upstream Reservoir elevation",
    "Horizontal Peak Ground Acceleration",
    "Last Applied Force",
    "Post-Tension",
    "Ice Load",
    "Drain effectiveness",
};

constexpr const char* valuesInvalid =
    "Values are invalid.  Start value must be less than end value, or Increment is too big";
// A range split into fewer increments than this is refused as too coarse.
constexpr double fewestIncrements = 20;

bool enabled(const TParametres& m, int combination)
{
    // combinationEnabled is indexed by combination minus one.
    return m.combinationEnabled[static_cast<std::size_t>(combination - 1)];
}

std::size_t at(int quantity)
{
    return static_cast<std::size_t>(quantity - 1);
}

bool knownQuantity(int quantity)
{
    return quantity >= 1 && quantity <= incrementalKindCount;
}

} // namespace

std::vector<TCombinationChoice> incrementalCombinationChoices(const TParametres& m)
{
    const std::array<TCombinationChoice, 5> all{{
        {1, "Usual Combination"},
        {2, "Flood Combination"},
        {3, "Seismic #1 Combination"},
        {5, "Seismic #2 Combination"},
        {7, "Post-Seismic Combination"},
    }};
    std::vector<TCombinationChoice> choices;
    // Disabled combinations are left out, and the rest keep the fixed order of all.
    std::copy_if(all.begin(), all.end(), std::back_inserter(choices),
                 [&](const TCombinationChoice& c) { return enabled(m, c.combination); });
    return choices;
}

int combinationChoiceIndex(const std::vector<TCombinationChoice>& choices, int stored)
{
    if (choices.empty())
        return -1;
    // A stored combination below 2 falls to 1, and 4 or 6 fall to the number before them; for
    // example, a stored 6 looks for 5. When that combination is not among the choices the first
    // one is used, and -1 means there are no choices.
    const int combination = stored < 2 ? 1 : stored == 4 || stored == 6 ? stored - 1 : stored;
    const auto found =
        std::find_if(choices.begin(), choices.end(),
                     [&](const TCombinationChoice& c) { return c.combination == combination; });
    return found == choices.end() ? 0 : static_cast<int>(found - choices.begin());
}

std::string incrementalQuantityCaption(int quantity)
{
    // Unknown quantities, ilNone among them, get an empty caption.
    return knownQuantity(quantity) ? quantityCaptions[at(quantity)] : "";
}

std::string incrementalQuantityUnit(int quantity, bool imperial)
{
    switch (quantity) {
    case ilNormalLevel:
    case ilFloodLevel:
        return imperial ? "ft" : "m";
    case ilPeakAcceleration:
        return "g";
    case ilLastAppliedForce:
    case ilPostTension:
    case ilIceLoad:
        return imperial ? "kip" : "kN";
    default:
        return "";
    }
}

std::vector<int> offeredQuantities(const TParametres& m, int combination)
{
    // Combinations 3 to 6 count as seismic and 2 as flood; any other number, 0 included, is
    // neither.
    const bool seismic = combination >= 3 && combination <= 6;
    const bool flood = combination == 2;
    const bool forces = m.forceCount > 0;
    const bool postTension = m.hasFlag(sfPostTension);
    const bool drains = m.drainsPresent && m.upliftGuideline != 0;
    std::vector<int> quantities;
    auto offer = [&](int quantity, bool when) {
        if (when)
            quantities.push_back(quantity);
    };
    // The order of these offers fixes the order of the list and so which quantity comes first, the
    // one both dialogs select when the stored quantity is not offered.
    offer(ilNormalLevel, !flood && !seismic && m.hasFlag(sfNormalLevel));
    offer(ilFloodLevel, flood && m.hasFlag(sfFloodLevel));
    offer(ilPeakAcceleration, seismic && (m.hasFlag(sfPseudoStatic) || m.hasFlag(sfPseudoDynamic)));
    offer(ilLastAppliedForce, forces);
    offer(ilPostTension, postTension);
    offer(ilIceLoad, !flood && m.hasFlag(sfIce));
    offer(ilDrainEffectiveness, drains);
    return quantities;
}

std::string floodBelowNormalHint(const TParametres& m, int quantity, double value)
{
    // Written as not-below, so only a flood value strictly under the normal level gives a hint;
    // NaN gives none.
    if (quantity != ilFloodLevel || !(value < m.upstreamNormalLevel))
        return "";
    return "Warning:  Flood elevation is less than normal reservoir elevation\r"
           "Result from flood elevations lower than the\r"
           "normal elevation might be unrealistic";
}

TIncrementalOutputOptions incrementalOutputOptions(const TParametres& m)
{
    return {m.incrementalOutputSelected, m.incrementalSaveToFile, m.incrementalFileName};
}

std::string incrementalOutputOptionsProblem(const TIncrementalOutputOptions& options)
{
    // Only a save to file without a file name is refused.
    if (options.saveToFile && options.fileName.empty())
        return "Please give the name of the file the analysis is saved in.";
    return "";
}

TIncrementalInput incrementalInput(const TParametres& m)
{
    return {
        .enabled = m.incrementalAnalysisEnabled,
        .combination = m.incrementalCombination,
        .loading = m.incrementalLoading,
        .start = m.incrementalStart,
        .end = m.incrementalEnd,
        .step = m.incrementalStep,
        .joint = m.incrementalJoint,
        .outputs = incrementalOutputOptions(m),
    };
}

std::vector<std::string> incrementalValueWarnings(double start, double end, double step)
{
    std::vector<std::string> warnings;
    // With start 0, end 10 and step 0.5 there are 20 increments and no warning. Step 1 gives only
    // 10, which is below fewestIncrements. A reversed range gives two warnings: start 10, end 0
    // and step 1 are invalid values, and the -10 increments are also too big.
    if (start >= end || step > end - start)
        warnings.emplace_back(valuesInvalid);
    // Step zero is tested before the divisions, so they never divide by zero.
    if (step == 0)
        warnings.emplace_back("Increment is zero");
    else if ((end - start) / step > maximumIncrements)
        warnings.emplace_back("Increment is too small!");
    else if ((end - start) / step < fewestIncrements)
        warnings.emplace_back("Increment is too big");
    return warnings;
}

std::vector<std::string> incrementalOkWarnings(const TIncrementalInput& input)
{
    // A disabled analysis is accepted whatever its values, and those values are still written
    // back.
    if (!input.enabled)
        return {};
    if (!knownQuantity(input.loading))
        return {"No incremental loading can be chosen for this load combination: the analysis "
                "cannot be performed."};
    const std::size_t q = at(input.loading);
    return incrementalValueWarnings(input.start[q], input.end[q], input.step[q]);
}

void applyIncrementalOk(TParametres& m, const TIncrementalInput& input)
{
    m.incrementalAnalysisEnabled = input.enabled;
    m.incrementalCombination = input.combination;
    m.incrementalLoading = input.loading;
    m.incrementalStart = input.start;
    m.incrementalEnd = input.end;
    m.incrementalStep = input.step;
    m.incrementalJoint = input.joint;
    m.incrementalOutputSelected = input.outputs.outputSelected;
    m.incrementalSaveToFile = input.outputs.saveToFile;
    // At most the first 255 bytes of the file name are kept.
    m.incrementalFileName = input.outputs.fileName.substr(0, 255);
}

} // namespace kelvo::ui
