/*
 * Computes the ice and floating debris thrusts on the part of the dam above a joint, each as a
 * force with its elevation, or a default PointLoad when the load does not act.
 */
#include "analysis/ice_debris_loads.h"

#include <algorithm>

namespace kelvo {

PointLoad iceThrust(const TParametres& model, double jointElevation)
{
    const double level = model.upstreamNormalLevel;
    const double thickness = model.iceThickness;
    if (model.iceLoad <= 0 || thickness <= 0 || jointElevation > level ||
        level - model.crestElevation > thickness)
        return {};
    // Only the part of the sheet above the joint counts: load 100, thickness 1, level 100 and a
    // joint at 99.5 give 50 at 99.75.
    const double above = std::max(0.0, std::min(thickness, level - jointElevation));
    return {model.iceLoad * above / thickness, level - above / 2};
}

PointLoad floatingDebrisThrust(const TParametres& model, double jointElevation)
{
    const double point = model.upstreamFloodLevel + model.floatingDebrisDepth;
    if (model.floatingDebrisForce <= 0 || point < jointElevation ||
        model.upstreamFloodLevel - model.crestElevation > model.floatingDebrisCutoff)
        return {};
    return {model.floatingDebrisForce, point};
}

} // namespace kelvo
