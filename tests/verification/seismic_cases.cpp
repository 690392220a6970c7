// Earthquake loads: the pseudo-static inertia and Westergaard's added pressures on a vertical
// and on an inclined face, and the simplified response-spectrum (pseudo-dynamic) method on a
// dam alone.
#include "verification/case_values.h"

namespace kelvo::verification {

namespace {

using K = ValueKind;

// The program lumps the section's weight on N slices: its integrals over the height are
// quadratures whose error falls as 1/N², about 5e-5 of the scale with 201 slices.
constexpr double quadratureTolerance = 1e-4;

VerificationRow hydrodynamicThrust(double force)
{
    return {"Westergaard thrust, peak (kN/m)", K::force, force,
            [](Run r) { return baseJoint(r.model.jointLoads.upstreamHydrodynamicH()); }};
}

VerificationRow hydrodynamicElevation(double elevation)
{
    return {"Elevation of the Westergaard thrust (m)", K::elevation, elevation,
            [](Run r) { return baseJoint(r.model.jointLoads.upstreamHydrodynamicHElevation()); }};
}

VerificationRow sustainedHydrodynamicThrust(double force)
{
    return {"Westergaard thrust, sustained (kN/m)", K::force, force,
            [](Run r) { return baseJoint(r.model.jointLoads.upstreamHydrodynamicHSustained()); }};
}

} // namespace

std::vector<VerificationCase> seismicCases()
{
    return {
        {"vm16-westergaard-vertical-face",
         "Pseudo-static dam inertia and Westergaard's added pressure on a vertical face, "
         "water incompressible and compressible",
         "closed form",
         {
             {"vm16-westergaard-incompressible.json",
              {
                  {"Dam inertia, horizontal, peak (kN/m)", K::force, -1412.64,
                   [](Run r) { return baseJoint(r.model.jointLoads.damInertiaH()); }},
                  {"Elevation of the dam inertia (m)", K::elevation, 110.0,
                   [](Run r) { return baseJoint(r.model.jointLoads.damInertiaHElevation()); }},
                  {"Dam inertia, vertical, peak (kN/m)", K::force, -706.32,
                   [](Run r) { return baseJoint(r.model.jointLoads.damInertiaV()); }},
                  {"Dam inertia, horizontal, sustained (kN/m)", K::force, -706.32,
                   [](Run r) { return baseJoint(r.model.jointLoads.damInertiaHSustained()); }},
                  hydrodynamicThrust(-426.1464),
                  hydrodynamicElevation(108.0),
                  sustainedHydrodynamicThrust(-213.0732),
                  {"Westergaard vertical force on the vertical face (kN/m)", K::force, 0.0,
                   [](Run r) { return baseJoint(r.model.jointLoads.upstreamHydrodynamicV()); }},
              }},
             {"vm16-westergaard-compressible.json",
              {
                  hydrodynamicThrust(-428.813335973956),
                  hydrodynamicElevation(108.0),
                  sustainedHydrodynamicThrust(-214.406667986978),
              }},
         }},
        {"vm17-westergaard-inclined-face",
         "Westergaard's added pressure on a battered upstream face: the cos² correction and "
         "the generalized Westergaard pressure",
         "closed form",
         {
             {"vm17-westergaard-inclined-face.json",
              {
                  {"Dam inertia, horizontal, peak (kN/m)", K::force, -1177.2,
                   [](Run r) { return baseJoint(r.model.jointLoads.damInertiaH()); }},
                  {"Elevation of the dam inertia (m)", K::elevation, 109.333333333333,
                   [](Run r) { return baseJoint(r.model.jointLoads.damInertiaHElevation()); }},
                  hydrodynamicThrust(-401.078964705882),
                  hydrodynamicElevation(108.0),
                  sustainedHydrodynamicThrust(-200.539482352941),
              }},
             {"vm17-generalized-westergaard.json",
              {
                  hydrodynamicThrust(-401.078964705882),
                  hydrodynamicElevation(108.0),
                  sustainedHydrodynamicThrust(-200.539482352941),
              }},
         }},
        {"vm18-pseudo-dynamic-dam-alone",
         "Pseudo-dynamic method on a dam alone (empty reservoir, rigid foundation): period, "
         "damping, generalized mass and excitation, equivalent lateral forces",
         "the method's formulas, exact integrals",
         {{"vm18-pseudo-dynamic-dam-alone.json",
           {
               {"T1, fundamental period (s)", K::period, 0.310632109886128,
                [](Run r) { return r.model.fundamentalPeriod; }},
               {"T̃1, period with interaction (s)", K::period, 0.310632109886128,
                [](Run r) { return r.model.periodWithInteraction; }},
               {"ξ̃1, damping with interaction", K::ratio, 0.05,
                [](Run r) { return r.model.dampingWithInteraction; }},
               {"M1, generalized mass (kip)", K::force, 2839.52298115844,
                [](Run r) { return r.model.generalizedMass; }, quadratureTolerance},
               {"L1, excitation factor (kip)", K::force, 5230.30943722341,
                [](Run r) { return r.model.excitationFactor; }, quadratureTolerance},
               {"Fundamental mode, base shear (kip/ft)", K::force, -4817.03035873084,
                [](Run r) { return baseJoint(r.model.jointLoads.damFirstMode()); },
                quadratureTolerance},
               {"Fundamental mode, elevation (ft)", K::elevation, 301.333270341795,
                [](Run r) { return baseJoint(r.model.jointLoads.damFirstModeElevation()); },
                quadratureTolerance},
               {"Higher modes, base shear (kip/ft)", K::force, -2091.48482063458,
                [](Run r) { return baseJoint(r.model.jointLoads.damHigherModes()); },
                quadratureTolerance},
               {"Higher modes, elevation (ft)", K::elevation, 83.3064828465251,
                [](Run r) { return baseJoint(r.model.jointLoads.damHigherModesElevation()); },
                quadratureTolerance},
               {"SRSS base shear (kip/ft)", K::force, -5251.48457408755,
                [](Run r) { return baseJoint(r.model.jointLoads.modeCombination()); },
                quadratureTolerance},
               {"SRSS elevation (ft)", K::elevation, 278.388173029828,
                [](Run r) { return baseJoint(r.model.jointLoads.modeCombinationElevation()); },
                quadratureTolerance},
           }}}},
    };
}

} // namespace kelvo::verification
