#pragma once

#include <functional>

namespace kelvo::seismic_tables {

// The x of the smallest f in [a, b] (f unimodal there) to within tolerance, by Brent's method:
// parabolic steps where they behave, golden-section steps otherwise.
double minimumBetween(const std::function<double(double)>& f, double a, double b, double tolerance);

// The root of f in [a, b], where f(a) and f(b) have opposite signs, to within tolerance, by the
// Illinois variant of regula falsi.
double rootBetween(const std::function<double(double)>& f, double a, double b, double tolerance);

} // namespace kelvo::seismic_tables
