// The other static loads: silt with each lateral-pressure coefficient, ice, floating debris,
// tailwater and overtopping, and the concentrated loads (cables, an applied force, a mass).
#include "verification/case_values.h"

namespace kelvo::verification {

namespace {

using K = ValueKind;

// The silt thrust of a model whose silt lies 6 m deep, with its coefficient's value.
VerificationRow siltThrust(double force)
{
    // All silt variants share this label and read the base joint's horizontal silt load; only the
    // expected thrust differs, 42, 63 and 378 kN/m for the active, at-rest and passive
    // coefficients.
    return {"Silt thrust Ps (kN/m)", K::force, force,
            [](Run r) { return baseJoint(r.model.jointLoads.siltH()); }};
}

} // namespace

// A case names each model file and lists rows. Each row pairs a label, a value kind, the expected
// closed-form value and a lambda that reads that value from the analysed run. Every row here reads
// the base joint, entry 0 of a per-joint array.
std::vector<VerificationCase> loadCases()
{
    // Case 10 uses three models: the at-rest one checks silt, ice, debris and the Usual
    // combination's shear, while the active and passive ones check only the silt thrust. Cases 11
    // and 12 each use one model.
    return {
        {"vm10-silt-ice-debris",
         "Silt thrust with its lateral-pressure coefficient at rest, active and passive; ice; "
         "floating debris",
         "closed form",
         {
             {"vm10-silt-at-rest-ice-debris.json",
              {
                  siltThrust(63.0),
                  {"Elevation of Ps (m)", K::elevation, 102.0,
                   [](Run r) { return baseJoint(r.model.jointLoads.siltHElevation()); }},
                  {"Ice thrust (kN/m)", K::force, 100.0,
                   [](Run r) { return baseJoint(r.model.jointLoads.iceForce()); }},
                  {"Elevation of the ice thrust (m)", K::elevation, 117.75,
                   [](Run r) { return baseJoint(r.model.jointLoads.iceForceElevation()); }},
                  {"Floating debris (kN/m)", K::force, 20.0,
                   [](Run r) { return baseJoint(r.model.jointLoads.floatingDebrisLoad()); }},
                  {"Elevation of the debris (m)", K::elevation, 118.5,
                   [](Run r) {
                       // Each load is checked together with where it acts: the debris at 118.5 m,
                       // the ice at 117.75 m and the silt at 102.0 m. A wrong lever arm therefore
                       // fails even when the force is right.
                       return baseJoint(r.model.jointLoads.floatingDebrisLoadElevation());
                   }},
                  {"V, shear force of the Usual combination (kN/m)", K::force, 1752.22,
                   [](Run r) { return baseJoint(r.model.joints.resultants.shearForce); }},
              }},
             {"vm10-silt-active.json", {siltThrust(42.0)}},
             {"vm10-silt-passive.json", {siltThrust(378.0)}},
         }},
        {"vm11-tailwater-overtopping",
         "Tailwater thrust and the weight of the water on a sloping downstream face; a flood "
         "overtopping the crest",
         "closed form",
         {{"vm11-tailwater-overtopping.json",
           {
               {"Tailwater thrust (kN/m)", K::force, -176.58,
                [](Run r) { return baseJoint(r.model.jointLoads.downstreamHydrostaticHNormal()); }},
               {"Elevation of the tailwater thrust (m)", K::elevation, 102.0,
                [](Run r) {
                    // The tailwater thrust is expected negative (-176.58) and the upstream flood
                    // thrust positive (5003.1), so these rows check the sign of horizontal loads
                    // as well as their size.
                    return baseJoint(r.model.jointLoads.downstreamHydrostaticHNormalElevation());
                }},
               {"Water on the downstream face (kN/m)", K::force, -117.72,
                [](Run r) { return baseJoint(r.model.jointLoads.downstreamHydrostaticVNormal()); }},
               {"x of the water on the downstream face (m)", K::length, 22.6666666666667,
                [](Run r) {
                    // Vertical water loads such as this one (-117.72) and the water over the crest
                    // (-58.86) are expected negative, and each is paired with the x at which it
                    // acts.
                    return baseJoint(r.model.jointLoads.downstreamHydrostaticVNormalX());
                }},
               {"Flood thrust on the upstream face (kN/m)", K::force, 5003.1,
                [](Run r) { return baseJoint(r.model.jointLoads.upstreamHydrostaticHFlood()); }},
               {"Elevation of the flood thrust (m)", K::elevation, 110.588235294118,
                [](Run r) {
                    // The flood rows read the flood variants of the upstream and crest loads, not
                    // the normal-level ones read by the tailwater rows. In case 12, the horizontal
                    // and vertical parts of the downstream cable are expected equal, both
                    // -141.421356237310.
                    return baseJoint(r.model.jointLoads.upstreamHydrostaticHFloodElevation());
                }},
               {"Water over the crest (kN/m)", K::force, -58.86,
                [](Run r) { return baseJoint(r.model.jointLoads.crestWaterFlood()); }},
               {"x of the water over the crest (m)", K::length, 1.77777777777778,
                [](Run r) { return baseJoint(r.model.jointLoads.crestWaterFloodX()); }},
           }}}},
        {"vm12-post-tension-force-mass",
         "Crest and downstream post-tensioning cables, an applied force and a mass on the crest",
         "closed form",
         {{"vm12-post-tension-force-mass.json",
           {
               {"Crest cable (kN/m)", K::force, -500.0,
                [](Run r) { return baseJoint(r.model.jointLoads.crestPostTension()); }},
               {"Downstream cable, horizontal (kN/m)", K::force, -141.421356237310,
                [](Run r) { return baseJoint(r.model.jointLoads.downstreamPostTensionH()); }},
               {"Downstream cable, vertical (kN/m)", K::force, -141.421356237310,
                [](Run r) { return baseJoint(r.model.jointLoads.downstreamPostTensionV()); }},
               {"x where the downstream cable meets the base (m)", K::length, 5.0,
                [](Run r) { return baseJoint(r.model.jointLoads.downstreamPostTensionVX()); }},
               {"Weight of the crest mass (kN/m)", K::force, -98.1,
                [](Run r) { return baseJoint(r.model.jointLoads.massWeight()); }},
               {"N, normal force (kN/m)", K::force, -7822.72135623731,
                [](Run r) { return baseJoint(r.model.joints.resultants.normalForce); }},
               {"V, shear force (kN/m)", K::force, -91.4213562373095,
                [](Run r) { return baseJoint(r.model.joints.resultants.shearForce); }},
               {"M, moment about the base centre (kN·m/m)", K::moment, -1608.30339059327,
                [](Run r) { return baseJoint(r.model.joints.resultants.ligamentCentreMoment); }},
               {"σ heel (kPa)", K::stress, -564.402847498308,
                [](Run r) { return baseJoint(r.model.joints.stresses.upstreamNormalStress); }},
               {"σ toe (kPa)", K::stress, -478.626666666667,
                [](Run r) { return baseJoint(r.model.joints.stresses.downstreamNormalStress); }},
           }}}},
    };
}

} // namespace kelvo::verification
