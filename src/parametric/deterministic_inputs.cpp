/*
 * Saves and restores the deterministic inputs that a parametric run overwrites, so the model can
 * get its own values back after sampled ones were analysed. One field list, forEachSavedValue,
 * serves both directions, and the lambda passed to it decides which way each value is copied. A
 * field added to that list is therefore both saved and restored. The material of the analysed
 * joint and the last applied force are handled separately.
 */
#include "parametric/deterministic_inputs.h"

namespace kelvo {

namespace {

// Applies `copy(model field, saved field)` to every saved scalar.
template <typename Model, typename Saved, typename Copy>
void forEachSavedValue(Model& model, Saved& saved, Copy copy)
{
    // Each line pairs a model field with its saved field. The six flat acceleration fields of the
    // model map into the single SeismicAccelerations value of the saved side.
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
    copy(model.peakHorizontalAcceleration, saved.accelerations.peakHorizontal);
    copy(model.peakVerticalAcceleration, saved.accelerations.peakVertical);
    copy(model.peakSpectralAcceleration, saved.accelerations.peakSpectral);
    copy(model.sustainedHorizontalAcceleration, saved.accelerations.sustainedHorizontal);
    copy(model.sustainedVerticalAcceleration, saved.accelerations.sustainedVertical);
    copy(model.sustainedSpectralAcceleration, saved.accelerations.sustainedSpectral);
    copy(model.sampledFloodIncrease, saved.sampledFloodIncrease);
}

} // namespace

DeterministicInputs saveDeterministicInputs(const TParametres& model, int joint)
{
    DeterministicInputs saved;
    // The joint selects the material index, and the material is copied by that index. Both the
    // joint and the index must lie within their arrays.
    saved.materialIndex = model.joints.materialIndex[static_cast<std::size_t>(joint)];
    saved.material = model.jointMaterials[static_cast<std::size_t>(saved.materialIndex)];
    forEachSavedValue(model, saved, [](const auto& from, auto& to) { to = from; });
    if (!model.forces.items.empty())
        saved.lastForce = model.forces.items.back();
    return saved;
}

void restoreDeterministicInputs(TParametres& model, const DeterministicInputs& saved)
{
    // Writes back into the saved index, not into the joint's current one. Only the last force is
    // restored, and when one was saved the force list must still hold at least one item.
    model.jointMaterials[static_cast<std::size_t>(saved.materialIndex)] = saved.material;
    forEachSavedValue(model, saved, [](auto& to, const auto& from) { to = from; });
    if (saved.lastForce)
        model.forces.items.back() = *saved.lastForce;
}

} // namespace kelvo
