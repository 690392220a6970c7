#include "analysis/joint_stresses.h"

#include "analysis/factored_loads.h"
#include "analysis/joint_frame.h"
#include "analysis/ligament_shear.h"
#include "analysis/safety_factors.h"

#include <cmath>

namespace kelvo {

void computeJointStresses(TParametres& model, int joint, int combination, bool withSafetyFactors,
                          double downstreamCrack, double upstreamCrack)
{
    const JointFrame g = jointFrame(model, joint);
    const int c = combination;

    // The ligament: the part of the joint left between the governing crack and the far end.
    double crack = 0;
    switch (entry(model.joints.closedCracks, c, joint)) {
    case TClosedCrack::ccUp:
        crack = downstreamCrack;
        break;
    case TClosedCrack::ccDown:
        crack = upstreamCrack;
        break;
    case TClosedCrack::ccNone:
        break;
    }
    double ligament = (1 - std::abs(crack)) * g.length;
    if (ligament == 0)
        ligament = g.length;
    const double centre = (1 + crack) * g.length / 2;
    const double x0 = g.xAt((1 + crack) / 2);
    const double y0 = g.yAt((1 + crack) / 2);

    // Sums of the factored loads and their moment about the ligament centre; a positive
    // moment opens the upstream end.
    JointResultants r;
    double moment = 0;
    for (const FactoredForce& load : verticalLoads(model, joint, c)) {
        r.sumVertical += load.value();
        moment += load.value() * (x0 - load.point);
    }
    for (const FactoredForce& load : horizontalLoads(model, joint, c)) {
        r.sumHorizontal += load.value();
        moment += load.value() * (load.point - y0);
    }

    // In the internal-uplift mode only the uplift over the cracks loads the ligament from
    // outside; the uplift over the ligament is a pore pressure carried inside it.
    const FactoredUplift u = factoredUplift(model, joint, c);
    const double totalUpliftMoment = u.total * (centre - u.totalPosition);
    const double crackUpliftMoment = u.crack * (centre - u.crackPosition);
    const double projected = r.sumVertical * g.cosAngle - r.sumHorizontal * g.sinAngle;
    double effectiveNormal = 0;
    double totalMoment = 0;
    if (model.internalUplift) {
        effectiveNormal = projected + u.crack;
        r.normalForce = effectiveNormal + u.total - u.crack;
        moment += crackUpliftMoment;
        totalMoment = moment + totalUpliftMoment - crackUpliftMoment;
    } else {
        effectiveNormal = projected + u.total;
        r.normalForce = effectiveNormal;
        moment += totalUpliftMoment;
        totalMoment = moment;
    }
    r.shearForce = r.sumHorizontal * g.cosAngle + r.sumVertical * g.sinAngle;
    // The whole uplift acts on the joint whatever the mode; it is normal to the joint.
    r.sumVertical += g.cosAngle * u.total;
    r.sumHorizontal -= g.sinAngle * u.total;

    // Position of the resultant along the joint, in percent from the upstream end.
    double position = 50;
    if (r.normalForce != 0 && g.length != 0)
        position = (centre - totalMoment / r.normalForce) / g.length * 100;

    // Linear normal stress over the ligament; a joint of no length carries none.
    double upstreamStress = 0;
    double downstreamStress = 0;
    if (ligament > 0) {
        const double bending = moment * (ligament / 2) / (ligament * ligament * ligament / 12);
        upstreamStress = effectiveNormal / ligament + bending;
        downstreamStress = effectiveNormal / ligament - bending;
    }

    TResultants& res = model.joints.resultants;
    entry(res.normalForce, c, joint) = r.normalForce;
    entry(res.shearForce, c, joint) = r.shearForce;
    entry(res.ligamentCentreMoment, c, joint) = moment;
    entry(res.resultantPosition, c, joint) = position;
    entry(model.joints.stresses.upstreamNormalStress, c, joint) = upstreamStress;
    entry(model.joints.stresses.downstreamNormalStress, c, joint) = downstreamStress;
    if (!withSafetyFactors)
        return;

    computeLigamentShear(model, c, joint);
    computeSafetyFactors(model, joint, c, r);
}

} // namespace kelvo
