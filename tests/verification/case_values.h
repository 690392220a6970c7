#pragma once

// Short ways of naming what a verification row reads from an analysed model.

#include "verification/verification_case.h"

namespace kelvo::verification {

using Run = const CaseRun&;

// Entry of the base joint (joint 0) of a per-combination result array, for combination c.
inline double baseJoint(const TFullArrayDynamic& array, int combination = 1)
{
    return array[static_cast<std::size_t>(combination - 1)][0];
}

// The base joint's value of a per-joint load array.
inline double baseJoint(const PerJointArray& array)
{
    return array[0];
}

// Pressure at point `point` (0..7) of the base joint's uplift diagram of combination c.
inline double upliftPressure(Run run, int point, int combination = 1)
{
    return run.model.joints.upliftDiagrams
        .upliftPointPressures[static_cast<std::size_t>(upliftPointIndex(point, combination))][0];
}

} // namespace kelvo::verification
