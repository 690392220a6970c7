#pragma once

#include "analysis/analysis_driver.h"
#include "analysis/load_fixture.h"
#include "geometry/joint_geometry.h"
#include "model/parametres.h"

#include <string>

namespace kelvo::test {

// The deterministic analysis of the model, without a list of performed calculations.
inline void analyseDeterministically(TParametres& m)
{
    runDeterministicAnalysis(m, [](AnalysisSection, const std::string&) {});
}

// The battered section of the load tests (50 high on a base 40 long; lift joint 1 at 47 and
// lift joint 2 at 20, both horizontal), water weighing 10 per unit volume. Loads: the normal
// reservoir at 40 (tailwater 5), the flood at 49 (tailwater 8), ice of 50 per unit length 0.6
// thick, a horizontal applied force of 500 at (20, 30), a crest cable of 1000, and drains at
// x = 4 under the USACE guideline with an effectiveness of 0.5. The lift joints have a
// tensile strength of 300. The pseudo-static method acts with peak accelerations of -0.1
// horizontal and -0.05 vertical, sustained ones of -0.05 and -0.025: inertia and hydrodynamic
// forces pointing downstream and up. Every combination takes its loads with factor 1.
// Analysed.
inline TParametres incrementalDam()
{
    TParametres m = batteredSection();
    resizePreCracks(m, 2);
    m.drainEfficiency.effectiveness.assign(3, 0);
    resizeJointMaterials(m, 1);
    m.materialCount = 1;
    TJointMaterial& lift = m.jointMaterials[1];
    lift.name = "Lift";
    lift.compressiveStrength = 30000;
    lift.tensileStrength = 300;
    lift.peakFrictionAngle = 45;
    lift.residualFrictionAngle = 35;
    lift.peakCohesion = 100;
    m.joints.materialIndex = {0, 1, 1};
    computeJointGeometry(m);

    m.upstreamNormalLevel = 40;
    m.downstreamNormalLevel = 5;
    m.upstreamFloodLevel = 49;
    m.downstreamFloodLevel = 8;
    m.iceLoad = 50;
    m.iceThickness = 0.6;
    m.forces.items = {{20, 30, 500, 0}};
    m.forces.count = m.forceCount = 1;
    m.postTensionForce = 1000;
    m.postTensionPosition = 2;
    m.drainsPresent = true;
    m.drainX = 4;
    m.upliftGuideline = m.upliftGuidelineCopy = 1;
    m.drainEffectivenessValue = 0.5;
    m.highestDrainedElevation = 50;
    m.peakHorizontalAcceleration = -0.1;
    m.peakVerticalAcceleration = -0.05;
    m.sustainedHorizontalAcceleration = -0.05;
    m.sustainedVerticalAcceleration = -0.025;
    for (int bit :
         {sfGeometry, sfMaterials, sfLiftJoints, sfNormalLevel, sfFloodLevel, sfIce, sfDrains,
          sfPostTension, sfAppliedForces, sfPseudoStatic, sfCombinations, sfCrackingOptions})
        m.setFlag(bit);

    TCombinationFactors& f = m.combinationFactors;
    for (auto* factors : {&f.deadLoadFactors(), &f.upliftFactors(), &f.postTensionFactors(),
                          &f.appliedForceFactors()})
        factors->fill(1);
    for (int c : {1, 3, 4, 5, 6, 7}) {
        const auto k = static_cast<std::size_t>(c - 1);
        f.upstreamWaterNormalFactors()[k] = 1;
        f.downstreamWaterNormalFactors()[k] = 1;
        f.iceFactors()[k] = 1;
    }
    for (std::size_t k : {2, 4}) {
        for (auto* peak :
             {&f.damInertiaHFactors(), &f.damInertiaVFactors(), &f.upstreamHydrodynamicHFactors(),
              &f.upstreamHydrodynamicVFactors(), &f.downstreamHydrodynamicHFactors(),
              &f.downstreamHydrodynamicVFactors()})
            (*peak)[k] = 1;
        for (auto* sustained : {&f.damInertiaHSustainedFactors(), &f.damInertiaVSustainedFactors(),
                                &f.upstreamHydrodynamicHSustainedFactors(),
                                &f.upstreamHydrodynamicVSustainedFactors(),
                                &f.downstreamHydrodynamicHSustainedFactors(),
                                &f.downstreamHydrodynamicVSustainedFactors()})
            (*sustained)[k + 1] = 1;
    }
    f.upstreamWaterFloodFactors()[1] = 1;
    f.downstreamWaterFloodFactors()[1] = 1;
    m.usualCombination.enabled = true;
    m.floodCombination.enabled = true;
    m.seismic1Combination.enabled = true;
    m.seismic2Combination.enabled = true;
    m.postSeismicCombination.enabled = true;

    analyseDeterministically(m);
    return m;
}

} // namespace kelvo::test
