#include "seismic/coefficient_tables.h"
#include "seismic/polynomial.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace kelvo {
namespace {

// Rf over r = Ef / Es, by ranges of r; constant term first.
constexpr std::array<double, 7> flexibleRange = {2.89441, -11.579,  40.2131, -79.2609,
                                                 87.765,  -50.7907, 11.9451};
constexpr std::array<double, 6> middleRange = {9.02733,  -31.2387, 49.9387,
                                               -39.8732, 15.8329,  -2.49997};
constexpr std::array<double, 8> stiffRange = {2.96787,  -4.18544, 4.0681,    -2.19199,
                                              0.699075, -0.13155, 0.0135107, -5.84113e-4};

// xi_f curves, from the r^6 coefficient down to the constant term. The published form
// a6 r^6 - a5 r^5 + a4 r^4 - a3 r^3 + a2 r^2 - a1 r + a0 is written with its signs.
struct DampingCurves {
    int percent;
    std::array<double, 7> below1; // r < 1
    std::array<double, 7> from1;  // 1 <= r < 5
};

constexpr std::array<DampingCurves, 4> dampingCurves = {{
    {1,
     {-3.2407, 10.929, -13.855, 7.736, -1.2566, -0.5656, 0.3064},
     {2e-4, -0.0028, 0.0188, -0.0643, 0.1234, -0.1525, 0.1309}},
    {10,
     {2.037, -8.0385, 13.073, -11.438, 5.9509, -1.965, 0.448},
     {3e-5, -7e-4, 0.0068, -0.0363, 0.1109, -0.1939, 0.1809}},
    {25,
     {2.2222, -8.9615, 15.043, -13.718, 7.4766, -2.5553, 0.5794},
     {1e-4, -0.0023, 0.0193, -0.086, 0.2197, -0.3219, 0.257}},
    {50,
     {3.3333, -13.987, 24.359, -22.835, 12.524, -4.1231, 0.8336},
     {2e-4, -0.0038, 0.0292, -0.1207, 0.2882, -0.4015, 0.3132}},
}};

// The curves are published for 1, 10, 25 and 50 percent only; another value takes the nearest.
const DampingCurves& curvesFor(int percent)
{
    const DampingCurves* nearest = &dampingCurves[0];
    for (const auto& curves : dampingCurves)
        if (std::abs(curves.percent - percent) < std::abs(nearest->percent - percent))
            nearest = &curves;
    return *nearest;
}

} // namespace

InteractionFactors foundationInteraction(int foundationDampingPercent, double foundationModulus,
                                         double concreteModulus)
{
    const double r = foundationModulus / concreteModulus;
    InteractionFactors factors;
    // A ratio that is not a number (both moduli 0) falls through to the rigid foundation.
    if (r < 0.2)
        factors.periodRatio = 1.678;
    else if (r < 1.0)
        factors.periodRatio = polynomialAscending(flexibleRange, r);
    else if (r < 1.5)
        factors.periodRatio = polynomialAscending(middleRange, r);
    else if (r <= 5.0)
        factors.periodRatio = polynomialAscending(stiffRange, r);
    else
        factors.periodRatio = 1.0;

    if (r < 5.0) {
        const DampingCurves& curves = curvesFor(foundationDampingPercent);
        factors.addedDamping = polynomialDescending(r < 1.0 ? curves.below1 : curves.from1, r);
    }
    return factors;
}

} // namespace kelvo
