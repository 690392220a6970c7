#pragma once

// A model with two lift joints and the base joint, for the tests of the pre-cracked joints
// dialog and its rules.

#include "model/parametres.h"

// Lift joints 1 (elevation 50, length 10, material "Lift") and 2 (elevation 30, length 20,
// material "Weak"), and the base joint (elevation 0, length 40); joint 1 is cracked 0.1 from
// upstream; the model is analysed.
inline kelvo::TParametres threeJoints()
{
    using namespace kelvo;
    TParametres m;
    initNewModel(m);
    resizeJointMaterials(m, 2);
    m.materialCount = 2;
    m.jointMaterials[1].name = "Lift";
    m.jointMaterials[2].name = "Weak";
    m.liftJointCount = 2;
    allocateJointArrays(m, 2);
    resizePreCracks(m, 2);
    m.joints.elevation = {0, 50, 30};
    m.joints.length = {40, 10, 20};
    m.joints.materialIndex = {0, 1, 2};
    m.preCracks.up[1] = 0.1;
    m.setFlag(sfGeometry);
    m.setFlag(sfAnalysed);
    return m;
}
