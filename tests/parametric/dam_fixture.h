/*
 * Builds the models the parametric tests start from. damModel fills every input group of one dam
 * and marks each group as defined; pseudoDynamicDam and analysedDam start from it. setRow fills
 * one probabilistic input row. Inside damModel the order matters: materials and joint arrays are
 * sized before their entries are written, and the joint geometry is computed after the lift joint
 * elevation is set.
 */
#pragma once

#include "analysis/analysis_driver.h"
#include "geometry/joint_geometry.h"
#include "model/parametres.h"

namespace kelvo::test {

// A metric gravity dam 50 m high on a 40 m base, with one lift joint at 25 m, loaded by
// reservoirs at the normal and flood levels, ice, silt, floating debris, drained uplift, one
// applied force and pseudo-static accelerations, and with the usual, flood, seismic #1 and
// post-seismic combinations enabled. Not yet analysed.
inline TParametres damModel()
{
    // Starts from the new-model defaults, so every input not written below keeps its default
    // value.
    TParametres m;
    initNewModel(m);
    m.baseLength = 40;
    m.upstreamOffset = 3;
    m.downstreamSlopeOffset = 8;
    m.crestWidth = 6;
    m.upstreamBatterBottomElevation = 5;
    m.downstreamToeTopElevation = 3;
    m.upstreamBatterTopElevation = 20;
    m.downstreamSlopeTopElevation = 42;
    m.crestElevation = 50;

    m.materialCount = 1;
    // The base joint uses material entry 0 and the lift joint uses entry 1, the entry the code
    // below writes to.
    resizeJointMaterials(m, 1);
    TJointMaterial& base = m.jointMaterials[0];
    base.tensileStrength = 0;
    base.peakCohesion = 100;
    base.residualCohesion = 0;
    TJointMaterial& lift = m.jointMaterials[1];
    lift.name = "Lift";
    lift.tensileStrength = 400;
    lift.compressiveStrength = 30000;
    lift.peakFrictionAngle = 50;
    lift.peakCohesion = 400;
    lift.residualFrictionAngle = 40;
    lift.residualCohesion = 50;

    m.liftJointCount = 1;
    // With one lift joint the joint arrays hold entry 0 for the base and entry 1 for the lift
    // joint. The drain effectiveness vector gets one entry per joint to match.
    allocateJointArrays(m, 1);
    resizePreCracks(m, 1);
    m.drainEfficiency.effectiveness.assign(2, 0.0);
    m.joints.elevation[1] = 25;
    m.joints.materialIndex[1] = 1;
    // Runs after the lift joint elevation is set, because it derives the geometry from those
    // elevations.
    computeJointGeometry(m);

    m.upstreamNormalLevel = 47;
    m.downstreamNormalLevel = 4;
    m.upstreamFloodLevel = 50.5;
    m.downstreamFloodLevel = 7;
    m.iceLoad = 60;
    m.iceThickness = 0.8;
    m.siltElevation = 8;
    m.floatingDebrisForce = 15;
    m.drainsPresent = true;
    m.upliftGuideline = 1;
    m.drainX = 4;
    m.galleryElevation = 2;
    m.drainAboveGallery = true;
    m.highestDrainedElevation = 45;
    m.forces.items = {{20, 30, 150, -80}};
    // Both counters are set alongside the single item so that they agree with the list.
    m.forces.count = m.forceCount = 1;
    m.pseudoStaticDefined = true;
    m.peakHorizontalAcceleration = 0.2;
    m.peakVerticalAcceleration = 0.12;
    m.sustainedHorizontalAcceleration = 0.1;
    m.sustainedVerticalAcceleration = 0.06;
    // Each flag marks one input group as defined.
    for (const int bit : {sfGeometry, sfMaterials, sfLiftJoints, sfNormalLevel, sfFloodLevel, sfIce,
                          sfSilt, sfDrains, sfAppliedForces, sfPseudoStatic, sfCombinations,
                          sfCrackingOptions, sfFloatingDebris})
        m.setFlag(bit);

    TCombinationFactors& f = m.combinationFactors;
    // Factor index k is the combination number minus one. The flood combination (k = 1) takes the
    // flood levels and the floating debris; every other combination takes the normal levels.
    for (const int c : {1, 2, 3, 4, 5, 6, 7}) {
        const auto k = static_cast<std::size_t>(c - 1);
        f.deadLoadFactors()[k] = 1;
        f.upliftFactors()[k] = 1;
        f.siltFactors()[k] = 1;
        f.appliedForceFactors()[k] = 1;
        if (c == 2) {
            f.upstreamWaterFloodFactors()[k] = 1;
            f.downstreamWaterFloodFactors()[k] = 1;
            m.floatingDebrisFactors[k] = 1;
        } else {
            f.upstreamWaterNormalFactors()[k] = 1;
            f.downstreamWaterNormalFactors()[k] = 1;
        }
    }
    // The ice acts in the usual combination only.
    f.iceFactors()[0] = 1;
    // The peak seismic factors go to index 2, Seismic #1 stress analysis. The sustained factors go
    // to index 3, Seismic #1 stability analysis.
    for (auto* a :
         {&f.damInertiaHFactors(), &f.damInertiaVFactors(), &f.upstreamHydrodynamicHFactors(),
          &f.upstreamHydrodynamicVFactors(), &f.downstreamHydrodynamicHFactors(),
          &f.downstreamHydrodynamicVFactors(), &f.siltDynamicHFactors(), &f.siltDynamicVFactors()})
        (*a)[2] = 1;
    for (auto* a :
         {&f.damInertiaHSustainedFactors(), &f.damInertiaVSustainedFactors(),
          &f.upstreamHydrodynamicHSustainedFactors(), &f.upstreamHydrodynamicVSustainedFactors(),
          &f.downstreamHydrodynamicHSustainedFactors(),
          &f.downstreamHydrodynamicVSustainedFactors(), &f.siltDynamicHSustainedFactors(),
          &f.siltDynamicVSustainedFactors()})
        (*a)[3] = 1;
    m.usualCombination.enabled = true;
    m.floodCombination.enabled = true;
    m.seismic1Combination.enabled = true;
    m.postSeismicCombination.enabled = true;
    // Combinations 1 to 4 and 7 are analysed; Seismic #2 (5 and 6) stays off, in line with the
    // enabled flags above.
    m.combinationEnabled = {true, true, true, true, false, false, true};

    m.simulationCount = 1000;
    m.probabilisticAnalysisEnabled = true;
    m.monteCarloOutputSelected.fill(true);
    return m;
}

// The same dam whose seismic #1 combination uses the pseudo-dynamic loads.
inline TParametres pseudoDynamicDam()
{
    TParametres m = damModel();
    m.setFlag(sfPseudoDynamic);
    m.pseudoDynamicDefined = true;
    m.seismic1PseudoDynamic = true;
    m.peakSpectralAcceleration = 0.5;
    m.sustainedSpectralAcceleration = 0.25;
    TCombinationFactors& f = m.combinationFactors;
    // The dam inertia factors of both Seismic #1 variants are zeroed so the pseudo-dynamic factors
    // take their place. The hydrodynamic and silt factors set by damModel stay at 1.
    for (auto* a : {&f.damInertiaHFactors(), &f.damInertiaVFactors(),
                    &f.damInertiaHSustainedFactors(), &f.damInertiaVSustainedFactors()})
        (*a)[2] = (*a)[3] = 0;
    f.pseudoDynamicHFactors()[2] = f.pseudoDynamicVFactors()[2] = 1;
    f.pseudoDynamicHSustainedFactors()[3] = f.pseudoDynamicVSustainedFactors()[3] = 1;
    return m;
}

inline TParametres analysedDam()
{
    TParametres m = damModel();
    // The no-op listener discards the analysis entries.
    runDeterministicAnalysis(m, [](AnalysisSection, const std::string&) {});
    return m;
}

// Makes row k (1..11) an active row of parameter `parameter`.
inline void setRow(TParametres& m, int row, int parameter, int distribution, double mean,
                   double stdDev, double lower, double upper)
{
    // Row numbers are 1-based and map to index row - 1. The parameter and the distribution are
    // narrowed to the widths the model stores them in.
    const auto k = static_cast<std::size_t>(row - 1);
    m.probabilisticInputActive[k] = true;
    m.probabilisticInputParameter[k] = static_cast<std::int16_t>(parameter);
    m.probabilisticDistribution[k] = static_cast<std::uint8_t>(distribution);
    m.probabilisticMean[k] = mean;
    m.probabilisticStdDev[k] = stdDev;
    m.probabilisticLowerBound[k] = lower;
    m.probabilisticUpperBound[k] = upper;
}

} // namespace kelvo::test
