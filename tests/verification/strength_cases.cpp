// Sliding resistance: shear friction and limit equilibrium with cohesion, on a horizontal and
// on a sloped base joint, and the passive resistance of a rock wedge in front of the toe.
#include "verification/case_values.h"

namespace kelvo::verification {

namespace {

using K = ValueKind;

// Builds the peak sliding row shared by the models of this file. Unlike the static cases, its
// label names no friction angle.
VerificationRow peakSliding(double factor)
{
    return {"Sliding factor, peak", K::factor, factor,
            [](Run r) { return baseJoint(r.model.joints.safetyFactors.slidingSafetyPeak); }};
}

// Residual counterpart of peakSliding. Both rows use the closed-form tolerance, so a model's
// factor scale is the larger of its factor references. In the sloped shear-friction model that
// gives 5.09296805980292 × 1e−6.
VerificationRow residualSliding(double factor)
{
    return {"Sliding factor, residual", K::factor, factor,
            [](Run r) { return baseJoint(r.model.joints.safetyFactors.slidingSafetyResidual); }};
}

} // namespace

std::vector<VerificationCase> strengthCases()
{
    // vm13 expects the same peak and residual factors from its shear-friction and
    // limit-equilibrium models on a horizontal base. On the sloped base of vm14 the two methods
    // have distinct references. Each model is analysed and scaled on its own, which lets the
    // helper-built rows repeat across models. vm13's residual reference is the same number as
    // vm02's.
    return {
        {"vm13-shear-friction-limit-equilibrium",
         "Sliding with cohesion by shear friction and by limit equilibrium, peak and residual "
         "strength, horizontal base",
         "closed form",
         {
             {"vm13-shear-friction.json",
              {peakSliding(3.00732585796806), residualSliding(1.34439847336264)}},
             {"vm13-limit-equilibrium.json",
              {peakSliding(3.00732585796806), residualSliding(1.34439847336264)}},
         }},
        {"vm14-sloped-base-joint",
         "Sloped base joint rising downstream: weight, forces normal and along the joint, "
         "sliding by shear friction and by limit equilibrium",
         "closed form",
         {
             {"vm14-sloped-base-shear-friction.json",
              {
                  {"W, self-weight (kN/m)", K::force, -6798.33,
                   [](Run r) { return baseJoint(r.model.jointLoads.selfWeight()); }},
                  {"x of W (m)", K::length, 7.4025974025974,
                   [](Run r) { return baseJoint(r.model.jointLoads.selfWeightX()); }},
                  {"N, normal to the joint (kN/m)", K::force, -6959.81747803948,
                   [](Run r) { return baseJoint(r.model.joints.resultants.normalForce); }},
                  {"V, along the joint (kN/m)", K::force, 1275.80384905997,
                   [](Run r) { return baseJoint(r.model.joints.resultants.shearForce); }},
                  peakSliding(5.09296805980292),
                  residualSliding(2.98148494311977),
              }},
             {"vm14-sloped-base-limit-equilibrium.json",
              {peakSliding(6.63683435933073), residualSliding(3.81980087791525)}},
         }},
        {"vm15-rock-wedge",
         "Passive resistance of a rock wedge downstream of the toe, and the sliding factors it "
         "raises",
         "closed form",
         {{"vm15-rock-wedge.json",
           {
               {"P, resistance of the rock wedge (kN/m)", K::force, 2437.17246413098,
                [](Run r) { return baseJoint(r.model.joints.rockWedgeResistance); }},
               peakSliding(4.84218780027063),
               residualSliding(3.76293493782559),
           }}}},
    };
}

} // namespace kelvo::verification
