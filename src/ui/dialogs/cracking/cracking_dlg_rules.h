#pragma once

// The rules of the cracking options dialog: what its tabs show of the model and what OK
// writes into the per-combination cracking arrays.

#include "model/parametres.h"

#include <array>
#include <cstdint>

namespace kelvo::ui {

// The inner tabs of "Tensile strength": one group of factors each. The seismic tab serves the
// four seismic combinations 3 to 6.
enum TCrackingTab : int { ctUsual, ctFlood, ctSeismic, ctPostSeismic };
constexpr int crackingTabCount = 4;

// Limits of the reduction factors k and of the dynamic magnification factor.
constexpr double crackFactorMinimum = 1;
constexpr double crackFactorMaximum = 10000000;

struct TCrackingChoice {
    bool crackingEnabled = true;
    std::array<double, crackingTabCount> initiationFactors{};
    std::array<double, crackingTabCount> propagationFactors{};
    std::array<bool, crackingTabCount> zeroTensileInitiation{};
    std::array<bool, crackingTabCount> zeroTensilePropagation{};
    double tensileDynamicFactor = 1;
    std::uint8_t staticUplift = 1;      // 1 unchanged, 2 modified in the crack
    std::uint8_t seismicUplift = 1;     // 0 none in the opened crack, 1 unchanged, 2 modified
    std::uint8_t postSeismicUplift = 1; // 1 restored to pre-seismic, 2 modified in the crack
    bool closedCrackRestoresUplift = true;
    std::uint8_t crackedDrainOption = 3;
    std::uint8_t crackAccuracy = 1;
    std::uint8_t crackSolver = 0;
};

// What the dialog shows: each tab the entry of its first combination (1, 2, 3 and 7).
TCrackingChoice crackingShown(const TParametres& model);

// What OK writes: each tab's values into the entries of its combinations, the uplift codes,
// the drain option and the numerical options; cracking options defined, results stale.
void applyCrackingOk(TParametres& model, const TCrackingChoice& choice);

// The drain effectiveness radios list the options 1 to 4; crackedDrainOption stores them as
// the codes 3, 0, 1 and 2.
std::uint8_t drainOptionCode(int option);
int drainOption(std::uint8_t code);

} // namespace kelvo::ui
