#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

namespace kelvo::seismic_tables {

// Points of [0, 1] at which the pressure function is sampled and fitted, and the number of
// reservoir modes summed at each (the series of the pressure at a point converges like n^-2).
inline constexpr std::size_t pressureSamples = 201;
inline constexpr std::size_t pressureModes = 400;

// The fundamental-mode hydrodynamic pressure gp(y) over gamma_w H at the dam face of a full
// reservoir (depth = dam height), at the heights y = 0, 1/200, ..., 1 above the bottom. Rw is the
// dam-water frequency over the reservoir's fundamental frequency.
std::vector<double> pressureFunction(double alpha, double frequencyRatio);

// Ap = 2 Re b0: twice the total hydrodynamic force per unit modal acceleration over gamma_w H^2.
double forceCoefficient(double alpha, double frequencyRatio);

// c0 to c7 of the least-squares polynomial of degree 7 through the samples of gp; c0 is held at
// the given value when there is one.
std::array<double, 8> fitPressureFunction(const std::vector<double>& samples,
                                          std::optional<double> heldC0 = std::nullopt);

} // namespace kelvo::seismic_tables
