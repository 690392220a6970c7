/*
 * Converts between the model and the values the pseudo-static dialog shows, and writes OK's
 * results back. The ground-acceleration helpers and shownFaceCorrection are also called by the
 * pseudo-dynamic rules, so both dialogs round and default the shared fields in the same way.
 */
#include "ui/dialogs/pseudo_static/pseudo_static_dlg_rules.h"

#include <algorithm>
#include <cmath>

namespace kelvo::ui {

std::uint8_t shownFaceCorrection(std::uint8_t storedCode)
{
    // An unknown code is shown as 2, for example a stored 7 is shown as 2, so the dialog's button
    // group always has a button with that id.
    return storedCode == 0 || storedCode == 1 || storedCode == 3 ? storedCode : 2;
}

TGroundAccelerations groundAccelerations(const TParametres& m)
{
    return {
        .earthquakeReturnPeriod = static_cast<double>(m.earthquakeReturnPeriod),
        .peakHorizontalAcceleration = m.peakHorizontalAcceleration,
        .peakVerticalAcceleration = m.peakVerticalAcceleration,
        .sustainedHorizontalAcceleration = m.sustainedHorizontalAcceleration,
        .sustainedVerticalAcceleration = m.sustainedVerticalAcceleration,
    };
}

void storeGroundAccelerations(TParametres& m, const TGroundAccelerations& shown)
{
    // The value is clamped before it is rounded. For example, 2499.6 is stored as 2500, 0.2 is
    // raised to 1, and 2e7 is lowered to 10000000.
    m.earthquakeReturnPeriod = static_cast<std::int32_t>(std::lround(
        std::clamp(shown.earthquakeReturnPeriod, minimumReturnPeriod, maximumReturnPeriod)));
    m.peakHorizontalAcceleration = shown.peakHorizontalAcceleration;
    m.peakVerticalAcceleration = shown.peakVerticalAcceleration;
    m.sustainedHorizontalAcceleration = shown.sustainedHorizontalAcceleration;
    m.sustainedVerticalAcceleration = shown.sustainedVerticalAcceleration;
}

TPseudoStaticInput pseudoStaticInput(const TParametres& m)
{
    return {
        .accelerations = groundAccelerations(m),
        .waterCompressibility = m.waterCompressibility,
        .accelerogramPeriod = m.accelerogramPeriod,
        .inclinedFaceCorrection = shownFaceCorrection(m.inclinedFaceCorrection),
        .westergaardDepthLimited = m.westergaardDepthLimited,
        .westergaardDepthLimit = m.westergaardDepthLimit,
        .verticalAccelerationOnHydrostatic = m.verticalAccelerationOnHydrostatic,
    };
}

void applyPseudoStaticOk(TParametres& m, const TPseudoStaticInput& shown)
{
    storeGroundAccelerations(m, shown.accelerations);
    m.waterCompressibility = shown.waterCompressibility;
    // An exact 0 is stored as 0.01, while any other value, even a very small one, is stored as
    // typed.
    m.accelerogramPeriod =
        shown.accelerogramPeriod == 0 ? shortestAccelerogramPeriod : shown.accelerogramPeriod;
    m.inclinedFaceCorrection = shown.inclinedFaceCorrection;
    m.westergaardDepthLimited = shown.westergaardDepthLimited;
    m.westergaardDepthLimit = shown.westergaardDepthLimit;
    m.verticalAccelerationOnHydrostatic = shown.verticalAccelerationOnHydrostatic;

    const TGroundAccelerations& a = shown.accelerations;
    // Defined as soon as any one of the four accelerations is non-zero; the pseudo-dynamic method
    // requires all four of its values.
    m.pseudoStaticDefined = a.peakHorizontalAcceleration != 0 || a.peakVerticalAcceleration != 0 ||
                            a.sustainedHorizontalAcceleration != 0 ||
                            a.sustainedVerticalAcceleration != 0;
    m.setFlag(sfPseudoStatic, m.pseudoStaticDefined);
    m.setFlag(sfAnalysed, false);
}

} // namespace kelvo::ui
