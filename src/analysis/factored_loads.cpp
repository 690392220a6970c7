/*
 * Assembles, for one joint and one load combination, the loads on the part of the dam above the
 * joint: each stored load and its point of action from model.jointLoads is paired with that
 * combination's factor, so callers can sum force times factor and take moments about the points.
 * The functions only read the model; the loads must already be stored per joint, and the uplift
 * per combination as well, before they are called. The joint indexes every stored array directly
 * and the combination runs 1..7 through factorOf.
 */
#include "analysis/factored_loads.h"

namespace kelvo {

namespace {

// The joint becomes an index as it is, so callers pass 0 for the base or 1..N for a lift joint; a
// negative joint would wrap to a huge index.
std::size_t at(int joint)
{
    return static_cast<std::size_t>(joint);
}

} // namespace

// The braced list fills a std::array of verticalLoadCount entries: one entry too many fails to
// compile, while one too few leaves a last entry of zero force and factor that adds nothing to any
// sum.
std::array<FactoredForce, verticalLoadCount> verticalLoads(const TParametres& model, int joint,
                                                           int combination)
{
    const Tjointload& l = model.jointLoads;
    const TCombinationFactors& f = model.combinationFactors;
    const std::size_t j = at(joint);
    const int c = combination;
    // Parts that belong together share one factor: the crest and downstream post-tension, the dam
    // and added-mass weights, the dam and mass inertias and pseudo-dynamic loads, and the
    // reservoir water on the face and on the crest.
    return {{
        {l.crestPostTension()[j], l.crestPostTensionX()[j], factorOf(f.postTensionFactors(), c)},
        {l.downstreamPostTensionV()[j], l.downstreamPostTensionVX()[j],
         factorOf(f.postTensionFactors(), c)},
        {l.selfWeight()[j], l.selfWeightX()[j], factorOf(f.deadLoadFactors(), c)},
        {l.massWeight()[j], l.massWeightX()[j], factorOf(f.deadLoadFactors(), c)},
        {l.upstreamHydrostaticVNormal()[j], l.upstreamHydrostaticVNormalX()[j],
         factorOf(f.upstreamWaterNormalFactors(), c)},
        {l.crestWaterNormal()[j], l.crestWaterNormalX()[j],
         factorOf(f.upstreamWaterNormalFactors(), c)},
        {l.downstreamHydrostaticVNormal()[j], l.downstreamHydrostaticVNormalX()[j],
         factorOf(f.downstreamWaterNormalFactors(), c)},
        {l.upstreamHydrostaticVFlood()[j], l.upstreamHydrostaticVFloodX()[j],
         factorOf(f.upstreamWaterFloodFactors(), c)},
        {l.crestWaterFlood()[j], l.crestWaterFloodX()[j],
         factorOf(f.upstreamWaterFloodFactors(), c)},
        {l.downstreamHydrostaticVFlood()[j], l.downstreamHydrostaticVFloodX()[j],
         factorOf(f.downstreamWaterFloodFactors(), c)},
        {l.siltV()[j], l.siltVX()[j], factorOf(f.siltFactors(), c)},
        {l.appliedForceV()[j], l.appliedForceVX()[j], factorOf(f.appliedForceFactors(), c)},
        {l.damInertiaV()[j], l.damInertiaVX()[j], factorOf(f.damInertiaVFactors(), c)},
        {l.massInertiaV()[j], l.massInertiaVX()[j], factorOf(f.damInertiaVFactors(), c)},
        {l.upstreamHydrodynamicV()[j], l.upstreamHydrodynamicVX()[j],
         factorOf(f.upstreamHydrodynamicVFactors(), c)},
        {l.downstreamHydrodynamicV()[j], l.downstreamHydrodynamicVX()[j],
         factorOf(f.downstreamHydrodynamicVFactors(), c)},
        {l.siltDynamicV()[j], l.siltDynamicVX()[j], factorOf(f.siltDynamicVFactors(), c)},
        {l.damInertiaVSustained()[j], l.damInertiaVSustainedX()[j],
         factorOf(f.damInertiaVSustainedFactors(), c)},
        {l.massInertiaVSustained()[j], l.massInertiaVSustainedX()[j],
         factorOf(f.damInertiaVSustainedFactors(), c)},
        {l.upstreamHydrodynamicVSustained()[j], l.upstreamHydrodynamicVSustainedX()[j],
         factorOf(f.upstreamHydrodynamicVSustainedFactors(), c)},
        {l.downstreamHydrodynamicVSustained()[j], l.downstreamHydrodynamicVSustainedX()[j],
         factorOf(f.downstreamHydrodynamicVSustainedFactors(), c)},
        {l.siltDynamicVSustained()[j], l.siltDynamicVSustainedX()[j],
         factorOf(f.siltDynamicVSustainedFactors(), c)},
        {l.damVerticalDynamic()[j], l.damVerticalDynamicX()[j],
         factorOf(f.pseudoDynamicVFactors(), c)},
        {l.massVerticalDynamic()[j], l.massVerticalDynamicX()[j],
         factorOf(f.pseudoDynamicVFactors(), c)},
        {l.damVerticalDynamicSustained()[j], l.damVerticalDynamicSustainedX()[j],
         factorOf(f.pseudoDynamicVSustainedFactors(), c)},
        {l.massVerticalDynamicSustained()[j], l.massVerticalDynamicSustainedX()[j],
         factorOf(f.pseudoDynamicVSustainedFactors(), c)},
    }};
}

// Here `point` is an elevation, so moment arms are measured vertically; the list must match
// horizontalLoadCount (21) in the same way as the vertical one.
std::array<FactoredForce, horizontalLoadCount> horizontalLoads(const TParametres& model, int joint,
                                                               int combination)
{
    const Tjointload& l = model.jointLoads;
    const TCombinationFactors& f = model.combinationFactors;
    const std::size_t j = at(joint);
    const int c = combination;
    // The floating debris factor comes from model.floatingDebrisFactors, not from the combination
    // factor table that gives every other factor.
    return {{
        {l.downstreamPostTensionH()[j], l.downstreamPostTensionElevation()[j],
         factorOf(f.postTensionFactors(), c)},
        {l.upstreamHydrostaticHNormal()[j], l.upstreamHydrostaticHNormalElevation()[j],
         factorOf(f.upstreamWaterNormalFactors(), c)},
        {l.downstreamHydrostaticHNormal()[j], l.downstreamHydrostaticHNormalElevation()[j],
         factorOf(f.downstreamWaterNormalFactors(), c)},
        {l.upstreamHydrostaticHFlood()[j], l.upstreamHydrostaticHFloodElevation()[j],
         factorOf(f.upstreamWaterFloodFactors(), c)},
        {l.downstreamHydrostaticHFlood()[j], l.downstreamHydrostaticHFloodElevation()[j],
         factorOf(f.downstreamWaterFloodFactors(), c)},
        {l.iceForce()[j], l.iceForceElevation()[j], factorOf(f.iceFactors(), c)},
        {l.floatingDebrisLoad()[j], l.floatingDebrisLoadElevation()[j],
         factorOf(model.floatingDebrisFactors, c)},
        {l.siltH()[j], l.siltHElevation()[j], factorOf(f.siltFactors(), c)},
        {l.appliedForceH()[j], l.appliedForceHElevation()[j], factorOf(f.appliedForceFactors(), c)},
        {l.damInertiaH()[j], l.damInertiaHElevation()[j], factorOf(f.damInertiaHFactors(), c)},
        {l.massInertiaH()[j], l.massInertiaHElevation()[j], factorOf(f.damInertiaHFactors(), c)},
        {l.upstreamHydrodynamicH()[j], l.upstreamHydrodynamicHElevation()[j],
         factorOf(f.upstreamHydrodynamicHFactors(), c)},
        {l.downstreamHydrodynamicH()[j], l.downstreamHydrodynamicHElevation()[j],
         factorOf(f.downstreamHydrodynamicHFactors(), c)},
        {l.siltDynamicH()[j], l.siltDynamicHElevation()[j], factorOf(f.siltDynamicHFactors(), c)},
        {l.damInertiaHSustained()[j], l.damInertiaHSustainedElevation()[j],
         factorOf(f.damInertiaHSustainedFactors(), c)},
        {l.massInertiaHSustained()[j], l.massInertiaHSustainedElevation()[j],
         factorOf(f.damInertiaHSustainedFactors(), c)},
        {l.upstreamHydrodynamicHSustained()[j], l.upstreamHydrodynamicHSustainedElevation()[j],
         factorOf(f.upstreamHydrodynamicHSustainedFactors(), c)},
        {l.downstreamHydrodynamicHSustained()[j], l.downstreamHydrodynamicHSustainedElevation()[j],
         factorOf(f.downstreamHydrodynamicHSustainedFactors(), c)},
        {l.siltDynamicHSustained()[j], l.siltDynamicHSustainedElevation()[j],
         factorOf(f.siltDynamicHSustainedFactors(), c)},
        {l.modeCombination()[j], l.modeCombinationElevation()[j],
         factorOf(f.pseudoDynamicHFactors(), c)},
        {l.modeCombinationSustained()[j], l.modeCombinationSustainedElevation()[j],
         factorOf(f.pseudoDynamicHSustainedFactors(), c)},
    }};
}

// Unlike the other loads, uplift is read per combination, since each combination's cracks give it
// its own diagram; one uplift factor scales both the whole diagram and the cracked part.
FactoredUplift factoredUplift(const TParametres& model, int joint, int combination)
{
    const Tjointload& l = model.jointLoads;
    const std::size_t j = at(joint);
    const double factor = factorOf(model.combinationFactors.upliftFactors(), combination);
    FactoredUplift u;
    // Only forces are scaled: a final uplift of 500 with factor 1.1 gives 550 at the same
    // position.
    u.total = l.finalUplift(combination)[j] * factor;
    u.totalPosition = l.finalUpliftPosition(combination)[j];
    // Without internal uplift the crack part keeps its zero defaults, so the uplift enters only
    // through the total.
    if (model.internalUplift) {
        u.crack = l.crackUplift(combination)[j] * factor;
        u.crackPosition = l.crackUpliftPosition(combination)[j];
    }
    return u;
}

} // namespace kelvo
