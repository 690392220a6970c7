#pragma once

#include "model/parametres.h"

#include <array>

namespace kelvo {

// One load on the part of the dam above a joint, with the load factor of a combination.
// `point` is the x of a vertical force or the elevation of a horizontal one.
struct FactoredForce {
    double force = 0;
    double point = 0;
    double factor = 0;

    double value() const { return force * factor; }
};

constexpr int verticalLoadCount = 26;
constexpr int horizontalLoadCount = 21;

// The vertical loads (positive upward) of joint j with their factors of combination c;
// every load except the uplift.
std::array<FactoredForce, verticalLoadCount> verticalLoads(const TParametres& model, int joint,
                                                           int combination);

// The horizontal loads (positive downstream) of joint j with their factors of combination c.
std::array<FactoredForce, horizontalLoadCount> horizontalLoads(const TParametres& model, int joint,
                                                               int combination);

// Factor `c` (1..7) of a per-combination factor array.
inline double factorOf(const std::array<double, 7>& factors, int combination)
{
    return factors[static_cast<std::size_t>(combination - 1)];
}

// The factored uplift of the combination: the whole diagram and the part over the cracks
// (the latter only when uplift is an internal load), each with its point along the joint.
struct FactoredUplift {
    double total = 0;
    double totalPosition = 0;
    double crack = 0;
    double crackPosition = 0;
};

FactoredUplift factoredUplift(const TParametres& model, int joint, int combination);

} // namespace kelvo
