// Self-weight and the reservoir on a rectangular and a triangular section, and the triangle
// whose base just keeps its heel out of tension.
#include "verification/case_values.h"

namespace kelvo::verification {

// Each case lists its models, and each model lists its rows. A row holds a label, the kind that
// picks its tolerance scale, the hand-worked reference, and a lambda that reads the analysed
// model's value through baseJoint. Compression is negative, so W, N and both base stresses carry a
// minus sign.
std::vector<VerificationCase> staticCases()
{
    using K = ValueKind;
    // Base stresses follow N/B ± 6M/B², with the heel taking the plus sign. In vm01 their mean,
    // (−122.08 − 819.68)/2 = −470.88, is N/B with B = 15, and 6 × 13080/15² = 348.8 splits them.
    // Each kind's tolerance scale is its largest reference in the model, so both stresses get
    // 819.68 × 1e−6 kPa. In vm03 the heel stress of 0 makes the stress block a triangle: σ toe =
    // 2N/B and the resultant sits at two thirds of B, the edge of the middle third.
    return {
        {"vm01-rectangular-section",
         "Rectangular section, self-weight and full reservoir: resultant, base stresses, "
         "sliding and overturning",
         "closed form",
         {{"vm01-rectangular-section.json",
           {
               {"W, self-weight (kN/m)", K::force, -7063.2,
                [](Run r) { return baseJoint(r.model.jointLoads.selfWeight()); }},
               {"P, reservoir thrust (kN/m)", K::force, 1962.0,
                [](Run r) { return baseJoint(r.model.jointLoads.upstreamHydrostaticHNormal()); }},
               {"Elevation of P (m)", K::elevation, 106.666666666667,
                [](Run r) {
                    // P = 1962 is γw h²/2 with h = 20 m, acting h/3 above the base. Its moment,
                    // 1962 × 20/3 = 13080, is all of M, since the rectangle's weight acts at the
                    // centre of the base. The resultant then lies e = 13080/7063.2 = 1.852 m past
                    // the centre, at (7.5 + 1.852)/15 = 62.35 % of B.
                    return baseJoint(r.model.jointLoads.upstreamHydrostaticHNormalElevation());
                }},
               {"N, normal force (kN/m)", K::force, -7063.2,
                [](Run r) { return baseJoint(r.model.joints.resultants.normalForce); }},
               {"V, shear force (kN/m)", K::force, 1962.0,
                [](Run r) { return baseJoint(r.model.joints.resultants.shearForce); }},
               {"M, moment about the base centre (kN·m/m)", K::moment, 13080.0,
                [](Run r) { return baseJoint(r.model.joints.resultants.ligamentCentreMoment); }},
               {"Resultant position (% of B from the heel)", K::percent, 62.3456790123457,
                [](Run r) { return baseJoint(r.model.joints.resultants.resultantPosition); }},
               {"σ heel (kPa)", K::stress, -122.08,
                [](Run r) { return baseJoint(r.model.joints.stresses.upstreamNormalStress); }},
               {"σ toe (kPa)", K::stress, -819.68,
                [](Run r) { return baseJoint(r.model.joints.stresses.downstreamNormalStress); }},
               {"Sliding factor, peak (φ = 45°)", K::factor, 3.6,
                [](Run r) { return baseJoint(r.model.joints.safetyFactors.slidingSafetyPeak); }},
               {"Sliding factor, residual (φ = 35°)", K::factor, 2.52074713755496,
                [](Run r) {
                    // The sliding factor is |N| tan φ / V: the peak is 7063.2 × tan 45° / 1962 =
                    // 3.6, and the residual is 3.6 × tan 35° = 2.5207.
                    return baseJoint(r.model.joints.safetyFactors.slidingSafetyResidual);
                }},
               {"Overturning factor about the toe", K::factor, 4.05,
                [](Run r) {
                    // Overturning compares the weight's moment about the toe with that of P:
                    // 7063.2 × 7.5 / 13080 = 4.05.
                    return baseJoint(r.model.joints.safetyFactors.overturningSafetyDownstream);
                }},
           }}}},
        {"vm02-triangular-section",
         "Triangular section, self-weight and full reservoir: resultant, base stresses, "
         "sliding and overturning",
         "closed form",
         {{"vm02-triangular-section.json",
           {
               {"W, self-weight (kN/m)", K::force, -8475.84,
                [](Run r) { return baseJoint(r.model.jointLoads.selfWeight()); }},
               {"x of W (m)", K::length, 8.0,
                [](Run r) { return baseJoint(r.model.jointLoads.selfWeightX()); }},
               {"P, reservoir thrust (kN/m)", K::force, 4414.5,
                [](Run r) { return baseJoint(r.model.jointLoads.upstreamHydrostaticHNormal()); }},
               {"N, normal force (kN/m)", K::force, -8475.84,
                [](Run r) { return baseJoint(r.model.joints.resultants.normalForce); }},
               {"M, moment about the base centre (kN·m/m)", K::moment, 10241.64,
                [](Run r) { return baseJoint(r.model.joints.resultants.ligamentCentreMoment); }},
               {"Resultant position (% of B from the heel)", K::percent, 55.0347222222222,
                [](Run r) { return baseJoint(r.model.joints.resultants.resultantPosition); }},
               {"σ heel (kPa)", K::stress, -246.47625,
                [](Run r) { return baseJoint(r.model.joints.stresses.upstreamNormalStress); }},
               {"σ toe (kPa)", K::stress, -459.84375,
                [](Run r) { return baseJoint(r.model.joints.stresses.downstreamNormalStress); }},
               {"Sliding factor, peak (φ = 45°)", K::factor, 1.92,
                [](Run r) { return baseJoint(r.model.joints.safetyFactors.slidingSafetyPeak); }},
               {"Sliding factor, residual (φ = 35°)", K::factor, 1.34439847336264,
                [](Run r) {
                    // The sliding ratio works as in vm01: 8475.84 / 4414.5 = 1.92 at 45°,
                    // multiplied by tan 35° for the residual.
                    return baseJoint(r.model.joints.safetyFactors.slidingSafetyResidual);
                }},
               {"Overturning factor about the toe", K::factor, 3.072,
                [](Run r) {
                    // P = 4414.5 gives h = 30 m and a lever of 10 m, and W acts 8 m from the heel,
                    // a third of B = 24. About the toe: 8475.84 × 16 / 44145 = 3.072. About the
                    // centre: M = 44145 − 8475.84 × 4 = 10241.64.
                    return baseJoint(r.model.joints.safetyFactors.overturningSafetyDownstream);
                }},
           }}}},
        {"vm03-middle-third",
         "Middle-third rule: triangle of base B = H √(γw/γc) under a full reservoir",
         "closed form",
         {{"vm03-middle-third.json",
           {
               {"N, normal force (kN/m)", K::force, -6838.91399273306,
                [](Run r) { return baseJoint(r.model.joints.resultants.normalForce); }},
               {"Resultant position (% of B from the heel)", K::percent, 66.6666666666667,
                [](Run r) { return baseJoint(r.model.joints.resultants.resultantPosition); }},
               {"σ heel (kPa)", K::stress, 0.0,
                [](Run r) { return baseJoint(r.model.joints.stresses.upstreamNormalStress); }},
               {"σ toe = −γc H (kPa)", K::stress, -706.32,
                [](Run r) { return baseJoint(r.model.joints.stresses.downstreamNormalStress); }},
           }}}},
    };
}

} // namespace kelvo::verification
