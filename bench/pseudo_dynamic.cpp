// Pseudo-dynamic loads of a 100 m dam cut by 30 lift joints, at the finest discretisation the
// dialog offers (301 divisions): one variant for every joint, as the analysis driver runs it.

#include "seismic/pseudo_dynamic.h"
#include "geometry/joint_geometry.h"
#include "geometry/section.h"

#include <benchmark/benchmark.h>

namespace {

kelvo::TParametres benchmarkModel()
{
    using namespace kelvo;
    TParametres model;
    initNewModel(model);
    model.baseLength = 80;
    model.downstreamSlopeOffset = 8;
    model.crestWidth = 8;
    model.upstreamBatterTopElevation = 100;
    model.downstreamSlopeTopElevation = 90;
    model.crestElevation = 100;
    model.upstreamNormalLevel = 95;
    model.damDivisionCount = 301;
    model.liftJointCount = 30;
    allocateJointArrays(model, model.liftJointCount);
    for (int j = 1; j <= model.liftJointCount; ++j)
        model.joints.elevation[j] = 97.5 - 3 * j;
    computeJointGeometry(model);
    for (int j = 0; j <= model.liftJointCount; ++j) {
        sectionAboveJoint(model, j);
        massesAboveJoint(model, j);
    }
    model.setFlag(sfPseudoDynamic);
    model.peakSpectralAcceleration = 0.5;
    model.peakHorizontalAcceleration = 0.25;
    model.peakVerticalAcceleration = 0.15;
    return model;
}

void BM_PseudoDynamicAllJoints(benchmark::State& state)
{
    kelvo::TParametres model = benchmarkModel();
    for (auto _ : state) {
        kelvo::computePseudoDynamic(model, kelvo::PseudoDynamicVariant::stress, kelvo::allJoints);
        benchmark::DoNotOptimize(model.jointLoads.modeCombination().data());
    }
}
BENCHMARK(BM_PseudoDynamicAllJoints);

} // namespace
