#pragma once

#include <array>

namespace kelvo {

// Lookups of the dimensionless coefficients of the simplified (pseudo-dynamic) earthquake
// analysis of gravity dams: the standard fundamental mode shape, the lengthening of the period
// and the added damping due to the reservoir and to the foundation, the hydrodynamic force
// coefficient and the hydrodynamic pressure function of the fundamental mode.

// A period ratio (the interaction lengthens the period by this factor) and the damping ratio the
// interaction adds, as a fraction.
struct InteractionFactors {
    double periodRatio = 1.0;
    double addedDamping = 0.0;
};

// Coefficients of the standard fundamental mode shape, phi(y) = sum of coefficient[k] * y^k,
// y the height above the base over the dam height.
inline constexpr std::array<double, 10> modeShapePolynomial = {
    0.0, 0.137099, 1.97039, -21.3843, 127.282, -410.11, 775.081, -855.048, 508.906, -125.834};

// The standard fundamental mode shape at a relative height above the base (0 at the base, 1 at
// the crest), held to [0, 1].
double modeShape(double relativeHeight);

// Rr and xi_r for the wave reflection coefficient alpha of the reservoir bottom, the reservoir
// depth over the dam height and the concrete modulus in psi.
InteractionFactors reservoirInteraction(double alpha, double depthRatio, double concreteModulusPsi);

// Rf and xi_f for the foundation hysteretic damping (eta_f x 100: 1, 10, 25 or 50) and the
// foundation and concrete moduli, both in the same unit.
InteractionFactors foundationInteraction(int foundationDampingPercent, double foundationModulus,
                                         double concreteModulus);

// The hydrodynamic force coefficient Ap for alpha and the frequency ratio Rw.
double hydrodynamicForceCoefficient(double alpha, double frequencyRatio);

// c0 to c7 of the fundamental-mode hydrodynamic pressure over gamma_w H,
// gp(y) = sum of c[k] y^k with y the height above the reservoir bottom over the depth.
std::array<double, 8> pressureCoefficients(double alpha, double frequencyRatio);

} // namespace kelvo
