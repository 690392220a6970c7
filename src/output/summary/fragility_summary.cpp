/*
 * Turns a fragility curve and an annual failure estimate into summary grids and plain lines of
 * text. fragilityGrid and annualFailureGrid each start with their own header rows, then add one
 * data row per curve point or hazard interval; the estimate cells of a curve point come from
 * estimateCells. The two text functions build sentences from the same structures. shortNumber
 * prints curve values as a default-formatted stream does, and formatValue gives the probabilities
 * in scientific notation.
 */
#include "output/summary/fragility_summary.h"

#include "output/format/summary_format.h"
#include "output/summary/reliability_summary.h"

#include <sstream>

namespace kelvo {

namespace {

std::string shortNumber(double value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}

} // namespace

SummaryGrid fragilityGrid(const FragilityResult& result, const FragilityCurve& curve,
                          const std::string& quantityTitle, std::string caption)
{
    SummaryGrid grid;
    grid.caption = std::move(caption);
    // The two "95 % interval" headers cover the from and to cells of the interval, and the third
    // header row is blank.
    grid.rows = {
        {quantityTitle, "Reliability", "Failure", "Coefficient", "95 % interval", "95 % interval",
         "Evaluations"},
        {"", "index", "probability", "of variation", "from", "to", ""},
        {"", "", "", "", "", "", ""},
    };
    // Rows follow curve.points, and result.values supplies the load value at the same index, so
    // the two must stay in step.
    for (std::size_t i = 0; i < curve.points.size(); ++i) {
        auto& row = grid.rows.emplace_back();
        row.push_back(shortNumber(result.values[i]));
        const std::vector<std::string> cells = estimateCells(curve.points[i]);
        row.insert(row.end(), cells.begin(), cells.end());
    }
    return grid;
}

std::string fragilityTurnsText(const FragilityCurve& curve)
{
    if (curve.turns.empty())
        return "The curve is monotone.";
    std::string text = "The curve is not monotone: it turns against its direction between ";
    for (std::size_t i = 0; i < curve.turns.size(); ++i) {
        // The separators give "between 1 and 2, between 3 and 4 and between 5 and 6": the last
        // pair is joined with "and", the earlier ones with commas.
        if (i > 0)
            text += i + 1 == curve.turns.size() ? " and between " : ", between ";
        text += shortNumber(curve.turns[i].from) + " and " + shortNumber(curve.turns[i].to);
    }
    return text + ".";
}

SummaryGrid annualFailureGrid(const AnnualFailure& annual, const std::string& quantityTitle,
                              const std::string& caption)
{
    SummaryGrid grid;
    // The quantity is appended to the caption, so "Annual failure" with "peak acceleration"
    // becomes "Annual failure over the peak acceleration".
    grid.caption = caption + " over the " + quantityTitle;
    grid.rows = {
        {"From", "To", "P(f | middle)", "Annual probability", "Share"},
        {"", "", "", "of a load between", "(per year)"},
        {"", "", "", "", ""},
    };
    for (const HazardInterval& interval : annual.intervals)
        grid.rows.push_back({shortNumber(interval.from), shortNumber(interval.to),
                             formatValue("%.4e", interval.conditionalProbability),
                             formatValue("%.4e", interval.exceedanceDrop),
                             formatValue("%.4e", interval.share)});
    return grid;
}

std::string annualFailureText(const AnnualFailure& annual, const FragilityResult& result)
{
    // The first and last curve values name the two ends whose contributions the second and third
    // lines report.
    const double first = result.values.front();
    const double last = result.values.back();
    std::ostringstream text;
    text << "Annual failure probability: " << formatValue("%.4e", annual.probability)
         << " per year\n"
         << "  loads below the curve's first value " << shortNumber(first)
         << " (annual probability " << formatValue("%.4e", annual.belowCurveExceedance)
         << "): counted as no failure, 0; at the first value's probability they would add "
         << formatValue("%.4e", annual.belowCurveAtFirstValue) << "\n"
         << "  loads above the curve's last value " << shortNumber(last)
         << ", counted at its probability: " << formatValue("%.4e", annual.aboveCurve) << "\n"
         << "  loads above the hazard curve's last point: "
         << formatValue("%.4e", annual.beyondHazard) << "\n";
    return text.str();
}

} // namespace kelvo
