/*
 * Runs the reservoir, post-tension and applied-force computations over every joint of edge-case
 * models and checks that no joint load comes out infinite or NaN. Each variant starts from the
 * battered section and changes a few fields, and a failure names both the variant and the load
 * array that broke.
 */
#include "analysis/applied_forces.h"
#include "analysis/post_tension.h"
#include "analysis/reservoir_loads.h"

#include "load_fixture.h"

#include <cmath>
#include <functional>

namespace kelvo {
namespace {

// Models that the dialogs (or a model file) allow and that put zeros where the load formulas
// divide: every load and point must stay a finite number.
TEST(StaticLoads, DegenerateModelsGiveFiniteLoads)
{
    const std::pair<const char*, std::function<void(TParametres&)>> variants[] = {
        {"new model", [](TParametres& m) { m = TParametres{}, initNewModel(m); }},
        {"flat section under water",
         [](TParametres& m) {
             // Every section offset, width and elevation is zeroed, so the section and all three
             // joints collapse onto elevation 0.
             m.upstreamOffset = m.downstreamSlopeOffset = m.crestWidth = 0;
             m.upstreamBatterBottomElevation = m.upstreamBatterTopElevation = 0;
             m.downstreamToeTopElevation = m.downstreamSlopeTopElevation = 0;
             m.crestElevation = 0;
             m.joints.elevation = m.joints.upstreamY = m.joints.downstreamY = {0, 0, 0};
             // Both water levels at 5 lie above that flat section, so it sits fully under water.
             m.upstreamNormalLevel = m.downstreamNormalLevel = 5;
         }},
        {"horizontal downstream segments, tailwater over the crest",
         [](TParametres& m) {
             m.downstreamToeTopElevation = m.downstreamSlopeTopElevation = 50;
             m.downstreamNormalLevel = m.downstreamFloodLevel = 60;
         }},
        {"horizontal batter, no overtopping head fractions",
         [](TParametres& m) {
             // The batter's foot is at 10, so a top at 10 leaves the batter with no rise.
             m.upstreamBatterTopElevation = 10;
             m.upstreamOvertoppingFraction = m.downstreamOvertoppingFraction = 0;
             m.upstreamNormalLevel = m.upstreamFloodLevel = 55;
         }},
        {"no crest width, overtopped",
         [](TParametres& m) {
             m.crestWidth = 0;
             m.upstreamNormalLevel = m.upstreamFloodLevel = 55;
         }},
        {"ice without thickness, passive silt at 90 degrees",
         [](TParametres& m) {
             m.iceLoad = 100;
             m.upstreamNormalLevel = 45;
             m.siltElevation = 20;
             // Type 2 is passive, whose coefficient denominator vanishes at 90 degrees; type 3 in
             // the next variant is active, whose denominator vanishes at -90.
             m.siltPressureType = 2;
             m.siltFrictionAngle = 90;
         }},
        {"active silt at -90 degrees",
         [](TParametres& m) {
             m.siltElevation = 20;
             m.siltPressureType = 3;
             m.siltFrictionAngle = -90;
         }},
        {"horizontal cable",
         [](TParametres& m) {
             m.postTensionForce2 = 100;
             m.postTensionAngle = 0;
             m.postTensionElevation = 24;
         }},
        {"vertical cable",
         [](TParametres& m) {
             m.postTensionForce2 = 100;
             m.postTensionAngle = 90;
             m.postTensionElevation = 24;
         }},
        {"forces on every joint line",
         [](TParametres& m) {
             m.forces.items = {{10, 0, 5, 5}, {10, 20, -5, -5}, {10, 47, 0, 0}};
             m.forces.count = m.forceCount = 3;
         }},
    };
    for (const auto& [what, change] : variants) {
        // A fresh section per variant keeps one variant's changes out of the next.
        TParametres m = test::batteredSection();
        change(m);
        // Joints run from 0 up to liftJointCount inclusive, and all three computations write into
        // m.jointLoads before any value is checked.
        for (int j = 0; j <= m.liftJointCount; ++j) {
            computeReservoirLoads(m, j, false);
            computePostTension(m, j);
            computeAppliedForces(m, j);
        }
        // Every entry of every load array is checked, not just the ones the variant touches.
        for (int a = 0; a < Tjointload::arrayCount; ++a)
            for (double v : m.jointLoads.arrays[a])
                EXPECT_TRUE(std::isfinite(v)) << what << ": " << jointLoadName(a);
    }
}

} // namespace
} // namespace kelvo
