/*
 * Builds the summary grid of one combination's per-joint results: crack lengths, the five safety
 * factors checked against the family's required values, the resultant forces and position, and the
 * ligament end stresses. Each SummaryColumn pairs a three-line header with a function that gives a
 * joint's text. Safety factor columns add a predicate that flags values under the requirement. The
 * functions read the combination's row of the model's result arrays by reference and replace
 * numbers with "cracked", "N/A" or "outside the joint" where cracking calls for it.
 * jointSummaryGrid then lays the columns out under the caption.
 */
#include "output/summary/combination_summary.h"

#include "output/format/summary_format.h"
#include "output/summary/joint_summary.h"
#include "output/summary/load_factor_rows.h"
#include "output/summary/seismic_direction.h"

#include <array>
#include <cmath>
#include <stdexcept>

namespace kelvo {

namespace {

constexpr std::array<const char*, combinationCount> captions{
    "Summary of usual combination",
    "Summary of flood combination",
    "Summary of seismic #1 combination - stress analysis",
    "Summary of seismic #1 combination - stability analysis",
    "Summary of seismic #2 combination - stress analysis",
    "Summary of seismic #2 combination - stability analysis",
    "Summary of post-seismic combination",
};

double valueAt(const PerJointArray& values, int joint)
{
    // Bounds-checked: a joint index past the array throws std::out_of_range.
    return values.at(static_cast<std::size_t>(joint));
}

} // namespace

SummaryGrid combinationSummary(const TParametres& model, int combination)
{
    // Rejects out-of-range combinations before c indexes the result arrays and the captions.
    if (combination < 1 || combination > combinationCount)
        throw std::out_of_range("load combination out of range");
    const auto c = static_cast<std::size_t>(combination - 1);
    const TJoint& joints = model.joints;
    const TSafetyFactor& factors = joints.safetyFactors;
    const PerJointArray& upCrack = joints.upstreamCrackLengths[c];
    const PerJointArray& downCrack = joints.downstreamCrackLengths[c];
    // Entries 0 to 3 are the required sliding peak, sliding residual, overturning and uplifting
    // factors; .at throws on an unknown family.
    const auto& required =
        model.requiredSafetyFactors.at(static_cast<std::size_t>(safetyFactorFamily(combination)));
    const bool imperial = model.imperialUnits;

    const auto cracked = [&upCrack, &downCrack](int joint) {
        return valueAt(upCrack, joint) != 0 || valueAt(downCrack, joint) != 0;
    };
    // A joint cracked through carries no load: its resultant lies outside it, and an end that
    // a crack starts from carries no stress.
    const auto crackedThrough = [&upCrack, &downCrack](int joint) {
        // Upstream crack fractions are positive and downstream ones negative, so their difference
        // is the cracked share: 0.6 and −0.4 give 1.0, cracked through.
        return valueAt(upCrack, joint) - valueAt(downCrack, joint) >= 1;
    };
    const auto number = [](const PerJointArray& values) {
        return [&values](int joint) { return formatValue("%11.3f", valueAt(values, joint)); };
    };
    const auto safetyFactor = [](const PerJointArray& values, double requiredValue,
                                 SummaryColumn::Header header) {
        // The same predicate drives the marking in the text and is handed to the column on its
        // own, so both agree on which values are below.
        const auto below = [&values, requiredValue](int joint) {
            return valueAt(values, joint) < requiredValue;
        };
        return SummaryColumn{std::move(header),
                             [&values, below](int joint) {
                                 const std::string shown = safetyFactorText(valueAt(values, joint));
                                 return below(joint) ? markedBelowRequired(shown) : shown;
                             },
                             below};
    };
    const auto normalStress = [&](const PerJointArray& values, const PerJointArray& crack) {
        return [&values, &crack, crackedThrough](int joint) {
            // An end shows "cracked" only when the joint is cracked through and that end has its
            // own crack; otherwise its stress prints.
            return crackedThrough(joint) && valueAt(crack, joint) != 0
                       ? std::string("    cracked")
                       : formatValue("%11.3f", valueAt(values, joint));
        };
    };
    // Shear stresses at the ligament ends mean nothing once the joint has cracked.
    const auto shearStress = [&](const PerJointArray& values) {
        return [&values, cracked](int joint) {
            return cracked(joint) ? std::string("   N/A")
                                  : formatValue("%11.3f", valueAt(values, joint));
        };
    };
    const std::string force = unitHeader(UnitKind::force, imperial);
    const std::string moment = unitHeader(UnitKind::moment, imperial);
    const std::string stress = unitHeader(UnitKind::pressure, imperial);
    const PerJointArray& position = joints.resultants.resultantPosition[c];

    const std::vector<SummaryColumn> columns{
        {{"  U/S Crack", "   length", "    (%)"},
         [&upCrack](int joint) {
             const double crack = valueAt(upCrack, joint);
             // Only a positive upstream crack is shown, as a percentage: 0.125 prints as "
             // 12.5000".
             return crack > 0 ? formatValue("  %8.4f", crack * 100) : std::string();
         }},
        {{"  D/S Crack", "   Length", "    (%)"},
         [&downCrack](int joint) {
             const double crack = valueAt(downCrack, joint);
             // Downstream cracks are stored negative and shown by magnitude: −0.25 prints as "
             // 25.0000".
             return crack < 0 ? formatValue("  %8.4f", std::abs(crack * 100)) : std::string();
         }},
        safetyFactor(factors.slidingSafetyPeak[c], required[0], {" Sliding SF", "    peak", ""}),
        safetyFactor(factors.slidingSafetyResidual[c], required[1],
                     {" Sliding SF", "  residual", ""}),
        safetyFactor(factors.overturningSafetyUpstream[c], required[2],
                     {"Overturning SF", " toward U/S", ""}),
        safetyFactor(factors.overturningSafetyDownstream[c], required[2],
                     {"Overturning SF", " toward D/S", ""}),
        safetyFactor(factors.upliftingSafety[c], required[3], {" Uplifting SF", "", ""}),
        {{"    Normal", "    force", force}, number(joints.resultants.normalForce[c])},
        {{"    Shear", "    force", force}, number(joints.resultants.shearForce[c])},
        {{"    Moment", "center of ligament", moment},
         number(joints.resultants.ligamentCentreMoment[c])},
        {{"  Resultant", "  position", "    (%)"},
         [&position, crackedThrough](int joint) {
             return crackedThrough(joint) ? std::string("outside the joint")
                                          : formatValue("%11.3f", valueAt(position, joint));
         }},
        {{"    Normal stress", " upstream of ligament", stress},
         normalStress(joints.stresses.upstreamNormalStress[c], upCrack)},
        {{"    Normal stress", "downstream of ligament", stress},
         normalStress(joints.stresses.downstreamNormalStress[c], downCrack)},
        {{"    Shear stress", " upstream of ligament", stress},
         shearStress(joints.stresses.upstreamShearStress[c])},
        {{"    Shear stress", "downstream of ligament", stress},
         shearStress(joints.stresses.downstreamShearStress[c])},
    };
    // The caption is extended with the combination's seismic directions; the column functions
    // refer to the model's arrays rather than copies.
    return jointSummaryGrid(model, captions[c] + seismicDirectionsCaption(model, combination),
                            {"    Base", " %10.3f"}, columns);
}

} // namespace kelvo
