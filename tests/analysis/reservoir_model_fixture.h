#pragma once

#include "geometry/joint_geometry.h"
#include "geometry/section_fixture.h"

namespace kelvo::test {

// The 5 m x 10 m rectangle with one lift joint at 5 m, 8 m of water upstream, and the usual
// and flood combinations with unit factors.
inline TParametres reservoirModel()
{
    TParametres model = test::modelWithSection(test::rectangle, {{5, 0}});
    model.materialCount = 1;
    resizeJointMaterials(model, 1);
    model.jointMaterials[1] = model.jointMaterials[0];
    model.jointMaterials[1].number = 1;
    model.joints.materialIndex[1] = 1;
    computeJointGeometry(model);
    model.upstreamNormalLevel = 8;
    model.upstreamFloodLevel = 9;
    model.setFlag(sfGeometry);
    model.setFlag(sfNormalLevel);
    model.setFlag(sfFloodLevel);
    model.setFlag(sfCombinations);
    model.usualCombination.enabled = true;
    model.floodCombination.enabled = true;
    auto& f = model.combinationFactors;
    for (int c : {1, 2}) {
        f.deadLoadFactors()[c - 1] = 1;
        f.upliftFactors()[c - 1] = 1;
    }
    f.upstreamWaterNormalFactors()[0] = 1;
    f.upstreamWaterFloodFactors()[1] = 1;
    return model;
}

} // namespace kelvo::test
