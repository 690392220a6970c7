#pragma once

#include <array>
#include <cstddef>

namespace kelvo {

// Value at x of c[0] + c[1] x + c[2] x^2 + ...: coefficients from the constant term up.
template <std::size_t N>
constexpr double polynomialAscending(const std::array<double, N>& c, double x)
{
    double value = 0.0;
    for (std::size_t k = N; k-- > 0;)
        value = value * x + c[k];
    return value;
}

// Value at x of c[0] x^(N-1) + ... + c[N-1]: coefficients from the highest power down, as the
// tables write their quartics (e4, e3, e2, e1, e0).
template <std::size_t N>
constexpr double polynomialDescending(const std::array<double, N>& c, double x)
{
    double value = 0.0;
    for (double coefficient : c)
        value = value * x + coefficient;
    return value;
}

} // namespace kelvo
