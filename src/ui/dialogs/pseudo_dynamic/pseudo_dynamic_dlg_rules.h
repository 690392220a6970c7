#pragma once

// The rules of the pseudo-dynamic (simplified response spectrum) dialog: what it shows of the
// model, the read-out of the fundamental period and damping that follows the typed values, and
// what OK writes.

#include "model/parametres.h"
#include "seismic/modal_properties.h"
#include "ui/dialogs/pseudo_static/pseudo_static_dlg_rules.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace kelvo::ui {

// The radio buttons of the foundation hysteretic damping, in their order, with the stored
// foundationDampingPercent.
struct TFoundationDampingChoice {
    std::int32_t percent;
    const char* caption;
};
constexpr std::array<TFoundationDampingChoice, 4> foundationDampingChoices{{
    {1, "damping = 0.01"},
    {25, "damping = 0.25"},
    {50, "damping = 0.50"},
    {10, "damping = 0.10"},
}};

// The modal combinations, by their stored code 0 to 3.
constexpr std::array<const char*, 4> modalCombinationCaptions{
    "Fundamental mode only (1st mode)",
    "Higher modes only",
    "SRSS combination (recommended option)",
    "Summation of 1st mode and higher modes (conservative option)",
};

// Limits of the fields.
constexpr int minimumDamDivisionCount = 11;
constexpr int maximumDamDivisionCount = 301;
constexpr int damDivisionCountStep = 10;
constexpr double minimumConcreteModulus = 1;
constexpr double minimumFoundationModulus = 1;
constexpr double maximumFoundationModulus = 10000000000;

// Everything the pseudo-dynamic dialog shows.
struct TPseudoDynamicInput {
    TGroundAccelerations accelerations;
    double peakSpectralAcceleration = 0;      // HPSA
    double sustainedSpectralAcceleration = 0; // HSSA
    std::int32_t damDivisionCount = 201;
    double damDamping = 0.05;
    double concreteModulus = 27400;
    double waveReflectionCoefficient = 0.5;
    double waterWaveVelocity = 1440;
    bool verticalAccelerationOnHydrostatic = true;
    std::uint8_t pseudoDynamicCorrection = 2;
    double foundationModulus = 27400;
    std::int32_t foundationDampingPercent = 10;
    std::uint8_t modalCombination = 2;
};

// The damping choice shown for a stored percent: one of 1, 10, 25 and 50, else 10; the modal
// combination shown for a stored code: 0 to 3, else 2.
TPseudoDynamicInput pseudoDynamicInput(const TParametres& model);

// The periods and damping of the dam with the values shown, as the pseudo-dynamic loads compute
// them; nothing when they cannot be computed (no dam height, or a modulus that is not positive).
std::optional<FundamentalPeriods> evaluatePeriods(const TParametres& model,
                                                  const TPseudoDynamicInput& shown);

// Stores the evaluated periods and damping into the dialog's copy of the model.
void storeEvaluatedPeriods(TParametres& model, const FundamentalPeriods& periods);

// How the read-out shows a period ("%5.3f sec") and a damping ratio (three decimals); "-" when
// nothing could be computed.
std::string periodText(std::optional<double> period);
std::string dampingText(std::optional<double> damping);

// What OK writes: every field, and the periods and damping of those values when they can be
// computed; the method is defined when HPGA, HPSA, HSGA and HSSA are all not zero, and its
// state flag follows; the model is no longer analysed.
void applyPseudoDynamicOk(TParametres& model, const TPseudoDynamicInput& shown);

} // namespace kelvo::ui
