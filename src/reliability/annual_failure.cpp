/*
 * Combines a fragility curve with a hazard curve into an annual failure probability: a midpoint
 * sum over the hazard intervals, plus a tail term for loads above the hazard's last point.
 * fragilityAt supplies P(f | x) at each midpoint. annualFailure records every interval and tallies
 * the parts that fall outside the fragility curve's values. annualFailureOfCurve first turns one
 * curve of a fragility result into a probability per value, or returns the reason it cannot.
 */
#include "reliability/annual_failure.h"

#include <algorithm>
#include <iterator>
#include <sstream>

namespace kelvo {

double fragilityAt(const std::vector<double>& values, const std::vector<double>& probabilities,
                   double x)
{
    // values must be non-empty and increasing, and probabilities must have the same length.
    if (x < values.front())
        return 0;
    if (x >= values.back())
        return probabilities.back();
    // upper_bound finds the first value above x, so i is the start of the segment. An x equal to
    // an inner value gives t = 0 and that value's probability exactly.
    const auto above = std::upper_bound(values.begin(), values.end(), x);
    const auto i = static_cast<std::size_t>(std::distance(values.begin(), above)) - 1;
    // For example, values {1, 3}, probabilities {0.1, 0.5} and x = 2 give t = 0.5 and a
    // probability of 0.3.
    const double t = (x - values[i]) / (values[i + 1] - values[i]);
    return probabilities[i] + t * (probabilities[i + 1] - probabilities[i]);
}

AnnualFailure annualFailure(const std::vector<double>& values,
                            const std::vector<double>& probabilities, const HazardCurve& hazard)
{
    AnnualFailure result;
    // A hazard curve of k points gives k - 1 intervals. A single point gives none, leaving only
    // the beyond-hazard term.
    for (std::size_t i = 0; i + 1 < hazard.values.size(); ++i) {
        HazardInterval interval;
        interval.from = hazard.values[i];
        interval.to = hazard.values[i + 1];
        const double middle = (interval.from + interval.to) / 2;
        interval.conditionalProbability = fragilityAt(values, probabilities, middle);
        interval.exceedanceDrop = hazard.exceedance[i] - hazard.exceedance[i + 1];
        interval.share = interval.conditionalProbability * interval.exceedanceDrop;
        result.probability += interval.share;
        // A middle below the fragility curve scores 0. Its exceedance drop, and what it would add
        // at the first value's probability, are still kept so that the weight of that cut-off can
        // be shown.
        if (middle < values.front()) {
            result.belowCurveExceedance += interval.exceedanceDrop;
            result.belowCurveAtFirstValue += probabilities.front() * interval.exceedanceDrop;
        } else if (middle > values.back()) {
            result.aboveCurve += interval.share;
        }
        result.intervals.push_back(interval);
    }
    const double top = hazard.values.back();
    // fragilityAt also takes care of a top below the curve's first value, where this term is 0.
    result.beyondHazard = fragilityAt(values, probabilities, top) * hazard.exceedance.back();
    result.probability += result.beyondHazard;
    // The test is >= here but > for the middles above, so a top exactly at the curve's last value
    // still counts as above the curve.
    if (top >= values.back())
        result.aboveCurve += result.beyondHazard;
    return result;
}

CurveAnnualFailure annualFailureOfCurve(const FragilityResult& result, const FragilityCurve& curve,
                                        const HazardCurve& hazard)
{
    CurveAnnualFailure outcome;
    std::ostringstream why;
    // values[curve.points.size()] is the first value without a point. It exists because the curve
    // is shorter than the value list.
    if (curve.points.size() < result.values.size()) {
        why << "the run stopped before the value " << result.values[curve.points.size()];
        outcome.missing = why.str();
        return outcome;
    }
    std::vector<double> probabilities;
    for (std::size_t i = 0; i < curve.points.size(); ++i) {
        // A single missing estimate stops the whole computation, since the sum needs a probability
        // at every value. The message carries that point's own failure text.
        if (!curve.points[i].obtained) {
            why << "no estimate at the value " << result.values[i] << ": "
                << curve.points[i].failure;
            outcome.missing = why.str();
            return outcome;
        }
        probabilities.push_back(curve.points[i].failureProbability);
    }
    outcome.annual = annualFailure(result.values, probabilities, hazard);
    return outcome;
}

} // namespace kelvo
