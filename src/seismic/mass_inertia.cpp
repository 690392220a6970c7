/*
 * Sums the concentrated masses above joint j and writes their peak and sustained inertia forces,
 * the horizontal ones at the mass-weighted elevation and the vertical ones at the mass-weighted x.
 */
#include "geometry/section.h"
#include "seismic/pseudo_static.h"

namespace kelvo {

void computeMassInertia(TParametres& model, int j)
{
    double horizontalMass = 0;
    double horizontalMoment = 0; // horizontal mass × elevation
    double verticalMass = 0;
    double verticalMoment = 0; // vertical mass × x
    for (const TConcentratedMass& mass : model.masses.items) {
        // Only the masses that pointAboveJoint places above joint j count toward that joint.
        if (!pointAboveJoint(model, j, {mass.x, mass.elevation}))
            continue;
        horizontalMass += mass.horizontalMass;
        horizontalMoment += mass.horizontalMass * mass.elevation;
        verticalMass += mass.verticalMass;
        verticalMoment += mass.verticalMass * mass.x;
    }
    // Mass × acceleration in kN from kg and m/s² (metric), or in kip from lb (imperial,
    // where a pound mass weighs one pound-force).
    const double toForce = (model.imperialUnits ? 1.0 : model.gravity) / 1000;
    // With no horizontal mass the elevation is 0 instead of 0/0; 2 t at 10 m and 3 t at 20 m give
    // 80 / 5 = 16 m.
    const double elevation = horizontalMass == 0 ? 0 : horizontalMoment / horizontalMass;
    const double x = verticalMass == 0 ? 0 : verticalMoment / verticalMass;

    Tjointload& loads = model.jointLoads;
    // The minus sign makes each force oppose its acceleration.
    loads.massInertiaH()[j] = -horizontalMass * model.peakHorizontalAcceleration * toForce;
    loads.massInertiaV()[j] = -verticalMass * model.peakVerticalAcceleration * toForce;
    loads.massInertiaHSustained()[j] =
        -horizontalMass * model.sustainedHorizontalAcceleration * toForce;
    loads.massInertiaVSustained()[j] =
        -verticalMass * model.sustainedVerticalAcceleration * toForce;
    loads.massInertiaHElevation()[j] = elevation;
    loads.massInertiaHSustainedElevation()[j] = elevation;
    loads.massInertiaVX()[j] = x;
    loads.massInertiaVSustainedX()[j] = x;
}

} // namespace kelvo
