/*
 * Computes the dynamic silt force on the upstream face above joint j, for both peak and sustained
 * accelerations, by reusing the upstream reservoir procedure. The result goes into the joint's
 * silt-dynamic arrays.
 */
#include "seismic/pseudo_static.h"
#include "seismic/westergaard_face.h"

namespace kelvo {

void computeSiltHydrodynamics(TParametres& model, int j)
{
    FaceLoads silt;
    Tjointload& loads = model.jointLoads;
    if (model.hasFlag(sfPseudoStatic) || model.hasFlag(sfPseudoDynamic)) {
        // The silt is the upstream face's procedure with the silt's own surface and unit
        // weight, incompressible and without depth limit.
        const WetFace face{model.siltElevation,
                           model.upstreamFoundationElevation,
                           model.joints.upstreamY[j],
                           model.upstreamBatterTopElevation,
                           model.upstreamBatterBottomElevation,
                           model.siltUnitWeight};
        // Passing face.depth() as the effective depth and 1 as the compressibility factor is what
        // makes the silt incompressible and unlimited in depth.
        silt = upstreamFaceLoads(model, face, face.depth(), 1, model.inclinedFaceCorrection);
        // The static silt forces of joint j feed these terms, so they must already be computed.
        addVerticalAccelerationTerms(
            model, silt,
            {loads.siltV()[j], loads.siltVX()[j], loads.siltH()[j], loads.siltHElevation()[j]}, 1);
    }
    // Runs even when both methods are off, which leaves the silt-dynamic loads of joint j at zero.
    storeFaceLoads(silt, j, loads.siltDynamicH(), loads.siltDynamicHElevation(),
                   loads.siltDynamicV(), loads.siltDynamicVX(), loads.siltDynamicHSustained(),
                   loads.siltDynamicHSustainedElevation(), loads.siltDynamicVSustained(),
                   loads.siltDynamicVSustainedX());
}

} // namespace kelvo
