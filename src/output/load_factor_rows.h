#pragma once

// The load factors and required safety factors of a load combination as the results show them.

#include "model/parametres.h"

#include <optional>

namespace kelvo {

enum class LoadFactorRow {
    selfWeight,
    upstreamHydrostatic,
    downstreamHydrostatic,
    uplift,
    silt,
    ice,
    postTension,
    appliedForces,
    floatingDebris,
    seismicHorizontal,
    seismicVertical,
};

// The factor of `row` in combination c (1..7), or none when it is zero or its load is not
// defined. The hydrostatic rows read the flood arrays in the flood combination; the seismic rows
// read the pseudo-static factor when that method is defined and the factor is not zero, else the
// pseudo-dynamic one.
std::optional<double> shownLoadFactor(const TParametres& model, LoadFactorRow row, int combination);

// The entry of requiredSafetyFactors that combination c (1..7) answers to: 0 usual, 1 flood,
// 2 seismic #1 (3 and 4), 3 seismic #2 (5 and 6), 4 post-seismic.
int safetyFactorFamily(int combination);

} // namespace kelvo
