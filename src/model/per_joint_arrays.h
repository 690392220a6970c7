/*
 * Hands each per-joint array of doubles in a model to one callback, in a fixed order, so that code
 * treating all such arrays alike can share one list. Model is deduced, so the same walk serves a
 * const or a mutable model, and the callback gets each array by reference. Arrays that hold one
 * value per joint come first, then the groups of arrays, then the load arrays.
 */
#pragma once

#include "model/parametres.h"

namespace kelvo {

// Calls visit(array) for every per-joint array of double of `joints` (each array of every
// per-combination group and of each TPressureArray included) and for every array of
// `jointLoads`.
template <typename Model, typename Visit> void forEachPerJointDoubleArray(Model& model, Visit visit)
{
    // Arrays with one value per joint are visited directly.
    auto& j = model.joints;
    for (auto* a : {&j.elevation, &j.upstreamX, &j.downstreamX, &j.upstreamY, &j.downstreamY,
                    &j.length, &j.angle, &j.areaAbove})
        visit(*a);
    // Each group is itself a container of arrays, and every inner array is visited, so the number
    // of calls a group yields equals its size.
    for (auto* group : {&j.upstreamCrackLengths,
                        &j.downstreamCrackLengths,
                        &j.ligamentUpstreamCrack,
                        &j.ligamentDownstreamCrack,
                        &j.upliftDiagrams.upstreamLigamentPressure,
                        &j.upliftDiagrams.downstreamLigamentPressure,
                        &j.stresses.upstreamNormalStress,
                        &j.stresses.downstreamNormalStress,
                        &j.stresses.upstreamShearStress,
                        &j.stresses.downstreamShearStress,
                        &j.stresses.upstreamFaceStress,
                        &j.stresses.downstreamFaceStress,
                        &j.rockWedgeResistance,
                        &j.resultants.normalForce,
                        &j.resultants.shearForce,
                        &j.resultants.ligamentCentreMoment,
                        &j.resultants.resultantPosition,
                        &j.safetyFactors.slidingSafetyPeak,
                        &j.safetyFactors.slidingSafetyResidual,
                        &j.safetyFactors.overturningSafetyUpstream,
                        &j.safetyFactors.overturningSafetyDownstream,
                        &j.safetyFactors.upliftingSafety})
        for (auto& a : *group)
            visit(a);
    // The uplift point distances and pressures are nested the same way and are flattened alike.
    for (auto* points :
         {&j.upliftDiagrams.upliftPointDistances, &j.upliftDiagrams.upliftPointPressures})
        for (auto& a : *points)
            visit(a);
    // Load arrays live in `jointLoads`, outside `joints`, and are visited last.
    for (auto& a : model.jointLoads.arrays)
        visit(a);
}

} // namespace kelvo
