/*
 * Computes fragility curves. At each evenly spaced value of an incremented load quantity, the
 * chosen joint is re-analysed, and one reliability method estimates the failure probability of
 * each requested output on that state. checkFragilitySettings validates the range, the place, the
 * outputs and the probabilistic rows. It then re-analyses both ends of the range and rejects a
 * quantity that leaves the joint's results unchanged. analyseFragility repeats that check, fills
 * the curves value by value, and finally marks where each curve runs against its overall
 * direction.
 */
#include "reliability/fragility_curve.h"

#include "parametric/incremental_loading.h"
#include "parametric/incremental_settings.h"
#include "parametric/joint_recompute.h"
#include "parametric/monte_carlo_setup.h"
#include "parametric/parametric_outputs.h"
#include "reliability/dam_reliability.h"
#include "reliability/limit_state.h"
#include "reliability/plain_monte_carlo.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <span>
#include <string>

namespace kelvo {

namespace {

// The quantities by IncrementalLoading code - 1, as the messages name them.
constexpr std::array<const char*, incrementalKindCount> quantityNames{
    "the normal upstream reservoir elevation",
    "the flood upstream reservoir elevation",
    "the horizontal peak ground acceleration",
    "the last applied force",
    "the post-tensioning force",
    "the ice load",
    "the drain effectiveness",
};

// The probabilistic parameter that draws the same quantity (0: none can).
constexpr std::array<int, incrementalKindCount> drawnQuantity{
    mpNormalLevel, mpFloodIncrease,      mpPeakAcceleration, mpLastForce, 0,
    mpIceLoad,     mpDrainEffectiveness,
};

// quantity must be 1..incrementalKindCount. The callers reach this only after checkRange has
// passed.
const char* quantityName(int quantity)
{
    return quantityNames[static_cast<std::size_t>(quantity - 1)];
}

// The joint and combination a curve is computed at, after the defaults are applied and
// combinations 4 and 6 are mapped.
struct Place {
    int joint = 0;
    int combination = 1;
};

Place fragilityPlace(const TParametres& model, const FragilitySettings& settings)
{
    // Settings left unset fall back to the model's Monte-Carlo joint and combination.
    Place place{settings.joint.value_or(monteCarloJoint(model)),
                settings.combination.value_or(monteCarloCombination(model))};
    // Joint 0 is the base joint, so the valid joints run from 0 to liftJointCount.
    if (place.joint < 0 || place.joint > model.liftJointCount)
        throw EFragilitySettingsError("joint " + std::to_string(place.joint) +
                                      " does not exist: the model's joints are 0 (the base "
                                      "joint) to " +
                                      std::to_string(model.liftJointCount));
    const int c = place.combination;
    // The bounds are tested before the enabled flags are indexed with c - 1. Enablement is checked
    // on the combination as asked, before 4 and 6 become 3 and 5.
    if (c < 1 || c > combinationCount || !model.combinationEnabled[static_cast<std::size_t>(c - 1)])
        throw EFragilitySettingsError("load combination " + std::to_string(c) +
                                      " is not enabled in the model");
    // A stability combination is analysed with its seismic stress combination, as the
    // Monte-Carlo run analyses it.
    place.combination = c == 4 || c == 6 ? c - 1 : c;
    return place;
}

// The analysed model with the joint re-analysed at value v of the quantity, its Monte-Carlo
// joint and combination set to the curve's, so that the limit states sample that state.
TParametres stateAtValue(const TParametres& model, const FragilitySettings& settings,
                         const Place& place, double v)
{
    // Each value starts from the caller's analysed model, not from the previous value's state, and
    // the caller's model is left untouched.
    TParametres work = model;
    work.probabilisticJoint = place.joint;
    work.probabilisticCombination = place.combination;
    // The chain is taken after the copy's combination is set. It holds the combinations the
    // re-analysis at v analyses again.
    const CombinationChain chain = combinationChain(work, place.combination);
    analyseAtIncrementalValue(work, model, settings.quantity, v, place.joint,
                              std::span<const int>(chain.begin(), chain.end()));
    return work;
}

bool sameResults(const TParametres& a, const TParametres& b, const Place& place)
{
    // Exact inequality of every Monte-Carlo output at the place: any difference counts as the
    // quantity loading the combination.
    for (int output = 1; output <= monteCarloOutputCount; ++output)
        if (parametricOutput(a, place.combination, place.joint, output) !=
            parametricOutput(b, place.combination, place.joint, output))
            return false;
    return true;
}

std::string number(double v)
{
    // %g gives short text such as 0.5 or 1e+06, which fits the 32 characters for any double.
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

void checkRange(const FragilitySettings& settings)
{
    if (settings.quantity < 1 || settings.quantity > incrementalKindCount)
        throw EFragilitySettingsError("unknown quantity " + std::to_string(settings.quantity) +
                                      ": the quantities are 1 to " +
                                      std::to_string(incrementalKindCount));
    // Non-finite ends are rejected first. !(from < to) then also rejects equal ends.
    if (!std::isfinite(settings.from) || !std::isfinite(settings.to) ||
        !(settings.from < settings.to))
        throw EFragilitySettingsError("the range from " + number(settings.from) + " to " +
                                      number(settings.to) +
                                      " is empty: the first value must be below the last");
    // At least two values are needed because fragilityValues divides by points - 1.
    if (settings.points < 2 || settings.points > maximumFragilityPoints)
        throw EFragilitySettingsError("a curve needs at least 2 values and at most " +
                                      std::to_string(maximumFragilityPoints) + ", not " +
                                      std::to_string(settings.points));
    // Drain effectiveness is the only quantity with a bounded range here.
    if (settings.quantity == ilDrainEffectiveness && (settings.from < 0 || settings.to > 1))
        throw EFragilitySettingsError(
            "the drain effectiveness is a fraction of the head: its range lies within 0 to 1");
}

void checkOutputs(const FragilitySettings& settings)
{
    if (settings.outputs.empty())
        throw EFragilitySettingsError("no output to estimate: choose outputs 1 to 7");
    for (const int output : settings.outputs)
        if (!outputHasFailureRule(output))
            throw EFragilitySettingsError("output " + std::to_string(output) +
                                          " has no failure rule: choose outputs 1 to 7");
}

void checkRows(const TParametres& model, const FragilitySettings& settings)
{
    // The inputs are built here only for the check; analyseFragility asks for them again.
    if (reliabilityInputs(model).empty())
        throw ENoRandomInputs();
    // The parameter code that draws the chosen quantity. An active row with that code would
    // replace the curve's value in every sample.
    const int drawn = drawnQuantity[static_cast<std::size_t>(settings.quantity - 1)];
    for (int row = 1; row <= probabilisticRowCount; ++row)
        if (rowIsActive(model, row) &&
            model.probabilisticInputParameter[static_cast<std::size_t>(row - 1)] == drawn)
            throw EFragilitySettingsError(
                "probabilistic row " + std::to_string(row) + " draws " +
                quantityName(settings.quantity) +
                ", whose value the curve sets: make the row inactive or choose another quantity");
}

} // namespace

// The last value is set to `to` directly, so rounding in the formula cannot leave it short. Going
// from 0 to 1 with 5 points gives 0, 0.25, 0.5, 0.75, 1.
std::vector<double> fragilityValues(const FragilitySettings& settings)
{
    std::vector<double> values;
    const double span = settings.to - settings.from;
    for (int i = 0; i < settings.points; ++i)
        values.push_back(i + 1 == settings.points
                             ? settings.to
                             : settings.from + span * i / (settings.points - 1));
    return values;
}

void checkFragilitySettings(const TParametres& model, const FragilitySettings& settings)
{
    // The range is checked first because quantityName and drawnQuantity index by quantity. The two
    // costly re-analyses come only after every cheap check has passed.
    checkRange(settings);
    const Place place = fragilityPlace(model, settings);
    checkOutputs(settings);
    checkRows(model, settings);
    // Only the two ends of the range are compared. Each side is a full re-analysis of the joint.
    if (sameResults(stateAtValue(model, settings, place, settings.from),
                    stateAtValue(model, settings, place, settings.to), place))
        throw EFragilitySettingsError(std::string("load combination ") +
                                      std::to_string(place.combination) + " does not carry " +
                                      quantityName(settings.quantity) + ": joint " +
                                      std::to_string(place.joint) + " gives the same results at " +
                                      number(settings.from) + " and at " + number(settings.to));
}

FragilityResult analyseFragility(const TParametres& model, const FragilitySettings& settings,
                                 const ParametricProgressCallback& progress,
                                 const std::atomic<bool>& continueAnalysis)
{
    // The check runs here even if the caller already ran it, including its two end re-analyses.
    checkFragilitySettings(model, settings);
    // Recomputed because the check does not return it; from the same model and settings it gives
    // the same place.
    const Place place = fragilityPlace(model, settings);
    FragilityResult result;
    result.quantity = settings.quantity;
    result.joint = place.joint;
    result.combination = place.combination;
    result.method = settings.method;
    result.values = fragilityValues(settings);
    result.inputs = reliabilityInputs(model);
    // Built once and used by every point computed by plain Monte-Carlo.
    const std::vector<RowSampler> rows = setUpRowSamplers(model);
    for (const int output : settings.outputs)
        result.curves.push_back({output, {}, {}});

    ReliabilityOptions options = settings.reliability;
    // Only the chosen method runs. Seed, target and budget come unchanged from the settings, so
    // each point starts from the same seed.
    options.methods = {settings.method};
    // Progress counts values, not outputs.
    ProgressReporter reporter(progress, static_cast<int>(result.values.size()));
    for (const double v : result.values) {
        // The flag is read once per value, so a stop waits until every output of the current value
        // is done. Every curve therefore has pointsDone points.
        if (!continueAnalysis)
            break;
        // One re-analysed state per value, shared by the limit states of all outputs.
        const TParametres state = stateAtValue(model, settings, place, v);
        for (FragilityCurve& curve : result.curves) {
            DamLimitState g(state, curve.output, settings.threads);
            // Plain Monte-Carlo samples the rows directly instead of going through
            // runReliabilityMethods.
            if (settings.method == ReliabilityMethod::monteCarlo) {
                curve.points.push_back(plainMonteCarlo(g, rows, options));
                continue;
            }
            // Importance sampling runs FORM first for its design point; only its own estimate
            // is kept.
            const std::vector<ReliabilityEstimate> estimates =
                runReliabilityMethods(g, result.inputs, options);
            curve.points.push_back(estimates.back());
        }
        // After a stop, pointsDone is smaller than values.size().
        reporter.stepDone(++result.pointsDone);
    }
    for (FragilityCurve& curve : result.curves)
        curve.turns = fragilityTurns(result.values, curve.points);
    return result;
}

std::vector<FragilityTurn> fragilityTurns(const std::vector<double>& values,
                                          const std::vector<ReliabilityEstimate>& points)
{
    // Only obtained points count, so a step may span several values.
    std::vector<std::size_t> obtained;
    for (std::size_t i = 0; i < points.size(); ++i)
        if (points[i].obtained)
            obtained.push_back(i);
    std::vector<FragilityTurn> turns;
    if (obtained.size() < 2)
        return turns;
    const double rise =
        points[obtained.back()].failureProbability - points[obtained.front()].failureProbability;
    // With equal end probabilities there is no direction for a step to run against.
    if (rise == 0)
        return turns;
    const auto standardError = [](const ReliabilityEstimate& e) {
        // FORM and SORM are not sampled and add no noise. A non-finite coefficient of variation
        // also counts as 0.
        const bool sampled =
            e.method != ReliabilityMethod::form && e.method != ReliabilityMethod::sorm;
        return sampled && std::isfinite(e.coefficientOfVariation)
                   ? e.coefficientOfVariation * e.failureProbability
                   : 0.0;
    };
    for (std::size_t k = 0; k + 1 < obtained.size(); ++k) {
        const ReliabilityEstimate& a = points[obtained[k]];
        const ReliabilityEstimate& b = points[obtained[k + 1]];
        // Positive when the step goes the wrong way. For example, rise > 0, a = 0.3 and b = 0.2
        // give 0.1.
        const double against = (a.failureProbability - b.failureProbability) * (rise > 0 ? 1 : -1);
        // Standard errors of 0.03 and 0.04 give 1.96 * 0.05 = 0.098, so the 0.1 drop above is a
        // turn. The 1e-9 floor keeps exact estimates from counting rounding differences as turns.
        const double noise = std::max(1.96 * std::hypot(standardError(a), standardError(b)),
                                      1e-9 * std::max(a.failureProbability, b.failureProbability));
        if (against > noise)
            turns.push_back({values[obtained[k]], values[obtained[k + 1]]});
    }
    return turns;
}

} // namespace kelvo
