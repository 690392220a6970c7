/*
 * Damages files written from the sample model and checks which ModelFileFailure readFailure
 * reports. It expects wrongFormat when the data runs out, invalidFormat when a count, index or
 * text length is refused, and nothing when bytes follow a complete model. Offsets come from
 * test::sample, so they move with the sample's counts. The bit-flip and random cases only require
 * that no exception other than ModelFileError escapes.
 */
#include "model/model_file.h"
#include "model/model_file_sample.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

namespace kelvo {
namespace {

using test::readFailure;
using test::sampleModel;
namespace sample = test::sample;

TEST(DamagedModelFile, TruncatedFileEndsEarly)
{
    std::vector<std::uint8_t> bytes = writeModelBytes(sampleModel());
    // The empty file, a cut inside the 8-byte version header, one inside the header text, one
    // inside block K, and one a byte short of sample::end.
    for (const std::size_t length : {std::size_t{0}, std::size_t{5}, std::size_t{100},
                                     sample::cracking + 10, sample::end - 1}) {
        SCOPED_TRACE(length);
        // Only the first `length` bytes are copied; `bytes` stays whole for the next length.
        const std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + length);
        EXPECT_EQ(readFailure(cut), ModelFileFailure::wrongFormat);
    }
}

TEST(DamagedModelFile, TrailingBytesAreIgnored)
{
    std::vector<std::uint8_t> bytes = writeModelBytes(sampleModel());
    // The reader stops after block IN, so 16 extra bytes after sample::end leave the load intact.
    bytes.insert(bytes.end(), 16, 0xAB);
    EXPECT_EQ(readFailure(bytes), std::nullopt);
}

// Counts the file cannot hold are refused before anything is allocated for them. The moderate
// ones would be allocated without trouble and then run out of data ("Wrong file format!"), so
// the invalid-format message shows that the count was refused up front.
TEST(DamagedModelFile, CountsTheFileCannotHoldAreRefused)
{
    constexpr std::int32_t huge = std::numeric_limits<std::int32_t>::max();
    const std::size_t firstPdfCount = sample::userPdfs;
    const std::size_t secondPdfCount = sample::userPdfs + 204;
    // Offsets 8, 12, 16 and 20 are the joint, material, mass and force counts; the last two are
    // the point counts of rows 3 and 8. Each gets the largest int32, a negative value, or a
    // moderate value still more than the remaining bytes can hold.
    const std::vector<std::pair<std::size_t, std::int32_t>> cases = {
        {8, huge},
        {12, huge},
        {16, huge},
        {20, huge},
        {firstPdfCount, huge},
        {secondPdfCount, huge},
        {8, -1},
        {12, -1},
        {16, -1},
        {20, -5},
        {firstPdfCount, -1},
        {8, std::numeric_limits<std::int32_t>::min()},
        {8, 20000},
        {12, 1000000},
        {16, 1000000},
        {20, 1000000},
        {firstPdfCount, 1000000},
        // After the second count come its points, block FD and block IN: 24 + 80 + 456 = 560
        // bytes, too few for 100 points (800 bytes).
        {secondPdfCount, 100},
    };
    const std::vector<std::uint8_t> bytes = writeModelBytes(sampleModel());
    for (const auto& [offset, count] : cases) {
        SCOPED_TRACE(::testing::Message() << "count " << count << " at " << offset);
        std::vector<std::uint8_t> damaged = bytes;
        // Rewrites four little-endian bytes in place, so the file keeps its length and only the
        // count is wrong.
        test::putInt32(damaged, offset, count);
        EXPECT_EQ(readFailure(damaged), ModelFileFailure::invalidFormat);
    }
}

TEST(DamagedModelFile, JointMaterialOutsideTheMaterialsIsRefused)
{
    // Materials are numbered 0 to materialCount (the base material plus two), so -1, 3 and 256 are
    // all out of range.
    for (const std::int32_t material : {-1, sampleModel().materialCount + 1, 256}) {
        TParametres model = sampleModel();
        model.joints.materialIndex[1] = material;
        // writeModelBytes still writes the bad index; only reading refuses it.
        EXPECT_EQ(readFailure(writeModelBytes(model)), ModelFileFailure::invalidFormat) << material;
    }
}

TEST(DamagedModelFile, TextLongerThanItsFieldIsRefused)
{
    const std::vector<std::uint8_t> bytes = writeModelBytes(sampleModel());
    // damName is a string[80], a material name a string[10].
    for (const auto& [offset, length] : {std::pair<std::size_t, std::uint8_t>{26 + 81, 81},
                                         {sample::materials + 4, 11},
                                         {sample::materials + 4, 255}}) {
        // Only the length byte before the text changes: 26 + 81 is damName's, and
        // sample::materials + 4 is material 0's name.
        std::vector<std::uint8_t> damaged = bytes;
        damaged[offset] = length;
        EXPECT_EQ(readFailure(damaged), ModelFileFailure::invalidFormat) << offset;
    }
    // 255 characters fill a string[255] exactly.
    std::vector<std::uint8_t> fullLength = bytes;
    // This is the length byte of incrementalFileName, 200 bytes into the 456-byte block IN: 200 +
    // 1 + 255 = 456, so the claimed text ends exactly at sample::end.
    fullLength[sample::incremental + 200] = 255;
    EXPECT_EQ(readFailure(fullLength), std::nullopt);
}

TEST(DamagedModelFile, EveryTruncationIsRefusedWithAFileMessage)
{
    const std::vector<std::uint8_t> bytes = writeModelBytes(sampleModel());
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        // A cut that keeps a count but not the data it announces is refused up front as
        // invalidFormat; any other cut runs out as wrongFormat.
        const auto failure =
            readFailure(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + length));
        ASSERT_TRUE(failure == ModelFileFailure::wrongFormat ||
                    failure == ModelFileFailure::invalidFormat)
            << "length " << length;
    }
}

TEST(DamagedModelFile, FlippedBytesLoadOrFailWithAFileMessage)
{
    const std::vector<std::uint8_t> bytes = writeModelBytes(sampleModel());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        std::vector<std::uint8_t> damaged = bytes;
        // Inverts all eight bits of one byte; loading and failing are both accepted.
        damaged[i] ^= 0xFF;
        EXPECT_NO_THROW(readFailure(damaged)) << "byte " << i;
    }
    // A fixed seed makes the 500 trials the same on every run.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<std::size_t> position(0, bytes.size() - 1);
    std::uniform_int_distribution<int> value(0, 255);
    std::uniform_int_distribution<int> changes(1, 8);
    for (int trial = 0; trial < 500; ++trial) {
        std::vector<std::uint8_t> damaged = bytes;
        for (int c = changes(random); c > 0; --c)
            damaged[position(random)] = static_cast<std::uint8_t>(value(random));
        // Odd trials keep the full length; even ones also cut the file at a random position, so
        // damage and truncation combine.
        damaged.resize(trial % 2 ? damaged.size() : position(random));
        EXPECT_NO_THROW(readFailure(damaged)) << "trial " << trial;
    }
}

} // namespace
} // namespace kelvo
