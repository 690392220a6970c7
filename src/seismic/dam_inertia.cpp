/*
 * Writes, for joint j, the dam's inertia forces as its self-weight times the peak and sustained
 * horizontal and vertical accelerations, acting at the self-weight's elevation and x.
 */
#include "seismic/pseudo_static.h"

namespace kelvo {

void computeDamInertia(TParametres& model, int j)
{
    Tjointload& loads = model.jointLoads;
    // Without the pseudo-static flag all eight values at j are set to zero, so results left from
    // an earlier run are overwritten.
    const bool defined = model.hasFlag(sfPseudoStatic);
    // The self-weight is negative: positive accelerations give negative inertia forces.
    const double weight = defined ? loads.selfWeight()[j] : 0;
    const double elevation = defined ? loads.selfWeightElevation()[j] : 0;
    const double x = defined ? loads.selfWeightX()[j] : 0;

    loads.damInertiaH()[j] = weight * model.peakHorizontalAcceleration;
    loads.damInertiaV()[j] = weight * model.peakVerticalAcceleration;
    loads.damInertiaHSustained()[j] = weight * model.sustainedHorizontalAcceleration;
    loads.damInertiaVSustained()[j] = weight * model.sustainedVerticalAcceleration;
    loads.damInertiaHElevation()[j] = elevation;
    loads.damInertiaHSustainedElevation()[j] = elevation;
    loads.damInertiaVX()[j] = x;
    loads.damInertiaVSustainedX()[j] = x;
}

} // namespace kelvo
