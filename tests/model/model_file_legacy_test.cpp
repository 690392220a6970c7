/*
 * Rebuilds the sample as files of older program versions and checks what the reader makes of each.
 * olderFile splices the newest bytes from writeModelBytes into a fresh version header and the
 * sections every version holds. It shortens each material record for the older layout and adds the
 * later sections only where the OlderVersion flags say that version wrote them. The parameterised
 * test expects stored values for sections present and the reader's defaults for those absent.
 * Every model read carries version 1.4.14, whatever its header says.
 */
#include "model/model_file.h"
#include "model/model_file_sample.h"

#include <gtest/gtest.h>

namespace kelvo {
namespace {

using test::sampleModel;
namespace sample = test::sample;

// Only the flags decide which sections olderFile copies; the version numbers go into the header
// alone, so each entry below must set flags that match its numbers.
struct OlderVersion {
    std::uint16_t major, minor, release;
    bool shearStrengthMethod; // from 1.1
    bool preCracks;           // from 1.2
    bool drainRecord;         // from 1.3
    bool probabilistic;       // from 1.4: blocks MC and FD and the distributions
    bool incremental;         // from 1.4.2
    bool oldMaterials;        // major 1, minor <= 4 and release <= 2
};

// Lets gtest print a failing parameter as its version.
std::ostream& operator<<(std::ostream& out, const OlderVersion& v)
{
    return out << v.major << '.' << v.minor << '.' << v.release;
}

// The sample as the program of version `v` wrote it: the blocks it did not know left out and,
// for the older material layout, each material cut after its first 72 bytes.
std::vector<std::uint8_t> olderFile(const TParametres& model, const OlderVersion& v)
{
    const std::vector<std::uint8_t> newest = writeModelBytes(model);
    std::vector<std::uint8_t> out;
    const auto copy = [&](std::size_t from, std::size_t to) {
        out.insert(out.end(), newest.begin() + from, newest.begin() + to);
    };
    // The header holds the four 16-bit parts little-endian, with the build fixed at 3; it replaces
    // the newest file's first 8 bytes.
    for (const std::uint16_t part : {v.major, v.minor, v.release, std::uint16_t{3}}) {
        out.push_back(static_cast<std::uint8_t>(part));
        out.push_back(static_cast<std::uint8_t>(part >> 8));
    }
    copy(8, sample::materials);
    // There are three 90-byte records, material 0 plus the sample's two. The older layout keeps
    // bytes 0 to 71, up to legacyFlag. It drops peakCohesionStress (72), residualCohesionStress
    // (80) and the two strength-model bytes (88, 89).
    for (std::size_t i = 0; i < 3; ++i) {
        const std::size_t start = sample::materials + 90 * i;
        copy(start, start + (v.oldMaterials ? 72 : 90));
    }
    // Block H, the forces, blocks K, F, M and Y, and the modal-combination byte, which every
    // version holds.
    copy(sample::reservoir, sample::shearStrengthMethod);
    // Sections are appended in file order, so when one is absent the next starts where it would
    // have begun.
    if (v.shearStrengthMethod)
        copy(sample::shearStrengthMethod, sample::preCracks);
    if (v.preCracks)
        copy(sample::preCracks, sample::drains);
    if (v.drainRecord)
        copy(sample::drains, sample::probabilistic);
    if (v.probabilistic)
        copy(sample::probabilistic, sample::incremental);
    if (v.incremental)
        copy(sample::incremental, sample::end);
    return out;
}

// Parameterised over OlderVersion; the values are listed in INSTANTIATE_TEST_SUITE_P below.
class OlderFiles : public ::testing::TestWithParam<OlderVersion> {};

TEST_P(OlderFiles, ReadTheBlocksTheirVersionHeld)
{
    const OlderVersion v = GetParam();
    const TParametres original = sampleModel();
    const TParametres read = readModelBytes(olderFile(original, v));

    // Blocks every version holds, on both sides of the materials.
    EXPECT_EQ(read.joints.elevation[2], 110);
    EXPECT_EQ(read.forces.items.at(1).verticalForce, 7.5);
    EXPECT_EQ(read.modalCombination, 1);
    EXPECT_EQ(read.jointMaterials.at(2).name, "Lift B lon");
    // Both lie inside the first 72 bytes of a material record, so both layouts keep them.
    EXPECT_EQ(read.jointMaterials[2].legacyCohesionStress, 702);
    EXPECT_EQ(read.jointMaterials[2].legacyFlag, 1);

    const TJointMaterial& material = read.jointMaterials[2];
    // Only the 90-byte layout stores the four fields after legacyFlag; from a 72-byte record the
    // reader takes peakCohesionStress from legacyCohesionStress and leaves the rest zero.
    if (v.oldMaterials) {
        EXPECT_EQ(material.peakCohesionStress, 702); // the older layout's pressure
        EXPECT_EQ(material.residualCohesionStress, 0);
        EXPECT_EQ(material.peakStrengthModel, 0);
        EXPECT_EQ(material.residualStrengthModel, 0);
    } else {
        EXPECT_EQ(material.peakCohesionStress, 402);
        EXPECT_EQ(material.residualCohesionStress, 22);
        EXPECT_EQ(material.peakStrengthModel, 1);
        EXPECT_EQ(material.residualStrengthModel, 1);
    }

    // A file without the byte gives method 0.
    EXPECT_EQ(read.shearStrengthMethod, v.shearStrengthMethod ? 1 : 0);

    // There are three entries, one per joint including the base, whether or not the file held
    // them; absent ones are zeros.
    ASSERT_EQ(read.preCracks.up.size(), 3u);
    ASSERT_EQ(read.preCracks.down.size(), 3u);
    EXPECT_EQ(read.preCracks.up, v.preCracks ? original.preCracks.up : std::vector<double>(3));
    EXPECT_EQ(read.preCracks.down, v.preCracks ? original.preCracks.down : std::vector<double>(3));

    // Without the drain record the reader sets effectiveness off, reservedFlag on, diameter 0.1
    // and spacing 2.0.
    EXPECT_EQ(read.drainEfficiency.computeEffectiveness, v.drainRecord);
    EXPECT_EQ(read.drainEfficiency.reservedFlag, !v.drainRecord);
    EXPECT_EQ(read.drainEfficiency.drainDiameter, v.drainRecord ? 0.076 : 0.1);
    EXPECT_EQ(read.drainEfficiency.drainSpacing, v.drainRecord ? 3.0 : 2.0);

    // Without block MC the reader restores its own defaults, including row 3 back to distribution
    // 1 with the single point 0, plus block FD's depth -1 and cutoff 2.
    if (v.probabilistic) {
        EXPECT_EQ(read.simulationCount, 20000);
        EXPECT_EQ(read.userDefinedPdf.pointCounts[2], 25);
        EXPECT_EQ(read.userDefinedPdf.points[2], original.userDefinedPdf.points[2]);
        EXPECT_EQ(read.floatingDebrisDepth, 1.2);
    } else {
        EXPECT_EQ(read.simulationCount, 50000);
        EXPECT_EQ(read.probabilisticDistribution[2], 1);
        EXPECT_EQ(read.userDefinedPdf.pointCounts[2], 1);
        EXPECT_EQ(read.userDefinedPdf.points[2], std::vector<double>{0.0});
        EXPECT_EQ(read.outputPdfFileName, "PDF_CDF.out");
        EXPECT_EQ(read.floatingDebrisDepth, -1);
        EXPECT_EQ(read.floatingDebrisCutoff, 2);
    }

    if (v.incremental) {
        EXPECT_EQ(read.incrementalLoading, 3);
        EXPECT_EQ(read.incrementalFileName, "steps.out");
    } else {
        EXPECT_FALSE(read.incrementalAnalysisEnabled);
        EXPECT_EQ(read.incrementalLoading, 1);
        EXPECT_EQ(read.incrementalCombination, 1);
        EXPECT_EQ(read.incrementalFileName, "Incremental.out");
    }

    // The reader stamps its own version on the model, not the file's.
    EXPECT_EQ(read.versionMinor, 4);
    EXPECT_EQ(read.versionRelease, 14);
}

// Within a minor version the release decides the material layout: 1.3.1 is old and 1.3.5 new;
// 1.4.2 is old and 1.4.3 new.
INSTANTIATE_TEST_SUITE_P(
    Versions, OlderFiles,
    ::testing::Values(
        //           version   shear  cracks drains  MC     IN     old materials
        OlderVersion{1, 0, 0, false, false, false, false, false, true},
        OlderVersion{1, 0, 3, false, false, false, false, false, false},
        OlderVersion{1, 1, 0, true, false, false, false, false, true},
        OlderVersion{1, 2, 2, true, true, false, false, false, true},
        OlderVersion{1, 3, 1, true, true, true, false, false, true},
        OlderVersion{1, 3, 5, true, true, true, false, false, false},
        OlderVersion{1, 4, 0, true, true, true, true, false, true},
        OlderVersion{1, 4, 1, true, true, true, true, false, true},
        OlderVersion{1, 4, 2, true, true, true, true, true, true},
        OlderVersion{1, 4, 3, true, true, true, true, true, false},
        OlderVersion{1, 5, 0, true, true, true, true, true, false}),
    [](const auto& info) {
        // Produces names such as v1_4_2, since gtest names allow only letters, digits and
        // underscores.
        const OlderVersion& v = info.param;
        return "v" + std::to_string(v.major) + "_" + std::to_string(v.minor) + "_" +
               std::to_string(v.release);
    });

TEST(OlderFiles, ImperialFileOfVersion1_0HasItsDrainDefaultsInFeet)
{
    TParametres model = sampleModel();
    model.imperialUnits = true;
    // With no drain record and imperial units, the defaults come converted to feet.
    const TParametres read =
        readModelBytes(olderFile(model, {1, 0, 0, false, false, false, false, false, true}));
    EXPECT_NEAR(read.drainEfficiency.drainDiameter, 0.32808398950131, 1e-13); // 0.1 / 0.3048
    EXPECT_NEAR(read.drainEfficiency.drainSpacing, 6.56167979002625, 1e-13);  // 2.0 / 0.3048
}

TEST(OlderFiles, VersionZeroIsRefused)
{
    std::vector<std::uint8_t> bytes = writeModelBytes(sampleModel());
    // Only the major part at offset 0 changes; the rest is a valid newest file.
    test::putUint16(bytes, 0, 0);
    EXPECT_EQ(test::readFailure(bytes), ModelFileFailure::unsupportedVersion);
}

} // namespace
} // namespace kelvo
