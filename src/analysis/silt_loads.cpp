/*
 * Computes the silt loads on the part of the dam above a joint. siltPressureCoefficient turns the
 * pressure type code and friction angle into a lateral coefficient K. siltLoads uses K and the
 * silt depth above the joint or foundation for the horizontal thrust, and takes the vertical load
 * from weightOnUpstreamBatter over the same depth.
 */
#include "analysis/silt_loads.h"

#include "analysis/water_loads.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kelvo {

double siltPressureCoefficient(std::uint8_t pressureType, double frictionAngle)
{
    const double sine = std::sin(frictionAngle * std::numbers::pi / 180);
    switch (pressureType) {
    case 1:
        return 1 - sine;
    case 2:
        return 1 - sine == 0 ? 0 : (1 + sine) / (1 - sine);
    case 3:
        return 1 + sine == 0 ? 0 : (1 - sine) / (1 + sine);
    default:
        return 1;
    }
}

SiltLoads siltLoads(const TParametres& model, double jointElevation)
{
    const double surface = model.siltElevation;
    const double bottom = std::max(model.upstreamFoundationElevation, jointElevation);
    const double depth = surface - bottom;
    if (depth <= 0)
        return {};
    const double unitWeight = model.siltUnitWeight;
    const double k = siltPressureCoefficient(model.siltPressureType, model.siltFrictionAngle);
    SiltLoads loads;
    if (k != 0)
        loads.horizontal = {k * unitWeight * depth * depth / 2, bottom + depth / 3};
    loads.vertical = weightOnUpstreamBatter(model, surface, bottom, unitWeight);
    return loads;
}

} // namespace kelvo
