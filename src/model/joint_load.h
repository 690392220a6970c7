/*
 * Defines the 170 per-joint load arrays of a model as one table of vectors and gives each of them
 * a name. Two X-macro lists pair each array name with its index. The first holds the arrays kept
 * once per joint, and the second holds the five uplift arrays kept once per load combination, with
 * seven slots each. Tjointload expands both lists into pairs of accessors, one mutable and one
 * const, that return a reference to a vector in arrays. joint_load.cpp expands the same lists to
 * build the names, so the name and the accessor of an array come from one entry.
 */
#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace kelvo {

// Every per-joint load array of the record, with its 0-based index in Tjointload.
// A force and its point of application share a row of the table of the record:
// forces 0..101, points of application 102..169.
#define KELVO_JOINT_LOAD_ARRAYS(X)                                                                 \
    X(crestPostTension, 0)                                                                         \
    X(downstreamPostTensionH, 1)                                                                   \
    X(downstreamPostTensionV, 2)                                                                   \
    X(selfWeight, 3)                                                                               \
    X(upliftNormal, 4)                                                                             \
    X(upliftFlood, 5)                                                                              \
    X(upstreamHydrostaticHNormal, 6)                                                               \
    X(downstreamHydrostaticHNormal, 7)                                                             \
    X(upstreamHydrostaticHFlood, 8)                                                                \
    X(downstreamHydrostaticHFlood, 9)                                                              \
    X(upstreamHydrostaticVNormal, 10)                                                              \
    X(downstreamHydrostaticVNormal, 11)                                                            \
    X(crestWaterNormal, 12)                                                                        \
    X(upstreamHydrostaticVFlood, 13)                                                               \
    X(downstreamHydrostaticVFlood, 14)                                                             \
    X(crestWaterFlood, 15)                                                                         \
    X(iceForce, 16)                                                                                \
    X(floatingDebrisLoad, 17)                                                                      \
    X(siltV, 18)                                                                                   \
    X(siltH, 19)                                                                                   \
    X(appliedForceH, 20)                                                                           \
    X(appliedForceV, 21)                                                                           \
    X(unusedForce22, 22)                                                                           \
    X(unusedForce23, 23)                                                                           \
    X(massWeight, 24)                                                                              \
    X(damInertiaH, 25)                                                                             \
    X(damInertiaV, 26)                                                                             \
    X(upstreamHydrodynamicH, 27)                                                                   \
    X(upstreamHydrodynamicV, 28)                                                                   \
    X(downstreamHydrodynamicH, 29)                                                                 \
    X(downstreamHydrodynamicV, 30)                                                                 \
    X(siltDynamicH, 31)                                                                            \
    X(siltDynamicV, 32)                                                                            \
    X(massInertiaH, 33)                                                                            \
    X(massInertiaV, 34)                                                                            \
    X(damInertiaHSustained, 35)                                                                    \
    X(damInertiaVSustained, 36)                                                                    \
    X(upstreamHydrodynamicHSustained, 37)                                                          \
    X(upstreamHydrodynamicVSustained, 38)                                                          \
    X(downstreamHydrodynamicHSustained, 39)                                                        \
    X(downstreamHydrodynamicVSustained, 40)                                                        \
    X(siltDynamicHSustained, 41)                                                                   \
    X(siltDynamicVSustained, 42)                                                                   \
    X(massInertiaHSustained, 43)                                                                   \
    X(massInertiaVSustained, 44)                                                                   \
    X(damFirstMode, 45)                                                                            \
    X(damHigherModes, 46)                                                                          \
    X(damVerticalDynamic, 47)                                                                      \
    X(reservoirFirstMode, 48)                                                                      \
    X(reservoirHigherModes, 49)                                                                    \
    X(totalFirstMode, 50)                                                                          \
    X(totalHigherModes, 51)                                                                        \
    X(modeCombination, 52)                                                                         \
    X(massFirstMode, 53)                                                                           \
    X(massHigherModes, 54)                                                                         \
    X(massVerticalDynamic, 55)                                                                     \
    X(damFirstModeSustained, 56)                                                                   \
    X(damHigherModesSustained, 57)                                                                 \
    X(damVerticalDynamicSustained, 58)                                                             \
    X(reservoirFirstModeSustained, 59)                                                             \
    X(reservoirHigherModesSustained, 60)                                                           \
    X(totalFirstModeSustained, 61)                                                                 \
    X(totalHigherModesSustained, 62)                                                               \
    X(modeCombinationSustained, 63)                                                                \
    X(massFirstModeSustained, 64)                                                                  \
    X(massHigherModesSustained, 65)                                                                \
    X(massVerticalDynamicSustained, 66)                                                            \
    X(crestPostTensionX, 102)                                                                      \
    X(downstreamPostTensionElevation, 103)                                                         \
    X(downstreamPostTensionVX, 104)                                                                \
    X(selfWeightX, 105)                                                                            \
    X(selfWeightElevation, 106)                                                                    \
    X(upliftNormalPosition, 107)                                                                   \
    X(upliftFloodPosition, 108)                                                                    \
    X(upstreamHydrostaticHNormalElevation, 109)                                                    \
    X(downstreamHydrostaticHNormalElevation, 110)                                                  \
    X(upstreamHydrostaticHFloodElevation, 111)                                                     \
    X(downstreamHydrostaticHFloodElevation, 112)                                                   \
    X(upstreamHydrostaticVNormalX, 113)                                                            \
    X(downstreamHydrostaticVNormalX, 114)                                                          \
    X(crestWaterNormalX, 115)                                                                      \
    X(upstreamHydrostaticVFloodX, 116)                                                             \
    X(downstreamHydrostaticVFloodX, 117)                                                           \
    X(crestWaterFloodX, 118)                                                                       \
    X(iceForceElevation, 119)                                                                      \
    X(floatingDebrisLoadElevation, 120)                                                            \
    X(siltVX, 121)                                                                                 \
    X(siltHElevation, 122)                                                                         \
    X(appliedForceHElevation, 123)                                                                 \
    X(appliedForceVX, 124)                                                                         \
    X(unusedPoint125, 125)                                                                         \
    X(unusedPoint126, 126)                                                                         \
    X(massWeightX, 127)                                                                            \
    X(damInertiaHElevation, 128)                                                                   \
    X(damInertiaVX, 129)                                                                           \
    X(upstreamHydrodynamicHElevation, 130)                                                         \
    X(upstreamHydrodynamicVX, 131)                                                                 \
    X(downstreamHydrodynamicHElevation, 132)                                                       \
    X(downstreamHydrodynamicVX, 133)                                                               \
    X(siltDynamicHElevation, 134)                                                                  \
    X(siltDynamicVX, 135)                                                                          \
    X(massInertiaHElevation, 136)                                                                  \
    X(massInertiaVX, 137)                                                                          \
    X(damInertiaHSustainedElevation, 138)                                                          \
    X(damInertiaVSustainedX, 139)                                                                  \
    X(upstreamHydrodynamicHSustainedElevation, 140)                                                \
    X(upstreamHydrodynamicVSustainedX, 141)                                                        \
    X(downstreamHydrodynamicHSustainedElevation, 142)                                              \
    X(downstreamHydrodynamicVSustainedX, 143)                                                      \
    X(siltDynamicHSustainedElevation, 144)                                                         \
    X(siltDynamicVSustainedX, 145)                                                                 \
    X(massInertiaHSustainedElevation, 146)                                                         \
    X(massInertiaVSustainedX, 147)                                                                 \
    X(damFirstModeElevation, 148)                                                                  \
    X(damHigherModesElevation, 149)                                                                \
    X(damVerticalDynamicX, 150)                                                                    \
    X(reservoirFirstModeElevation, 151)                                                            \
    X(reservoirHigherModesElevation, 152)                                                          \
    X(totalFirstModeElevation, 153)                                                                \
    X(totalHigherModesElevation, 154)                                                              \
    X(modeCombinationElevation, 155)                                                               \
    X(massFirstModeElevation, 156)                                                                 \
    X(massHigherModesElevation, 157)                                                               \
    X(massVerticalDynamicX, 158)                                                                   \
    X(damFirstModeSustainedElevation, 159)                                                         \
    X(damHigherModesSustainedElevation, 160)                                                       \
    X(damVerticalDynamicSustainedX, 161)                                                           \
    X(reservoirFirstModeSustainedElevation, 162)                                                   \
    X(reservoirHigherModesSustainedElevation, 163)                                                 \
    X(totalFirstModeSustainedElevation, 164)                                                       \
    X(totalHigherModesSustainedElevation, 165)                                                     \
    X(modeCombinationSustainedElevation, 166)                                                      \
    X(massFirstModeSustainedElevation, 167)                                                        \
    X(massHigherModesSustainedElevation, 168)                                                      \
    X(massVerticalDynamicSustainedX, 169)

// The five per-combination uplift arrays: combination c (1..7) at firstIndex + c - 1.
#define KELVO_JOINT_LOAD_COMBINATION_ARRAYS(X)                                                     \
    X(finalUplift, 67)                                                                             \
    X(crackUplift, 74)                                                                             \
    X(finalUpliftPosition, 81)                                                                     \
    X(crackUpliftPosition, 88)                                                                     \
    X(usbrUpliftRatio, 95)

// The per-joint loads of every joint: 170 arrays of liftJointCount + 1 entries each.
// Storage is one table of arrays so that allocation, copy and iteration need no list;
// the named accessors give each array its own name in the computations.
struct Tjointload {
    // Must be one more than the highest index in the two lists: 169 + 1 = 170. The per-joint list
    // covers 0..66 and 102..169, which is 67 + 68 = 135 arrays, and the combination list covers
    // 67..101, which is 5 × 7 = 35 arrays, so 135 + 35 = 170 fills each index once. The names
    // table in joint_load.cpp has this size, so a new entry needs an index below it or a larger
    // count.
    static constexpr int arrayCount = 170;
    // Each vector starts empty and nothing here sizes it, so an accessor returns an empty vector
    // until the owner resizes it. Copying or assigning a Tjointload copies all 170 vectors element
    // by element, and a loop over arrays visits them in index order.
    std::array<std::vector<double>, arrayCount> arrays;

// Expands to two overloads named after the array, for a mutable and for a const Tjointload. For
// example, selfWeight() returns arrays[3] and selfWeightX() returns arrays[105]. The index is a
// literal from the list, and operator[] does no range check.
#define KELVO_DECLARE_JOINT_LOAD(name, index)                                                      \
    std::vector<double>& name() { return arrays[index]; }                                          \
    const std::vector<double>& name() const { return arrays[index]; }
    // Gives 135 accessor pairs, one for each per-joint entry. The combination macro below maps
    // combination 1..7 to firstIndex + combination - 1, so crackUplift(3) is arrays[74 + 3 - 1] =
    // arrays[76]. The argument is not checked, so callers keep it in 1..7: crackUplift(8) would
    // return arrays[81], which is finalUpliftPosition(1).
    KELVO_JOINT_LOAD_ARRAYS(KELVO_DECLARE_JOINT_LOAD)
#undef KELVO_DECLARE_JOINT_LOAD

#define KELVO_DECLARE_JOINT_LOAD_COMBINATION(name, firstIndex)                                     \
    std::vector<double>& name(int combination) { return arrays[firstIndex + combination - 1]; }    \
    const std::vector<double>& name(int combination) const                                         \
    {                                                                                              \
        return arrays[firstIndex + combination - 1];                                               \
    }
    KELVO_JOINT_LOAD_COMBINATION_ARRAYS(KELVO_DECLARE_JOINT_LOAD_COMBINATION)
#undef KELVO_DECLARE_JOINT_LOAD_COMBINATION
};

// Name of array `index` of Tjointload: the record's name for the one-per-joint arrays,
// the per-combination ones as "finalUplift1" .. "usbrUpliftRatio7".
std::string_view jointLoadName(int index);

// True for the arrays that hold one value per joint for all combinations
// (every array except the 35 per-combination uplift arrays 67..101).
bool isPerJointLoad(int index);

} // namespace kelvo
