/*
 * Writes a model record as a binary model file in the newest layout, the one that readModel
 * expects from a file stamped with the running program's version. Each block goes through the same
 * layout functions the reader uses, in the same order, and every optional block is always written.
 */
#include "model/model_file.h"
#include "model/model_file_fields.h"
#include "model/model_file_layout.h"

namespace kelvo {

std::vector<std::uint8_t> writeModelBytes(const TParametres& model)
{
    ByteWriter out;
    FieldWriter io(out);

    // The stamp written is the program's version, not the one kept in the record.
    for (const std::uint16_t part :
         {programVersionMajor, programVersionMinor, programVersionRelease, programVersionBuild})
        io.field(part);
    layout::header(io, model);
    for (std::int32_t i = 0; i < model.massCount; ++i)
        layout::massRecord(io, model.masses.items.at(static_cast<std::size_t>(i)));
    layout::blocksAfterMasses(io, model);
    // The modified bit is cleared only in the stored flags; the record itself is left unchanged.
    io.field(model.stateFlags & ~(1u << sfModified));

    // The joint and material loops run up to and including the count, because index 0 is the base
    // joint and its material; at() throws if a count exceeds its list.
    for (std::int32_t j = 0; j <= model.liftJointCount; ++j)
        layout::jointRecord(io, model.joints, static_cast<std::size_t>(j));
    for (std::int32_t i = 0; i <= model.materialCount; ++i)
        layout::materialRecord(io, model.jointMaterials.at(static_cast<std::size_t>(i)), true);
    layout::reservoirBlock(io, model);
    for (std::int32_t i = 0; i < model.forceCount; ++i)
        layout::forceRecord(io, model.forces.items.at(static_cast<std::size_t>(i)));

    layout::blocksAfterForces(io, model);
    io.field(model.shearStrengthMethod);
    for (std::int32_t j = 0; j <= model.liftJointCount; ++j)
        layout::preCrackRecord(io, model.preCracks, static_cast<std::size_t>(j));
    layout::drainRecord(io, model.drainEfficiency);

    layout::probabilisticBlock(io, model);
    for (int i = 0; i < probabilisticRowCount; ++i) {
        if (model.probabilisticDistribution[i] != layout::userDefinedDistribution)
            continue;
        // The count written is pointCounts, and at() throws if it exceeds the points held.
        const std::int32_t count = model.userDefinedPdf.pointCounts[i];
        io.field(count);
        for (std::int32_t p = 0; p < count; ++p)
            io.field(model.userDefinedPdf.points[i].at(static_cast<std::size_t>(p)));
    }
    layout::floatingDebrisBlock(io, model);
    layout::incrementalBlock(io, model);
    return std::move(out).bytes();
}

void writeModelFile(const TParametres& model, const std::filesystem::path& path)
{
    replaceFileContents(path, writeModelBytes(model));
}

} // namespace kelvo
