/*
 * sampleModel starts from initNewModel and gives each field a test inspects a non-default value.
 * It sizes every list together with its count, so the writer sees matching lengths. readFailure
 * turns a ModelFileError into its ModelFileFailure. unsignedAt, doubleAt and int32At read file
 * bytes at given offsets, and putInt32 and putUint16 patch them. Namespace sample derives those
 * offsets from the block sizes, so changing any count in sampleModel means changing the offsets
 * too.
 */
#pragma once

// A small model with every kind of list and a value other than the default in the fields
// the model-file tests look at, and helpers that decode the file's little-endian bytes.

#include "model/model_file.h"
#include "model/parametres.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace kelvo::test {

// 2 lift joints, 2 materials, 1 mass, 2 forces, user-defined distributions on rows 3 (25
// points) and 8 (3 points). Joint 0 already agrees with the section dimensions (a level base
// from (0, 100) to (40, 100)), so that reading the file changes nothing in it.
inline TParametres sampleModel()
{
    // Fields left alone keep the new-model defaults, which tests also check, e.g.
    // concreteCompressiveStrength 30, cdsaK1 0.67 and waterUnitWeight 9.81.
    TParametres m;
    initNewModel(m);
    m.technicalView = 1;
    m.projectTitle = "Lac-Vert safety review";
    m.damName = "\xC3\x89vain";                       // "Évain"
    m.comments = "Co\xC3\xBBts \xE2\x80\x93 phase 2"; // "Coûts – phase 2"
    // These are exactly the 80 characters its field holds; with its length byte it spans 81 bytes,
    // from 26 + 405 to 26 + 485.
    m.analystName = std::string(80, 'a');
    m.projectDate = 45123;
    m.gravity = 9.80665;

    m.baseLength = 40;
    m.upstreamOffset = 2;
    m.downstreamSlopeOffset = 30;
    m.crestWidth = 6;
    m.heelElevation = 100;
    m.toeElevation = 100;
    m.upstreamBatterBottomElevation = 101;
    m.downstreamToeTopElevation = 102;
    m.upstreamBatterTopElevation = 105;
    m.downstreamSlopeTopElevation = 125;
    m.crestElevation = 130;
    m.upstreamFoundationElevation = 102;
    m.downstreamFoundationElevation = 98.5;

    // The count is stored twice and both copies are set; the file holds one 32-byte record per
    // mass.
    m.massCount = 1;
    m.masses.count = 1;
    m.masses.items = {{12.5, 128, 3000, 4000}};

    m.earthquakeReturnPeriod = 10000;
    m.peakHorizontalAcceleration = 0.21;
    m.sustainedSpectralAcceleration = 0.07;
    m.waterCompressibility = true;
    m.inclinedFaceCorrection = 3;
    m.westergaardDepthLimited = true;
    m.westergaardDepthLimit = 45;
    m.hydrostaticForce = 4410;
    m.damDivisionCount = 150;
    m.damHeight = 33;
    m.foundationDampingPercent = 7;
    m.pseudoDynamicCorrection = 1;
    m.concreteDensity = 2450;
    m.rockPassiveStrength = true;
    m.rockPassiveStrengthFactor = 0.8;
    m.upliftGuidelineCopy = 4;
    m.internalUplift = true;
    m.drainsPresent = true;
    m.upliftGuideline = 2;
    m.cdsaAlternative = 3;
    m.drainAboveGallery = true;
    m.highestDrainedElevation = 127;
    m.crackedDrainOption = 2;
    m.reservedSwitches = {1, 2, 3, 4, 5};
    m.pseudoStaticDefined = true;
    m.seismic2PseudoDynamic = true;
    m.postSeismicSource = 2;
    m.reservedSwitch = 9;
    m.postTensionForce = 1500;
    m.postTensionX = 3.5;
    m.postTensionPassive = true;
    // sfModified is set but not saved, so the flags read back lack bit 0.
    m.stateFlags = (1u << sfModified) | (1u << sfGeometry) | (1u << sfMaterials) |
                   (1u << sfLiftJoints) | (1u << sfAnalysed);

    m.liftJointCount = 2;
    // Both calls take the lift-joint count and give count + 1 entries, the base joint 0 plus the
    // lifts, hence three values per array below.
    allocateJointArrays(m, 2);
    resizePreCracks(m, 2);
    // Sized by hand to the three joints; the reader gives it back as zeros.
    m.drainEfficiency.effectiveness.assign(3, 0.0);
    TJoint& j = m.joints;
    j.elevation = {100, 120, 110};
    j.upstreamX = {0, 2, 1.5};
    j.downstreamX = {40, 10, 25};
    j.upstreamY = {100, 120, 110};
    j.downstreamY = {100, 120.5, 110};
    j.length = {40, 8.0156, 23.5};
    j.angle = {0, 2.5, 0};
    j.areaAbove = {0, 95, 310};
    // Joint 1 uses material 2 and joint 2 uses material 1, so an order slip shows; joint 0 uses
    // the base material 0.
    j.materialIndex = {0, 2, 1};

    m.materialCount = 2;
    // This gives three records, material 0 plus two; the loop fills 1 and 2 and leaves material 0
    // its default name.
    resizeJointMaterials(m, 2);
    for (int i = 1; i <= 2; ++i) {
        TJointMaterial& mat = m.jointMaterials[i];
        mat.name = i == 1 ? "Lift A" : "Lift B long"; // the second is cut to 10 characters
        mat.compressiveStrength = 25000 + i;
        mat.tensileStrength = 1000 + i;
        mat.peakFrictionAngle = 50 + i;
        mat.peakCohesion = 300 + i;
        // Peak, residual and legacy cohesion stresses differ (400s, 20s, 700s), so a test can tell
        // which one a reader took.
        mat.peakCohesionStress = 400 + i;
        mat.peakStrengthModel = 1;
        mat.residualFrictionAngle = 40 + i;
        mat.residualCohesion = 10 + i;
        mat.residualCohesionStress = 20 + i;
        mat.residualStrengthModel = 1;
        mat.legacyCohesionStress = 700 + i;
        mat.legacyFlag = 1;
    }

    m.upstreamNormalLevel = 127;
    m.waterWaveVelocity = 1450;
    m.siltPressureType = 2;
    m.verticalAccelerationOnHydrostatic = true;

    m.forceCount = 2;
    m.forces.count = 2;
    m.forces.items = {{5, 130, 20, -10}, {30, 100, -5, 7.5}};

    m.initiationFactors[0] = 2.5;
    m.propagationFactors[6] = 8;
    m.zeroTensileInitiation[0] = true;
    m.zeroTensilePropagation[6] = true;
    m.tensileDynamicFactor = 1.25;
    m.crackUpliftOptions[0] = 3;
    m.closedCrackRestoresUplift = false;
    m.crackSolver = 1;
    m.crackAccuracy = 2;
    m.combinationFactors.deadLoadFactors()[2] = 1.1;
    m.combinationFactors.pseudoDynamicHSustainedFactors()[6] = 0.75;
    m.combinationEnabled = {true, true, false, false, false, false, true};
    // The enabled flag comes first, then the factors; the last, 0.9, is the ice factor at offset 8
    // + 56 of the record.
    m.usualCombination = {true, 1, 1, 1, 1, 1, 1, 1, 0.9};
    m.floodCombination = {true, 1, 1, 1, 1, 1, 1, 0.8};
    m.seismic1Combination = {true, 1, 1, 1, 1, 1, 1, 1, 1, 1, -0.7};
    m.seismic2Combination = {true, 1, 1, 1, 1, 1, 1, 1, 1, 0.6, 1};
    m.postSeismicCombination = {false, 1, 1, 1, 1, 1, 1, 1, 0.5};
    m.requiredSafetyFactors[4][5] = 0.55;
    m.modalCombination = 1;
    m.shearStrengthMethod = 1;
    m.preCracks.up = {0.1, 0.2, 0};
    m.preCracks.down = {0, 0.05, 0.3};
    m.drainEfficiency.computeEffectiveness = true;
    m.drainEfficiency.reservedFlag = false;
    m.drainEfficiency.drainDiameter = 0.076;
    m.drainEfficiency.drainSpacing = 3;

    m.probabilisticInputActive[0] = true;
    m.probabilisticInputParameter[0] = 4;
    m.probabilisticInputParameter[10] = -2;
    m.probabilisticMean[0] = 35;
    m.probabilisticStdDev[0] = 5;
    m.probabilisticUpperBound[0] = 50;
    m.probabilisticLowerBound[0] = 20;
    // Distribution 3 marks rows 3 and 8 (indexes 2 and 7) as user-defined; only such rows carry
    // points in the file.
    m.probabilisticDistribution[2] = 3;
    m.probabilisticDistribution[7] = 3;
    m.simulationCount = 20000;
    m.probabilisticAnalysisEnabled = true;
    m.probabilisticSaveFlags[0] = true;
    m.inputValuesFileName = "in.txt";
    m.outputPdfFileName = "pdf.out";
    m.probabilisticCombination = 2;
    m.monteCarloOutputSelected[1] = true;
    m.probabilisticJoint = 1;
    m.pdfIntervalCount = 40;
    m.sampledFloodIncrease = 0.5;
    m.userDefinedPdf.pointCounts[2] = 25;
    // A new model holds one point, 0.0, per row, so the row is cleared before the 25 points go in.
    m.userDefinedPdf.points[2].clear();
    for (int p = 0; p < 25; ++p)
        m.userDefinedPdf.points[2].push_back(0.01 * p * p);
    m.userDefinedPdf.pointCounts[7] = 3;
    // Count and vector length agree for each row; the file holds a 4-byte count and 8 bytes per
    // point.
    m.userDefinedPdf.points[7] = {0.25, 0.5, 0.25};

    m.floatingDebrisForce = 14.6;
    m.floatingDebrisDepth = 1.2;
    m.floatingDebrisCutoff = 3;
    m.floatingDebrisFactors[0] = 1;

    m.incrementalAnalysisEnabled = true;
    m.incrementalLoading = 3;
    m.incrementalStart[0] = 120;
    m.incrementalEnd[0] = 131;
    m.incrementalStep[0] = 0.5;
    m.incrementalCombination = 5;
    m.incrementalJoint = 2;
    m.incrementalOutputSelected[0] = false;
    m.incrementalSaveToFile = true;
    m.incrementalStepCount = 22;
    m.incrementalFileName = "steps.out";
    return m;
}

// The failure the reader reports for `bytes`, or nothing when it loads a model. Any exception
// other than ModelFileError escapes to the test.
inline std::optional<ModelFileFailure> readFailure(const std::vector<std::uint8_t>& bytes)
{
    try {
        // The model read is discarded; only whether and how the read fails matters.
        readModelBytes(bytes);
        return std::nullopt;
    } catch (const ModelFileError& e) {
        return e.failure();
    }
}

// Little-endian decoding of the file bytes, independent of the program's own reader.
inline std::uint64_t unsignedAt(const std::vector<std::uint8_t>& b, std::size_t at, int size)
{
    // Builds from the last byte down, so the byte at `at` ends up lowest: 0x34, 0x12 with size 2
    // give 0x1234. b.at throws std::out_of_range on reading past the end.
    std::uint64_t v = 0;
    for (int i = size - 1; i >= 0; --i)
        v = (v << 8) | b.at(at + i);
    return v;
}

inline double doubleAt(const std::vector<std::uint8_t>& b, std::size_t at)
{
    const std::uint64_t bits = unsignedAt(b, at, 8);
    double v;
    // memcpy copies the bit pattern, the defined way to view the eight bytes as a double.
    std::memcpy(&v, &bits, 8);
    return v;
}

inline std::int32_t int32At(const std::vector<std::uint8_t>& b, std::size_t at)
{
    // Conversion to int32 is modular, so 0xFFFFFFFF reads as -1.
    return static_cast<std::int32_t>(unsignedAt(b, at, 4));
}

inline void putInt32(std::vector<std::uint8_t>& b, std::size_t at, std::int32_t value)
{
    for (int i = 0; i < 4; ++i)
        b.at(at + i) = static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i));
}

inline void putUint16(std::vector<std::uint8_t>& b, std::size_t at, std::uint16_t value)
{
    // Low byte first, the order in which the header's version parts are stored.
    b.at(at) = static_cast<std::uint8_t>(value);
    b.at(at + 1) = static_cast<std::uint8_t>(value >> 8);
}

// Offsets of the sample's file, from the sizes of the blocks: everything after the first list
// moves with the counts (k = 1 mass, n + 1 = 3 joints, m + 1 = 3 materials, f = 2 forces).
namespace sample {
// The fixed start ends at 890, where the single 32-byte mass record begins; block Q1 follows it.
constexpr std::size_t earthquake = 890 + 32 * 1;                  // 922, block Q1
constexpr std::size_t hydrodynamic = earthquake + 56;             // 978, block Q2
constexpr std::size_t pseudoDynamic = hydrodynamic + 32;          // 1010, block PD
constexpr std::size_t concrete = pseudoDynamic + 184;             // 1194, block C
constexpr std::size_t rock = concrete + 32;                       // 1226, block R
constexpr std::size_t upliftBytes = rock + 56;                    // 1282, the three bytes
constexpr std::size_t uplift = upliftBytes + 3;                   // 1285, block U
constexpr std::size_t switches = uplift + 72;                     // 1357, block W
constexpr std::size_t postTension = switches + 20;                // 1377, block P
constexpr std::size_t stateFlags = postTension + 56;              // 1433
constexpr std::size_t joints = stateFlags + 4;                    // 1437
// Three joint records of 68 bytes, then three material records of 90.
constexpr std::size_t materials = joints + 68 * 3;                // 1641
constexpr std::size_t reservoir = materials + 90 * 3;             // 1911, block H
constexpr std::size_t forces = reservoir + 112;                   // 2023
// Two forces of 32 bytes each, then block K.
constexpr std::size_t cracking = forces + 32 * 2;                 // 2087, block K
constexpr std::size_t factors = cracking + 160;                   // 2247, block F
constexpr std::size_t combinations = factors + 2136;              // 4383, block M
constexpr std::size_t safetyFactors = combinations + 384;         // 4767, block Y
constexpr std::size_t modalCombination = safetyFactors + 240;     // 5007
constexpr std::size_t shearStrengthMethod = modalCombination + 1; // 5008
constexpr std::size_t preCracks = shearStrengthMethod + 1;        // 5009
// Each joint's crack record is two doubles, 16 bytes.
constexpr std::size_t drains = preCracks + 16 * 3;                // 5057
constexpr std::size_t probabilistic = drains + 18;                // 5075, block MC
constexpr std::size_t userPdfs = probabilistic + 1568;            // 6643
// Row 3 takes 4 + 25 × 8 = 204 bytes and row 8 takes 4 + 3 × 8 = 28; 6643 + 232 = 6875.
constexpr std::size_t floatingDebris = userPdfs + (4 + 8 * 25) + (4 + 8 * 3); // 6875, block FD
constexpr std::size_t incremental = floatingDebris + 80;                      // 6955, block IN
// This is also the size writeModelBytes gives the sample.
constexpr std::size_t end = incremental + 456;                                // 7411
} // namespace sample

} // namespace kelvo::test
