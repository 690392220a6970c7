#pragma once

// The load factors and required safety factors of a load combination as the results show them.
// The results report, its stability drawings and the results workbook all read them, so they
// sit here in summary/, below both report/ and workbook/.

#include "model/parametres.h"

#include <array>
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

// The titles of the stress and stability tables of each combination (1..7 at 0..6).
struct CombinationTableTitles {
    const char* stresses;
    const char* stability;
};

inline constexpr std::array<CombinationTableTitles, combinationCount> combinationTableTitles{{
    {"Usual Combination (Stresses):", "Usual Combination (Stability):"},
    {"Flood Combination (Stresses):", "Flood Combination (Stability):"},
    {"Seismic #1 Combination - Peak accelerations analysis (Stresses):",
     "Seismic #1 Combination - Peak accelerations analysis (Stability):"},
    {"Seismic #1 Combination - Sustained accelerations analysis (Stresses)",
     "Seismic #1 Combination - Sustained accelerations analysis (Stability)"},
    {"Seismic #2 Combination - Peak accelerations analysis (Stresses):",
     "Seismic #2 Combination - Peak accelerations analysis (Stability):"},
    {"Seismic #2 Combination - Sustained accelerations analysis (Stresses)",
     "Seismic #2 Combination - Sustained accelerations analysis (Stability)"},
    {"Post-Seismic Combination (Stresses):", "Post-Seismic Combination (Stability):"},
}};

} // namespace kelvo
