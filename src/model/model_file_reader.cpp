/*
 * Turns the bytes of a binary model file into a model record. readModel reads the four-part
 * version stamp first and starts from a new model's values. It then reads the blocks in a fixed
 * order through the shared layout functions, using FileVersion to skip the blocks an older file
 * lacks. Every count read from the file is checked against the bytes that remain before anything
 * is sized from it. readModelBytes turns every failure into a ModelFileError, and readModelFile
 * first refuses a file already named in the open list.
 */
#include "geometry/joint_geometry.h"
#include "model/model_file.h"
#include "model/model_file_fields.h"
#include "model/model_file_layout.h"
#include "model/model_formats.h"
#include "model/units.h"

namespace kelvo {

namespace fs = std::filesystem;

// Maps each failure to the text a user sees; invalidFormat, and any value outside the listed ones,
// falls through to the message after the switch.
const char* modelFileMessage(ModelFileFailure failure)
{
    switch (failure) {
    case ModelFileFailure::alreadyOpen:
        return "file already opened!";
    case ModelFileFailure::unsupportedVersion:
        return "KELVO is unable to load the file";
    case ModelFileFailure::wrongFormat:
        return "Wrong file format!";
    case ModelFileFailure::invalidFormat:
        break;
    }
    return "Invalide file format - Error on open!";
}

// Keeps the failure kind beside the message that modelFileMessage gives for it.
ModelFileError::ModelFileError(ModelFileFailure failure)
    : std::runtime_error(modelFileMessage(failure)), failure_(failure)
{
}

namespace {

// The version stamp decides which blocks a file holds; each part is compared on its own.
struct FileVersion {
    std::uint16_t major = 0;
    std::uint16_t minor = 0;
    std::uint16_t release = 0;
    std::uint16_t build = 0;

    bool hasShearStrengthMethod() const { return major >= 1 && minor >= 1; }
    bool hasPreCracks() const { return major > 1 || minor >= 2; }
    bool hasDrainRecord() const { return major > 1 || minor >= 3; }
    bool hasProbabilisticSettings() const { return major > 1 || minor >= 4; }
    bool hasIncrementalSettings() const
    {
        // Incremental settings begin at 1.4.2: 1.4.1 lacks them, while 1.4.2 and 1.5 have them.
        return (major == 1 && minor == 4 && release >= 2) || major > 1 || minor > 4;
    }
    // True for 1.4.0 to 1.4.2 within major 1, so 1.4.2 has both the incremental settings and the
    // old material records.
    bool hasOldMaterials() const { return major == 1 && minor <= 4 && release <= 2; }
};

// The number of records that `count` (plus `extra`) announces, refused before anything is
// allocated for them when it is negative or when the rest of the file cannot hold them.
std::size_t checkedCount(const ByteReader& in, std::int32_t count, std::int64_t extra,
                         std::size_t recordSize)
{
    // extra is 64-bit, so the sum is taken in 64 bits; for joints the count is the lift joints and
    // extra is 1 for the base joint, so a count of 3 asks for 4 records of recordSize bytes.
    const std::int64_t records = count + extra;
    // A list longer than the rest of the file could hold is refused before any allocation, so a
    // corrupt count cannot ask for a huge buffer.
    if (count < 0 || static_cast<std::uint64_t>(records) * recordSize > in.remaining())
        throw ModelFileError(ModelFileFailure::invalidFormat);
    return static_cast<std::size_t>(records);
}

// A counted list (the masses, the applied forces): `count` records of `recordSize` bytes.
template <typename List, typename ReadRecord>
void readList(FieldReader& io, std::int32_t count, std::size_t recordSize, List& list,
              ReadRecord readRecord)
{
    // The list is sized from the checked count, so a list that the file announces but cannot hold
    // throws here and never reads past the end.
    list.items.resize(checkedCount(io.bytes(), count, 0, recordSize));
    for (auto& item : list.items)
        readRecord(io, item);
    // The stored count is the one the file gave, which equals items.size() once checkedCount has
    // accepted it.
    list.count = count;
}

TParametres readModel(std::span<const std::uint8_t> bytes)
{
    ByteReader in(bytes);
    FieldReader io(in);

    FileVersion version;
    io.field(version.major);
    io.field(version.minor);
    io.field(version.release);
    io.field(version.build);
    // Any version from 1 up is read; a major part of 0 is refused before any other block is read.
    if (version.major < 1)
        throw ModelFileError(ModelFileFailure::unsupportedVersion);

    // Blocks an older file lacks keep the values of a new model.
    TParametres m;
    initNewModel(m);

    layout::header(io, m);
    // The mass count comes from the header just read, so header must run before the masses.
    readList(io, m.massCount, layout::massRecordSize, m.masses,
             [](FieldReader& r, TConcentratedMass& mass) { layout::massRecord(r, mass); });

    layout::blocksAfterMasses(io, m);
    io.field(m.stateFlags);

    // Joints are indexed from 0, the base joint, through liftJointCount, hence the extra record.
    const std::size_t jointCount = checkedCount(in, m.liftJointCount, 1, layout::jointRecordSize);
    allocateJointArrays(m, m.liftJointCount);
    for (std::size_t j = 0; j < jointCount; ++j)
        layout::jointRecord(io, m.joints, j);

    // Files up to 1.4.2 use the shorter old material record; materialRecord is told whether the
    // newer fields are present.
    const bool oldMaterials = version.hasOldMaterials();
    const std::size_t materialSize =
        oldMaterials ? layout::oldMaterialRecordSize : layout::materialRecordSize;
    m.jointMaterials.assign(checkedCount(in, m.materialCount, 1, materialSize), TJointMaterial{});
    for (TJointMaterial& material : m.jointMaterials) {
        layout::materialRecord(io, material, !oldMaterials);
        if (oldMaterials) {
            // The single cohesion stress of an old record becomes the peak one; the residual
            // stress and both strength models start at zero.
            material.peakCohesionStress = material.legacyCohesionStress;
            material.residualCohesionStress = 0;
            material.peakStrengthModel = 0;
            material.residualStrengthModel = 0;
        }
    }

    // Every lift joint names one of the materials just read.
    for (std::size_t j = 1; j < jointCount; ++j)
        if (m.joints.materialIndex[j] < 0 || m.joints.materialIndex[j] > m.materialCount)
            throw ModelFileError(ModelFileFailure::invalidFormat);

    layout::reservoirBlock(io, m);
    readList(io, m.forceCount, layout::forceRecordSize, m.forces,
             [](FieldReader& r, TAppliedForce& force) { layout::forceRecord(r, force); });

    layout::blocksAfterForces(io, m);
    m.shearStrengthMethod = 0;
    // Files without this field get method 0.
    if (version.hasShearStrengthMethod())
        io.field(m.shearStrengthMethod);

    resizePreCracks(m, m.liftJointCount);
    if (version.hasPreCracks())
        for (std::size_t j = 0; j < jointCount; ++j)
            layout::preCrackRecord(io, m.preCracks, j);

    if (version.hasDrainRecord()) {
        layout::drainRecord(io, m.drainEfficiency);
    } else if (m.imperialUnits) {
        m.drainEfficiency.drainDiameter /= metresPerFoot;
        m.drainEfficiency.drainSpacing /= metresPerFoot;
    }

    if (version.hasProbabilisticSettings()) {
        layout::probabilisticBlock(io, m);
        // Only the rows whose distribution is user defined carry a point list: a count, then that
        // many doubles.
        for (int i = 0; i < probabilisticRowCount; ++i) {
            if (m.probabilisticDistribution[i] != layout::userDefinedDistribution)
                continue;
            std::int32_t count = 0;
            io.field(count);
            auto& points = m.userDefinedPdf.points[i];
            points.resize(checkedCount(in, count, 0, layout::pdfPointSize));
            // The count equals points.size(), since checkedCount accepted it unchanged.
            m.userDefinedPdf.pointCounts[i] = count;
            for (double& point : points)
                io.field(point);
        }
        layout::floatingDebrisBlock(io, m);
        // The incremental settings sit inside the probabilistic branch, after the floating debris
        // block.
        if (version.hasIncrementalSettings())
            layout::incrementalBlock(io, m);
    }

    // The record takes the running program's version, whatever stamp the file held.
    m.versionMajor = programVersionMajor;
    m.versionMinor = programVersionMinor;
    m.versionRelease = programVersionRelease;
    m.versionBuild = programVersionBuild;
    // A model just read is marked as not analysed, and the drain effectiveness starts as one zero
    // per joint.
    m.setFlag(sfAnalysed, false);
    m.drainEfficiency.effectiveness.assign(jointCount, 0.0);
    // The base joint is rebuilt from the dimensions just read, not left as its stored record.
    rebuildBaseJoint(m);
    return m;
}

} // namespace

TParametres readModelBytes(std::span<const std::uint8_t> bytes)
{
    // The order of the catches matters: ModelFileError is itself a std::runtime_error, so it is
    // rethrown unchanged before the catch for std::exception could turn it into invalidFormat.
    try {
        return readModel(bytes);
    } catch (const ModelFileError&) {
        throw;
    } catch (const EndOfData&) {
        // Running out of bytes (EndOfData) is reported as a wrong file format; any other error
        // thrown while reading is reported as an invalid one.
        throw ModelFileError(ModelFileFailure::wrongFormat);
    } catch (const std::exception&) {
        throw ModelFileError(ModelFileFailure::invalidFormat);
    }
}

TParametres readModelFile(const fs::path& path, std::span<const fs::path> openFiles)
{
    // The open-file check and the whole read happen before any parsing starts.
    return readModelBytes(unopenedModelFileBytes(path, openFiles));
}

} // namespace kelvo
