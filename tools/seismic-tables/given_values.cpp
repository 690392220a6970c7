/*
 * Looks up a published bottom-pressure c0 by exact equality on both alpha and Rw, returning
 * nullopt when no row matches.
 */
#include "given_values.h"

namespace kelvo::seismic_tables {

std::optional<double> givenBottomPressure(double alpha, double frequencyRatio)
{
    for (const auto& given : givenBottomPressures)
        if (given.alpha == alpha && given.frequencyRatio == frequencyRatio)
            return given.c0;
    return std::nullopt;
}

} // namespace kelvo::seismic_tables
