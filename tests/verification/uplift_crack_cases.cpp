// Uplift without and with drains under every guideline, and the no-tension crack of a base
// whose resultant leaves the middle third, dry and with the reservoir's head in the crack.
#include "verification/case_values.h"

namespace kelvo::verification {

namespace {

using K = ValueKind;

// Reads the normal uplift resultant at the base joint. As plain functions, upliftForce and
// upliftPosition convert to the rows' std::function and serve every U row of vm04 to vm06.
double upliftForce(Run r)
{
    return baseJoint(r.model.jointLoads.upliftNormal());
}
// Reads the point of the uplift resultant, which the row labels measure from the heel.
double upliftPosition(Run r)
{
    return baseJoint(r.model.jointLoads.upliftNormalPosition());
}

// The uplift resultant, its point and the pressure at the drain line of a drained base.
VerificationModel drainedBase(const std::string& file, double force, double position,
                              double drainPressure)
{
    // Builds three closed-form rows per drained model. Here upliftPressure index 1 is the drain
    // line; the cracked base of vm09 reads its drain line at index 2, and CDSA alternative 1 reads
    // index 0 as the heel.
    return {file,
            {
                {"U, uplift resultant (kN/m)", K::force, force, upliftForce},
                {"Point of U from the heel (m)", K::length, position, upliftPosition},
                {"Pressure at the drain line (kPa)", K::stress, drainPressure,
                 [](Run r) { return upliftPressure(r, 1); }},
            }};
}

} // namespace

// The USACE 1995 and FERC 1999 models share every reference. FERC 1991 has a slightly higher
// drain-line pressure, 102.8088 against 101.2392 kPa, and so a larger U.
std::vector<VerificationCase> upliftAndCrackCases()
{
    // In vm04 the thrusts give the heads: 1962 = 9.81·20²/2 and 78.48 = 9.81·4²/2, so V = 1962 −
    // 78.48 = 1883.52. The stresses give B = 2 × 7063.2 / 706.32 = 20. U is a trapezoid from γw·20
    // at the heel to γw·4 at the toe: 9.81 × 12 × 20 = 2354.4, with its centre 20/3 × (20 +
    // 2·4)/(20 + 4) = 7.778 m from the heel.
    return {
        {"vm04-linear-uplift",
         "Linear uplift without drains, with tailwater: resultant, stresses, sliding",
         "closed form",
         {{"vm04-linear-uplift.json",
           {
               {"U, uplift resultant (kN/m)", K::force, 2354.4, upliftForce},
               {"Point of U from the heel (m)", K::length, 7.77777777777778, upliftPosition},
               {"Tailwater thrust (kN/m)", K::force, -78.48,
                [](Run r) { return baseJoint(r.model.jointLoads.downstreamHydrostaticHNormal()); }},
               {"N, normal force (kN/m)", K::force, -7063.2,
                [](Run r) { return baseJoint(r.model.joints.resultants.normalForce); }},
               {"V, shear force (kN/m)", K::force, 1883.52,
                [](Run r) { return baseJoint(r.model.joints.resultants.shearForce); }},
               {"M, moment about the base centre (kN·m/m)", K::moment, 18207.36,
                [](Run r) { return baseJoint(r.model.joints.resultants.ligamentCentreMoment); }},
               {"σ heel (kPa)", K::stress, -80.0496,
                [](Run r) { return baseJoint(r.model.joints.stresses.upstreamNormalStress); }},
               {"σ toe (kPa)", K::stress, -626.2704,
                [](Run r) { return baseJoint(r.model.joints.stresses.downstreamNormalStress); }},
               {"Sliding factor, peak (φ = 45°)", K::factor, 3.75,
                [](Run r) { return baseJoint(r.model.joints.safetyFactors.slidingSafetyPeak); }},
           }}}},
        {"vm05-drains-usace-ferc",
         "Drained uplift by the USACE 1995, FERC 1991 and FERC 1999 guidelines, gallery head "
         "above the tailwater",
         "guideline formula, closed form",
         {
             drainedBase("vm05-drains-usace-1995.json", 1718.712, 7.69558599695586, 101.2392),
             drainedBase("vm05-drains-ferc-1991.json", 1734.408, 7.69834087481146, 102.8088),
             drainedBase("vm05-drains-ferc-1999.json", 1718.712, 7.69558599695586, 101.2392),
         }},
        {"vm06-drains-usbr-cdsa",
         "Drained uplift by the USBR 1987 guideline and the two alternatives of CDSA 1995",
         "guideline formula, closed form",
         {
             drainedBase("vm06-drains-usbr-1987.json", 1844.28, 7.71631205673759, 113.796),
             {"vm06-drains-cdsa-alternative-1.json",
              {
                  {"U, uplift resultant (kN/m)", K::force, 1706.94, upliftForce},
                  {"Point of U from the heel (m)", K::length, 8.19923371647510, upliftPosition},
                  {"Pressure at the heel, K1 γw J (kPa)", K::stress, 131.454,
                   [](Run r) { return upliftPressure(r, 0); }},
              }},
             drainedBase("vm06-drains-cdsa-alternative-2.json", 1616.688, 7.67637540453074,
                         91.0368),
         }},
        {"vm07-crack-without-uplift",
         "No-tension crack of a base whose resultant leaves the middle third, without uplift",
         "closed form",
         {{"vm07-crack-without-uplift.json",
           {
               {"Crack length (% of B)", K::percent, 33.3333333333333,
                [](Run r) { return 100 * baseJoint(r.model.joints.upstreamCrackLengths); }},
               {"σ at the crack tip (kPa)", K::stress, 0.0,
                [](Run r) { return baseJoint(r.model.joints.stresses.upstreamNormalStress); }},
               {"σ toe = −2N/(3a) (kPa)", K::stress, -1412.64,
                [](Run r) { return baseJoint(r.model.joints.stresses.downstreamNormalStress); }},
               {"N, normal force (kN/m)", K::force, -4708.8,
                [](Run r) { return baseJoint(r.model.joints.resultants.normalForce); }},
           }}}},
        {"vm08-crack-with-full-uplift",
         "No-tension crack with the full reservoir head in the crack",
         "closed form",
         {{"vm08-crack-with-full-uplift.json",
           {
               {"Crack length (% of B)", K::percent, 13.4920634920635,
                [](Run r) { return 100 * baseJoint(r.model.joints.upstreamCrackLengths); }},
               {"U, uplift resultant (kN/m)", K::force, 1670.03571428571,
                [](Run r) { return r.model.jointLoads.finalUplift(1)[0]; }},
               {"N, normal force (kN/m)", K::force, -5393.16428571429,
                [](Run r) { return baseJoint(r.model.joints.resultants.normalForce); }},
               {"σ at the crack tip (kPa)", K::stress, 0.0,
                [](Run r) { return baseJoint(r.model.joints.stresses.upstreamNormalStress); }},
               {"σ toe = −2N/L (kPa)", K::stress, -831.24,
                [](Run r) { return baseJoint(r.model.joints.stresses.downstreamNormalStress); }},
           }}}},
        {"vm09-crack-drained-base",
         "No-tension crack of a drained base (USACE 1995), the crack stopping before the drains",
         "closed form",
         {{"vm09-crack-drained-base.json",
           {
               {"Crack length (m)", K::length, 0.833333333333333,
                [](Run r) {
                    // upstreamCrackLengths is a fraction of the joint: ×100 gives percent, ×
                    // length[0] gives metres. vm07's contact is 3a = 2·4708.8/1412.64 = 6.667 m,
                    // two thirds of a 10 m base. vm08's L = 2·5393.164/831.24 = 12.976 m, which is
                    // (1 − 0.13492) × 15. vm09's L = 2·6000.45/847.122 = 14.167 m, which with the
                    // 0.833 m crack makes 15 m. Each tip stress of 0 is checked against its
                    // model's stress scale.
                    return baseJoint(r.model.joints.upstreamCrackLengths) *
                           r.model.joints.length[0];
                }},
               {"Pressure at the drain line (kPa)", K::stress, 69.2470588235294,
                [](Run r) { return upliftPressure(r, 2); }},
               {"U, uplift resultant (kN/m)", K::force, 1062.75,
                [](Run r) { return r.model.jointLoads.finalUplift(1)[0]; }},
               {"Point of U from the heel (m)", K::length, 4.12393162393162,
                [](Run r) { return r.model.jointLoads.finalUpliftPosition(1)[0]; }},
               {"N, normal force (kN/m)", K::force, -6000.45,
                [](Run r) { return baseJoint(r.model.joints.resultants.normalForce); }},
               {"σ at the crack tip (kPa)", K::stress, 0.0,
                [](Run r) { return baseJoint(r.model.joints.stresses.upstreamNormalStress); }},
               {"σ toe = −2N/L (kPa)", K::stress, -847.122352941176,
                [](Run r) { return baseJoint(r.model.joints.stresses.downstreamNormalStress); }},
           }}}},
    };
}

} // namespace kelvo::verification
