#include "reservoir_modes.h"

#include "seismic/coefficient_tables.h"
#include "seismic/polynomial.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace kelvo::seismic_tables {
namespace {

constexpr double halfPi = std::numbers::pi / 2.0;

// Largest step of Omega beta in the continuation of a root from its rigid-bottom start.
constexpr double continuationStep = 0.2;

// Newton's method stops once a step is below this fraction of the root: it converges
// quadratically, so the root is then exact to about the square of it.
constexpr double newtonTolerance = 1e-8;

Complex divide(Complex a, Complex b)
{
    return a * std::conj(b) / std::norm(b);
}

struct SineCosine {
    Complex sine;
    Complex cosine;
};

// sin z and cos z together, from one sincos and one exp.
SineCosine sineCosine(Complex z)
{
    const double s = std::sin(z.real()), c = std::cos(z.real());
    const double grow = std::exp(z.imag()), decay = 1.0 / grow;
    const double cosh = 0.5 * (grow + decay), sinh = 0.5 * (grow - decay);
    return {{s * cosh, c * sinh}, {c * cosh, -s * sinh}};
}

// Newton's method on f(mu) = mu cos mu + c sin mu. Returns the mode at the root with its sine
// and cosine, corrected by the last (tiny) step.
ReservoirMode newtonRoot(Complex mu, Complex c)
{
    for (int iteration = 0; iteration < 60; ++iteration) {
        const auto [s, co] = sineCosine(mu);
        const Complex step = divide(mu * co + c * s, (1.0 + c) * co - mu * s);
        mu -= step;
        if (std::norm(step) <= newtonTolerance * newtonTolerance * std::norm(mu))
            return {mu, s - step * co, co + step * s, {}, {}};
    }
    throw std::runtime_error("reservoir mode: Newton's method does not converge");
}

// The root at c predicted from the root of a nearby c (d mu / d c = -sin mu / f'(mu)).
Complex predictedRoot(const ReservoirMode& nearby, Complex nearbyC, Complex c)
{
    const Complex slope =
        divide(-nearby.sinMu, (1.0 + nearbyC) * nearby.cosMu - nearby.mu * nearby.sinMu);
    return nearby.mu + (c - nearbyC) * slope;
}

} // namespace

double bottomAbsorption(double alpha)
{
    return (1.0 - alpha) / (1.0 + alpha);
}

ReservoirModes reservoirModes(double omega, double beta, std::size_t count,
                              const ReservoirModes* nearby)
{
    ReservoirModes result{omega, beta, {}};
    result.modes.reserve(count);
    const Complex c(0.0, omega * beta);
    const int steps = std::max(1, static_cast<int>(std::ceil(omega * beta / continuationStep)));
    for (std::size_t n = 1; n <= count; ++n) {
        const double start = (2.0 * double(n) - 1.0) * halfPi;
        ReservoirMode mode;
        if (c == 0.0) {
            mode = {start, std::sin(start), std::cos(start), {}, {}};
        } else if (nearby != nullptr && n <= nearby->modes.size()) {
            mode = newtonRoot(
                predictedRoot(nearby->modes[n - 1], Complex(0.0, nearby->omega * nearby->beta), c),
                c);
        } else if (start > 10.0 * std::abs(c)) {
            // Far from the first roots the bottom term barely moves a root: start from
            // mu = start + c / start.
            mode = newtonRoot(start + c / start, c);
        } else {
            mode.mu = start;
            for (int step = 1; step <= steps; ++step)
                mode = newtonRoot(mode.mu, c * (double(step) / steps));
        }
        if (std::norm(mode.mu - start) >= halfPi * halfPi)
            throw std::runtime_error("reservoir mode: a root left its interval");
        mode.norm = 0.5 - divide(mode.sinMu * mode.cosMu, 2.0 * mode.mu);
        // The principal branch: Re kappa >= 0, so that a mode decays upstream or, above its
        // cut-off frequency, radiates away from the dam. A real negative mu^2 - Omega^2 (fully
        // reflecting bottom) gets the imaginary part +0 for this reason.
        Complex kappaSquared = mode.mu * mode.mu - omega * omega;
        if (kappaSquared.imag() == 0.0)
            kappaSquared = Complex(kappaSquared.real(), 0.0);
        mode.kappa = std::sqrt(kappaSquared);
        result.modes.push_back(mode);
    }
    return result;
}

FaceShape::FaceShape(const std::array<double, 10>& coefficients) : coefficients_(coefficients)
{
    // Q(s) = psi(1 - s) = sum q_j s^j.
    std::array<double, 10> q{};
    for (std::size_t k = 0; k < coefficients.size(); ++k) {
        double binomial = 1.0; // C(k, j)
        for (std::size_t j = 0; j <= k; ++j) {
            q[j] += coefficients[k] * binomial * (j % 2 == 0 ? 1.0 : -1.0);
            binomial = binomial * double(k - j) / double(j + 1);
        }
    }
    // The closed form integrates by parts: Psi(mu) = sum over even k of
    // (-1)^(k/2) (Q^(k)(0) - Q^(k)(1) cos mu) / mu^(k+1) plus sum over odd k of
    // (-1)^((k-1)/2) Q^(k)(1) sin mu / mu^(k+1), with Q^(k)(0) = k! q_k and
    // Q^(k)(1) = sum over j >= k of j! / (j - k)! q_j.
    double factorial = 1.0;
    for (std::size_t k = 0; k < q.size(); ++k) {
        if (k > 0)
            factorial *= double(k);
        double atOne = 0.0;
        for (std::size_t j = k; j < q.size(); ++j) {
            double falling = 1.0; // j! / (j - k)!
            for (std::size_t i = 0; i < k; ++i)
                falling *= double(j - i);
            atOne += falling * q[j];
        }
        const double sign = (k / 2) % 2 == 0 ? 1.0 : -1.0;
        if (k % 2 == 0) {
            a_[k / 2] = sign * factorial * q[k];
            b_[k / 2] = sign * atOne;
        } else {
            c_[k / 2] = sign * atOne;
        }
    }
    for (std::size_t m = 0; m < moments_.size(); ++m)
        for (std::size_t j = 0; j < q.size(); ++j)
            moments_[m] += q[j] / double(j + 2 * m + 2);
}

FaceShape FaceShape::fundamentalMode(double depthRatio)
{
    std::array<double, 10> scaled{};
    double power = 1.0;
    for (std::size_t k = 0; k < scaled.size(); ++k) {
        scaled[k] = modeShapePolynomial[k] * power;
        power *= depthRatio;
    }
    return FaceShape(scaled);
}

double FaceShape::at(double y) const
{
    return polynomialAscending(coefficients_, y);
}

Complex FaceShape::participation(const ReservoirMode& mode) const
{
    // For the fundamental mode shape the terms of the closed form reach 4e5 at |mu| = 1.6 and 30
    // at |mu| = 4.7 for results near 0.1, which would make Psi jitter from one frequency to the
    // next; below |mu| = 6 the sine series (terms below 30) is used instead.
    if (std::norm(mode.mu) < 36.0) {
        const Complex muSquared = mode.mu * mode.mu;
        Complex term = mode.mu; // (-1)^m mu^(2m+1) / (2m+1)!
        Complex sum = 0.0;
        for (std::size_t m = 0; m < moments_.size(); ++m) {
            sum += term * moments_[m];
            term *= -muSquared / double((2 * m + 2) * (2 * m + 3));
        }
        return sum;
    }
    const Complex z = divide(1.0, mode.mu);
    const Complex w = z * z;
    Complex a = 0.0, b = 0.0, c = 0.0;
    for (std::size_t j = a_.size(); j-- > 0;) {
        a = a * w + a_[j];
        b = b * w + b_[j];
        c = c * w + c_[j];
    }
    return z * (a - mode.cosMu * b) + w * mode.sinMu * c;
}

Complex uniformParticipation(const ReservoirMode& mode)
{
    return divide(1.0 - mode.cosMu, mode.mu);
}

FaceIntegrals faceIntegrals(const ReservoirModes& modes, const FaceShape& shape)
{
    FaceIntegrals sums;
    Complex last1, last0;
    for (const ReservoirMode& mode : modes.modes) {
        const Complex psi = shape.participation(mode);
        const Complex weight = divide(psi, mode.kappa * mode.norm);
        last1 = weight * psi;
        last0 = weight * uniformParticipation(mode);
        sums.b1 += last1;
        sums.b0 += last0;
    }
    // The terms fall off like n^-3: the rest of the series is about last term x M / 2.
    const double half = double(modes.modes.size()) / 2.0;
    sums.b1 += last1 * half;
    sums.b0 += last0 * half;
    return sums;
}

std::vector<Complex> facePressure(const ReservoirModes& modes, const FaceShape& shape,
                                  std::size_t intervals)
{
    std::vector<Complex> pressure(intervals + 1);
    for (const ReservoirMode& mode : modes.modes) {
        const Complex weight = divide(shape.participation(mode), mode.kappa * mode.norm);
        // Y(y) = sin(m theta) with m = intervals - i steps below the surface, theta = mu /
        // intervals, by the recurrence sin((m + 1) theta) = 2 cos theta sin(m theta) - sin((m - 1)
        // theta).
        const Complex theta = mode.mu / double(intervals);
        const Complex twoCos = 2.0 * std::cos(theta);
        Complex below = 0.0;
        Complex current = std::sin(theta);
        for (std::size_t m = 1; m <= intervals; ++m) {
            pressure[intervals - m] += weight * current;
            const Complex next = twoCos * current - below;
            below = current;
            current = next;
        }
    }
    return pressure;
}

} // namespace kelvo::seismic_tables
