/*
 * Names the Tjointload arrays from the same macro lists that declare them, and tells the per-joint
 * arrays from the per-combination ones by their index.
 */
#include "model/joint_load.h"

#include <string>

namespace kelvo {

namespace {

std::array<std::string, Tjointload::arrayCount> buildJointLoadNames()
{
    std::array<std::string, Tjointload::arrayCount> names;
#define KELVO_NAME_JOINT_LOAD(name, index) names[index] = #name;
    KELVO_JOINT_LOAD_ARRAYS(KELVO_NAME_JOINT_LOAD)
#undef KELVO_NAME_JOINT_LOAD
#define KELVO_NAME_JOINT_LOAD_COMBINATION(name, firstIndex)                                        \
    for (int c = 1; c <= 7; ++c)                                                                   \
        names[firstIndex + c - 1] = #name + std::to_string(c);
    KELVO_JOINT_LOAD_COMBINATION_ARRAYS(KELVO_NAME_JOINT_LOAD_COMBINATION)
#undef KELVO_NAME_JOINT_LOAD_COMBINATION
    return names;
}

} // namespace

std::string_view jointLoadName(int index)
{
    // Built once, on the first call; an index outside 0..169, a negative one included, makes at()
    // throw std::out_of_range.
    static const auto names = buildJointLoadNames();
    return names.at(static_cast<std::size_t>(index));
}

bool isPerJointLoad(int index) { return index < 67 || index > 101; }

} // namespace kelvo
