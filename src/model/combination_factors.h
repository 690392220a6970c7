/*
 * Holds the load factors of up to seven load combinations as 38 arrays kept in one block. Each
 * array can be reached through a named accessor and named by its index. A single X-macro list of
 * name and index pairs drives both the accessors declared here and the name table of
 * combinationFactorName, so both come from the same entries. An entry added to the list needs
 * arrayCount raised with it.
 */
#pragma once

#include <array>
#include <string_view>

namespace kelvo {

// The 38 load-factor arrays of the load combinations, numbered from 0 in this order.
// Each holds one factor per combination, entry c - 1 for combination c.
#define KELVO_COMBINATION_FACTOR_ARRAYS(X)                                                         \
    X(postTensionFactors, 0)                                                                       \
    X(deadLoadFactors, 1)                                                                          \
    X(upliftFactors, 2)                                                                            \
    X(upstreamWaterNormalFactors, 3)                                                               \
    X(downstreamWaterNormalFactors, 4)                                                             \
    X(upstreamWaterFloodFactors, 5)                                                                \
    X(downstreamWaterFloodFactors, 6)                                                              \
    X(iceFactors, 7)                                                                               \
    X(siltFactors, 8)                                                                              \
    X(appliedForceFactors, 9)                                                                      \
    X(damInertiaHFactors, 10)                                                                      \
    X(damInertiaVFactors, 11)                                                                      \
    X(upstreamHydrodynamicHFactors, 12)                                                            \
    X(upstreamHydrodynamicVFactors, 13)                                                            \
    X(downstreamHydrodynamicHFactors, 14)                                                          \
    X(downstreamHydrodynamicVFactors, 15)                                                          \
    X(siltDynamicHFactors, 16)                                                                     \
    X(siltDynamicVFactors, 17)                                                                     \
    X(damInertiaHSustainedFactors, 18)                                                             \
    X(damInertiaVSustainedFactors, 19)                                                             \
    X(upstreamHydrodynamicHSustainedFactors, 20)                                                   \
    X(upstreamHydrodynamicVSustainedFactors, 21)                                                   \
    X(downstreamHydrodynamicHSustainedFactors, 22)                                                 \
    X(downstreamHydrodynamicVSustainedFactors, 23)                                                 \
    X(siltDynamicHSustainedFactors, 24)                                                            \
    X(siltDynamicVSustainedFactors, 25)                                                            \
    X(reservedFactors1, 26)                                                                        \
    X(reservedFactors2, 27)                                                                        \
    X(pseudoDynamicVFactors, 28)                                                                   \
    X(reservedFactors3, 29)                                                                        \
    X(reservedFactors4, 30)                                                                        \
    X(reservedFactors5, 31)                                                                        \
    X(reservedFactors6, 32)                                                                        \
    X(pseudoDynamicVSustainedFactors, 33)                                                          \
    X(reservedFactors7, 34)                                                                        \
    X(reservedFactors8, 35)                                                                        \
    X(pseudoDynamicHFactors, 36)                                                                   \
    X(pseudoDynamicHSustainedFactors, 37)

using CombinationFactorArray = std::array<double, 7>;

// Keeping the arrays in one std::array lets them be visited by index, from 0 to arrayCount - 1, as
// well as by name.
struct TCombinationFactors {
    // Must equal the number of entries in the list. The name table has this size, and the
    // accessors index arrays with the numbers from the list, which must stay below it.
    static constexpr int arrayCount = 38;
    // The empty braces set every factor of every combination to 0.
    std::array<CombinationFactorArray, arrayCount> arrays{};

// Each entry becomes a pair of accessors that return a reference, so writing through one changes
// the stored array: postTensionFactors()[2] is arrays[0][2], the factor of combination 3.
#define KELVO_DECLARE_COMBINATION_FACTOR(name, index)                                              \
    CombinationFactorArray& name() { return arrays[index]; }                                       \
    const CombinationFactorArray& name() const { return arrays[index]; }
    // The name table lists entries in the order written, while the accessors use the index given
    // with each entry. The numbers must therefore run 0, 1, 2 and on in that order for a name to
    // match its array.
    KELVO_COMBINATION_FACTOR_ARRAYS(KELVO_DECLARE_COMBINATION_FACTOR)
#undef KELVO_DECLARE_COMBINATION_FACTOR
};

// The name of factor array `index` as written in the list, such as upliftFactors for 2.
std::string_view combinationFactorName(int index);

} // namespace kelvo
