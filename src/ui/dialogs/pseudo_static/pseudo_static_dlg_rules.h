#pragma once

// The rules of the pseudo-static (seismic coefficient) dialog: what it shows of the model and
// what OK writes. The return period, the ground accelerations and the effect of the vertical
// acceleration on the hydrostatic pressure are shared with the pseudo-dynamic dialog.

#include "model/parametres.h"

#include <array>
#include <cstdint>

namespace kelvo::ui {

// The choices of the Westergaard correction for an inclined face, with their stored codes.
struct TFaceCorrectionChoice {
    std::uint8_t code;
    const char* caption;
};
constexpr std::array<TFaceCorrectionChoice, 4> faceCorrectionChoices{{
    {3, "No correction"},
    {2, "Generalized Westergaard"},
    {0, "Cos\u00b2 (angle)"},
    {1, "Corns et al. (1988)"},
}};

// The correction a stored code shows: 0, 1 and 3 as they are, any other code as the
// generalized Westergaard correction (2).
std::uint8_t shownFaceCorrection(std::uint8_t storedCode);

// The values both seismic dialogs show on their "Accelerations" tab.
struct TGroundAccelerations {
    double earthquakeReturnPeriod = 2500; // years, stored as the nearest integer
    double peakHorizontalAcceleration = 0;
    double peakVerticalAcceleration = 0;
    double sustainedHorizontalAcceleration = 0;
    double sustainedVerticalAcceleration = 0;
};

// Limits of the return period field.
constexpr double minimumReturnPeriod = 1;
constexpr double maximumReturnPeriod = 10000000;

TGroundAccelerations groundAccelerations(const TParametres& model);
// Stores the return period (nearest integer, within its limits) and the four accelerations.
void storeGroundAccelerations(TParametres& model, const TGroundAccelerations& shown);

// Everything the pseudo-static dialog shows.
struct TPseudoStaticInput {
    TGroundAccelerations accelerations;
    bool waterCompressibility = true;
    double accelerogramPeriod = 1;
    std::uint8_t inclinedFaceCorrection = 2;
    bool westergaardDepthLimited = false;
    double westergaardDepthLimit = 60;
    bool verticalAccelerationOnHydrostatic = true;
};

// Largest accelerogram period accepted, in seconds.
constexpr double maximumAccelerogramPeriod = 1000;
// An accelerogram period of 0 is replaced by this one on OK.
constexpr double shortestAccelerogramPeriod = 0.01;

TPseudoStaticInput pseudoStaticInput(const TParametres& model);

// What OK writes: every field; an accelerogram period of 0 becomes 0.01; the method is defined
// when any of HPGA, VPGA, HSA and VSA is not zero, and its state flag follows; the model is no
// longer analysed.
void applyPseudoStaticOk(TParametres& model, const TPseudoStaticInput& shown);

} // namespace kelvo::ui
