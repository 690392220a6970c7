#include "seismic/pseudo_dynamic.h"

#include "geometry/joint_geometry.h"
#include "geometry/section.h"
#include "geometry/section_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kelvo {
namespace {

// Indices in Tjointload of the arrays of each variant: forces, then points of application.
constexpr int peakForces = 45, peakPositions = 148;
constexpr int sustainedForces = 56, sustainedPositions = 159;
constexpr int arraysPerVariant = 11;

// Triangle with a vertical upstream face, 80 wide at the base and 100 high.
constexpr test::SectionDims triangle{80, 0, 0, 0, 0, 0, 0, 0, 100, 100, 100};

// A section with its joints, the pseudo-dynamic method defined (peak accelerations twice the
// sustained ones) and a foundation stiff enough (Ef / Es > 5) to add neither period nor damping.
TParametres pseudoDynamicModel(const test::SectionDims& s,
                               std::initializer_list<std::pair<double, double>> joints = {})
{
    TParametres model = test::modelWithSection(s, joints);
    computeJointGeometry(model);
    model.setFlag(sfPseudoDynamic);
    model.peakSpectralAcceleration = 0.6;
    model.peakHorizontalAcceleration = 0.3;
    model.peakVerticalAcceleration = 0.2;
    model.sustainedSpectralAcceleration = 0.3;
    model.sustainedHorizontalAcceleration = 0.15;
    model.sustainedVerticalAcceleration = 0.1;
    model.foundationModulus = 10 * model.concreteModulus;
    return model;
}

// The loads the pseudo-dynamic method reads: self-weight and the masses above every joint.
void computeWeights(TParametres& model)
{
    for (int j = 0; j <= model.liftJointCount; ++j) {
        sectionAboveJoint(model, j);
        massesAboveJoint(model, j);
    }
}

void computeBothVariants(TParametres& model)
{
    computePseudoDynamic(model, PseudoDynamicVariant::stress, allJoints);
    computePseudoDynamic(model, PseudoDynamicVariant::stability, allJoints);
}

void expectAllFinite(const TParametres& model)
{
    for (int i = 0; i < Tjointload::arrayCount; ++i)
        for (double v : model.jointLoads.arrays[i])
            EXPECT_TRUE(std::isfinite(v)) << jointLoadName(i);
    for (double v : {model.fundamentalPeriod, model.periodWithInteraction, model.reservoirPeriod,
                     model.reservoirFrequencyRatio, model.dampingWithInteraction,
                     model.generalizedMass, model.excitationFactorWithReservoir})
        EXPECT_TRUE(std::isfinite(v));
}

TEST(PseudoDynamicIntegration, LineLoadResultantOfTrapezoids)
{
    // Nodes 0, 1, 3 (dy 0.5, 1.5, 1). Node forces 1, 3, 2 are a uniform load of 2: from the base
    // 2 * 3 = 6 at 1.5, from node 1 2 * 2 = 4 at 2. Node forces 0, 1.5, 3 are the load q = z:
    // from the base 9 / 2 = 4.5 at (27 / 3) / 4.5 = 2.
    const std::vector<PseudoDynamicNode> nodes{
        {0, 0, 0.5, 0, 0}, {1, 0, 1.5, 0, 0}, {3, 0, 1, 0, 0}};
    std::vector<PseudoDynamicNodeForces> forces(3);
    const double uniform[] = {1, 3, 2}, linear[] = {0, 1.5, 3};
    for (std::size_t t = 0; t < 3; ++t) {
        forces[t].damFirstMode = uniform[t];
        forces[t].damHigherModes = linear[t];
    }
    using F = PseudoDynamicNodeForces;
    const ForceAtElevation all = lineLoadResultant(nodes, forces, &F::damFirstMode, 0);
    EXPECT_DOUBLE_EQ(all.force, 6);
    EXPECT_DOUBLE_EQ(all.elevation, 1.5);
    const ForceAtElevation upper = lineLoadResultant(nodes, forces, &F::damFirstMode, 1);
    EXPECT_DOUBLE_EQ(upper.force, 4);
    EXPECT_DOUBLE_EQ(upper.elevation, 2);
    const ForceAtElevation triangular = lineLoadResultant(nodes, forces, &F::damHigherModes, 0);
    EXPECT_DOUBLE_EQ(triangular.force, 4.5);
    EXPECT_DOUBLE_EQ(triangular.elevation, 2);
    EXPECT_EQ(lineLoadResultant(nodes, forces, &F::reservoirFirstMode, 0).elevation, 0);
}

TEST(PseudoDynamicCombination, FourRules)
{
    // F1 = -3 at 10, Fs = -4 at 5. SRSS: magnitude sqrt(9 + 16) = 5, elevation
    // sqrt(30^2 + 20^2) / 5 = 7.2111026; sum: -7 at (-30 - 20) / -7 = 7.1428571.
    const ForceAtElevation first{-3, 10}, higher{-4, 5};
    struct Case {
        int rule;
        double direction, force, elevation;
    };
    const Case cases[] = {
        {0, -1, -3, 10},
        {1, -1, -4, 5},
        {2, -1, -5, std::sqrt(1300.0) / 5},
        {2, 1, 5, std::sqrt(1300.0) / 5}, // the sign comes from the direction alone
        {3, -1, -7, 50.0 / 7},
        {9, -1, -5, std::sqrt(1300.0) / 5}, // an unknown rule is the default, SRSS
    };
    for (const Case& c : cases) {
        const ForceAtElevation r =
            combineModes(static_cast<std::uint8_t>(c.rule), first, higher, c.direction);
        EXPECT_NEAR(r.force, c.force, 1e-12) << "rule " << c.rule;
        EXPECT_NEAR(r.elevation, c.elevation, 1e-12) << "rule " << c.rule;
    }
    for (int rule : {2, 3}) {
        const ForceAtElevation none =
            combineModes(static_cast<std::uint8_t>(rule), {3, 1}, {-3, 2}, rule == 2 ? 0.0 : -1.0);
        EXPECT_EQ(none.force, 0) << "rule " << rule;
        EXPECT_EQ(none.elevation, 0) << "rule " << rule;
    }
}

TEST(PseudoDynamic, PeriodsAndDampingWithoutReservoir)
{
    // Metric, Hs = 100 m, Es = 25000 MPa: T1 = 0.38 * 100 / sqrt(25000) = 0.2403332 s. No water
    // (H = 0 or below the foundation): Rr = 1, xi_r = 0. The foundation (eta_f = 0.10):
    //   Ef / Es = 10: Rf = 1, xi_f = 0;
    //   Ef / Es = 0.1 (< 0.2): Rf = 1.678, xi_f = 2.037e-6 - 8.0385e-5 + 1.3073e-3 - 1.1438e-2
    //   + 5.9509e-2 - 0.1965 + 0.448 = 0.300799952.
    // xi~1 = 0.05 / Rf^3 + xi_f.
    struct Case {
        double ef, level, rf, xif;
    };
    const Case cases[] = {{250000, 0, 1, 0}, {2500, 0, 1.678, 0.300799952}, {250000, -5, 1, 0}};
    const double t1 = 0.38 * 100 / std::sqrt(25000.0);
    for (const Case& c : cases) {
        TParametres model = pseudoDynamicModel(triangle);
        model.concreteModulus = 25000;
        model.foundationModulus = c.ef;
        model.upstreamNormalLevel = c.level;
        computeWeights(model);
        computeBothVariants(model);
        EXPECT_DOUBLE_EQ(model.damHeight, 100);
        EXPECT_DOUBLE_EQ(model.reservoirDepth, c.level);
        EXPECT_NEAR(model.fundamentalPeriod, t1, 1e-12);
        EXPECT_NEAR(model.periodWithReservoir, t1, 1e-12);
        EXPECT_NEAR(model.periodWithInteraction, c.rf * t1, 1e-9) << "Ef " << c.ef;
        EXPECT_DOUBLE_EQ(model.reservoirPeriodRatio, 1);
        EXPECT_DOUBLE_EQ(model.reservoirAddedDamping, 0);
        EXPECT_NEAR(model.foundationPeriodRatio, c.rf, 1e-9);
        EXPECT_NEAR(model.dampingWithInteraction, 0.05 / (c.rf * c.rf * c.rf) + c.xif, 1e-9)
            << "Ef " << c.ef;
        EXPECT_EQ(model.reservoirPeriod, 0);
        expectAllFinite(model);
    }
}

TEST(PseudoDynamic, PeriodsAndGeneralizedQuantitiesWithAFullReservoir)
{
    // Imperial, Hs = H = 100 ft, Es = 5 000 000 psi, alpha = 1: the full-reservoir cell gives
    // Rr = -0.6023 + 0.4432 + 0.3778 - 0.0287 + 1.2613 = 1.4513 and
    // xi_r = -0.5043 + 0.7185 - 0.3757 + 0.1252 + 0.0378 = 0.0015.
    // T1 = 1.4 * 100 / sqrt(5e6) = 0.0626099 s; Tr = 4 * 100 / 4720 = 0.0847458 s;
    // Rw = Tr / (Rr T1) = 0.932645; Fst = 0.0624 * 100^2 / 2 = 312 kip; B1 = 0.2 * 312 = 62.4.
    // Ap between the Rw = 0.9 row (-0.9359 + 1.6557 - 0.6833 + 0.2004 + 0.1949 = 0.4318) and the
    // 0.95 row (-1.0698 + 2.4649 - 1.3035 + 0.3051 + 0.1925 = 0.5892).
    TParametres model = pseudoDynamicModel(triangle);
    model.imperialUnits = true;
    model.gravity = 32.2;
    model.concreteDensity = 150;
    model.waterUnitWeight = 0.0624;
    model.waterWaveVelocity = 4720;
    model.concreteModulus = 5e6;
    model.foundationModulus = 5e7;
    model.waveReflectionCoefficient = 1;
    model.upstreamNormalLevel = 100;
    computeWeights(model);
    computeBothVariants(model);

    const double rr = 1.4513, t1 = 1.4 * 100 / std::sqrt(5e6), tr = 400.0 / 4720;
    const double rw = tr / (rr * t1);
    const double ap = 0.4318 + (rw - 0.9) / 0.05 * (0.5892 - 0.4318);
    EXPECT_NEAR(model.reservoirPeriodRatio, rr, 1e-9);
    EXPECT_NEAR(model.reservoirAddedDamping, 0.0015, 1e-9);
    EXPECT_NEAR(model.fundamentalPeriod, t1, 1e-12);
    EXPECT_NEAR(model.periodWithReservoir, rr * t1, 1e-9);
    EXPECT_NEAR(model.periodWithInteraction, rr * t1, 1e-9);
    EXPECT_NEAR(model.dampingWithInteraction, 0.05 / rr + 0.0015, 1e-9);
    EXPECT_NEAR(model.reservoirPeriod, tr, 1e-12);
    EXPECT_NEAR(model.reservoirFrequencyRatio, rw, 1e-9);
    EXPECT_NEAR(model.hydrodynamicForceCoefficient, ap, 1e-9);
    EXPECT_NEAR(model.hydrostaticForce, 312, 1e-9);
    EXPECT_NEAR(model.hydrodynamicHigherModeFactor, 62.4, 1e-9);
    EXPECT_NEAR(model.generalizedMassWithReservoir, rr * rr * model.generalizedMass, 1e-9);
    EXPECT_NEAR(model.excitationFactorWithReservoir, model.excitationFactor + 312 * ap, 1e-9);
}

TEST(PseudoDynamic, GeneralizedQuantitiesAndFirstModeOfASmallTriangle)
{
    // Imperial triangle 8 wide and 10 high, 1000 lb/ft3 (1 kip/ft3), N = 2: nodes 0, 5, 10 with
    // weights 17.5, 20, 2.5 kip and phi = 0, phi(0.5), 1, where
    // phi(0.5) = 0.0685495 + 0.4925975 - 2.6730375 + 7.955125 - 12.8159375 + 12.1106406
    // - 6.6800625 + 1.9879141 - 0.2457695 = 0.2000197. g' = 1 in imperial units:
    // M1 = 20 * 0.2000197^2 + 2.5 = 3.3001573, L1 = 20 * 0.2000197 + 2.5 = 6.5003931.
    // No reservoir: the base joint's first-mode dam force is the sum of f phi ws = f L1 with
    // f = -(L1 / M1) Sa, so -6.5003931^2 / 3.3001573 * 0.6 = -42.255111 / 3.3001573 * 0.6 =
    // -7.6823813.
    TParametres model = pseudoDynamicModel({8, 0, 0, 0, 0, 0, 0, 0, 10, 10, 10});
    model.imperialUnits = true;
    model.concreteDensity = 1000;
    model.concreteModulus = 4e6;
    model.foundationModulus = 4e7;
    model.damDivisionCount = 2;
    computeWeights(model);
    computePseudoDynamic(model, PseudoDynamicVariant::stress, allJoints);
    EXPECT_NEAR(model.generalizedMass, 3.3001573, 1e-7);
    EXPECT_NEAR(model.excitationFactor, 6.5003931, 1e-7);
    EXPECT_NEAR(model.generalizedMassWithReservoir, 3.3001573, 1e-7);
    EXPECT_NEAR(model.jointLoads.damFirstMode()[0], -7.6823813, 1e-6);
}

TEST(PseudoDynamic, EmptyReservoirLeavesOnlyTheDamForces)
{
    TParametres model = pseudoDynamicModel(test::rectangle, {{5, 0}});
    model.upstreamNormalLevel = model.upstreamFoundationElevation; // H = 0
    model.waveReflectionCoefficient = 0;
    computeWeights(model);
    computeBothVariants(model);
    for (int j = 0; j <= 1; ++j) {
        const Tjointload& l = model.jointLoads;
        EXPECT_EQ(l.reservoirFirstMode()[j], 0);
        EXPECT_EQ(l.reservoirHigherModes()[j], 0);
        EXPECT_EQ(l.reservoirFirstModeSustained()[j], 0);
        EXPECT_EQ(l.reservoirHigherModesSustained()[j], 0);
        EXPECT_LT(l.damFirstMode()[j], 0);
        EXPECT_NE(l.damHigherModes()[j], 0);
    }
    EXPECT_EQ(model.reservoirPeriodRatio, 1);
    EXPECT_EQ(model.reservoirAddedDamping, 0);
    EXPECT_EQ(model.hydrostaticForce, 0);
    EXPECT_EQ(model.hydrodynamicHigherModeFactor, 0);
    EXPECT_EQ(model.reservoirPeriod, 0);
    EXPECT_EQ(model.reservoirFrequencyRatio, 0);
    // Ap is still read from the table (its first row at alpha = 0); only its share of L1 goes.
    EXPECT_NEAR(model.hydrodynamicForceCoefficient, 0.206, 1e-12);
    EXPECT_EQ(model.excitationFactorWithReservoir, model.excitationFactor);
    expectAllFinite(model);
}

TEST(PseudoDynamic, SrssActsAgainstTheGroundAcceleration)
{
    // The combined force of every joint is -sign(ag) sqrt(F1^2 + Fs^2); with no ground
    // acceleration the spectral acceleration, which still drives the first mode, gives the sign.
    struct Case {
        double sa, ag, sign;
    };
    for (const Case& c : {Case{0.6, 0.3, -1}, Case{-0.6, -0.3, 1}, Case{0.6, 0, -1}}) {
        TParametres model = pseudoDynamicModel(test::rectangle, {{5, 0}});
        model.upstreamNormalLevel = 8;
        model.masses.items = {{2, 10, 5000, 0}};
        model.peakSpectralAcceleration = c.sa;
        model.peakHorizontalAcceleration = c.ag;
        computeWeights(model);
        computePseudoDynamic(model, PseudoDynamicVariant::stress, allJoints);
        const Tjointload& l = model.jointLoads;
        for (int j = 0; j <= 1; ++j) {
            const double f1 = l.totalFirstMode()[j], fs = l.totalHigherModes()[j];
            EXPECT_NE(l.modeCombination()[j], 0) << "ag " << c.ag;
            EXPECT_NEAR(l.modeCombination()[j], c.sign * std::sqrt(f1 * f1 + fs * fs), 1e-9)
                << "ag " << c.ag << ", joint " << j;
            // The totals are the sums of their dam, reservoir and mass parts.
            EXPECT_NEAR(f1, l.damFirstMode()[j] + l.reservoirFirstMode()[j] + l.massFirstMode()[j],
                        1e-9);
            EXPECT_NEAR(l.totalFirstModeElevation()[j] * f1,
                        l.damFirstModeElevation()[j] * l.damFirstMode()[j] +
                            l.reservoirFirstModeElevation()[j] * l.reservoirFirstMode()[j] +
                            l.massFirstModeElevation()[j] * l.massFirstMode()[j],
                        1e-6);
        }
    }
}

TEST(PseudoDynamic, MassOnAJointLoadsThatJoint)
{
    // Rectangle 10 high, joint at 5, metric, ag = 0.3. Masses of 1000 kg at 5 (on the joint),
    // 2000 kg at 3 and 4000 kg at 10 (the crest). Higher modes -m g / 1000 ag:
    //   joint 1: -(1000 + 4000) * 9.81e-3 * 0.3 = -14.715 at (5 * 1000 + 10 * 4000) / 5000 = 9;
    //   base: -7000 * 9.81e-3 * 0.3 = -20.601 at (5000 + 6000 + 40000) / 7000 = 7.2857143.
    TParametres model = pseudoDynamicModel(test::rectangle, {{5, 0}});
    model.masses.items = {{2, 5, 1000, 0}, {2, 3, 2000, 0}, {2, 10, 4000, 0}};
    computeWeights(model);
    computePseudoDynamic(model, PseudoDynamicVariant::stress, allJoints);
    const Tjointload& l = model.jointLoads;
    EXPECT_NEAR(l.massHigherModes()[1], -14.715, 1e-9);
    EXPECT_NEAR(l.massHigherModesElevation()[1], 9, 1e-12);
    EXPECT_NEAR(l.massHigherModes()[0], -20.601, 1e-9);
    EXPECT_NEAR(l.massHigherModesElevation()[0], 51.0 / 7, 1e-12);
}

TEST(PseudoDynamic, BaseJointCarriesTheWholeDamEvenBelowTheHeel)
{
    // Heel above the toe (A = 2, B = 0): the wedge between elevations 0 and 2 lies above the base
    // joint. A 1000 kg mass in it (elevation 1) loads the base joint, -9.81 * 0.3 = -2.943 kN,
    // but not the joint at 3.
    // The dam's higher-mode forces over the whole section sum to
    // -ag sum ws (1 - phi L1 / M1) = -ag (W - g L1^2 / M1), W the weight of the whole section:
    // area 205 (as the heel-below-toe section, mirrored) * 2400 * 9.81 / 1000 = 4826.52 kN.
    TParametres model = pseudoDynamicModel(test::heelAboveToe, {{3, 0}});
    model.masses.items = {{8, 1, 1000, 0}};
    computeWeights(model);
    computePseudoDynamic(model, PseudoDynamicVariant::stress, allJoints);
    const Tjointload& l = model.jointLoads;
    EXPECT_NEAR(l.massHigherModes()[0], -2.943, 1e-12);
    EXPECT_EQ(l.massHigherModes()[1], 0);
    const double l1 = model.excitationFactor, m1 = model.generalizedMass;
    EXPECT_NEAR(l.damHigherModes()[0], -0.3 * (4826.52 - 9.81 * l1 * l1 / m1), 1e-6);
}

TEST(PseudoDynamic, JointsGetOnlyTheForcesAboveThem)
{
    // Reservoir at 6 on a dam 10 high; joints at 8 (above the water) and 4 (below).
    TParametres model = pseudoDynamicModel(test::rectangle, {{8, 0}, {4, 0}});
    model.upstreamNormalLevel = 6;
    computeWeights(model);
    computePseudoDynamic(model, PseudoDynamicVariant::stress, allJoints);
    const Tjointload& l = model.jointLoads;
    EXPECT_EQ(l.reservoirFirstMode()[1], 0);
    EXPECT_EQ(l.reservoirHigherModes()[1], 0);
    EXPECT_LT(l.reservoirHigherModes()[2], 0);
    EXPECT_LT(l.reservoirHigherModes()[0], l.reservoirHigherModes()[2]);
    EXPECT_LT(l.damFirstMode()[1], 0);
    EXPECT_LT(l.damFirstMode()[0], l.damFirstMode()[2]);
    EXPECT_LT(l.damFirstMode()[2], l.damFirstMode()[1]);
    EXPECT_GE(l.damFirstModeElevation()[1], 8);
    EXPECT_GE(l.damFirstModeElevation()[2], 4);
}

TEST(PseudoDynamic, EachVariantWritesOnlyItsOwnArrays)
{
    // Sustained accelerations are half the peak ones, and every force is linear in them: each
    // sustained force is half its peak twin, at the same position.
    TParametres model = pseudoDynamicModel(test::rectangle, {{5, 0}});
    model.upstreamNormalLevel = 8;
    model.masses.items = {{2, 10, 5000, 3000}};
    computeWeights(model);
    model.jointLoads.upstreamHydrostaticVNormal() = {-40, -20};
    for (int k = 0; k < arraysPerVariant; ++k) {
        model.jointLoads.arrays[sustainedForces + k] = {123, 123};
        model.jointLoads.arrays[sustainedPositions + k] = {456, 456};
    }
    model.jointLoads.upstreamHydrodynamicVSustained() = {789, 789};
    computePseudoDynamic(model, PseudoDynamicVariant::stress, allJoints);
    for (int k = 0; k < arraysPerVariant; ++k)
        for (int j = 0; j <= 1; ++j) {
            EXPECT_EQ(model.jointLoads.arrays[sustainedForces + k][j], 123)
                << jointLoadName(sustainedForces + k);
            EXPECT_EQ(model.jointLoads.arrays[sustainedPositions + k][j], 456);
        }
    EXPECT_EQ(model.jointLoads.upstreamHydrodynamicVSustained()[0], 789);

    const Tjointload peak = model.jointLoads;
    computePseudoDynamic(model, PseudoDynamicVariant::stability, allJoints);
    for (int k = 0; k < arraysPerVariant; ++k)
        for (int j = 0; j <= 1; ++j) {
            const auto& l = model.jointLoads.arrays;
            EXPECT_EQ(l[peakForces + k][j], peak.arrays[peakForces + k][j]);
            EXPECT_NE(l[peakForces + k][j], 0) << jointLoadName(peakForces + k);
            EXPECT_NEAR(l[sustainedForces + k][j], l[peakForces + k][j] / 2, 1e-9)
                << jointLoadName(sustainedForces + k);
            EXPECT_NEAR(l[sustainedPositions + k][j], l[peakPositions + k][j], 1e-9)
                << jointLoadName(sustainedPositions + k);
        }
}

TEST(PseudoDynamic, VerticalForces)
{
    // av times the dam weight, the weight of the masses and the upstream vertical hydrostatic
    // force, at their points; the last replaces the pseudo-static upstream vertical force.
    TParametres model = pseudoDynamicModel(test::rectangle, {{5, 0}});
    model.masses.items = {{3, 9, 0, 1000}};
    computeWeights(model);
    model.jointLoads.upstreamHydrostaticVNormal() = {-50, 0};
    model.jointLoads.upstreamHydrostaticVNormalX() = {0.3, 0};
    model.jointLoads.upstreamHydrodynamicV() = {999, 999};
    computeBothVariants(model);
    const Tjointload& l = model.jointLoads;
    // Base: W = -50 * 2400 * 9.81 / 1000 = -1177.2 kN at x 2.5; masses -9.81 kN at x 3.
    EXPECT_NEAR(l.damVerticalDynamic()[0], 0.2 * -1177.2, 1e-9);
    EXPECT_NEAR(l.damVerticalDynamicSustained()[0], 0.1 * -1177.2, 1e-9);
    EXPECT_NEAR(l.damVerticalDynamicX()[0], 2.5, 1e-12);
    EXPECT_NEAR(l.massVerticalDynamic()[1], 0.2 * -9.81, 1e-12);
    EXPECT_NEAR(l.massVerticalDynamicSustainedX()[1], 3, 1e-12);
    EXPECT_NEAR(l.upstreamHydrodynamicV()[0], -10, 1e-12);
    EXPECT_NEAR(l.upstreamHydrodynamicVX()[0], 0.3, 1e-12);
    EXPECT_NEAR(l.upstreamHydrodynamicVSustained()[0], -5, 1e-12);
    EXPECT_EQ(l.upstreamHydrodynamicV()[1], 0);
}

TEST(PseudoDynamic, UndefinedMethodOnlyClearsTheSelectedArrays)
{
    TParametres model = pseudoDynamicModel(test::rectangle, {{5, 0}});
    model.setFlag(sfPseudoDynamic, false);
    for (int i = 0; i < Tjointload::arrayCount; ++i)
        model.jointLoads.arrays[i] = {7, 7};
    model.fundamentalPeriod = 1.5;
    computePseudoDynamic(model, PseudoDynamicVariant::stress, 1);
    for (int k = 0; k < arraysPerVariant; ++k) {
        const auto& l = model.jointLoads.arrays;
        EXPECT_EQ(l[peakForces + k][1], 0) << jointLoadName(peakForces + k);
        EXPECT_EQ(l[peakPositions + k][1], 0) << jointLoadName(peakPositions + k);
        EXPECT_EQ(l[peakForces + k][0], 7) << jointLoadName(peakForces + k);
        EXPECT_EQ(l[sustainedForces + k][1], 7) << jointLoadName(sustainedForces + k);
    }
    EXPECT_EQ(model.jointLoads.upstreamHydrodynamicV()[1], 7);
    EXPECT_EQ(model.fundamentalPeriod, 1.5);
}

TEST(PseudoDynamic, OneJointLeavesTheOthersAlone)
{
    TParametres all = pseudoDynamicModel(test::rectangle, {{5, 0}});
    all.upstreamNormalLevel = 8;
    computeWeights(all);
    TParametres one = all;
    computePseudoDynamic(all, PseudoDynamicVariant::stress, allJoints);
    one.jointLoads.damFirstMode()[0] = 7;
    computePseudoDynamic(one, PseudoDynamicVariant::stress, 1);
    EXPECT_EQ(one.jointLoads.damFirstMode()[0], 7);
    for (int k = 0; k < arraysPerVariant; ++k)
        EXPECT_EQ(one.jointLoads.arrays[peakForces + k][1],
                  all.jointLoads.arrays[peakForces + k][1])
            << jointLoadName(peakForces + k);
}

TEST(PseudoDynamic, ModelsWithoutAFiniteAnswerAreRefused)
{
    struct Case {
        const char* what;
        void (*change)(TParametres&);
    };
    const Case cases[] = {
        {"no concrete modulus", [](TParametres& m) { m.concreteModulus = 0; }},
        {"no concrete density", [](TParametres& m) { m.concreteDensity = 0; }},
        {"no gravity", [](TParametres& m) { m.gravity = 0; }},
        {"no wave velocity", [](TParametres& m) { m.waterWaveVelocity = 0; }},
        {"too many divisions", [](TParametres& m) { m.damDivisionCount = 400; }},
        {"no height", [](TParametres& m) { m.crestElevation = m.heelElevation; }},
    };
    for (const Case& c : cases) {
        TParametres model = pseudoDynamicModel(test::rectangle);
        model.upstreamNormalLevel = 8;
        computeWeights(model);
        c.change(model);
        EXPECT_THROW(computePseudoDynamic(model, PseudoDynamicVariant::stress, allJoints),
                     EPseudoDynamicError)
            << c.what;
        EXPECT_EQ(model.fundamentalPeriod, 0) << c.what << ": nothing stored";
    }
    // Without a reservoir the wave velocity plays no part.
    TParametres model = pseudoDynamicModel(test::rectangle);
    model.waterWaveVelocity = 0;
    computeWeights(model);
    computeBothVariants(model);
    expectAllFinite(model);
}

TEST(PseudoDynamic, ALevelAboveTheCrestAddsNoConcrete)
{
    // Slicing stops at the crest: the dam's generalized mass and excitation are the same with
    // the reservoir at the crest and above it.
    TParametres atCrest = pseudoDynamicModel(test::rectangle);
    atCrest.upstreamNormalLevel = 10;
    computeWeights(atCrest);
    TParametres above = atCrest;
    above.upstreamNormalLevel = 15;
    computePseudoDynamic(atCrest, PseudoDynamicVariant::stress, allJoints);
    computePseudoDynamic(above, PseudoDynamicVariant::stress, allJoints);
    EXPECT_DOUBLE_EQ(above.generalizedMass, atCrest.generalizedMass);
    EXPECT_DOUBLE_EQ(above.excitationFactor, atCrest.excitationFactor);
    EXPECT_EQ(above.reservoirDepth, 15);
    expectAllFinite(above);
}

} // namespace
} // namespace kelvo
