#pragma once

#include "analysis/applied_forces.h"
#include "analysis/crack_analysis.h"
#include "analysis/drain_effectiveness.h"
#include "analysis/load_fixture.h"
#include "analysis/post_tension.h"
#include "analysis/reservoir_loads.h"
#include "analysis/uplift.h"
#include "geometry/joint_geometry.h"
#include "geometry/section.h"
#include "model/parametres.h"

namespace kelvo::test {

// Every load of every joint recomputed from the inputs, then every combination analysed.
inline void analyseDeterministically(TParametres& m)
{
    for (int j = 0; j <= m.liftJointCount; ++j) {
        sectionAboveJoint(m, j);
        massesAboveJoint(m, j);
        computeReservoirLoads(m, j, false);
        computeDrainEffectiveness(m, j);
        computeUplift(m, j, 1, m.crackUpliftOptions[0], 0, 0);
        computeUplift(m, j, 2, m.crackUpliftOptions[1], 0, 0);
        computePostTension(m, j);
        computeAppliedForces(m, j);
    }
    for (int c = 1; c <= 7; ++c)
        analyseCombination(m, c, allJoints);
    m.setFlag(sfAnalysed);
}

// The battered section of the load tests (50 high on a base 40 long; lift joint 1 at 47 and
// lift joint 2 at 20, both horizontal), water weighing 10 per unit volume. Loads: the normal
// reservoir at 40 (tailwater 5), the flood at 49 (tailwater 8), ice of 50 per unit length 0.6
// thick, a horizontal applied force of 500 at (20, 30), a crest cable of 1000, and drains at
// x = 4 under the USACE guideline with an effectiveness of 0.5. The lift joints have a
// tensile strength of 300. Every combination takes its loads with factor 1; the seismic ones
// take no seismic load. Analysed.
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
    for (int bit : {sfGeometry, sfMaterials, sfLiftJoints, sfNormalLevel, sfFloodLevel, sfIce,
                    sfDrains, sfPostTension, sfAppliedForces, sfCombinations, sfCrackingOptions})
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
