#include "parametric/deterministic_inputs.h"

#include <cmath>

namespace kelvo {

namespace {

// Applies `copy(model field, saved field)` to every saved scalar.
template <typename Model, typename Saved, typename Copy>
void forEachSavedValue(Model& model, Saved& saved, Copy copy)
{
    copy(model.waterUnitWeight, saved.waterUnitWeight);
    copy(model.upstreamNormalLevel, saved.upstreamNormalLevel);
    copy(model.downstreamNormalLevel, saved.downstreamNormalLevel);
    copy(model.upstreamFloodLevel, saved.upstreamFloodLevel);
    copy(model.downstreamFloodLevel, saved.downstreamFloodLevel);
    copy(model.upstreamOvertoppingFraction, saved.upstreamOvertoppingFraction);
    copy(model.downstreamOvertoppingFraction, saved.downstreamOvertoppingFraction);
    copy(model.iceLoad, saved.iceLoad);
    copy(model.iceThickness, saved.iceThickness);
    copy(model.siltElevation, saved.siltElevation);
    copy(model.siltUnitWeight, saved.siltUnitWeight);
    copy(model.siltFrictionAngle, saved.siltFrictionAngle);
    copy(model.waterWaveVelocity, saved.waterWaveVelocity);
    copy(model.siltPressureType, saved.siltPressureType);
    copy(model.verticalAccelerationOnHydrostatic, saved.verticalAccelerationOnHydrostatic);
    copy(model.drainEffectivenessValue, saved.drainEffectivenessValue);
    copy(model.floatingDebrisForce, saved.floatingDebrisForce);
    copy(model.peakHorizontalAcceleration, saved.peakHorizontalAcceleration);
    copy(model.peakVerticalAcceleration, saved.peakVerticalAcceleration);
    copy(model.peakSpectralAcceleration, saved.peakSpectralAcceleration);
    copy(model.sustainedHorizontalAcceleration, saved.sustainedHorizontalAcceleration);
    copy(model.sustainedVerticalAcceleration, saved.sustainedVerticalAcceleration);
    copy(model.sustainedSpectralAcceleration, saved.sustainedSpectralAcceleration);
    copy(model.sampledFloodIncrease, saved.sampledFloodIncrease);
}

} // namespace

DeterministicInputs saveDeterministicInputs(const TParametres& model, int joint)
{
    DeterministicInputs saved;
    saved.materialIndex = model.joints.materialIndex[static_cast<std::size_t>(joint)];
    saved.material = model.jointMaterials[static_cast<std::size_t>(saved.materialIndex)];
    forEachSavedValue(model, saved, [](const auto& from, auto& to) { to = from; });
    if (!model.forces.items.empty())
        saved.lastForce = model.forces.items.back();
    return saved;
}

void restoreDeterministicInputs(TParametres& model, const DeterministicInputs& saved)
{
    model.jointMaterials[static_cast<std::size_t>(saved.materialIndex)] = saved.material;
    forEachSavedValue(model, saved, [](auto& to, const auto& from) { to = from; });
    if (saved.lastForce)
        model.forces.items.back() = *saved.lastForce;
}

void setLastForceMagnitude(TParametres& model, const DeterministicInputs& saved, double magnitude)
{
    if (!saved.lastForce || model.forces.items.empty())
        return;
    const TAppliedForce& f = *saved.lastForce;
    const double deterministic = std::hypot(f.horizontalForce, f.verticalForce);
    if (deterministic == 0)
        return;
    TAppliedForce& last = model.forces.items.back();
    last.horizontalForce = magnitude * f.horizontalForce / deterministic;
    last.verticalForce = magnitude * f.verticalForce / deterministic;
}

void setPeakHorizontalAcceleration(TParametres& model, const DeterministicInputs& saved,
                                   double hpga)
{
    model.peakHorizontalAcceleration = hpga;
    if (saved.peakHorizontalAcceleration == 0)
        return;
    const double ratio = hpga / saved.peakHorizontalAcceleration;
    model.peakVerticalAcceleration = saved.peakVerticalAcceleration * ratio;
    model.peakSpectralAcceleration = saved.peakSpectralAcceleration * ratio;
    model.sustainedHorizontalAcceleration = saved.sustainedHorizontalAcceleration * ratio;
    model.sustainedVerticalAcceleration = saved.sustainedVerticalAcceleration * ratio;
    model.sustainedSpectralAcceleration = saved.sustainedSpectralAcceleration * ratio;
}

} // namespace kelvo
