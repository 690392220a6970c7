/*
 * Checks the model file at two levels. writeModelBytes and readModelBytes are held to the layout:
 * sizes derived from the counts, fields read back at fixed offsets with the test's own
 * little-endian decoders, zero pads, and a round trip that writes the same bytes again. Further
 * tests show what the reader sets itself instead of taking it from the file: the running version,
 * the base joint and the cleared result flags. writeModelFile and readModelFile are checked on
 * disk in a fresh folder per test for whole replacement, keeping the old file when a write fails,
 * keeping links, reporting system errors with the path, and refusing files already open.
 */
#include "model/model_file.h"
#include "model/model_file_sample.h"

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <variant>

#include <sys/resource.h>
#include <unistd.h>

namespace kelvo {
namespace {

using test::doubleAt;
using test::int32At;
using test::sampleModel;
using test::unsignedAt;
namespace sample = test::sample;

// The fixed part of a file: the 890 bytes up to block S, blocks Q1 to P (56 + 32 + 184 + 32 +
// 56 + 3 + 72 + 20 + 56 = 511), the flags (4), block H (112), blocks K, F, M, Y and the two
// single bytes (160 + 2136 + 384 + 240 + 1 + 1 = 2922), the drain record (18) and blocks MC,
// FD and IN (1568 + 80 + 456 = 2104): 890 + 511 + 4 + 112 + 2922 + 18 + 2104 = 6561. Each joint
// adds a joint record and a crack record (68 + 16 = 84 bytes), each material 90 bytes, each
// mass and each force 32 bytes, and each user-defined distribution its count and its points.
TEST(ModelFile, SizeFollowsTheCounts)
{
    // One model shape: counts of lift joints, materials, masses and forces, the point counts of
    // user-defined rows from row 1, and the expected file size.
    struct Case {
        const char* name;
        int joints, materials, masses, forces;
        std::vector<int> pdfPoints;
        std::size_t size;
    };
    // With no joints the file still holds the base joint (84) and material 0 (90). The lists case
    // adds 4 × 84 + 3 × 90 + 3 × 32 = 702, and the distributions case adds (4 + 200) + (4 + 8) =
    // 216 for rows 1 and 2.
    const std::vector<Case> cases = {
        {"new model", 0, 0, 0, 0, {}, 6561 + 84 + 90},                         // 6735
        {"lists", 3, 2, 1, 2, {}, 6561 + 84 * 4 + 90 * 3 + 32 * 3},            // 7263
        {"distributions", 1, 0, 0, 0, {25, 1}, 6561 + 84 * 2 + 90 + 204 + 12}, // 7035
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TParametres m;
        // initNewModel gives the defaults; the counts below override the list sizes.
        initNewModel(m);
        // Every count is set together with its arrays so the writer sees matching sizes.
        m.liftJointCount = c.joints;
        allocateJointArrays(m, c.joints);
        resizePreCracks(m, c.joints);
        m.materialCount = c.materials;
        resizeJointMaterials(m, c.materials);
        m.massCount = m.masses.count = c.masses;
        m.masses.items.resize(c.masses);
        m.forceCount = m.forces.count = c.forces;
        m.forces.items.resize(c.forces);
        for (std::size_t i = 0; i < c.pdfPoints.size(); ++i) {
            // Rows with points become user-defined; the rest keep the default distribution and add
            // nothing.
            m.probabilisticDistribution[i] = 3;
            m.userDefinedPdf.pointCounts[i] = c.pdfPoints[i];
            m.userDefinedPdf.points[i].assign(c.pdfPoints[i], 0.5);
        }
        EXPECT_EQ(writeModelBytes(m).size(), c.size);
    }
    // Ties sample::end, and through it every offset in namespace sample, to the writer.
    EXPECT_EQ(writeModelBytes(sampleModel()).size(), sample::end);
}

// The bytes at the offsets the file layout gives, for the fields after every pad and at the
// start and end of every block. Expected values are those the sample sets.
TEST(ModelFile, FieldsSitAtTheirOffsets)
{
    const TParametres m = sampleModel();
    const std::vector<std::uint8_t> b = writeModelBytes(m);
    using Value = std::variant<double, std::int64_t, std::string>;
    // How a row's bytes are decoded: i16 sign-extends its two bytes, u16 does not, and text is a
    // length byte followed by that many characters.
    enum Kind { f64, i32, i16, u16, u8, text };
    // expected must hold the type its kind reads (double for f64, int64 for the integers, string
    // for text), or std::get throws.
    struct Row {
        const char* name;
        std::size_t offset;
        Kind kind;
        Value expected;
    };
    // Header text starts at 26 with a length byte per field. damName and comments are written in
    // Windows-1252, one byte per character, so their stored lengths are shorter than the model's
    // UTF-8 strings.
    const std::vector<Row> rows = {
        {"version", 0, u16, std::int64_t{1}},
        {"version minor", 2, u16, std::int64_t{4}},
        {"version release", 4, u16, std::int64_t{14}},
        {"version build", 6, u16, std::int64_t{1}},
        {"liftJointCount", 8, i32, std::int64_t{2}},
        {"materialCount", 12, i32, std::int64_t{2}},
        {"massCount", 16, i32, std::int64_t{1}},
        {"forceCount", 20, i32, std::int64_t{2}},
        {"imperialUnits", 24, u8, std::int64_t{0}},
        {"technicalView", 25, u8, std::int64_t{1}},
        {"projectTitle", 26, text, m.projectTitle},
        {"damName in Windows-1252", 26 + 81, text, std::string("\xC9vain")},
        {"analystName, 80 characters", 26 + 405, text, std::string(80, 'a')},
        {"projectDate", 26 + 488, f64, 45123.0},
        {"comments in Windows-1252", 26 + 496, text, std::string("Co\xFBts \x96 phase 2")},
        {"gravity", 778, f64, 9.80665},
        {"baseLength", 786, f64, 40.0},
        {"downstreamFoundationElevation", 786 + 96, f64, 98.5},
        {"mass x", 890, f64, 12.5},
        {"mass verticalMass", 890 + 24, f64, 4000.0},
        {"earthquakeReturnPeriod", sample::earthquake, i32, std::int64_t{10000}},
        {"peakHorizontalAcceleration", sample::earthquake + 8, f64, 0.21},
        {"sustainedSpectralAcceleration", sample::earthquake + 48, f64, 0.07},
        {"waterCompressibility", sample::hydrodynamic + 8, u8, std::int64_t{1}},
        {"inclinedFaceCorrection", sample::hydrodynamic + 9, u8, std::int64_t{3}},
        {"westergaardDepthLimited", sample::hydrodynamic + 16, u8, std::int64_t{1}},
        {"westergaardDepthLimit", sample::hydrodynamic + 24, f64, 45.0},
        {"hydrostaticForce", sample::pseudoDynamic + 136, f64, 4410.0},
        {"damDivisionCount", sample::pseudoDynamic + 144, i32, std::int64_t{150}},
        {"damHeight", sample::pseudoDynamic + 152, f64, 33.0},
        {"foundationDampingPercent", sample::pseudoDynamic + 176, i32, std::int64_t{7}},
        {"pseudoDynamicCorrection", sample::pseudoDynamic + 180, u8, std::int64_t{1}},
        {"concreteCompressiveStrength", sample::concrete, f64, 30.0},
        {"concreteDensity", sample::concrete + 24, f64, 2450.0},
        {"rockPassiveStrength", sample::rock + 40, u8, std::int64_t{1}},
        {"rockPassiveStrengthFactor", sample::rock + 48, f64, 0.8},
        {"upliftGuidelineCopy", sample::upliftBytes, u8, std::int64_t{4}},
        {"drainsPresent", sample::upliftBytes + 2, u8, std::int64_t{1}},
        {"upliftGuideline", sample::uplift, u8, std::int64_t{2}},
        {"cdsaAlternative", sample::uplift + 4, i32, std::int64_t{3}},
        {"cdsaK1", sample::uplift + 8, f64, 0.67},
        {"drainAboveGallery", sample::uplift + 48, u8, std::int64_t{1}},
        {"highestDrainedElevation", sample::uplift + 56, f64, 127.0},
        {"crackedDrainOption", sample::uplift + 64, u8, std::int64_t{2}},
        {"reservedSwitches[4]", sample::switches + 4, u8, std::int64_t{5}},
        {"pseudoStaticDefined", sample::switches + 5, u8, std::int64_t{1}},
        {"seismic2PseudoDynamic", sample::switches + 8, u8, std::int64_t{1}},
        {"postSeismicSource", sample::switches + 12, i32, std::int64_t{2}},
        {"reservedSwitch", sample::switches + 16, u8, std::int64_t{9}},
        {"postTensionForce", sample::postTension, f64, 1500.0},
        {"postTensionX", sample::postTension + 40, f64, 3.5},
        {"postTensionPassive", sample::postTension + 48, u8, std::int64_t{1}},
        // bits 1, 3, 5 and 18 as set; bit 0 (modified) is not saved: 2 + 8 + 32 + 262144.
        {"stateFlags", sample::stateFlags, i32, std::int64_t{262186}},
        {"joint 1 elevation", sample::joints + 68, f64, 120.0},
        {"joint 1 angle", sample::joints + 68 + 40, f64, 2.5},
        {"joint 1 length", sample::joints + 68 + 48, f64, 8.0156},
        {"joint 2 areaAbove", sample::joints + 136 + 56, f64, 310.0},
        {"joint 1 materialIndex", sample::joints + 68 + 64, i32, std::int64_t{2}},
        {"material 0 name", sample::materials + 4, text, std::string("Base joint")},
        {"material 2 number", sample::materials + 180, i32, std::int64_t{2}},
        {"material 2 name, cut to 10", sample::materials + 184, text, std::string("Lift B lon")},
        {"material 2 compressiveStrength", sample::materials + 195, f64, 25002.0},
        {"material 2 residualCohesion", sample::materials + 235, f64, 12.0},
        {"material 2 legacyCohesionStress", sample::materials + 243, f64, 702.0},
        {"material 2 legacyFlag", sample::materials + 251, u8, std::int64_t{1}},
        {"material 2 peakCohesionStress", sample::materials + 252, f64, 402.0},
        {"material 2 residualCohesionStress", sample::materials + 260, f64, 22.0},
        {"material 2 peakStrengthModel", sample::materials + 268, u8, std::int64_t{1}},
        {"material 2 residualStrengthModel", sample::materials + 269, u8, std::int64_t{1}},
        {"waterUnitWeight", sample::reservoir, f64, 9.81},
        {"waterWaveVelocity", sample::reservoir + 96, f64, 1450.0},
        {"siltPressureType", sample::reservoir + 104, u8, std::int64_t{2}},
        {"verticalAccelerationOnHydrostatic", sample::reservoir + 105, u8, std::int64_t{1}},
        {"force 2 verticalForce", sample::forces + 32 + 24, f64, 7.5},
        {"crackingEnabled", sample::cracking, u8, std::int64_t{1}},
        {"initiationFactors[0]", sample::cracking + 8, f64, 2.5},
        {"propagationFactors[6]", sample::cracking + 64 + 48, f64, 8.0},
        {"zeroTensileInitiation[0]", sample::cracking + 120, u8, std::int64_t{1}},
        {"zeroTensilePropagation[6]", sample::cracking + 133, u8, std::int64_t{1}},
        {"tensileDynamicFactor", sample::cracking + 136, f64, 1.25},
        {"crackUpliftOptions[0]", sample::cracking + 144, u8, std::int64_t{3}},
        {"closedCrackRestoresUplift", sample::cracking + 151, u8, std::int64_t{0}},
        {"crackSolver", sample::cracking + 152, u8, std::int64_t{1}},
        {"crackAccuracy", sample::cracking + 153, u8, std::int64_t{2}},
        {"deadLoadFactors[2]", sample::factors + 56 + 16, f64, 1.1},
        {"pseudoDynamicHSustainedFactors[6]", sample::factors + 2072 + 48, f64, 0.75},
        {"combinationEnabled[6]", sample::factors + 2128 + 6, u8, std::int64_t{1}},
        {"usual enabled", sample::combinations, u8, std::int64_t{1}},
        {"usual ice", sample::combinations + 8 + 56, f64, 0.9},
        {"flood postTension", sample::combinations + 72 + 8 + 48, f64, 0.8},
        {"seismic1 verticalSeismic", sample::combinations + 136 + 8 + 72, f64, -0.7},
        {"seismic2 horizontalSeismic", sample::combinations + 224 + 8 + 64, f64, 0.6},
        {"postSeismic enabled", sample::combinations + 312, u8, std::int64_t{0}},
        {"postSeismic ice", sample::combinations + 312 + 8 + 56, f64, 0.5},
        {"requiredSafetyFactors[0][0]", sample::safetyFactors, f64, 3.0},
        {"requiredSafetyFactors[4][5]", sample::safetyFactors + 48 * 4 + 40, f64, 0.55},
        {"modalCombination", sample::modalCombination, u8, std::int64_t{1}},
        {"shearStrengthMethod", sample::shearStrengthMethod, u8, std::int64_t{1}},
        {"preCracks.up[1]", sample::preCracks + 16, f64, 0.2},
        {"preCracks.down[2]", sample::preCracks + 32 + 8, f64, 0.3},
        {"computeEffectiveness", sample::drains, u8, std::int64_t{1}},
        {"reservedFlag", sample::drains + 1, u8, std::int64_t{0}},
        {"drainDiameter", sample::drains + 2, f64, 0.076},
        {"drainSpacing", sample::drains + 10, f64, 3.0},
        {"probabilisticInputActive[0]", sample::probabilistic, u8, std::int64_t{1}},
        {"probabilisticInputParameter[0]", sample::probabilistic + 12, i16, std::int64_t{4}},
        {"probabilisticInputParameter[10]", sample::probabilistic + 32, i16, std::int64_t{-2}},
        {"probabilisticMean[0]", sample::probabilistic + 40, f64, 35.0},
        {"probabilisticStdDev[0]", sample::probabilistic + 152, f64, 5.0},
        {"probabilisticUpperBound[0]", sample::probabilistic + 264, f64, 50.0},
        {"probabilisticLowerBound[0]", sample::probabilistic + 376, f64, 20.0},
        {"probabilisticDistribution[2]", sample::probabilistic + 490, u8, std::int64_t{3}},
        {"simulationCount", sample::probabilistic + 500, i32, std::int64_t{20000}},
        {"probabilisticAnalysisEnabled", sample::probabilistic + 504, u8, std::int64_t{1}},
        {"probabilisticSaveFlags[0]", sample::probabilistic + 505, u8, std::int64_t{1}},
        {"inputValuesFileName", sample::probabilistic + 509, text, std::string("in.txt")},
        {"outputValuesFileName", sample::probabilistic + 765, text, std::string("Statistic.out")},
        {"inputPdfFileName", sample::probabilistic + 1021, text, std::string("PDF_CDF.in")},
        {"outputPdfFileName", sample::probabilistic + 1277, text, std::string("pdf.out")},
        {"probabilisticCombination", sample::probabilistic + 1536, i32, std::int64_t{2}},
        {"monteCarloOutputSelected[1]", sample::probabilistic + 1541, u8, std::int64_t{1}},
        {"probabilisticJoint", sample::probabilistic + 1552, i32, std::int64_t{1}},
        {"pdfIntervalCount", sample::probabilistic + 1556, u16, std::int64_t{40}},
        {"sampledFloodIncrease", sample::probabilistic + 1560, f64, 0.5},
        {"row 3 point count", sample::userPdfs, i32, std::int64_t{25}},
        {"row 3 point 24", sample::userPdfs + 4 + 8 * 24, f64, 0.01 * 24 * 24},
        {"row 8 point count", sample::userPdfs + 204, i32, std::int64_t{3}},
        {"row 8 point 1", sample::userPdfs + 204 + 4 + 8, f64, 0.5},
        {"floatingDebrisForce", sample::floatingDebris, f64, 14.6},
        {"floatingDebrisCutoff", sample::floatingDebris + 16, f64, 3.0},
        {"floatingDebrisFactors[0]", sample::floatingDebris + 24, f64, 1.0},
        {"incrementalAnalysisEnabled", sample::incremental, u8, std::int64_t{1}},
        {"incrementalLoading", sample::incremental + 4, i32, std::int64_t{3}},
        {"incrementalStart[0]", sample::incremental + 8, f64, 120.0},
        {"incrementalEnd[0]", sample::incremental + 64, f64, 131.0},
        {"incrementalStep[0]", sample::incremental + 120, f64, 0.5},
        {"incrementalCombination", sample::incremental + 176, i32, std::int64_t{5}},
        {"incrementalJoint", sample::incremental + 180, i32, std::int64_t{2}},
        {"incrementalOutputSelected[2]", sample::incremental + 186, u8, std::int64_t{1}},
        {"incrementalSaveToFile", sample::incremental + 194, u8, std::int64_t{1}},
        {"incrementalStepCount", sample::incremental + 196, i32, std::int64_t{22}},
        {"incrementalFileName", sample::incremental + 200, text, std::string("steps.out")},
    };
    // Each row carries its field name, so SCOPED_TRACE shows which offset failed.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        switch (row.kind) {
        case f64:
            // Compared exactly: the stored bits must be those of the sample's value.
            EXPECT_EQ(doubleAt(b, row.offset), std::get<double>(row.expected));
            break;
        case i32:
            EXPECT_EQ(int32At(b, row.offset), std::get<std::int64_t>(row.expected));
            break;
        case i16:
            // The cast makes 0xFFFE read as -2, which probabilisticInputParameter[10] needs.
            EXPECT_EQ(static_cast<std::int16_t>(unsignedAt(b, row.offset, 2)),
                      std::get<std::int64_t>(row.expected));
            break;
        case u16:
            // Kept unsigned, so 0xFFFF would read as 65535.
            EXPECT_EQ(static_cast<std::int64_t>(unsignedAt(b, row.offset, 2)),
                      std::get<std::int64_t>(row.expected));
            break;
        case u8:
            EXPECT_EQ(b.at(row.offset), std::get<std::int64_t>(row.expected));
            break;
        case text: {
            const std::string& expected = std::get<std::string>(row.expected);
            // ASSERT leaves the whole test on a wrong length, so the substring below never reads a
            // span the length byte does not claim.
            ASSERT_EQ(std::size_t{b.at(row.offset)}, expected.size());
            EXPECT_EQ(std::string(b.begin() + row.offset + 1,
                                  b.begin() + row.offset + 1 + expected.size()),
                      expected);
            break;
        }
        }
    }
}

TEST(ModelFile, PadsAndUnusedTextBytesAreZero)
{
    const std::vector<std::uint8_t> b = writeModelBytes(sampleModel());
    // Each entry is a start offset and a count of bytes that must be zero: alignment pads and
    // unused text. For damName, the length byte at 107 and its five Windows-1252 characters leave
    // 75 of 80 bytes unused, starting at 113.
    const std::vector<std::pair<std::size_t, std::size_t>> pads = {
        {26 + 81 + 1 + 5, 75},             // the rest of damName
        {26 + 486, 2},                     // block G
        {sample::earthquake + 4, 4},       // Q1
        {sample::hydrodynamic + 10, 6},    // Q2
        {sample::hydrodynamic + 17, 7},    //
        {sample::pseudoDynamic + 148, 4},  // PD
        {sample::pseudoDynamic + 181, 3},  //
        {sample::rock + 41, 7},            // R
        {sample::uplift + 1, 3},           // U
        {sample::uplift + 49, 7},          //
        {sample::uplift + 65, 7},          //
        {sample::switches + 9, 3},         // W
        {sample::switches + 17, 3},        //
        {sample::postTension + 49, 7},     // P
        {sample::reservoir + 106, 6},      // H
        {sample::cracking + 1, 7},         // K
        {sample::cracking + 134, 2},       //
        {sample::cracking + 154, 6},       //
        {sample::factors + 2135, 1},       // F
        {sample::combinations + 1, 7},     // M, the five records
        {sample::combinations + 73, 7},    //
        {sample::combinations + 137, 7},   //
        {sample::combinations + 225, 7},   //
        {sample::combinations + 313, 7},   //
        {sample::probabilistic + 11, 1},   // MC
        {sample::probabilistic + 34, 6},   //
        {sample::probabilistic + 499, 1},  //
        {sample::probabilistic + 1533, 3}, //
        {sample::probabilistic + 1551, 1}, //
        {sample::probabilistic + 1558, 2}, //
        {sample::incremental + 1, 3},      // IN
        {sample::incremental + 195, 1},    //
    };
    // Every byte of each range is checked, not only the first.
    for (const auto& [offset, length] : pads)
        for (std::size_t i = 0; i < length; ++i)
            EXPECT_EQ(b.at(offset + i), 0) << "offset " << offset + i;
}

TEST(ModelFile, RoundTripGivesBackEveryInput)
{
    const TParametres original = sampleModel();
    const std::vector<std::uint8_t> bytes = writeModelBytes(original);
    const TParametres read = readModelBytes(bytes);

    // The file holds every input once: written again, the model gives the same bytes but for
    // the analysed flag, bit 18 of the flags (bit 2 of their third byte), cleared on reading.
    std::vector<std::uint8_t> expected = bytes;
    // Bit 18 is 262144 = 0x040000, hence 0x04 in the byte at stateFlags + 2.
    expected[sample::stateFlags + 2] &= ~0x04;
    EXPECT_EQ(writeModelBytes(read), expected);

    // Non-ASCII text comes back unchanged after the trip through Windows-1252.
    EXPECT_EQ(read.damName, original.damName);
    EXPECT_EQ(read.comments, original.comments);
    // The name reads back as it was cut on writing, not as the sample's longer name.
    EXPECT_EQ(read.jointMaterials[2].name, "Lift B lon");
    ASSERT_EQ(read.masses.items.size(), 1u);
    // Both the count field and the item vector are restored from the file's count.
    EXPECT_EQ(read.masses.count, 1);
    EXPECT_EQ(read.masses.items[0].verticalMass, 4000);
    ASSERT_EQ(read.forces.items.size(), 2u);
    EXPECT_EQ(read.forces.count, 2);
    EXPECT_EQ(read.forces.items[1].horizontalForce, -5);
    EXPECT_EQ(read.joints.materialIndex, (std::vector<std::int32_t>{0, 2, 1}));
    EXPECT_EQ(read.preCracks.down, original.preCracks.down);
    EXPECT_EQ(read.userDefinedPdf.pointCounts[2], 25);
    EXPECT_EQ(read.userDefinedPdf.points[2], original.userDefinedPdf.points[2]);
    EXPECT_EQ(read.userDefinedPdf.points[7], original.userDefinedPdf.points[7]);
    EXPECT_EQ(read.userDefinedPdf.points[0], std::vector<double>{0.0}); // not user-defined
    // A negative 16-bit value comes back unchanged after the round trip.
    EXPECT_EQ(read.probabilisticInputParameter[10], -2);
    EXPECT_EQ(read.incrementalFileName, "steps.out");

    // Results are not stored: the model must be analysed again.
    EXPECT_FALSE(read.hasFlag(sfAnalysed));
    // Bit 0 is never written, so a fresh read starts unmodified.
    EXPECT_FALSE(read.hasFlag(sfModified));
    EXPECT_TRUE(read.hasFlag(sfLiftJoints));
    // Result arrays are sized from the counts, 3 entries for 2 lift joints, and hold zeros.
    EXPECT_EQ(read.drainEfficiency.effectiveness, std::vector<double>(3, 0.0));
    // selfWeight holds one zero per joint, base included.
    EXPECT_EQ(read.jointLoads.selfWeight(), std::vector<double>(3, 0.0));
    EXPECT_EQ(read.joints.resultants.normalForce[6], std::vector<double>(3, 0.0));
    EXPECT_EQ(read.incrementalResult.outputValues[0].size(), 1u);
}

TEST(ModelFile, ReadingStampsTheRunningVersion)
{
    std::vector<std::uint8_t> bytes = writeModelBytes(sampleModel());
    test::putUint16(bytes, 4, 20); // a file of 1.4.20.7
    test::putUint16(bytes, 6, 7);
    const TParametres read = readModelBytes(bytes);
    EXPECT_EQ(read.versionMajor, 1);
    EXPECT_EQ(read.versionMinor, 4);
    EXPECT_EQ(read.versionRelease, 14);
    EXPECT_EQ(read.versionBuild, 1);
}

TEST(ModelFile, BaseJointIsRebuiltFromTheDimensions)
{
    TParametres m = sampleModel();
    m.baseLength = 30;
    m.heelElevation = 104;
    m.toeElevation = 100;
    // These are stale values the reader must replace, including material 2 where the base must use
    // material 0.
    m.joints.elevation[0] = 7; // a stale base joint in the file
    m.joints.length[0] = 7;
    m.joints.angle[0] = 7;
    m.joints.materialIndex[0] = 2;
    // Written and read in one go, so only the reader's rebuilding can change joint 0.
    const TParametres read = readModelBytes(writeModelBytes(m));
    // From the heel (0, 104) to the toe (30, 100): length √(30² + 4²) = √916,
    // angle atan(−4 / 30) = −7.5946°.
    EXPECT_EQ(read.joints.elevation[0], 104);
    EXPECT_EQ(read.joints.upstreamX[0], 0);
    EXPECT_EQ(read.joints.upstreamY[0], 104);
    EXPECT_EQ(read.joints.downstreamX[0], 30);
    EXPECT_EQ(read.joints.downstreamY[0], 100);
    EXPECT_NEAR(read.joints.length[0], 30.265491, 1e-6);
    EXPECT_NEAR(read.joints.angle[0], -7.594643, 1e-6);
    // The base joint's material is reset to 0 whatever the file held.
    EXPECT_EQ(read.joints.materialIndex[0], 0);
    EXPECT_EQ(read.joints.elevation[1], 120); // lift joints as stored
}

class ModelFileOnDisk : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // The process id plus the test name keeps concurrent runs and tests in separate folders.
        folder = std::filesystem::temp_directory_path() /
                 ("kelvo-model-file-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears anything left under the same name before creating it empty.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    static std::vector<std::uint8_t> contents(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        // Binary mode keeps the bytes as written, for exact comparison with writeModelBytes.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Counts folder entries, so any temporary or extra file a save leaves shows up.
    std::size_t entriesInFolder() const
    {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder),
                                                      std::filesystem::directory_iterator()));
    }

    // Set fresh in SetUp for each test and removed in TearDown.
    std::filesystem::path folder;
};

TEST_F(ModelFileOnDisk, WritesAndReadsAFile)
{
    const auto path = folder / "Dam.dam";
    writeModelFile(sampleModel(), path);
    // The file holds exactly the bytes writeModelBytes produces.
    EXPECT_EQ(contents(path), writeModelBytes(sampleModel()));
    EXPECT_EQ(readModelFile(path).damName, sampleModel().damName);
    // Only Dam.dam remains; the save leaves nothing else in the folder.
    EXPECT_EQ(entriesInFolder(), 1u);
}

TEST_F(ModelFileOnDisk, SavingReplacesThePreviousFileWhole)
{
    const auto path = folder / "Dam.dam";
    TParametres first = sampleModel();
    first.massCount = first.masses.count = 0;
    first.masses.items.clear();
    // The first save has no mass record and is 32 bytes shorter than the second.
    writeModelFile(first, path);
    writeModelFile(sampleModel(), path);
    EXPECT_EQ(contents(path), writeModelBytes(sampleModel()));
    EXPECT_EQ(entriesInFolder(), 1u);
}

TEST_F(ModelFileOnDisk, FailedWriteKeepsThePreviousFile)
{
    const auto path = folder / "Dam.dam";
    TParametres small;
    initNewModel(small);
    // A new model of 6735 bytes, written before the limit is set.
    writeModelFile(small, path);
    // Kept for comparison after the failed save.
    const std::vector<std::uint8_t> before = contents(path);

    // Files may not grow beyond 4096 bytes while the sample (7411 bytes) is written, so the
    // write fails part-way with the system's "file too large".
    rlimit previous{};
    // The current limits, saved so they can be restored after the test.
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    // Lowers only the soft limit; the hard limit stays so the old soft limit can be restored.
    const rlimit limited{4096, previous.rlim_max};
    // By default, exceeding the limit raises SIGXFSZ and ends the process; with the signal
    // ignored, the write fails with EFBIG instead.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    std::string message;
    try {
        // 7411 bytes cannot fit under 4096, so this save fails part-way.
        writeModelFile(sampleModel(), path);
    } catch (const FileWriteError& e) {
        message = e.what();
    }
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    // message stays empty, and this check fails, if no FileWriteError was thrown; the message is
    // the path, a colon and the system text.
    EXPECT_EQ(message, path.string() + ": " + std::strerror(EFBIG));
    // The earlier 6735-byte file is untouched.
    EXPECT_EQ(contents(path), before);
    EXPECT_EQ(entriesInFolder(), 1u); // no temporary file left behind
}

TEST_F(ModelFileOnDisk, WriteIntoMissingFolderReportsTheSystemError)
{
    // The folder "missing" is never created.
    const auto path = folder / "missing" / "Dam.dam";
    try {
        writeModelFile(sampleModel(), path);
        FAIL() << "the write succeeded";
    } catch (const FileWriteError& e) {
        // The error code compares equal to std::errc, so callers can test it without parsing the
        // message.
        EXPECT_EQ(e.code(), std::errc::no_such_file_or_directory);
        // The message joins the path and the system's text for ENOENT.
        EXPECT_EQ(std::string(e.what()), path.string() + ": " + std::strerror(ENOENT));
    }
}

TEST_F(ModelFileOnDisk, SavingThroughASymbolicLinkKeepsTheLink)
{
    const auto target = folder / "real.dam";
    const auto link = folder / "link.dam";
    TParametres empty;
    initNewModel(empty);
    // The target exists before the link is made, holding a new model.
    writeModelFile(empty, target);
    std::filesystem::create_symlink(target, link);
    // Saving through the link must write the new bytes into the target and leave the link a link.
    writeModelFile(sampleModel(), link);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    // The target now holds the sample's bytes, so the save went through the link.
    EXPECT_EQ(contents(target), writeModelBytes(sampleModel()));
}

// What the reader reports for a file that is already open or cannot be opened.
std::optional<ModelFileFailure> fileFailure(const std::filesystem::path& path,
                                            std::span<const std::filesystem::path> open)
{
    try {
        // The file is read only for its failure; the model is discarded.
        readModelFile(path, open);
        return std::nullopt;
    } catch (const ModelFileError& e) {
        return e.failure();
    }
}

TEST_F(ModelFileOnDisk, FileAlreadyOpenIsRefusedWhateverTheCase)
{
    const auto path = folder / "Dam.dam";
    writeModelFile(sampleModel(), path);
    // The second entry names Dam.dam through a ".." step and in other letter case; the reader must
    // match it to `path`.
    const std::vector<std::filesystem::path> open = {folder / "other.dam",
                                                     folder / "sub" / ".." / "DAM.DAM"};
    EXPECT_EQ(fileFailure(path, open), ModelFileFailure::alreadyOpen);
    // With only other.dam open, the file loads.
    EXPECT_EQ(fileFailure(path, std::span(open).first(1)), std::nullopt);
}

TEST_F(ModelFileOnDisk, MissingFileIsAWrongFormat)
{
    // A file that cannot be opened reports wrongFormat, not a system error.
    EXPECT_EQ(fileFailure(folder / "none.dam", {}), ModelFileFailure::wrongFormat);
}

TEST(ModelFile, FailureMessages)
{
    const std::vector<std::pair<ModelFileFailure, const char*>> messages = {
        {ModelFileFailure::alreadyOpen, "file already opened!"},
        {ModelFileFailure::unsupportedVersion, "KELVO is unable to load the file"},
        {ModelFileFailure::wrongFormat, "Wrong file format!"},
        {ModelFileFailure::invalidFormat, "Invalide file format - Error on open!"},
    };
    for (const auto& [failure, message] : messages) {
        // Texts are compared byte for byte, so any change to a message breaks this test.
        EXPECT_STREQ(ModelFileError(failure).what(), message);
        // Each error gives back the failure it was built with.
        EXPECT_EQ(ModelFileError(failure).failure(), failure);
    }
}

} // namespace
} // namespace kelvo
