// A lift joint: the part of the section above it, the water above it, and the shear stress
// that the free downstream face imposes at the joint's end.
#include "verification/case_values.h"

namespace kelvo::verification {

namespace {

using K = ValueKind;

// Entry of lift joint 1 (the only lift joint of the model) for the Usual combination.
double liftJoint(const TFullArrayDynamic& array)
{
    return array[0][1];
}

} // namespace

std::vector<VerificationCase> liftJointCases()
{
    return {
        {"vm23-lift-joint",
         "A lift joint of the triangular section: weight and water above it, stresses, sliding, "
         "and the shear stress at the free downstream face",
         "closed form",
         {{"vm23-lift-joint.json",
           {
               {"W above the joint (kN/m)", K::force, -2118.96,
                [](Run r) { return r.model.jointLoads.selfWeight()[1]; }},
               {"x of W (m)", K::length, 4.0,
                [](Run r) { return r.model.jointLoads.selfWeightX()[1]; }},
               {"P on the part above the joint (kN/m)", K::force, 1103.625,
                [](Run r) { return r.model.jointLoads.upstreamHydrostaticHNormal()[1]; }},
               {"Elevation of P (m)", K::elevation, 120.0,
                [](Run r) { return r.model.jointLoads.upstreamHydrostaticHNormalElevation()[1]; }},
               {"M about the joint's centre (kN·m/m)", K::moment, 1280.205,
                [](Run r) { return liftJoint(r.model.joints.resultants.ligamentCentreMoment); }},
               {"σ upstream end (kPa)", K::stress, -123.238125,
                [](Run r) { return liftJoint(r.model.joints.stresses.upstreamNormalStress); }},
               {"σ downstream end (kPa)", K::stress, -229.921875,
                [](Run r) { return liftJoint(r.model.joints.stresses.downstreamNormalStress); }},
               {"τ downstream end (kPa)", K::stress, 183.9375,
                [](Run r) { return liftJoint(r.model.joints.stresses.downstreamShearStress); }},
               {"Sliding factor, peak (φ = 45°)", K::factor, 1.92,
                [](Run r) { return liftJoint(r.model.joints.safetyFactors.slidingSafetyPeak); }},
               {"τ at the toe of the base (kPa)", K::stress, 367.875,
                [](Run r) { return baseJoint(r.model.joints.stresses.downstreamShearStress); }},
           }}}},
    };
}

} // namespace kelvo::verification
