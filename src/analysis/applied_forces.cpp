/*
 * Gathers, for one joint, the applied forces that lie strictly above it. Their horizontal and
 * vertical components and moments are summed, together with the largest magnitude of each.
 * resultantPoint then turns each sum and moment into the elevation or abscissa where the resultant
 * acts. All four results go into the joint's entries in jointLoads.
 */
#include "analysis/applied_forces.h"

#include "geometry/numeric.h"

#include <algorithm>
#include <cmath>

namespace kelvo {

namespace {

bool strictlyAboveJoint(const TJoint& joints, int j, const TAppliedForce& force)
{
    const double angle = joints.angle[j];
    // A horizontal joint compares elevations only; a force at exactly upstreamY is not above it.
    if (angle == 0)
        return force.elevation > joints.upstreamY[j];
    // On an inclined joint the joint's x at the force's elevation is interpolated along the joint
    // line, and the sign of the angle decides which side counts as above: with angle > 0, a joint
    // x of 10 and a force at x 8, the force is above.
    const double xJoint = linearAt(force.elevation, joints.downstreamY[j], joints.downstreamX[j],
                                   joints.upstreamY[j], joints.upstreamX[j]);
    return angle > 0 ? xJoint > force.x : xJoint < force.x;
}

// Coordinate of the resultant of components whose sum is `sum` and whose moment is `moment`.
double resultantPoint(double sum, double moment, double largest)
{
    if (sum != 0)
        return moment / sum;
    if (moment != 0)
        return moment / (0.0001 * largest);
    return 0;
}

} // namespace

void computeAppliedForces(TParametres& model, int j)
{
    double sumH = 0;
    double sumV = 0;
    double momentH = 0;
    double momentV = 0;
    double largestH = 0;
    double largestV = 0;
    for (const TAppliedForce& force : model.forces.items) {
        if (!strictlyAboveJoint(model.joints, j, force))
            continue;
        sumH += force.horizontalForce;
        sumV += force.verticalForce;
        // Horizontal components take their moment about elevation zero and vertical ones about x
        // zero, so the resultant points come out as an elevation and an abscissa.
        momentH += force.horizontalForce * force.elevation;
        momentV += force.verticalForce * force.x;
        largestH = std::max(largestH, std::abs(force.horizontalForce));
        largestV = std::max(largestV, std::abs(force.verticalForce));
    }
    Tjointload& loads = model.jointLoads;
    loads.appliedForceH()[j] = sumH;
    loads.appliedForceHElevation()[j] = resultantPoint(sumH, momentH, largestH);
    loads.appliedForceV()[j] = sumV;
    loads.appliedForceVX()[j] = resultantPoint(sumV, momentV, largestV);
}

} // namespace kelvo
