#pragma once

#include <array>
#include <cstddef>
#include <optional>

namespace kelvo::seismic_tables {

// Values of the published tables of the simplified method that the program keeps exactly as
// published; the generator computes only the cells around them.

// A reservoir interaction cell, quartics in alpha written (e4, e3, e2, e1, e0).
struct GivenReservoirCell {
    std::size_t modulus; // index into reservoirModuli
    std::size_t ratio;   // index of the depth ratio 0.50, 0.55, ..., 1.00
    std::optional<std::array<double, 5>> periodRatio;
    std::optional<std::array<double, 5>> addedDamping;
};

inline const std::array<GivenReservoirCell, 6> givenReservoirCells = {{
    {7, 0, {{-0.0194, 0.0343, -0.016, 0.002, 1.008}}, {{0.0194, -0.0343, 0.016, -0.002, 0.001}}},
    {7,
     4,
     {{-0.1193, 0.1706, -0.0498, 0.0194, 1.034}},
     {{-0.0641, 0.0763, -0.0351, 0.0167, 0.006}}},
    {7,
     10,
     {{-0.6023, 0.4432, 0.3778, -0.0287, 1.2613}},
     {{-0.5043, 0.7185, -0.3757, 0.1252, 0.0378}}},
    {0, 0, std::nullopt, {{0.0, 0.0, 0.0, 0.0, 0.0}}},
    {0, 2, std::nullopt, {{-0.0256, 0.057, -0.0389, 0.0065, 0.001}}},
    {0, 10, std::nullopt, {{-0.0053, 0.0178, -0.0164, -0.0133, 0.017}}},
}};

// The constant term c0 of the pressure function, the pressure at the reservoir bottom.
struct GivenBottomPressure {
    double alpha;
    double frequencyRatio;
    double c0;
};

inline constexpr std::array<GivenBottomPressure, 20> givenBottomPressures = {{
    {1.0, 0.5, 0.10027},      {1.0, 0.7, 0.133325},  {1.0, 0.8, 0.168166},  {1.0, 0.9, 0.251285},
    {1.0, 0.95, 0.371288},    {1.0, 0.99, 0.886414}, {0.9, 0.5, 0.10123},   {0.9, 0.7, 0.133325},
    {0.9, 0.8, 0.166182},     {0.9, 0.9, 0.239505},  {0.9, 0.95, 0.317126}, {0.9, 1.0, 0.309335},
    {0.9, 1.2, -0.000170438}, {0.5, 0.5, 0.0964036}, {0.5, 0.7, 0.111321},  {0.5, 0.8, 0.119312},
    {0.5, 0.9, 0.117449},     {0.5, 0.95, 0.1084},   {0.5, 1.0, 0.093256},  {0.5, 1.2, 0.0122452},
}};

// The given c0 at (alpha, Rw), if there is one.
std::optional<double> givenBottomPressure(double alpha, double frequencyRatio);

} // namespace kelvo::seismic_tables
