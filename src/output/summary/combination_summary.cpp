#include "output/summary/combination_summary.h"

#include "output/format/summary_format.h"
#include "output/summary/joint_summary.h"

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
    return values.at(static_cast<std::size_t>(joint));
}

} // namespace

SummaryGrid combinationSummary(const TParametres& model, int combination)
{
    if (combination < 1 || combination > combinationCount)
        throw std::out_of_range("load combination out of range");
    const auto c = static_cast<std::size_t>(combination - 1);
    const TJoint& joints = model.joints;
    const PerJointArray& upCrack = joints.upstreamCrackLengths[c];
    const PerJointArray& downCrack = joints.downstreamCrackLengths[c];
    const bool imperial = model.imperialUnits;

    const auto number = [](const PerJointArray& values) {
        return [&values](int joint) { return formatValue("%11.3f", valueAt(values, joint)); };
    };
    const auto safetyFactor = [](const PerJointArray& values) {
        return [&values](int joint) { return safetyFactorText(valueAt(values, joint)); };
    };
    // Shear stresses at the ligament ends mean nothing once the joint has cracked.
    const auto shearStress = [&](const PerJointArray& values) {
        return [&values, &upCrack, &downCrack](int joint) {
            const bool cracked = valueAt(upCrack, joint) != 0 || valueAt(downCrack, joint) != 0;
            return cracked ? std::string("   N/A") : formatValue("%11.3f", valueAt(values, joint));
        };
    };
    const std::string force = unitHeader(UnitKind::force, imperial);
    const std::string moment = unitHeader(UnitKind::moment, imperial);
    const std::string stress = unitHeader(UnitKind::pressure, imperial);

    const std::vector<SummaryColumn> columns{
        {{"  U/S Crack", "   length", "    (%)"},
         [&upCrack](int joint) {
             const double crack = valueAt(upCrack, joint);
             return crack > 0 ? formatValue("  %8.4f", crack * 100) : std::string();
         }},
        {{"  D/S Crack", "   Length", "    (%)"},
         [&downCrack](int joint) {
             const double crack = valueAt(downCrack, joint);
             return crack < 0 ? formatValue("  %8.4f", std::abs(crack * 100)) : std::string();
         }},
        {{" Sliding SF", "    peak", ""}, safetyFactor(joints.safetyFactors.slidingSafetyPeak[c])},
        {{" Sliding SF", "  residual", ""},
         safetyFactor(joints.safetyFactors.slidingSafetyResidual[c])},
        {{"    Normal", "    force", force}, number(joints.resultants.normalForce[c])},
        {{"    Shear", "    force", force}, number(joints.resultants.shearForce[c])},
        {{"    Moment", "center of ligament", moment},
         number(joints.resultants.ligamentCentreMoment[c])},
        {{"    Normal stress", " upstream of ligament", stress},
         number(joints.stresses.upstreamNormalStress[c])},
        {{"    Normal stress", "downstream of ligament", stress},
         number(joints.stresses.downstreamNormalStress[c])},
        {{"    Shear stress", " upstream of ligament", stress},
         shearStress(joints.stresses.upstreamShearStress[c])},
        {{"    Shear stress", "downstream of ligament", stress},
         shearStress(joints.stresses.downstreamShearStress[c])},
    };
    return jointSummaryGrid(model, captions[c], {"    Base", " %10.3f"}, columns);
}

} // namespace kelvo
