/*
 * Builds what the pseudo-dynamic dialog shows from the model, computes the fundamental periods and
 * damping for the values currently typed, and writes everything back on OK. pseudoDynamicInput
 * fills the dialog and replaces stored codes it cannot show with defaults. evaluatePeriods copies
 * the shown moduli and damping into a copy of the model, so the read-out can follow the edits
 * without touching the model. applyPseudoDynamicOk stores the fields first and then reuses
 * evaluatePeriods and storeEvaluatedPeriods, so the stored periods always match the stored moduli.
 */
#include "ui/dialogs/pseudo_dynamic/pseudo_dynamic_dlg_rules.h"

#include "seismic/pseudo_dynamic_nodes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kelvo::ui {

namespace {

// Returns the percent only when one of the radio buttons in foundationDampingChoices carries it,
// so the dialog always has a button to check. For example, a stored 10 stays 10, while a stored 30
// is shown as 10.
std::int32_t shownFoundationDamping(std::int32_t percent)
{
    const bool known = std::any_of(foundationDampingChoices.begin(), foundationDampingChoices.end(),
                                   [&](const auto& choice) { return choice.percent == percent; });
    return known ? percent : 10;
}

// The model with the values of the dialog that the periods depend on.
TParametres withShownModuli(TParametres m, const TPseudoDynamicInput& shown)
{
    m.concreteModulus = shown.concreteModulus;
    m.damDamping = shown.damDamping;
    m.waveReflectionCoefficient = shown.waveReflectionCoefficient;
    m.foundationModulus = shown.foundationModulus;
    m.foundationDampingPercent = shown.foundationDampingPercent;
    return m;
}

// Shared by periodText and dampingText; a missing value becomes "-", so the read-out shows a dash
// when evaluatePeriods returned nothing.
std::string formatted(const char* format, std::optional<double> value)
{
    if (!value)
        return "-";
    char text[64];
    // snprintf cuts its output to fit the 64-character buffer, so a very large value is shortened
    // rather than written past the end.
    std::snprintf(text, sizeof text, format, *value);
    return text;
}

} // namespace

// The return period and the accelerations come from the shared pseudo-static helpers, so both
// seismic dialogs show the same values. The division count is pulled into 11..301; for example, a
// stored 5 is shown as 11 and a stored 500 as 301.
TPseudoDynamicInput pseudoDynamicInput(const TParametres& m)
{
    return {
        .accelerations = groundAccelerations(m),
        .peakSpectralAcceleration = m.peakSpectralAcceleration,
        .sustainedSpectralAcceleration = m.sustainedSpectralAcceleration,
        .damDivisionCount =
            std::clamp(m.damDivisionCount, minimumDamDivisionCount, maximumDamDivisionCount),
        .damDamping = m.damDamping,
        .concreteModulus = m.concreteModulus,
        .waveReflectionCoefficient = m.waveReflectionCoefficient,
        .waterWaveVelocity = m.waterWaveVelocity,
        .verticalAccelerationOnHydrostatic = m.verticalAccelerationOnHydrostatic,
        .pseudoDynamicCorrection = shownFaceCorrection(m.pseudoDynamicCorrection),
        .foundationModulus = m.foundationModulus,
        .foundationDampingPercent = shownFoundationDamping(m.foundationDampingPercent),
        .modalCombination = m.modalCombination <= 3 ? m.modalCombination : std::uint8_t{2},
    };
}

std::optional<FundamentalPeriods> evaluatePeriods(const TParametres& model,
                                                  const TPseudoDynamicInput& shown)
{
    // The model's other values, such as the dam geometry, are kept, and only the values typed in
    // the dialog replace the stored ones.
    const TParametres m = withShownModuli(model, shown);
    // Written as !(x > 0) so that a NaN height or modulus is rejected along with zero and negative
    // values.
    if (!(pseudoDynamicDamHeight(m) > 0) || !(m.concreteModulus > 0) || !(m.foundationModulus > 0))
        return std::nullopt;
    const FundamentalPeriods periods = computeFundamentalPeriods(m);
    // Valid inputs can still give a non-finite interaction period or damping; that result is
    // treated as "cannot be computed" so the read-out shows "-" and OK stores nothing.
    if (!std::isfinite(periods.periodWithInteraction) ||
        !std::isfinite(periods.dampingWithInteraction))
        return std::nullopt;
    return periods;
}

void storeEvaluatedPeriods(TParametres& m, const FundamentalPeriods& p)
{
    m.damHeight = p.damHeight;
    m.reservoirDepth = p.reservoirDepth;
    m.fundamentalPeriod = p.fundamentalPeriod;
    m.periodWithInteraction = p.periodWithInteraction;
    m.reservoirPeriodRatio = p.reservoirPeriodRatio;
    m.reservoirAddedDamping = p.reservoirAddedDamping;
    m.foundationPeriodRatio = p.foundationPeriodRatio;
    m.foundationAddedDamping = p.foundationAddedDamping;
    m.dampingWithInteraction = p.dampingWithInteraction;
}

std::string periodText(std::optional<double> period)
{
    return formatted("%5.3f sec", period);
}

std::string dampingText(std::optional<double> damping)
{
    return formatted("%.3f", damping);
}

// The fields are written before the periods are evaluated, so evaluatePeriods sees the stored
// values as well as the shown ones.
void applyPseudoDynamicOk(TParametres& m, const TPseudoDynamicInput& shown)
{
    storeGroundAccelerations(m, shown.accelerations);
    m.peakSpectralAcceleration = shown.peakSpectralAcceleration;
    m.sustainedSpectralAcceleration = shown.sustainedSpectralAcceleration;
    m.damDivisionCount = shown.damDivisionCount;
    m.damDamping = shown.damDamping;
    m.concreteModulus = shown.concreteModulus;
    m.waveReflectionCoefficient = shown.waveReflectionCoefficient;
    m.waterWaveVelocity = shown.waterWaveVelocity;
    m.verticalAccelerationOnHydrostatic = shown.verticalAccelerationOnHydrostatic;
    m.pseudoDynamicCorrection = shown.pseudoDynamicCorrection;
    m.foundationModulus = shown.foundationModulus;
    m.foundationDampingPercent = shown.foundationDampingPercent;
    m.modalCombination = shown.modalCombination;
    // When the periods cannot be computed, the period and damping values already stored in the
    // model are left as they are.
    if (const auto periods = evaluatePeriods(m, shown))
        storeEvaluatedPeriods(m, *periods);

    const TGroundAccelerations& a = shown.accelerations;
    // All four of HPGA, HPSA, HSGA and HSSA must be non-zero here, whereas the pseudo-static
    // method needs only one non-zero acceleration.
    m.pseudoDynamicDefined =
        a.peakHorizontalAcceleration != 0 && shown.peakSpectralAcceleration != 0 &&
        a.sustainedHorizontalAcceleration != 0 && shown.sustainedSpectralAcceleration != 0;
    m.setFlag(sfPseudoDynamic, m.pseudoDynamicDefined);
    // Any OK, even one that changes nothing, marks the model as not analysed.
    m.setFlag(sfAnalysed, false);
}

} // namespace kelvo::ui
