#pragma once

#include "analysis/point_load.h"
#include "model/parametres.h"

#include <cstdint>

namespace kelvo {

// Lateral pressure coefficient K of the silt for siltPressureType 0 (as a fluid, K = 1),
// 1 (at rest, 1 - sin phi), 2 (passive, (1 + sin phi) / (1 - sin phi)) and 3 (active,
// (1 - sin phi) / (1 + sin phi)), phi in degrees. A friction angle that makes the passive or
// the active denominator zero (phi = 90 or -90 degrees) describes no soil: K is 0, so the silt
// gives no thrust. Any other type code is read as a fluid.
double siltPressureCoefficient(std::uint8_t pressureType, double frictionAngle);

struct SiltLoads {
    PointLoad horizontal; // positive downstream, at an elevation
    PointLoad vertical;   // weight on the upstream batter (negative), at an x
};

// Silt loads on the part of the dam above a joint whose upstream end is at `jointElevation`.
// The silt rests on the upstream foundation H, so its depth is measured from the higher of H
// and the joint. Both loads are zero when the silt surface is not above that elevation.
SiltLoads siltLoads(const TParametres& model, double jointElevation);

} // namespace kelvo
