#pragma once

// The rules of the load combinations dialog: which combinations may be ticked, which seismic
// method and post-seismic source may be chosen, and what OK writes: the five family records,
// the per-combination factor arrays the analysis multiplies the loads by, the required safety
// factors and the flags.

#include "model/parametres.h"

#include <array>
#include <string>

namespace kelvo::ui {

// The five families of combinations, one tab each, in the order of requiredSafetyFactors.
enum TCombinationFamily : int { cfUsual, cfFlood, cfSeismic1, cfSeismic2, cfPostSeismic };
constexpr int combinationFamilyCount = 5;

// Limits of the required safety factors (the Usual tab has no upper one) and of the
// allowable stress factors.
constexpr double requiredSafetyFactorMinimum = 1;
constexpr double requiredSafetyFactorMaximum = 100;
constexpr double allowableStressFactorMaximum = 2;

// The state of the "Combinations:" check boxes and of the "Apply post-seismic to:" radios.
struct TCombinationBoxes {
    std::array<bool, combinationFamilyCount> ticked{};
    std::array<bool, combinationFamilyCount> enabled{};
    std::array<bool, 2> postSeismicSourceEnabled{}; // Seismic #1, Seismic #2
    std::int32_t postSeismicSource = 1;             // 1 Seismic #1, 2 Seismic #2
};

// The boxes after `ticked` was changed by a click (and as the dialog opens). Flood may be
// ticked only with Usual and a flood level; the seismic and post-seismic combinations only
// with Usual and a seismic method. A combination that may not be ticked is unticked, so that
// no combination is analysed without its loads; Post-seismic needs a ticked seismic
// combination. Each post-seismic source radio is enabled while its combination is ticked,
// and the only enabled one is selected.
TCombinationBoxes combinationBoxes(const TParametres& model,
                                   const std::array<bool, combinationFamilyCount>& ticked,
                                   std::int32_t postSeismicSource);

// The boxes as the dialog opens, from the records' enabled flags and postSeismicSource.
TCombinationBoxes openingCombinationBoxes(const TParametres& model);

// The "Earthquake analysis:" radios of the two seismic tabs.
struct TSeismicMethodRadios {
    bool pseudoStaticEnabled = false;
    bool pseudoDynamicEnabled = false;
    std::array<bool, 2> pseudoStaticSelected{}; // Seismic #1, Seismic #2
};

// Each method's radio is enabled when that method is defined; a tab shows its stored method
// unless it is undefined: then the other one, and "Pseudo-static" when neither is.
TSeismicMethodRadios seismicMethodRadios(const TParametres& model);

// Everything the dialog shows and OK writes.
struct TLoadCombinationsChoice {
    std::uint8_t shearStrengthMethod = 0; // 0 limit equilibrium, 1 shear friction
    TCombinationUsual usualCombination;
    TCombinationFlood floodCombination;
    TCombinationSeismic seismic1Combination;
    TCombinationSeismic seismic2Combination;
    TCombinationUsual postSeismicCombination;
    double floatingDebrisFactor = 0;    // the Flood tab's factor of the floating debris
    std::array<bool, 2> pseudoStatic{}; // per seismic tab: "Pseudo-static" selected
    std::int32_t postSeismicSource = 1;
    std::array<std::array<double, 6>, combinationFamilyCount> requiredSafetyFactors{};
};

// What the dialog shows as it opens: the records, the stored method and source as the radios
// select them, and the ticks as the boxes allow them.
TLoadCombinationsChoice loadCombinationsShown(const TParametres& model);

// The records' enabled flags of a choice, family by family.
std::array<bool, combinationFamilyCount> tickedFamilies(const TLoadCombinationsChoice& choice);
void setTickedFamilies(TLoadCombinationsChoice& choice,
                       const std::array<bool, combinationFamilyCount>& ticked);

// A family ticked while every factor on its tab is 0 would analyse no load at all: each of its
// loads gets the factor 1, except the horizontal seismic forces, which get -1 so that the
// earthquake shakes the dam toward downstream, the direction that usually governs with a full
// reservoir. Returns whether the factors were all 0 and so were filled.
bool fillEmptyFamily(TLoadCombinationsChoice& choice, TCombinationFamily family);

// The words beside a seismic factor box: which way the forces of that factor act ("forces act
// toward downstream", "forces act downward", "no seismic force" for 0), under the model's peak
// ground acceleration, or its sustained one when the peak one is 0.
std::string seismicFactorWords(const TParametres& model, double factor, bool horizontal);

// What OK writes: the records, the seismic methods and source, the sliding method, the
// required factors, the factor arrays of the seven combinations, combinationEnabled, and the
// flags (modified and combinations defined set, analysed cleared).
void applyLoadCombinationsOk(TParametres& model, const TLoadCombinationsChoice& choice);

} // namespace kelvo::ui
