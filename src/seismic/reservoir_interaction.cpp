#include "seismic/coefficient_table_data.h"
#include "seismic/coefficient_tables.h"
#include "seismic/polynomial.h"

#include <algorithm>
#include <cmath>

namespace kelvo {
namespace {

// The cell at depth ratio step k (ratio k / 20) and modulus index m. A reservoir shallower than
// half the dam height has no effect on the dam.
InteractionFactors cellAt(double alpha, double ratioStep, std::size_t modulus)
{
    if (ratioStep < 10.0)
        return {};
    const auto step = static_cast<std::size_t>(std::min(ratioStep, 20.0));
    const ReservoirCell& cell = reservoirInteractionTable[modulus][step - 10];
    return {polynomialDescending(cell.periodRatio, alpha),
            polynomialDescending(cell.addedDamping, alpha)};
}

} // namespace

InteractionFactors reservoirInteraction(double alpha, double depthRatio, double concreteModulusPsi)
{
    alpha = std::clamp(alpha, 0.0, 1.0);
    // Ratios above 1 all read the full-reservoir cells and ratios up to 0.45 read none; holding
    // the ratio to [0, 1] keeps the blend weights small. A ratio that is not a number (no dam
    // height, no reservoir) means no reservoir.
    const double steps = depthRatio > 0.0 ? 20.0 * std::min(depthRatio, 1.0) : 0.0;

    // The nearest grid ratio p and its neighbour q on the other side of the ratio, p weighted by
    // v; ratios are counted in steps of 0.05.
    const double p = std::nearbyint(steps);
    const double q = std::clamp(p > steps ? p - 1.0 : p + 1.0, 0.0, 20.0);
    const double v = std::abs(q - steps);

    // The bracketing moduli lo < Es <= hi, lo weighted by u; outside the grid both are its end.
    std::size_t hi = 0;
    while (hi < reservoirModuli.size() && concreteModulusPsi > reservoirModuli[hi])
        ++hi;
    std::size_t lo = 0;
    double u = 0.0;
    if (hi == reservoirModuli.size()) {
        lo = hi = reservoirModuli.size() - 1;
        u = 1.0;
    } else if (hi > 0) {
        lo = hi - 1;
        u = (reservoirModuli[hi] - concreteModulusPsi) /
            (reservoirModuli[hi] - reservoirModuli[lo]);
    }

    const InteractionFactors pLo = cellAt(alpha, p, lo), qLo = cellAt(alpha, q, lo);
    const InteractionFactors pHi = cellAt(alpha, p, hi), qHi = cellAt(alpha, q, hi);
    const auto blend = [&](double InteractionFactors::*field) {
        return pLo.*field * u * v + qLo.*field * u * (1.0 - v) + pHi.*field * (1.0 - u) * v +
               qHi.*field * (1.0 - u) * (1.0 - v);
    };
    return {blend(&InteractionFactors::periodRatio), blend(&InteractionFactors::addedDamping)};
}

} // namespace kelvo
