/*
 * Computes and stores the sliding, overturning and uplifting safety factors of one joint and
 * combination from the factored loads. SignedSums splits each sum into a positive and a negative
 * total, and each factor is the magnitude of one total over the other. When nothing drives
 * failure, ratioOrNoFailure returns noFailureSafety instead of dividing by zero. The rock-wedge
 * resistance is computed once and shared by both sliding factors.
 */
#include "analysis/safety_factors.h"

#include "analysis/factored_loads.h"
#include "analysis/joint_frame.h"
#include "analysis/rock_wedge.h"
#include "analysis/sliding_safety.h"

#include <cmath>

namespace kelvo {

namespace {

// Sums a contribution into the positive or the negative total.
struct SignedSums {
    double positive = 0;
    double negative = 0;

    void add(double value)
    {
        if (value > 0)
            positive += value;
        else
            negative += value;
    }
};

// A zero denominator means no driving contribution, so the constant noFailureSafety stands in for
// an infinite ratio.
double ratioOrNoFailure(double numerator, double denominator)
{
    return denominator == 0 ? noFailureSafety : std::abs(numerator / denominator);
}

} // namespace

double computeOverturningSafety(const TParametres& model, int joint, int combination, bool aboutToe)
{
    const JointFrame g = jointFrame(model, joint);
    const double xPivot = aboutToe ? g.xd : g.xu;
    const double yPivot = aboutToe ? g.yd : g.yu;
    const double sPivot = aboutToe ? g.length : 0;

    // Positive moments tip the part above the joint towards downstream.
    SignedSums moments;
    for (const FactoredForce& load : verticalLoads(model, joint, combination))
        moments.add(load.value() * (xPivot - load.point));
    for (const FactoredForce& load : horizontalLoads(model, joint, combination))
        moments.add(load.value() * (load.point - yPivot));
    const FactoredUplift u = factoredUplift(model, joint, combination);
    // The uplift position is measured along the joint from the upstream end, so its lever arm uses
    // sPivot: the joint length at the toe and 0 at the heel.
    moments.add(u.total * (sPivot - u.totalPosition));

    // About the toe, positive moments drive the tipping and negative ones resist it. For example,
    // 200 against -500 gives 2.5. About the heel, the roles swap.
    if (aboutToe)
        return ratioOrNoFailure(moments.negative, moments.positive);
    return ratioOrNoFailure(moments.positive, moments.negative);
}

double computeUpliftingSafety(const TParametres& model, int joint, int combination)
{
    const JointFrame g = jointFrame(model, joint);
    SignedSums normal;
    for (const FactoredForce& load : verticalLoads(model, joint, combination))
        normal.add(load.value() * g.cosAngle);
    for (const FactoredForce& load : horizontalLoads(model, joint, combination))
        normal.add(-load.value() * g.sinAngle);
    // The uplift pressure acts normal to the joint: all of it lifts.
    normal.add(factoredUplift(model, joint, combination).total);
    return ratioOrNoFailure(normal.negative, normal.positive);
}

void computeSafetyFactors(TParametres& model, int joint, int combination,
                          const JointResultants& resultants)
{
    const int c = combination;
    const bool shearFriction = model.shearStrengthMethod == 1;
    const JointFrame g = jointFrame(model, joint);

    const RockWedge wedge = rockWedgeResistance(model, joint, c, resultants.shearForce);
    double storedWedge = wedge.resistance;
    // Only the stored value is projected onto the joint for a downstream wedge outside
    // shear-friction. The sliding factors below receive the unprojected resistance.
    if (wedge.downstream && !shearFriction)
        storedWedge *= g.cosAngle;
    entry(model.joints.rockWedgeResistance, c, joint) = storedWedge;

    const TJointMaterial& material = jointMaterial(model, joint);
    TSafetyFactor& sf = model.joints.safetyFactors;
    entry(sf.slidingSafetyPeak, c, joint) =
        slidingSafety(model, joint, c, resultants, wedge.resistance, peakStrength(material));
    entry(sf.slidingSafetyResidual, c, joint) =
        slidingSafety(model, joint, c, resultants, wedge.resistance, residualStrength(material));
    entry(sf.overturningSafetyUpstream, c, joint) =
        computeOverturningSafety(model, joint, c, false);
    entry(sf.overturningSafetyDownstream, c, joint) =
        computeOverturningSafety(model, joint, c, true);
    entry(sf.upliftingSafety, c, joint) = computeUpliftingSafety(model, joint, c);
}

} // namespace kelvo
