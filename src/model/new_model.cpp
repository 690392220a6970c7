/*
 * Builds a fresh default model and resizes its per-joint and joint-material storage. initNewModel
 * resets the record, stamps today's date, installs one base joint material and calls the resize
 * functions with zero, so the per-joint vectors it reaches hold exactly one entry.
 */
#include "model/parametres.h"
#include "model/per_joint_arrays.h"

#include <chrono>

namespace kelvo {

double todayAsDays()
{
    using namespace std::chrono;
    // Flooring to whole days drops the time of day, and subtracting two sys_days gives a day
    // count, so 1 January 1900 yields 2.
    const sys_days today = floor<days>(system_clock::now());
    const sys_days epoch = sys_days{year{1899} / December / 30};
    return static_cast<double>((today - epoch).count());
}

TJointMaterial baseJointMaterial()
{
    TJointMaterial m;
    m.number = 0;
    m.name = "Base joint";
    m.compressiveStrength = 30000;
    m.peakFrictionAngle = 55;
    m.peakStrengthModel = 1;
    m.residualFrictionAngle = 45;
    m.residualStrengthModel = 1;
    return m;
}

void initNewModel(TParametres& model)
{
    // Assigning a default record first discards every array and list left from a previous model.
    model = TParametres{};
    model.projectDate = todayAsDays();
    model.jointMaterials = {baseJointMaterial()};
    allocateJointArrays(model, 0);
    resizePreCracks(model, 0);
    model.drainEfficiency.effectiveness.assign(1, 0.0);
    model.userDefinedPdf.pointCounts.fill(1);
    for (auto& points : model.userDefinedPdf.points)
        points.assign(1, 0.0);
    for (auto& output : model.incrementalResult.outputValues)
        output.assign(1, 0.0);
    for (auto& pdf : model.monteCarloPdf)
        pdf.assign(1, 0.0);
}

void allocateJointArrays(TParametres& model, int n)
{
    // n + 1 keeps an entry 0, so n = 0 gives one-entry arrays; resize keeps existing values and
    // zero-fills only added ones.
    const auto size = static_cast<std::size_t>(n + 1);
    forEachPerJointDoubleArray(model, [size](PerJointArray& a) { a.resize(size, 0.0); });
    model.joints.materialIndex.resize(size, 0);
    for (auto& closed : model.joints.closedCracks)
        closed.resize(size, TClosedCrack::ccNone);
}

void freeJointArrays(TParametres& model)
{
    forEachPerJointDoubleArray(model, [](PerJointArray& a) { a.clear(); });
    model.joints.materialIndex.clear();
    for (auto& closed : model.joints.closedCracks)
        closed.clear();
}

void resizePreCracks(TParametres& model, int n)
{
    model.preCracks.up.resize(static_cast<std::size_t>(n + 1), 0.0);
    model.preCracks.down.resize(static_cast<std::size_t>(n + 1), 0.0);
}

void resizeJointMaterials(TParametres& model, int m)
{
    const auto oldSize = model.jointMaterials.size();
    model.jointMaterials.resize(static_cast<std::size_t>(m + 1));
    // Only entries added by growth are numbered; when shrinking, oldSize is already past the new
    // size and the loop does nothing.
    for (auto i = oldSize; i < model.jointMaterials.size(); ++i)
        model.jointMaterials[i].number = static_cast<std::int32_t>(i);
}

} // namespace kelvo
