#pragma once

#include <functional>

namespace kelvo {

// A one-dimensional search for a crack length. Trial fractions lie in [low, high]: for an
// upstream crack 0..1 (positive), for a downstream crack -1..0 (negative, its length is
// the magnitude). The residual is the tensile stress at the trial crack tip beyond the
// allowable one: positive while the crack still grows.
struct CrackSearch {
    bool upstream = true;
    double low = 0;
    double high = 0;
    double split = 0; // where the bracketing scan divides the interval
    double tolerance = 1e-6;
};

using CrackResidualFunction = std::function<double(double)>;

// Scans [low, split] and then [split, high] in five steps each for a change of sign of the
// residual, bisects the first bracket found (the whole interval when none), and turns the
// result into the crack conventions: 1 or -1 for a fully cracked joint, 0 for no crack.
double bisectionCrackSearch(const CrackResidualFunction& residual, const CrackSearch& search);

// Van Wijngaarden-Dekker-Brent search over the whole interval. When the residual keeps
// one sign over the interval there is no root to find: the joint is then fully cracked
// (residual non-negative at the long-crack end of the downstream interval or at the
// uncracked end of the upstream one) or not cracked. A downstream result is snapped to
// -1 or 0 by the thresholds of the bisection; an upstream one is kept as found.
double brentCrackSearch(const CrackResidualFunction& residual, const CrackSearch& search);

} // namespace kelvo
