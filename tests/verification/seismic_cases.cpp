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

// These helpers build rows that recur across the Westergaard models. Each fixes the label and the
// base-joint load it reads, so only the expected value changes from file to file.
VerificationRow hydrodynamicThrust(double force)
{
    return {"Westergaard thrust, peak (kN/m)", K::force, force,
            [](Run r) { return baseJoint(r.model.jointLoads.upstreamHydrodynamicH()); }};
}

// Every Westergaard model in these cases expects the thrust at 108.0 m, whatever the face or the
// correction.
VerificationRow hydrodynamicElevation(double elevation)
{
    return {"Elevation of the Westergaard thrust (m)", K::elevation, elevation,
            [](Run r) { return baseJoint(r.model.jointLoads.upstreamHydrodynamicHElevation()); }};
}

// The sustained thrust is expected at half the peak in every model: -213.0732 is half of
// -426.1464, and -200.539482352941 is half of -401.078964705882.
VerificationRow sustainedHydrodynamicThrust(double force)
{
    return {"Westergaard thrust, sustained (kN/m)", K::force, force,
            [](Run r) { return baseJoint(r.model.jointLoads.upstreamHydrodynamicHSustained()); }};
}

// On the vertical face this force is 0 with or without the correction. On the battered face it is
// a quarter of the thrust's size with opposite sign: 426.1464 / 4 = 106.5366 without correction,
// and 371.74418556119 / 4 ≈ 92.936 with the Corns correction.
VerificationRow hydrodynamicVerticalForce(double force)
{
    return {"Westergaard vertical force, peak (kN/m)", K::force, force,
            [](Run r) { return baseJoint(r.model.jointLoads.upstreamHydrodynamicV()); }};
}

// The sustained vertical force is again half its peak, as 53.2683 is half of 106.5366.
VerificationRow sustainedHydrodynamicVerticalForce(double force)
{
    return {"Westergaard vertical force, sustained (kN/m)", K::force, force,
            [](Run r) { return baseJoint(r.model.jointLoads.upstreamHydrodynamicVSustained()); }};
}

} // namespace

std::vector<VerificationCase> seismicCases()
{
    // In case 16 the vertical dam inertia and the sustained horizontal inertia are each half the
    // peak horizontal inertia, -706.32 against -1412.64. The compressible model raises the thrust
    // slightly, from -426.1464 to -428.813335973956. In case 17 the cos² correction and the
    // generalized pressure expect the same forces, and only the generalized model also checks
    // where the vertical force acts.
    return {
        {"vm16-westergaard-vertical-face",
         "Pseudo-static dam inertia and Westergaard's added pressure on a vertical face, "
         "water incompressible and compressible; no vertical force, whatever the correction",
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
                  hydrodynamicVerticalForce(0.0),
                  sustainedHydrodynamicVerticalForce(0.0),
              }},
             {"vm16-westergaard-compressible.json",
              {
                  hydrodynamicThrust(-428.813335973956),
                  hydrodynamicElevation(108.0),
                  sustainedHydrodynamicThrust(-214.406667986978),
              }},
             {"vm16-westergaard-no-correction.json",
              {
                  hydrodynamicThrust(-426.1464),
                  hydrodynamicElevation(108.0),
                  hydrodynamicVerticalForce(0.0),
                  sustainedHydrodynamicVerticalForce(0.0),
              }},
         }},
        {"vm17-westergaard-inclined-face",
         "Westergaard's added pressure on a battered upstream face, horizontal and vertical "
         "forces: the cos² and Corns corrections, the generalized Westergaard pressure and no "
         "correction",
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
                  hydrodynamicVerticalForce(100.269741176471),
                  sustainedHydrodynamicVerticalForce(50.1348705882353),
              }},
             {"vm17-generalized-westergaard.json",
              {
                  hydrodynamicThrust(-401.078964705882),
                  hydrodynamicElevation(108.0),
                  sustainedHydrodynamicThrust(-200.539482352941),
                  hydrodynamicVerticalForce(100.269741176471),
                  sustainedHydrodynamicVerticalForce(50.1348705882353),
                  {"x of the Westergaard vertical force (m)", K::length, 2.0,
                   [](Run r) { return baseJoint(r.model.jointLoads.upstreamHydrodynamicVX()); }},
              }},
             {"vm17-corns-correction.json",
              {
                  hydrodynamicThrust(-371.74418556119),
                  hydrodynamicElevation(108.0),
                  sustainedHydrodynamicThrust(-185.872092780595),
                  hydrodynamicVerticalForce(92.9360463902976),
                  sustainedHydrodynamicVerticalForce(46.4680231951488),
              }},
             {"vm17-no-correction.json",
              {
                  hydrodynamicThrust(-426.1464),
                  hydrodynamicElevation(108.0),
                  sustainedHydrodynamicThrust(-213.0732),
                  hydrodynamicVerticalForce(106.5366),
                  sustainedHydrodynamicVerticalForce(53.2683),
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
