/*
 * Chooses which load factor a combination's results show for each load, and which required safety
 * factors apply. Every lookup goes through factor, which indexes the model's factor arrays by
 * array number and combination and throws std::out_of_range when either is out of bounds. shownIf
 * then hides the value when its load is not defined or its factor is zero.
 */
#include "output/summary/load_factor_rows.h"

#include <stdexcept>

namespace kelvo {

namespace {

// Factor array a of combination c.
double factor(const TParametres& model, int array, int combination)
{
    return model.combinationFactors.arrays.at(static_cast<std::size_t>(array))
        .at(static_cast<std::size_t>(combination - 1));
}

std::optional<double> shownIf(bool defined, double value)
{
    // A factor of exactly zero counts as absent, so a defined load with factor 0 shows no value.
    if (!defined || value == 0)
        return std::nullopt;
    return value;
}

// The pseudo-static factor when that method is defined and the factor is not zero, else the
// pseudo-dynamic one.
std::optional<double> seismicFactor(const TParametres& model, int staticArray, int dynamicArray,
                                    int combination)
{
    // The dynamic factor is read only when the static one is undefined or zero; when both are
    // hidden, the result is empty.
    if (const auto value =
            shownIf(model.hasFlag(sfPseudoStatic), factor(model, staticArray, combination)))
        return value;
    return shownIf(model.hasFlag(sfPseudoDynamic), factor(model, dynamicArray, combination));
}

} // namespace

std::optional<double> shownLoadFactor(const TParametres& model, LoadFactorRow row, int combination)
{
    // Checked first, so that an out-of-range combination fails with this message rather than from
    // the array lookups.
    if (combination < 1 || combination > combinationCount)
        throw std::out_of_range("load combination out of range");
    // Only combination 2 switches the reservoir rows to the flood-level flag and arrays; every
    // other combination uses the normal level.
    const bool flood = combination == 2;
    const bool reservoir = model.hasFlag(flood ? sfFloodLevel : sfNormalLevel);
    switch (row) {
    case LoadFactorRow::selfWeight:
        // Self-weight and uplift have no flag of their own, so only a zero factor hides them.
        return shownIf(true, factor(model, 1, combination));
    case LoadFactorRow::upstreamHydrostatic:
        return shownIf(reservoir, factor(model, flood ? 5 : 3, combination));
    case LoadFactorRow::downstreamHydrostatic:
        return shownIf(reservoir, factor(model, flood ? 6 : 4, combination));
    case LoadFactorRow::uplift:
        return shownIf(true, factor(model, 2, combination));
    case LoadFactorRow::silt:
        return shownIf(model.hasFlag(sfSilt), factor(model, 8, combination));
    case LoadFactorRow::ice:
        return shownIf(model.hasFlag(sfIce), factor(model, 7, combination));
    case LoadFactorRow::postTension:
        return shownIf(model.hasFlag(sfPostTension), factor(model, 0, combination));
    case LoadFactorRow::appliedForces:
        return shownIf(model.hasFlag(sfAppliedForces), factor(model, 9, combination));
    case LoadFactorRow::floatingDebris:
        return shownIf(model.hasFlag(sfFloatingDebris),
                       model.floatingDebrisFactors.at(static_cast<std::size_t>(combination - 1)));
    case LoadFactorRow::seismicHorizontal:
        return seismicFactor(model, 10, 36, combination);
    case LoadFactorRow::seismicVertical:
        return seismicFactor(model, 11, 28, combination);
    }
    // Reached only by a value outside the enumerators.
    return std::nullopt;
}

int safetyFactorFamily(int combination)
{
    // Combination c reads families[c - 1], so combination 4 gives 2 and combination 6 gives 3.
    constexpr int families[combinationCount] = {0, 1, 2, 2, 3, 3, 4};
    if (combination < 1 || combination > combinationCount)
        throw std::out_of_range("load combination out of range");
    return families[combination - 1];
}

} // namespace kelvo
