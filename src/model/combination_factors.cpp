/*
 * Names each factor array by stringizing the entries of the list, in list order.
 */
#include "model/combination_factors.h"

namespace kelvo {

std::string_view combinationFactorName(int index)
{
    static constexpr std::array<std::string_view, TCombinationFactors::arrayCount> names = {
#define KELVO_NAME_COMBINATION_FACTOR(name, index) #name,
        KELVO_COMBINATION_FACTOR_ARRAYS(KELVO_NAME_COMBINATION_FACTOR)
#undef KELVO_NAME_COMBINATION_FACTOR
    };
    // at throws std::out_of_range for any index outside 0..37.
    return names.at(static_cast<std::size_t>(index));
}

} // namespace kelvo
