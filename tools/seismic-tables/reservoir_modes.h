#pragma once

#include <array>
#include <complex>
#include <cstddef>
#include <vector>

namespace kelvo::seismic_tables {

using Complex = std::complex<double>;

// Velocity of pressure waves in water (ft/s) the published charts were computed with.
inline constexpr double waterWaveSpeed = 4720.0;

// beta = (1 - alpha) / (1 + alpha): the bottom absorption of a reservoir whose bottom reflects
// pressure waves with the coefficient alpha, times the wave speed.
double bottomAbsorption(double alpha);

// One vibration mode of the reservoir column at the dam face, in the non-dimensional depth
// y = height / H: Y(y) = sin(mu (1 - y)), which vanishes at the free surface and meets the
// absorbing bottom condition dY/dy = i Omega beta Y at y = 0.
struct ReservoirMode {
    Complex mu;
    Complex sinMu;
    Complex cosMu;
    Complex norm;  // integral of Y^2 over the depth (bilinear, not conjugated)
    Complex kappa; // decay rate upstream: sqrt(mu^2 - Omega^2), Re kappa >= 0
};

// The first modes of the reservoir at the non-dimensional frequency Omega = omega H / C.
struct ReservoirModes {
    double omega = 0.0;
    double beta = 0.0;
    std::vector<ReservoirMode> modes;
};

// The roots mu_n of mu cos mu + i Omega beta sin mu = 0 near (2n - 1) pi / 2. Without a nearby
// solution the term i Omega beta is raised from 0 in steps (continuation); with one, Newton's
// method starts from its roots.
ReservoirModes reservoirModes(double omega, double beta, std::size_t count,
                              const ReservoirModes* nearby = nullptr);

// The face acceleration profile psi(y) as a polynomial of degree 9 in y (constant term first),
// with what the closed-form modal integrals need of it.
class FaceShape {
  public:
    explicit FaceShape(const std::array<double, 10>& coefficients);

    // The shape of a dam of height Hs whose reservoir has the depth H = ratio x Hs:
    // psi(y) = phi(ratio y), phi the standard fundamental mode shape.
    static FaceShape fundamentalMode(double depthRatio);

    double at(double y) const;

    // The integral over the depth of psi(y) Y(y).
    Complex participation(const ReservoirMode& mode) const;

  private:
    std::array<double, 10> coefficients_;
    // Psi(mu) = z (A(w) - cos mu B(w)) + z^2 sin mu C(w), z = 1 / mu, w = z^2.
    std::array<double, 5> a_{};
    std::array<double, 5> b_{};
    std::array<double, 5> c_{};
    // For small mu, where the closed form cancels, the sine series
    // Psi(mu) = sum (-1)^m mu^(2m+1) / (2m+1)! M_m with the moments M_m = integral of
    // psi(y) (1 - y)^(2m+1).
    std::array<double, 30> moments_{};
};

// The integral over the depth of Y(y) (the participation of a uniform profile).
Complex uniformParticipation(const ReservoirMode& mode);

// Integrals over the face of the pressure, per unit modal acceleration and per gamma_w H, of a
// face moving with the profile psi: b1 is weighted by psi (the generalized hydrodynamic force),
// b0 is not (the total force).
struct FaceIntegrals {
    Complex b1;
    Complex b0;
};
FaceIntegrals faceIntegrals(const ReservoirModes& modes, const FaceShape& shape);

// The pressure over gamma_w H on the face at the equally spaced heights y = i / intervals,
// i = 0 (the bottom) to intervals (the surface).
std::vector<Complex> facePressure(const ReservoirModes& modes, const FaceShape& shape,
                                  std::size_t intervals);

} // namespace kelvo::seismic_tables
