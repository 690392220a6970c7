/*
 * Turns a fragility result into JSON and CSV for scripts. fragilityToJson writes the result's own
 * fields, then one object per curve whose points pair each entry of result.values with its
 * estimate through estimateToJson, adding annualToJson's object when `annual` has an entry at that
 * curve's index. fragilityCsv writes one row per curve point and prints its numbers through cell.
 */
#include "output/json/fragility_json.h"

#include "output/json/reliability_json.h"
#include "output/summary/parametric_summary.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace kelvo {

namespace {

nlohmann::ordered_json annualToJson(const CurveAnnualFailure& outcome)
{
    nlohmann::ordered_json j;
    // Without an annual result only the reason it is missing is written, so a reader checks for
    // "missing" before looking for "probability".
    if (!outcome.annual) {
        j["missing"] = outcome.missing;
        return j;
    }
    const AnnualFailure& a = *outcome.annual;
    j["probability"] = a.probability;
    j["beyondHazard"] = a.beyondHazard;
    j["belowCurveExceedance"] = a.belowCurveExceedance;
    j["belowCurveAtFirstValue"] = a.belowCurveAtFirstValue;
    j["aboveCurve"] = a.aboveCurve;
    // The array is assigned even when there are no intervals, so the key holds [] rather than
    // being absent.
    auto& intervals = j["intervals"] = nlohmann::ordered_json::array();
    for (const HazardInterval& i : a.intervals)
        intervals.push_back({{"from", i.from},
                             {"to", i.to},
                             {"conditionalProbability", i.conditionalProbability},
                             {"exceedanceDrop", i.exceedanceDrop},
                             {"share", i.share}});
    return j;
}

std::string cell(double value)
{
    // NaN and infinities become an empty cell; fragilityCsv passes NaN on purpose for numbers a
    // point does not have.
    if (!std::isfinite(value))
        return "";
    char text[32];
    // %.17g keeps enough digits to read the same double back, e.g. 0.1 prints as
    // 0.10000000000000001.
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

} // namespace

nlohmann::ordered_json fragilityToJson(const FragilityResult& result,
                                       const std::vector<CurveAnnualFailure>& annual)
{
    nlohmann::ordered_json j;
    j["quantity"] = result.quantity;
    j["joint"] = result.joint;
    j["combination"] = result.combination;
    j["method"] = reliabilityMethodName(result.method);
    j["values"] = result.values;
    j["pointsDone"] = result.pointsDone;
    auto& inputs = j["inputs"] = nlohmann::ordered_json::array();
    for (const ReliabilityInput& input : result.inputs)
        inputs.push_back({{"row", input.row}, {"probabilisticInputParameter", input.parameter}});
    auto& curves = j["curves"] = nlohmann::ordered_json::array();
    for (std::size_t c = 0; c < result.curves.size(); ++c) {
        const FragilityCurve& curve = result.curves[c];
        nlohmann::ordered_json o;
        o["output"] = curve.output;
        o["name"] = monteCarloOutputName(curve.output);
        auto& points = o["points"] = nlohmann::ordered_json::array();
        for (std::size_t i = 0; i < curve.points.size(); ++i) {
            nlohmann::ordered_json point;
            // The i-th point of every curve lies at result.values[i], so a curve must not hold
            // more points than there are values.
            point["value"] = result.values[i];
            // update merges the estimate's keys after "value", which stays first in the ordered
            // object.
            point.update(estimateToJson(curve.points[i]));
            points.push_back(std::move(point));
        }
        auto& turns = o["turns"] = nlohmann::ordered_json::array();
        for (const FragilityTurn& turn : curve.turns)
            turns.push_back({{"from", turn.from}, {"to", turn.to}});
        // annual is matched to curves by index; an empty or shorter vector (no hazard curve given)
        // leaves the later curves without "annualFailure".
        if (c < annual.size())
            o["annualFailure"] = annualToJson(annual[c]);
        curves.push_back(std::move(o));
    }
    return j;
}

std::string fragilityCsv(const FragilityResult& result)
{
    std::string text = "value,output,method,reliabilityIndex,failureProbability,"
                       "coefficientOfVariation,lower95,upper95,evaluations\n";
    for (const FragilityCurve& curve : result.curves)
        for (std::size_t i = 0; i < curve.points.size(); ++i) {
            const ReliabilityEstimate& e = curve.points[i];
            // FORM and SORM give no sampling spread, so their coefficient of variation and
            // interval cells stay empty, as do those of an estimate that was not obtained.
            const bool sampled = e.obtained && e.method != ReliabilityMethod::form &&
                                 e.method != ReliabilityMethod::sorm;
            const double none = std::numeric_limits<double>::quiet_NaN();
            text += cell(result.values[i]) + "," + std::to_string(curve.output) + "," +
                    reliabilityMethodName(e.method) + "," +
                    cell(e.obtained ? e.reliabilityIndex : none) + "," +
                    cell(e.obtained ? e.failureProbability : none) + "," +
                    cell(sampled ? e.coefficientOfVariation : none) + "," +
                    cell(sampled ? e.lower95 : none) + "," + cell(sampled ? e.upper95 : none) +
                    "," + std::to_string(e.evaluations) + "\n";
        }
    return text;
}

} // namespace kelvo
