/*
 * Computes the hydrodynamic loads of the upstream and downstream reservoirs on the part of the
 * section above joint j and writes both the peak and sustained loads into the joint-load arrays.
 * Each face is described as a WetFace. It gets a compressibility factor, then Westergaard loads at
 * its effective depth, then vertical-acceleration terms built from the face's hydrostatic forces
 * at joint j. Those hydrostatic forces are read here, so they must be computed for j before this
 * call.
 */
#include "seismic/pseudo_static.h"
#include "seismic/westergaard_face.h"

namespace kelvo {

void computeReservoirHydrodynamics(TParametres& model, int j, int correctionType)
{
    // Left as constructed when neither seismic method is defined. They are still stored below,
    // which gives the zero loads that case calls for.
    FaceLoads upstream;
    FaceLoads downstream;
    Tjointload& loads = model.jointLoads;
    if (model.hasFlag(sfPseudoStatic) || model.hasFlag(sfPseudoDynamic)) {
        // Fields in order: water level, foundation elevation, the joint's elevation on this face,
        // the two elevations bounding the face's inclined part, and the water unit weight.
        const WetFace upstreamFace{
            model.upstreamNormalLevel,           model.upstreamFoundationElevation,
            model.joints.upstreamY[j],           model.upstreamBatterTopElevation,
            model.upstreamBatterBottomElevation, model.waterUnitWeight};
        const WetFace downstreamFace{
            model.downstreamNormalLevel,     model.downstreamFoundationElevation,
            model.joints.downstreamY[j],     model.downstreamSlopeTopElevation,
            model.downstreamToeTopElevation, model.waterUnitWeight};
        // Both factors first: a model that cannot be corrected must leave the joint untouched.
        const double upstreamCc = compressibilityFactor(model, upstreamFace.depth(), "upstream");
        const double downstreamCc =
            compressibilityFactor(model, downstreamFace.depth(), "downstream");

        // The effective depth, not the raw depth, enters Westergaard's formula. correctionType
        // selects the inclined-face treatment.
        upstream = upstreamFaceLoads(model, upstreamFace,
                                     westergaardEffectiveDepth(model, upstreamFace.depth()),
                                     upstreamCc, correctionType);
        // Upstream hydrostatic vertical force with its x and horizontal force with its elevation,
        // all at joint j, entering with sign +1.
        addVerticalAccelerationTerms(
            model, upstream,
            {loads.upstreamHydrostaticVNormal()[j], loads.upstreamHydrostaticVNormalX()[j],
             loads.upstreamHydrostaticHNormal()[j], loads.upstreamHydrostaticHNormalElevation()[j]},
            1);

        downstream = downstreamFaceLoads(model, downstreamFace,
                                         westergaardEffectiveDepth(model, downstreamFace.depth()),
                                         downstreamCc, correctionType);
        // The downstream thrust (negative) enters with the opposite sign, so that the
        // vertical acceleration acts on both thrusts in the same direction.
        addVerticalAccelerationTerms(model, downstream,
                                     {loads.downstreamHydrostaticVNormal()[j],
                                      loads.downstreamHydrostaticVNormalX()[j],
                                      loads.downstreamHydrostaticHNormal()[j],
                                      loads.downstreamHydrostaticHNormalElevation()[j]},
                                     -1);
    }
    // Runs in every case, so it overwrites any earlier hydrodynamic values of joint j. Each call
    // fills the peak arrays and the arrays named ...Sustained.
    storeFaceLoads(upstream, j, loads.upstreamHydrodynamicH(),
                   loads.upstreamHydrodynamicHElevation(), loads.upstreamHydrodynamicV(),
                   loads.upstreamHydrodynamicVX(), loads.upstreamHydrodynamicHSustained(),
                   loads.upstreamHydrodynamicHSustainedElevation(),
                   loads.upstreamHydrodynamicVSustained(), loads.upstreamHydrodynamicVSustainedX());
    storeFaceLoads(
        downstream, j, loads.downstreamHydrodynamicH(), loads.downstreamHydrodynamicHElevation(),
        loads.downstreamHydrodynamicV(), loads.downstreamHydrodynamicVX(),
        loads.downstreamHydrodynamicHSustained(), loads.downstreamHydrodynamicHSustainedElevation(),
        loads.downstreamHydrodynamicVSustained(), loads.downstreamHydrodynamicVSustainedX());
}

} // namespace kelvo
