/*
 * Tests convertUnits, switchUnits and the unit caption functions. The main test writes a distinct
 * value into every field of a table, converts metric to imperial and expects each value divided by
 * its factor, then converts back and expects the original. Force and unit-weight factors include
 * the model's own gravity, so other tests trace single numbers through models whose g is not 9.81
 * or is held in ft/s². convertUnits converts to whatever system imperialUnits names, so each test
 * sets that flag before the call.
 */
#include "model/units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace kelvo {
namespace {

// Metric value = imperial value x factor, for a model with g = 9.81 m/s².
constexpr double L = 0.3048;
// By their use in the table, P serves cohesion and material strengths, S serves concrete strengths
// and moduli, R serves densities and M serves masses. F and W multiply M and R by g, so they hold
// only while the model's gravity is 9.81.
constexpr double P = 47.88025898;
constexpr double S = 0.006894757293;
constexpr double R = 16.01846337;
constexpr double M = 1.488163943;
constexpr double F = 1.488163943 * 9.81;
constexpr double W = 16.01846337 * 9.81;

// Pairs a field with its expected factor. get returns a reference, so one table both writes the
// starting values and reads the converted ones. name labels failures.
struct Field {
    const char* name;
    std::function<double&(TParametres&)> get;
    double factor; // 1: left unchanged
};

// Stringizes the member expression for the name and wraps it in a lambda that returns that member
// of the model by reference.
#define FIELD(expr, factor)                                                                        \
    {                                                                                              \
#expr, [](TParametres & m) -> double& { return m.expr; }, factor                           \
    }

// A metric model with one lift joint, two user materials, one applied force, one mass and
// Monte-Carlo rows and incremental kinds of every sort.
TParametres populatedModel()
{
    TParametres model;
    initNewModel(model);
    // One lift joint and allocateJointArrays(model, 1) give every joint array two entries, so
    // index 1 in the table is valid.
    model.liftJointCount = 1;
    allocateJointArrays(model, 1);
    model.materialCount = 2;
    // Two user materials plus the base joint give three jointMaterials entries, so index 2 is
    // valid.
    resizeJointMaterials(model, 2);
    model.forces.items.resize(1);
    // The list's own count and the model's count are both set, so the force and mass entries take
    // part in the conversion.
    model.forces.count = model.forceCount = 1;
    model.masses.items.resize(1);
    model.masses.count = model.massCount = 1;
    // Codes 1, 6, 9, 11 carry a unit; 0, 4, 5, 10, 14 do not.
    model.probabilisticInputParameter = {1, 6, 9, 11, 0, 4, 5, 10, 14, 13, 8};
    return model;
}

std::vector<Field> fields()
{
    // Entry i is given 10 + i, so no two fields share a value and a swapped or doubled conversion
    // shows up. The factor is the metric-per-imperial ratio, and 1 means the value must come back
    // unchanged.
    return {
        FIELD(baseLength, L),
        FIELD(upstreamOffset, L),
        FIELD(downstreamSlopeOffset, L),
        FIELD(crestWidth, L),
        FIELD(heelElevation, L),
        FIELD(toeElevation, L),
        FIELD(upstreamBatterBottomElevation, L),
        FIELD(downstreamToeTopElevation, L),
        FIELD(upstreamBatterTopElevation, L),
        FIELD(downstreamSlopeTopElevation, L),
        FIELD(crestElevation, L),
        FIELD(upstreamFoundationElevation, L),
        FIELD(downstreamFoundationElevation, L),
        FIELD(galleryElevation, L),
        FIELD(highestDrainedElevation, L),
        FIELD(drainX, L),
        FIELD(iceThickness, L),
        FIELD(siltElevation, L),
        FIELD(waterWaveVelocity, L),
        FIELD(postTensionPosition, L),
        FIELD(postTensionElevation, L),
        FIELD(postTensionX, L),
        FIELD(westergaardDepthLimit, L),
        FIELD(upstreamNormalLevel, L),
        FIELD(downstreamNormalLevel, L),
        FIELD(upstreamFloodLevel, L),
        FIELD(downstreamFloodLevel, L),
        FIELD(masses.items[0].x, L),
        FIELD(masses.items[0].elevation, L),
        FIELD(forces.items[0].x, L),
        FIELD(forces.items[0].elevation, L),
        FIELD(joints.elevation[0], L),
        FIELD(joints.upstreamX[1], L),
        FIELD(joints.downstreamX[1], L),
        FIELD(joints.upstreamY[1], L),
        FIELD(joints.downstreamY[0], L),
        FIELD(joints.length[1], L),
        FIELD(drainEfficiency.drainDiameter, L),
        FIELD(drainEfficiency.drainSpacing, L),
        FIELD(floatingDebrisDepth, L),
        FIELD(floatingDebrisCutoff, L),
        FIELD(incrementalStart[0], L),
        FIELD(incrementalEnd[1], L),
        FIELD(incrementalStep[1], L),
        FIELD(concreteCompressiveStrength, S),
        FIELD(concreteModulus, S),
        FIELD(concreteTensileStrength, S),
        FIELD(foundationModulus, S),
        FIELD(concreteDensity, R),
        FIELD(rockDensity, R),
        FIELD(rockCohesion, P),
        FIELD(jointMaterials[0].compressiveStrength, P),
        FIELD(jointMaterials[2].tensileStrength, P),
        FIELD(jointMaterials[1].peakCohesion, P),
        FIELD(jointMaterials[1].peakCohesionStress, P),
        FIELD(jointMaterials[2].residualCohesion, P),
        FIELD(jointMaterials[2].residualCohesionStress, P),
        FIELD(jointMaterials[1].legacyCohesionStress, P),
        FIELD(iceLoad, F),
        FIELD(postTensionForce, F),
        FIELD(postTensionForce2, F),
        FIELD(floatingDebrisForce, F),
        FIELD(forces.items[0].horizontalForce, F),
        FIELD(forces.items[0].verticalForce, F),
        FIELD(incrementalStart[3], F),
        FIELD(incrementalEnd[4], F),
        FIELD(incrementalStep[5], F),
        FIELD(waterUnitWeight, W),
        FIELD(siltUnitWeight, W),
        FIELD(masses.items[0].horizontalMass, M),
        FIELD(masses.items[0].verticalMass, M),
        // Monte-Carlo rows by parameter code.
        FIELD(probabilisticMean[0], P),        // code 1
        FIELD(probabilisticStdDev[0], P),      // code 1
        FIELD(probabilisticUpperBound[1], L),  // code 6
        FIELD(probabilisticLowerBound[1], L),  // code 6
        FIELD(probabilisticMean[2], W),        // code 9
        FIELD(probabilisticStdDev[3], F),      // code 11
        FIELD(probabilisticUpperBound[9], F),  // code 13
        FIELD(probabilisticLowerBound[10], L), // code 8
        // Quantities without a unit.
        FIELD(probabilisticMean[4], 1),       // code 0
        FIELD(probabilisticMean[5], 1),       // code 4
        FIELD(probabilisticStdDev[6], 1),     // code 5
        FIELD(probabilisticUpperBound[7], 1), // code 10
        FIELD(probabilisticLowerBound[8], 1), // code 14
        FIELD(incrementalStart[2], 1),        // kind 3, an acceleration in g
        FIELD(incrementalEnd[6], 1),          // kind 7, drain effectiveness
        FIELD(joints.angle[1], 1),
        FIELD(jointMaterials[1].peakFrictionAngle, 1),
        FIELD(jointMaterials[1].residualFrictionAngle, 1),
        FIELD(postTensionAngle, 1),
        FIELD(rockFrictionAngle, 1),
        FIELD(siltFrictionAngle, 1),
        FIELD(peakHorizontalAcceleration, 1),
        FIELD(sustainedSpectralAcceleration, 1),
        FIELD(drainEffectivenessValue, 1),
        FIELD(upstreamOvertoppingFraction, 1),
        FIELD(cdsaK1, 1),
        // Results are not converted; they become invalid.
        FIELD(joints.areaAbove[1], 1),
        FIELD(jointLoads.selfWeight()[1], 1),
        FIELD(damHeight, 1),
    };
}

#undef FIELD

TEST(ConvertUnits, EveryFieldByItsCategoryAndBack)
{
    TParametres model = populatedModel();
    const std::vector<Field> table = fields();
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i].get(model) = 10.0 + static_cast<double>(i);

    // The values are still metric. Setting the flag and then calling convertUnits asks for the
    // change to imperial.
    model.imperialUnits = true;
    convertUnits(model);
    // Gravity itself is a length per second squared: 9.81 m/s² becomes 9.81 / 0.3048 ≈ 32.185
    // ft/s².
    EXPECT_DOUBLE_EQ(model.gravity, 9.81 / L);
    for (std::size_t i = 0; i < table.size(); ++i) {
        const double original = 10.0 + static_cast<double>(i);
        // The tolerance scales with the value. For example, entry 0 (baseLength, 10 m) must read
        // 10 / 0.3048 ≈ 32.808 ft.
        EXPECT_NEAR(table[i].get(model), original / table[i].factor, 1e-9 * original)
            << table[i].name;
    }

    model.imperialUnits = false;
    // On the way back, F and W use the gravity now held in feet, 32.185 × 0.3048 = 9.81, so force
    // and unit-weight fields return to their starting values as well.
    convertUnits(model);
    EXPECT_NEAR(model.gravity, 9.81, 1e-12);
    for (std::size_t i = 0; i < table.size(); ++i)
        EXPECT_NEAR(table[i].get(model), 10.0 + static_cast<double>(i), 1e-11) << table[i].name;
}

TEST(ConvertUnits, NewMetricModelToImperial)
{
    TParametres model;
    initNewModel(model);
    model.imperialUnits = true;
    convertUnits(model);
    EXPECT_NEAR(model.gravity, 32.18503937, 1e-8);                 // 9.81 / 0.3048
    EXPECT_NEAR(model.concreteDensity, 149.8271, 1e-4);            // 2400 / 16.01846337
    EXPECT_NEAR(model.waterUnitWeight, 0.06242796, 1e-8);          // 9.81 / (16.01846337 * 9.81)
    EXPECT_NEAR(model.concreteCompressiveStrength, 4351.13, 1e-2); // 30 / 0.006894757293
    // convertUnits leaves the target flag as it was set.
    EXPECT_TRUE(model.imperialUnits);
}

TEST(ConvertUnits, ForcesFollowTheModelsGravity)
{
    struct Case {
        double g, iceMetric, iceImperial;
    };
    // 100 / (1.488163943 * 9.81) = 6.849837; 100 / (1.488163943 * 10) = 6.719690.
    const Case cases[] = {{9.81, 100, 6.849837}, {10, 100, 6.719690}};
    for (const auto& c : cases) {
        TParametres model;
        initNewModel(model);
        // Gravity is set before the conversion because the force factor is taken from it.
        model.gravity = c.g;
        model.iceLoad = c.iceMetric;
        model.imperialUnits = true;
        convertUnits(model);
        EXPECT_NEAR(model.iceLoad, c.iceImperial, 1e-6) << "g = " << c.g;
        // Back to metric, g now in ft/s²: 6.849837 * 1.488163943 * (32.185 * 0.3048) = 100.
        model.imperialUnits = false;
        convertUnits(model);
        EXPECT_NEAR(model.iceLoad, c.iceMetric, 1e-9) << "g = " << c.g;
        // Gravity comes back to the value it started with in each case.
        EXPECT_NEAR(model.gravity, c.g, 1e-12);
    }
}

TEST(ConvertUnits, ImperialModelToMetricUsesGravityInFeet)
{
    // An imperial model with g = 32.2 ft/s², i.e. 32.2 * 0.3048 = 9.81456 m/s². One kip/ft
    // becomes 1.488163943 * 9.81456 = 14.605 kN/m; one kip/ft³ of water 16.01846337 *
    // 9.81456 = 157.21 kN/m³.
    TParametres model;
    initNewModel(model);
    model.imperialUnits = true;
    // The flag is set first, so 32.2 is read as ft/s² and the two loads of 1 as imperial values.
    model.gravity = 32.2;
    model.postTensionForce = 1;
    model.waterUnitWeight = 1;
    // Clearing the flag makes convertUnits treat the stored values as imperial and convert them to
    // metric.
    model.imperialUnits = false;
    convertUnits(model);
    EXPECT_NEAR(model.postTensionForce, 1.488163943 * 9.81456, 1e-9);
    EXPECT_NEAR(model.waterUnitWeight, 16.01846337 * 9.81456, 1e-9);
    EXPECT_NEAR(model.gravity, 9.81456, 1e-12);
}

TEST(SwitchUnits, ConvertsOnlyWhenTheSystemChanges)
{
    TParametres model;
    initNewModel(model);
    // sfAnalysed is set so the test can see whether a real switch clears it.
    model.setFlag(sfAnalysed);
    // Asking for the system already in use returns false and leaves gravity, flags and the
    // modified state alone.
    EXPECT_FALSE(switchUnits(model, false));
    EXPECT_EQ(model.gravity, 9.81);
    EXPECT_TRUE(model.hasFlag(sfAnalysed));
    EXPECT_FALSE(model.hasFlag(sfModified));

    // A real change returns true, converts the values, clears sfAnalysed and sets sfModified.
    EXPECT_TRUE(switchUnits(model, true));
    EXPECT_TRUE(model.imperialUnits);
    EXPECT_NEAR(model.gravity, 32.18503937, 1e-8); // 9.81 / 0.3048
    EXPECT_FALSE(model.hasFlag(sfAnalysed));
    EXPECT_TRUE(model.hasFlag(sfModified));
}

TEST(UnitLabels, MetricAndImperialTexts)
{
    struct Case {
        UnitKind kind;
        const char *metric, *imperial;
    };
    const Case cases[] = {
        {UnitKind::length, "(m)", "(ft)"},          {UnitKind::force, "(kN)", "(kip)"},
        {UnitKind::pressure, "(kPa)", "(ksf)"},     {UnitKind::moment, "(kN·m)", "(kip·ft)"},
        {UnitKind::density, "(kg/m³)", "(lb/ft³)"}, {UnitKind::strength, "(MPa)", "(psi)"},
    };
    for (const auto& c : cases) {
        // unitCaption wraps the unit in parentheses. unitLabel, checked below, gives the bare
        // unit.
        EXPECT_EQ(unitCaption(c.kind, false), c.metric);
        EXPECT_EQ(unitCaption(c.kind, true), c.imperial);
    }
    EXPECT_EQ(unitLabel(UnitKind::unitWeight, true), "kip/ft³");
    EXPECT_EQ(unitSystemName(false), "Metric (m, kN, kPa)");
    EXPECT_EQ(unitSystemName(true), "Imperial (ft, kip, ksf)");
}

} // namespace
} // namespace kelvo
