#pragma once

#include "model/parametres.h"
#include "parametric/parametric_inputs.h"

#include <optional>

namespace kelvo {

// The deterministic values of every input a parametric run may replace: the material of the
// analysed joint, the reservoir, ice and silt block (waterUnitWeight to
// verticalAccelerationOnHydrostatic), the drain effectiveness, the floating debris force, the
// six seismic accelerations, the last applied force and the drawn flood increase.
struct DeterministicInputs {
    int materialIndex = 0;
    TJointMaterial material;
    double waterUnitWeight = 0;
    double upstreamNormalLevel = 0;
    double downstreamNormalLevel = 0;
    double upstreamFloodLevel = 0;
    double downstreamFloodLevel = 0;
    double upstreamOvertoppingFraction = 0;
    double downstreamOvertoppingFraction = 0;
    double iceLoad = 0;
    double iceThickness = 0;
    double siltElevation = 0;
    double siltUnitWeight = 0;
    double siltFrictionAngle = 0;
    double waterWaveVelocity = 0;
    std::uint8_t siltPressureType = 0;
    bool verticalAccelerationOnHydrostatic = false;
    double drainEffectivenessValue = 0;
    double floatingDebrisForce = 0;
    SeismicAccelerations accelerations;
    std::optional<TAppliedForce> lastForce; // none without applied forces
    double sampledFloodIncrease = 0;
};

// Saves those values of `model` for the analysed joint `joint`.
DeterministicInputs saveDeterministicInputs(const TParametres& model, int joint);

// Writes them back.
void restoreDeterministicInputs(TParametres& model, const DeterministicInputs& saved);

} // namespace kelvo
