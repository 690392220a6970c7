/*
 * Fills entry j of the jointLoads arrays with the water, overtopping, ice, debris and silt loads
 * on the part above the joint. Each load comes back from its own helper as a PointLoad, and store
 * splits it into the force array and the point array of that load. Horizontal thrusts on the
 * downstream face are flipped by upstreamward so that they push upstream. When a Monte-Carlo
 * sample asks for it, the flood levels are moved before any flood load is read. As a result, every
 * flood load of the entry uses the sampled levels.
 */
#include "analysis/reservoir_loads.h"

#include "analysis/ice_debris_loads.h"
#include "analysis/silt_loads.h"
#include "analysis/water_loads.h"

#include <algorithm>

namespace kelvo {

namespace {

void store(std::vector<double>& forces, std::vector<double>& points, int j, PointLoad load)
{
    forces[j] = load.force;
    points[j] = load.point;
}

// A thrust on the downstream face pushes upstream.
PointLoad upstreamward(PointLoad load)
{
    return {-load.force, load.point};
}

} // namespace

// The tailwater-to-overtopping ratio is taken from the levels before they change, so it must be
// worked out before upstreamFloodLevel is overwritten. For example, with a crest at 100, an
// upstream flood at 105, a downstream flood at 20 and the foundation at 10, the ratio is 10 / 5 =
// 2. If the new upstream flood is 107, the downstream flood rises by 2 × 7 to 34.
void resampleFloodLevels(TParametres& model)
{
    const double crest = model.crestElevation;
    const double overtopping = std::max(model.upstreamFloodLevel - crest, 0.0);
    const double tailwater =
        std::max(model.downstreamFloodLevel - model.downstreamFoundationElevation, 0.0);
    double ratio = 1;
    if (overtopping > 0)
        ratio = tailwater / overtopping;
    model.upstreamFloodLevel = model.upstreamNormalLevel + model.sampledFloodIncrease;
    model.downstreamFloodLevel += ratio * std::max(model.upstreamFloodLevel - crest, 0.0);
}

void computeReservoirLoads(TParametres& model, int j, bool resampleFlood)
{
    TJoint& joints = model.joints;
    Tjointload& loads = model.jointLoads;
    // This is set before yj is read, so the base joint's loads are computed at the heel.
    if (j == 0)
        joints.elevation[0] = model.heelElevation;
    const double yj = joints.elevation[j];
    const double yd = joints.downstreamY[j];
    const double crest = model.crestElevation;
    const double water = model.waterUnitWeight;

    // This must run before fu and fd are read below; otherwise the flood loads would keep the
    // previous sample's levels.
    if (resampleFlood)
        resampleFloodLevels(model);

    const double hu = model.upstreamNormalLevel;
    const double hd = model.downstreamNormalLevel;
    const double fu = model.upstreamFloodLevel;
    const double fd = model.downstreamFloodLevel;

    store(loads.upstreamHydrostaticHNormal(), loads.upstreamHydrostaticHNormalElevation(), j,
          faceThrust(hu, yj, crest, water));
    store(loads.upstreamHydrostaticVNormal(), loads.upstreamHydrostaticVNormalX(), j,
          weightOnUpstreamBatter(model, hu, yj, water));
    store(loads.upstreamHydrostaticHFlood(), loads.upstreamHydrostaticHFloodElevation(), j,
          faceThrust(fu, yj, crest, water));
    store(loads.upstreamHydrostaticVFlood(), loads.upstreamHydrostaticVFloodX(), j,
          weightOnUpstreamBatter(model, fu, yj, water));

    store(loads.crestWaterNormal(), loads.crestWaterNormalX(), j, crestWaterWeight(model, hu));
    store(loads.crestWaterFlood(), loads.crestWaterFloodX(), j, crestWaterWeight(model, fu));

    store(loads.iceForce(), loads.iceForceElevation(), j, iceThrust(model, yj));
    store(loads.floatingDebrisLoad(), loads.floatingDebrisLoadElevation(), j,
          floatingDebrisThrust(model, yj));

    const SiltLoads silt = siltLoads(model, yj);
    store(loads.siltH(), loads.siltHElevation(), j, silt.horizontal);
    store(loads.siltV(), loads.siltVX(), j, silt.vertical);

    // The downstream loads are measured from yd, the elevation of the joint's downstream end, not
    // from the joint elevation yj.
    store(loads.downstreamHydrostaticHNormal(), loads.downstreamHydrostaticHNormalElevation(), j,
          upstreamward(faceThrust(hd, yd, crest, water)));
    store(loads.downstreamHydrostaticVNormal(), loads.downstreamHydrostaticVNormalX(), j,
          waterOnDownstreamFace(model, hd, yd));
    store(loads.downstreamHydrostaticHFlood(), loads.downstreamHydrostaticHFloodElevation(), j,
          upstreamward(faceThrust(fd, yd, crest, water)));
    store(loads.downstreamHydrostaticVFlood(), loads.downstreamHydrostaticVFloodX(), j,
          waterOnDownstreamFace(model, fd, yd));
}

} // namespace kelvo
