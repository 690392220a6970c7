/*
 * Tests the conversion of a dam model between its in-memory form and JSON. Most tests start from a
 * model whose stored fields all differ from the new-model defaults. They send it through
 * modelToJson, printed text, parsing and modelFromJson, and compare the result both as JSON and as
 * model-file bytes. Other tests check the JSON layout, exact doubles, which state flags are kept,
 * version stamping, defaults filled into sparse hand-written JSON, and the field-naming messages
 * of ModelJsonError. The reader also checks stored joint ends against the section, so any model
 * fed to it must have had computeJointGeometry run after its dimensions and joints were set.
 */
#include "model/model_json.h"

#include "geometry/joint_geometry.h"
#include "model/model_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>

namespace kelvo {
namespace {

using Json = nlohmann::ordered_json;

// A model in which every stored field differs from its new-model default.
TParametres modelWithEveryField()
{
    // Starting from initNewModel means every field has a defined value before the overrides below.
    TParametres m;
    initNewModel(m);
    m.imperialUnits = true;
    m.technicalView = 1;
    m.projectTitle = "Project";
    m.damName = "Dam";
    m.ownerName = "Owner";
    m.location = "Location";
    m.engineerName = "Engineer";
    m.analystName = "Analyst";
    m.projectDate = 45123.25;
    m.comments = std::string(255, 'c');
    m.gravity = 32.2;
    m.baseLength = 40;
    m.upstreamOffset = 2;
    m.downstreamSlopeOffset = 30;
    m.crestWidth = 6;
    m.heelElevation = 1;
    m.toeElevation = 0;
    m.upstreamBatterBottomElevation = 5;
    m.downstreamToeTopElevation = 2;
    m.upstreamBatterTopElevation = 15;
    m.downstreamSlopeTopElevation = 45;
    m.crestElevation = 50;
    m.upstreamFoundationElevation = 3;
    m.downstreamFoundationElevation = 1;
    // The reader compares massCount with the length of the masses list, so both counts are set
    // together.
    m.masses.items = {{4, 48, 100, 200}, {8, 49, 300, 400}};
    m.massCount = m.masses.count = 2;
    m.earthquakeReturnPeriod = 1000;
    m.peakHorizontalAcceleration = 0.2;
    m.peakVerticalAcceleration = 0.13;
    m.peakSpectralAcceleration = 0.5;
    m.sustainedHorizontalAcceleration = 0.1;
    m.sustainedVerticalAcceleration = 0.07;
    m.sustainedSpectralAcceleration = 0.25;
    m.accelerogramPeriod = 0.4;
    m.waterCompressibility = true;
    m.inclinedFaceCorrection = 1;
    m.westergaardDepthLimited = true;
    m.westergaardDepthLimit = 33;
    m.fundamentalPeriod = 0.11;
    m.reservoirPeriod = 0.12;
    m.periodWithReservoir = 0.13;
    m.periodWithInteraction = 0.14;
    m.reservoirPeriodRatio = 1.15;
    m.foundationPeriodRatio = 1.16;
    m.reservoirFrequencyRatio = 0.17;
    m.hydrodynamicForceCoefficient = 0.18;
    m.damDamping = 0.07;
    m.foundationAddedDamping = 0.01;
    m.reservoirAddedDamping = 0.02;
    m.dampingWithInteraction = 0.03;
    m.generalizedMass = 1e5;
    m.generalizedMassWithReservoir = 2e5;
    m.excitationFactor = 3e4;
    m.excitationFactorWithReservoir = 4e4;
    m.hydrodynamicHigherModeFactor = 0.9;
    m.hydrostaticForce = 1234.5;
    m.damDivisionCount = 101;
    m.damHeight = 49.5;
    m.reservoirDepth = 44;
    m.waveReflectionCoefficient = 0.75;
    m.foundationDampingPercent = 25;
    m.pseudoDynamicCorrection = 0;
    m.concreteCompressiveStrength = 4000;
    m.concreteModulus = 3.6e6;
    m.concreteTensileStrength = 400;
    m.concreteDensity = 150;
    m.rockDensity = 160;
    m.foundationModulus = 3e6;
    m.rockCohesion = 2;
    m.rockFrictionAngle = 35;
    m.rockWedgeAngle = 27.5;
    m.rockPassiveStrength = true;
    m.rockPassiveStrengthFactor = 0.8;
    m.upliftGuidelineCopy = 4;
    m.internalUplift = true;
    m.drainsPresent = true;
    m.upliftGuideline = 4;
    m.cdsaAlternative = 2;
    m.cdsaK1 = 0.6;
    m.cdsaK2 = 0.3;
    m.drainX = 7;
    m.drainEffectivenessValue = 0.5;
    m.galleryElevation = 6;
    m.drainAboveGallery = true;
    m.highestDrainedElevation = 40;
    m.crackedDrainOption = 1;
    m.reservedSwitches = {1, 2, 3, 4, 5};
    m.pseudoStaticDefined = true;
    m.pseudoDynamicDefined = true;
    m.seismic1PseudoDynamic = true;
    m.seismic2PseudoDynamic = true;
    m.postSeismicSource = 2;
    m.reservedSwitch = 9;
    m.postTensionForce = 50;
    m.postTensionPosition = 1.5;
    m.postTensionForce2 = 60;
    m.postTensionAngle = 45;
    m.postTensionElevation = 20;
    m.postTensionX = 33.5;
    m.postTensionPassive = true;
    // Bit 4 has no flag name, so the writer emits it as a bare number among the named flags.
    m.stateFlags = (1u << sfGeometry) | (1u << sfLiftJoints) | (1u << sfDrains) | (1u << 4);

    // Materials are indexed from 0, with entry 0 for the base joint, so a count of 2 needs three
    // entries (0 to 2), and the loop runs to i <= 2.
    m.materialCount = 2;
    resizeJointMaterials(m, 2);
    for (int i = 0; i <= 2; ++i) {
        TJointMaterial& mat = m.jointMaterials[i];
        mat.name = i == 0 ? "Base joint" : "Lift " + std::to_string(i);
        mat.compressiveStrength = 500 + i;
        mat.tensileStrength = 50 + i;
        mat.peakFrictionAngle = 50 + i;
        mat.peakCohesion = 10 + i;
        mat.peakCohesionStress = 20 + i;
        mat.peakStrengthModel = 0;
        mat.residualFrictionAngle = 40 + i;
        mat.residualCohesion = 1 + i;
        mat.residualCohesionStress = 2 + i;
        mat.residualStrengthModel = 0;
        mat.legacyCohesionStress = 3 + i;
        mat.legacyFlag = static_cast<std::uint8_t>(i + 1);
    }
    // Three lift joints plus the base joint at index 0 make four entries in each joint array.
    m.liftJointCount = 3;
    allocateJointArrays(m, 3);
    m.joints.elevation = {0, 30, 20, 10};
    m.joints.angle = {0, 0, 2, -1.5};
    m.joints.materialIndex = {0, 1, 2, 1};
    m.joints.areaAbove = {1500, 400, 700, 1000};
    // This must come after the section dimensions and joint elevations are set. The reader rejects
    // joint ends that do not follow from them, so a model with stale ends would fail to load.
    computeJointGeometry(m);

    m.waterUnitWeight = 0.0624;
    m.upstreamNormalLevel = 45;
    m.downstreamNormalLevel = 4;
    m.upstreamFloodLevel = 49;
    m.downstreamFloodLevel = 8;
    m.upstreamOvertoppingFraction = 0.9;
    m.downstreamOvertoppingFraction = 0.4;
    m.iceLoad = 5;
    m.iceThickness = 1.2;
    m.siltElevation = 9;
    m.siltUnitWeight = 0.06;
    m.siltFrictionAngle = 25;
    m.waterWaveVelocity = 4720;
    m.siltPressureType = 3;
    m.verticalAccelerationOnHydrostatic = true;
    // As with masses, forceCount must agree with the forces list.
    m.forces.items = {{10, 50, 1, -2}, {20, 45, 3, -4}};
    m.forceCount = m.forces.count = 2;
    m.crackingEnabled = false;
    m.initiationFactors = {1, 2, 3, 4, 5, 6, 7};
    m.propagationFactors = {7, 6, 5, 4, 3, 2, 1};
    m.zeroTensileInitiation = {true, false, true, false, true, false, true};
    m.zeroTensilePropagation = {false, true, false, true, false, true, false};
    m.tensileDynamicFactor = 1.2;
    m.crackUpliftOptions = {0, 1, 2, 0, 1, 2, 0};
    m.closedCrackRestoresUplift = false;
    m.crackSolver = 1;
    m.crackAccuracy = 2;
    // Entry c of array k holds k + c / 10. The last of the 38 arrays, index 37, therefore ends
    // with 37.6, which the round-trip test reads through pseudoDynamicHSustainedFactors.
    for (int k = 0; k < TCombinationFactors::arrayCount; ++k)
        for (int c = 0; c < 7; ++c)
            m.combinationFactors.arrays[k][c] = k + c / 10.0;
    m.combinationEnabled = {true, true, false, true, false, true, false};
    m.usualCombination = {true, 1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8};
    m.floodCombination = {true, 2.1, 2.2, 2.3, 2.4, 2.5, 2.6, 2.7};
    m.seismic1Combination = {true, 3.1, 3.2, 3.3, 3.4, 3.5, 3.6, 3.7, 3.8, 3.9, 3.01};
    m.seismic2Combination = {true, 4.1, 4.2, 4.3, 4.4, 4.5, 4.6, 4.7, 4.8, 4.9, 4.01};
    m.postSeismicCombination = {true, 5.1, 5.2, 5.3, 5.4, 5.5, 5.6, 5.7, 5.8};
    // Values f + i / 8 are exact in binary; for example, row 4, column 5 is 4 + 5/8 = 4.625.
    for (int f = 0; f < 5; ++f)
        for (int i = 0; i < 6; ++i)
            m.requiredSafetyFactors[f][i] = f + i / 8.0;
    m.modalCombination = 3;
    m.shearStrengthMethod = 1;
    // Pre-crack lists have one entry per joint entry, here 4. The reader rejects a list of another
    // length.
    m.preCracks.up = {0.1, 0.2, 0.3, 0.4};
    m.preCracks.down = {0.01, 0.02, 0.03, 0.04};
    m.drainEfficiency.computeEffectiveness = true;
    m.drainEfficiency.reservedFlag = false;
    m.drainEfficiency.drainDiameter = 0.3;
    m.drainEfficiency.drainSpacing = 10;
    // Effectiveness is also sized to the four joint entries.
    m.drainEfficiency.effectiveness.assign(4, 0.0);
    m.floatingDebrisForce = 7;
    m.floatingDebrisDepth = -2;
    m.floatingDebrisCutoff = 3;
    m.floatingDebrisFactors = {1, 0, 1, 0, 1, 0, 1};
    for (int k = 0; k < 14; ++k) {
        m.probabilisticMean[k] = 100 + k;
        m.probabilisticStdDev[k] = 10 + k;
        m.probabilisticUpperBound[k] = 200 + k;
        m.probabilisticLowerBound[k] = k;
    }
    for (int k = 0; k < 11; ++k) {
        m.probabilisticInputActive[k] = k % 2 == 0;
        m.probabilisticInputParameter[k] = static_cast<std::int16_t>(k + 1);
        m.probabilisticDistribution[k] = static_cast<std::uint8_t>(k % 3);
    }
    // Slot 3 gets four user points with a matching count, since the reader rejects a count that
    // differs from the number of values.
    m.probabilisticDistribution[3] = 3;
    m.userDefinedPdf.points[3] = {0.1, 0.4, 0.3, 0.2};
    m.userDefinedPdf.pointCounts[3] = 4;
    m.simulationCount = 1000;
    m.probabilisticAnalysisEnabled = true;
    m.probabilisticSaveFlags = {true, false, true, false};
    m.inputValuesFileName = "in.txt";
    m.outputValuesFileName = "out.txt";
    m.inputPdfFileName = "pdf-in.txt";
    m.outputPdfFileName = "pdf-out.txt";
    m.probabilisticCombination = 3;
    m.monteCarloOutputSelected = {false, true, false, true, false, true,
                                  false, true, false, true, false};
    m.probabilisticJoint = 2;
    m.pdfIntervalCount = 40;
    m.sampledFloodIncrease = 1.5;
    m.incrementalAnalysisEnabled = true;
    m.incrementalLoading = 3;
    m.incrementalStart = {1, 2, 3, 4, 5, 6, 7};
    m.incrementalEnd = {11, 12, 13, 14, 15, 16, 17};
    m.incrementalStep = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7};
    m.incrementalCombination = 5;
    m.incrementalJoint = 1;
    m.incrementalOutputSelected = {false, true, false, true, false, true, false, true, false, true};
    m.incrementalSaveToFile = true;
    m.incrementalStepCount = 100;
    m.incrementalFileName = "inc.txt";
    return m;
}

// Passing through dump(2) and parse tests the text form too, so doubles must survive printing and
// reading back.
TParametres throughText(const TParametres& model)
{
    return modelFromJson(Json::parse(modelToJson(model).dump(2)));
}

TEST(ModelJson, RoundTripKeepsTheModel)
{
    // Comparing the two JSON forms catches any field that was lost or changed. The checks below
    // look at nesting and at values the defaults could not supply.
    const TParametres original = modelWithEveryField();
    const TParametres back = throughText(original);
    EXPECT_EQ(modelToJson(back), modelToJson(original));
    // Spot checks of the nesting and of values the defaults would not give.
    EXPECT_EQ(back.liftJointCount, 3);
    EXPECT_EQ(back.materialCount, 2);
    EXPECT_EQ(back.masses.count, 2);
    EXPECT_EQ(back.forces.items[1].verticalForce, -4);
    EXPECT_EQ(back.jointMaterials[2].name, "Lift 2");
    EXPECT_EQ(back.joints.materialIndex, original.joints.materialIndex);
    EXPECT_EQ(back.joints.downstreamX, original.joints.downstreamX);
    EXPECT_EQ(back.joints.areaAbove, original.joints.areaAbove);
    // 37.6 comes from array index 37, entry 6, as filled in modelWithEveryField.
    EXPECT_EQ(back.combinationFactors.pseudoDynamicHSustainedFactors()[6], 37.6);
    EXPECT_EQ(back.seismic2Combination.verticalSeismic, 4.01);
    EXPECT_EQ(back.requiredSafetyFactors[4][5], 4.625);
    EXPECT_EQ(back.userDefinedPdf.points[3], original.userDefinedPdf.points[3]);
    EXPECT_EQ(back.userDefinedPdf.pointCounts[3], 4);
    EXPECT_EQ(back.preCracks.down, original.preCracks.down);
    EXPECT_EQ(back.stateFlags, original.stateFlags);
    EXPECT_EQ(back.reservedSwitches, original.reservedSwitches);
    EXPECT_EQ(back.drainEfficiency.effectiveness.size(), 4u);
}

TEST(ModelJson, WritesCountsAndNamedNesting)
{
    // joints has four entries because the base joint is written alongside the three lift joints.
    const Json json = modelToJson(modelWithEveryField());
    EXPECT_EQ(json["liftJointCount"], 3);
    EXPECT_EQ(json["joints"].size(), 4u);
    EXPECT_EQ(json["joints"][2]["angle"], 2.0);
    EXPECT_EQ(json["masses"][1]["verticalMass"], 400.0);
    EXPECT_EQ(json["combinationFactors"]["deadLoadFactors"].size(), 7u);
    // One named entry per factor array, 38 in all.
    EXPECT_EQ(json["combinationFactors"].size(), 38u);
    EXPECT_EQ(json["preCracks"]["up"].size(), 4u);
    EXPECT_EQ(json["requiredSafetyFactors"][2].size(), 6u);
    // Bit 4 has no name and is written as its number.
    EXPECT_EQ(json["stateFlags"], Json::parse(R"(["geometry", 4, "liftJoints", "drains"])"));
}

// The model file stores every input field; a field the JSON form missed would come back with
// its default and change the bytes.
TEST(ModelJson, RoundTripKeepsTheModelFileBytes)
{
    const TParametres original = modelWithEveryField();
    // Comparing model-file bytes also covers fields the JSON form might not echo back, since any
    // such field would revert to its default.
    EXPECT_EQ(writeModelBytes(throughText(original)), writeModelBytes(original));
}

// Texts are measured in the characters the model file stores: "é" takes two bytes in UTF-8
// and one in the file.
TEST(ModelJson, TextLengthCountsStoredCharacters)
{
    Json json = modelToJson(modelWithEveryField());
    // 80 copies of the two-byte UTF-8 "é" make 160 bytes but 80 stored characters. That is exactly
    // the 80-character title limit, so the reader must accept it.
    std::string accents;
    for (int i = 0; i < 80; ++i)
        accents += "\xC3\xA9";
    json["projectTitle"] = accents;
    EXPECT_EQ(modelFromJson(json).projectTitle, accents);
}

TEST(ModelJson, DoublesRoundTripExactly)
{
    TParametres model = modelWithEveryField();
    // 0.1 + 0.2 and 1/3 need all 17 significant digits to come back unchanged. The subnormal,
    // -0.0, NaN, the infinities and the largest finite double test the edges of the number text.
    model.gravity = 0.1 + 0.2;
    model.rockCohesion = 1.0 / 3.0;
    model.iceLoad = 4.9406564584124654e-324; // smallest subnormal
    model.iceThickness = -0.0;
    model.siltElevation = std::numeric_limits<double>::quiet_NaN();
    model.floatingDebrisForce = std::numeric_limits<double>::infinity();
    model.floatingDebrisDepth = -std::numeric_limits<double>::infinity();
    model.probabilisticMean[13] = 1.7976931348623157e308;
    const TParametres back = throughText(model);
    // Comparing bit patterns tells -0.0 from 0.0, which == would treat as equal.
    const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    EXPECT_EQ(bits(back.gravity), bits(model.gravity));
    EXPECT_EQ(bits(back.rockCohesion), bits(model.rockCohesion));
    EXPECT_EQ(bits(back.iceLoad), bits(model.iceLoad));
    EXPECT_EQ(bits(back.iceThickness), bits(-0.0));
    // NaN never compares equal, even to itself, so only its NaN-ness is checked.
    EXPECT_TRUE(std::isnan(back.siltElevation));
    EXPECT_EQ(back.floatingDebrisForce, std::numeric_limits<double>::infinity());
    EXPECT_EQ(back.floatingDebrisDepth, -std::numeric_limits<double>::infinity());
    EXPECT_EQ(back.probabilisticMean[13], model.probabilisticMean[13]);
}

TEST(ModelJson, ModifiedAndAnalysedAreNotKept)
{
    TParametres model = modelWithEveryField();
    // Both flags are set here to show that the writer drops them.
    model.setFlag(sfModified);
    model.setFlag(sfAnalysed);
    const Json json = modelToJson(model);
    EXPECT_THAT(json["stateFlags"], testing::Not(testing::Contains("modified")));
    EXPECT_THAT(json["stateFlags"], testing::Not(testing::Contains("analysed")));

    Json handWritten = json;
    // A hand-written file that names analysed still loads, but the flag is ignored, leaving only
    // the geometry bit.
    handWritten["stateFlags"] = {"geometry", "analysed"};
    const TParametres back = modelFromJson(handWritten);
    EXPECT_EQ(back.stateFlags, 1u << sfGeometry);
}

TEST(ModelJson, ReadingStampsTheRunningVersion)
{
    Json json = modelToJson(modelWithEveryField());
    // The file's version fields are overwritten on reading with the running program's constants,
    // so the 2 and 3 given here do not survive.
    json["versionMajor"] = 1;
    json["versionMinor"] = 2;
    json["versionRelease"] = 3;
    json["versionBuild"] = 4;
    const TParametres back = modelFromJson(json);
    EXPECT_EQ(back.versionMinor, programVersionMinor);
    EXPECT_EQ(back.versionRelease, programVersionRelease);
}

// The rectangular section of 5 by 10 with a horizontal lift joint at elevation 4: the joint
// runs from the upstream face (0, 4) to the downstream face (5, 4), so its length is 5; the
// base joint runs from the heel (0, 0) to the toe (5, 0), also of length 5 and angle 0.
const char* const rectangularSection = R"({
    "baseLength": 5, "downstreamSlopeOffset": 5, "crestWidth": 5,
    "upstreamBatterTopElevation": 10, "downstreamSlopeTopElevation": 10,
    "crestElevation": 10,
    "jointMaterials": [{}, {"name": "Lift", "peakFrictionAngle": 50}],
    "joints": [{}, {"elevation": 4, "angle": 0, "materialIndex": 1}],
    "upliftGuideline": 2,
    "stateFlags": ["geometry", "liftJoints", "drains"]
})";

TEST(ModelJson, HandWrittenModelTakesDefaultsAndComputesJointEnds)
{
    // The JSON gives neither liftJointCount nor materialCount. They come from the list lengths: 2
    // joint entries and 2 material entries each give a count of 1.
    const TParametres model = modelFromJson(Json::parse(rectangularSection));
    TParametres fresh;
    initNewModel(fresh);

    EXPECT_EQ(model.liftJointCount, 1);
    EXPECT_EQ(model.materialCount, 1);
    EXPECT_EQ(model.joints.upstreamX[1], 0);
    EXPECT_EQ(model.joints.upstreamY[1], 4);
    EXPECT_EQ(model.joints.downstreamX[1], 5);
    EXPECT_EQ(model.joints.downstreamY[1], 4);
    EXPECT_EQ(model.joints.length[1], 5);
    EXPECT_EQ(model.joints.downstreamX[0], 5);
    EXPECT_EQ(model.joints.length[0], 5);
    EXPECT_EQ(model.joints.angle[0], 0);

    // Entry 0 of the materials keeps the base joint's defaults; a new entry starts at zero.
    EXPECT_EQ(model.jointMaterials[0].name, "Base joint");
    EXPECT_EQ(model.jointMaterials[0].peakFrictionAngle, 55);
    // A material's number is its index in the list.
    EXPECT_EQ(model.jointMaterials[1].number, 1);
    EXPECT_EQ(model.jointMaterials[1].residualFrictionAngle, 0);

    // Lists sized by joints follow the two joint entries here, not the default model's size.
    EXPECT_EQ(model.preCracks.up.size(), 2u);
    EXPECT_EQ(model.drainEfficiency.effectiveness.size(), 2u);
    EXPECT_EQ(model.requiredSafetyFactors, fresh.requiredSafetyFactors);
    EXPECT_EQ(model.crackUpliftOptions, fresh.crackUpliftOptions);
    // Fields left out take the values initNewModel gives, such as a wedge angle of 30 and the
    // default input file name.
    EXPECT_EQ(model.rockWedgeAngle, 30);
    EXPECT_EQ(model.userDefinedPdf.pointCounts, fresh.userDefinedPdf.pointCounts);
    EXPECT_EQ(model.inputValuesFileName, "Statistic.in");

    // Fields that mirror another one follow it.
    EXPECT_EQ(model.upliftGuidelineCopy, 2);
    EXPECT_TRUE(model.internalUplift);
    EXPECT_TRUE(model.drainsPresent);
}

TEST(ModelJson, LeftOutFieldsOfAnImperialModelTakeImperialDefaults)
{
    // Only the units flag is given, so every converted default must be expressed in imperial
    // units.
    const TParametres model = modelFromJson(Json::parse(R"({"imperialUnits": true})"));
    EXPECT_NEAR(model.gravity, 32.18503937, 1e-8);                 // 9.81 / 0.3048
    EXPECT_NEAR(model.waterUnitWeight, 0.06242796, 1e-8);          // 1 / 16.01846337
    EXPECT_NEAR(model.concreteCompressiveStrength, 4351.13, 0.01); // 30 / 0.006894757293
    EXPECT_NEAR(model.westergaardDepthLimit, 196.8504, 1e-4);      // 60 / 0.3048
}

// One bad-input case. what names the case in test output, edit spoils a valid JSON model, and
// message is the expected start of the error text.
struct BadModel {
    const char* what;
    std::function<void(Json&)> edit;
    const char* message;
};

// Without this overload, gtest would print the row as raw bytes; this prints the case name
// instead.
void PrintTo(const BadModel& row, std::ostream* os)
{
    *os << row.what;
}

class ModelJsonErrors : public testing::TestWithParam<BadModel> {};

TEST_P(ModelJsonErrors, NameTheField)
{
    // Starting from a JSON form that loads means the one edit is the only fault, so the error must
    // name that field.
    Json json = modelToJson(modelWithEveryField());
    GetParam().edit(json);
    try {
        modelFromJson(json);
        // Any exception other than ModelJsonError is left to propagate, and gtest reports it as a
        // failure.
        FAIL() << "accepted";
    } catch (const ModelJsonError& e) {
        // Only the start of the message is compared, because longer messages go on past the quoted
        // text.
        EXPECT_THAT(e.what(), testing::StartsWith(GetParam().message));
    }
}

// The counts are checked against the list lengths. With four joint entries, liftJointCount 4
// disagrees with the 3 implied. Removing a mass leaves 1 entry against a massCount of 2.
// materialIndex 3 falls outside the entries 0 to 2. Raising joint 2's elevation from 20 to 21
// leaves its stored upstreamY at 20.0. Changing baseLength to 41 leaves the base joint's stored
// downstreamX at 40.0.
INSTANTIATE_TEST_SUITE_P(
    ModelJson, ModelJsonErrors,
    testing::Values(
        BadModel{"unknown field", [](Json& j) { j["damHieght"] = 1; }, "damHieght: unknown field"},
        BadModel{"unknown nested field", [](Json& j) { j["joints"][1]["angel"] = 1; },
                 "joints[1].angel: unknown field"},
        BadModel{"text for a number", [](Json& j) { j["joints"][2]["angle"] = "2"; },
                 "joints[2].angle: expected a number"},
        BadModel{"number for a flag", [](Json& j) { j["imperialUnits"] = 1; },
                 "imperialUnits: expected true or false"},
        BadModel{"fraction for a whole number", [](Json& j) { j["damDivisionCount"] = 100.5; },
                 "damDivisionCount: expected a whole number"},
        BadModel{"byte out of range", [](Json& j) { j["technicalView"] = 256; },
                 "technicalView: expected a whole number from 0 to 255"},
        BadModel{"negative byte", [](Json& j) { j["crackUpliftOptions"][3] = -1; },
                 "crackUpliftOptions[3]: expected a whole number from 0 to 255"},
        BadModel{"short fixed list", [](Json& j) { j["initiationFactors"].erase(6); },
                 "initiationFactors: expected a list of 7 values"},
        BadModel{"short safety factor row", [](Json& j) { j["requiredSafetyFactors"][4].erase(0); },
                 "requiredSafetyFactors[4]: expected a list of 6 values"},
        BadModel{"factor array by a wrong name",
                 [](Json& j) { j["combinationFactors"]["deadLoadFactor"] = Json::array(); },
                 "combinationFactors.deadLoadFactor: unknown field"},
        BadModel{"title longer than 80", [](Json& j) { j["projectTitle"] = std::string(81, 'x'); },
                 "projectTitle: longer than 80 characters"},
        BadModel{"character outside Windows-1252", [](Json& j) { j["damName"] = "Dam \u6c34"; },
                 "damName: holds a character that a model file cannot store"},
        BadModel{"material name longer than 10",
                 [](Json& j) { j["jointMaterials"][1]["name"] = "Lift joint 1"; },
                 "jointMaterials[1].name: longer than 10 characters"},
        BadModel{"lift joint count", [](Json& j) { j["liftJointCount"] = 4; },
                 "liftJointCount: 4 does not match the 3 given by joints"},
        BadModel{"mass count", [](Json& j) { j["masses"].erase(0); },
                 "massCount: 2 does not match the 1 given by masses"},
        BadModel{"empty joint list", [](Json& j) { j["joints"] = Json::array(); },
                 "joints: needs at least 1 entry"},
        BadModel{"joint list of numbers", [](Json& j) { j["joints"][1] = 30; },
                 "joints[1]: expected an object"},
        BadModel{"crack list of another length", [](Json& j) { j["preCracks"]["up"].erase(0); },
                 "preCracks.up: has 3 entries, joints has 4"},
        BadModel{"material out of range", [](Json& j) { j["joints"][3]["materialIndex"] = 3; },
                 "joints[3].materialIndex: 3 is not an entry of jointMaterials (0 to 2)"},
        BadModel{"material numbered out of order",
                 [](Json& j) { j["jointMaterials"][2]["number"] = 1; },
                 "jointMaterials[2].number: 1 differs from the entry's index 2"},
        BadModel{"joint moved without its ends", [](Json& j) { j["joints"][2]["elevation"] = 21; },
                 "joints[2].upstreamY: 20.0 does not follow from the section and the joint's"},
        BadModel{"base joint out of step with the dimensions",
                 [](Json& j) { j["baseLength"] = 41; },
                 "joints[0].downstreamX: 40.0 does not follow from the section dimensions"},
        BadModel{"user distribution count",
                 [](Json& j) { j["userDefinedPdf"]["pointCounts"][3] = 5; },
                 "userDefinedPdf.pointCounts[3]: 5 does not match the 4 values"},
        BadModel{"unknown state flag", [](Json& j) { j["stateFlags"][1] = "geometrie"; },
                 "stateFlags[1]: unknown flag \"geometrie\""},
        BadModel{"not an object", [](Json& j) { j = Json::array(); },
                 "model: expected an object"}));

TEST(ModelJson, JointEndsWithinRoundingAreKeptAsGiven)
{
    const TParametres original = modelWithEveryField();
    Json json = modelToJson(original);
    // Moving one representable step away still lies within the reader's tolerance for joint ends.
    // The given value is kept as written rather than replaced by the recomputed one, unlike a
    // whole-unit change to the elevation.
    const double nudged = std::nextafter(original.joints.downstreamX[2], 1e9);
    json["joints"][2]["downstreamX"] = nudged;
    EXPECT_EQ(modelFromJson(json).joints.downstreamX[2], nudged);
}

} // namespace
} // namespace kelvo
