#pragma once

#include "model/parametres.h"
#include "parametric/deterministic_inputs.h"

namespace kelvo {

// Writes the drawn value x of parameter `parameter` (MonteCarloParameter) into the model whose
// deterministic inputs are `saved`:
// - strengths of the analysed joint's material: tensile strength, peak and residual cohesion
//   = x; peak and residual friction angle = atan(x) in degrees (x is a friction coefficient);
// - normal upstream level = x, the downstream level raised by raisedDownstreamLevel;
// - flood increase: sampledFloodIncrease = x, the upstream flood level back to the normal level
//   and the downstream flood level to its deterministic value, from which the static loads
//   move them;
// - silt elevation, silt weight, drain effectiveness, floating debris force, ice load = x;
// - last applied force: magnitude x along its deterministic direction;
// - horizontal peak ground acceleration = x, the other accelerations scaled with it.
void applyDrawnValue(TParametres& model, const DeterministicInputs& saved, int parameter, double x);

} // namespace kelvo
