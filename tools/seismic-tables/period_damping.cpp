#include "period_damping.h"

#include "one_dimensional.h"
#include "reservoir_modes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace kelvo::seismic_tables {
namespace {

constexpr std::size_t modeCount = 120;

// Steps of the scan over the range of the lowest modulus; the stiffer moduli get more. The peaks
// are wide enough for this scan to find each of them as a local minimum of |D|; the search then
// refines every one.
constexpr std::size_t scanStepsAtLowestModulus = 40;

// The peak is looked for between this fraction of the dam's own frequency and that frequency.
constexpr double lowestScannedFraction = 0.3;

constexpr double relativeTolerance = 1e-11;

// Omega1 = omega1 H / C of the dam alone on a rigid foundation, T1 = 1.4 Hs / sqrt(Es).
double damFrequency(double modulusPsi, double depthRatio)
{
    return 2.0 * std::numbers::pi * std::sqrt(modulusPsi) * depthRatio / (1.4 * waterWaveSpeed);
}

struct ScanPoint {
    double omega;
    Complex reservoirTerm; // Omega^2 r^2 b1(Omega)
    ReservoirModes modes;
};

// The fundamental mode of the dam with its reservoir. Its dynamic stiffness over
// rho_w Hs^2 (C / H)^2, with the dam's own damping left out, is
// D(Omega) = mu (Omega1^2 - Omega^2) - Omega^2 r^2 b1(Omega).
class ModeWithReservoir {
  public:
    ModeWithReservoir(double alpha, double depthRatio)
        : beta_(bottomAbsorption(alpha)), ratio_(depthRatio),
          shape_(FaceShape::fundamentalMode(depthRatio))
    {
    }

    // The scan from start in steps up to at least end, every point keeping its reservoir modes
    // (each found from those of the point before).
    std::vector<ScanPoint> scan(double start, double step, double end) const
    {
        std::vector<ScanPoint> points;
        for (std::size_t i = 0; points.empty() || points.back().omega < end; ++i) {
            ScanPoint point{start + double(i) * step, {}, {}};
            point.modes = reservoirModes(point.omega, beta_, modeCount,
                                         points.empty() ? nullptr : &points.back().modes);
            point.reservoirTerm = reservoirTerm(point.omega, point.modes);
            points.push_back(std::move(point));
        }
        return points;
    }

    // D at Omega, the reservoir's modes found from those of a nearby point.
    Complex stiffness(double omega, double omega1, const ScanPoint& nearby) const
    {
        const ReservoirModes modes = reservoirModes(omega, beta_, modeCount, &nearby.modes);
        return stiffness(omega, omega1, reservoirTerm(omega, modes));
    }

    static Complex stiffness(double omega, double omega1, Complex reservoirTerm)
    {
        return sectionMassParameter * (omega1 * omega1 - omega * omega) - reservoirTerm;
    }

  private:
    Complex reservoirTerm(double omega, const ReservoirModes& modes) const
    {
        return omega * omega * ratio_ * ratio_ * faceIntegrals(modes, shape_).b1;
    }

    double beta_;
    double ratio_;
    FaceShape shape_;
};

// The peak of |Y| = mu Omega1^2 / |D| for one modulus: the smallest |D| in (0.3 Omega1, Omega1].
// Where D is real (a fully reflecting bottom below the reservoir frequency) and changes sign, the
// peak is its lowest root and the reservoir adds no damping.
ReservoirResonance resonanceAt(const ModeWithReservoir& mode, const std::vector<ScanPoint>& scan,
                               double omega1)
{
    const double lower = lowestScannedFraction * omega1;
    const auto above = [&](double omega) {
        return std::size_t(
            std::upper_bound(scan.begin(), scan.end(), omega,
                             [](double x, const ScanPoint& p) { return x < p.omega; }) -
            scan.begin());
    };
    const std::size_t first = above(lower);
    const std::size_t end = above(omega1);
    const double step = scan[1].omega - scan[0].omega;
    const double tolerance = relativeTolerance * omega1;
    const auto nearest = [&](double omega) -> const ScanPoint& {
        const double index = std::round((omega - scan.front().omega) / step);
        return scan[std::size_t(std::clamp(index, 0.0, double(scan.size() - 1)))];
    };
    const auto stiffness = [&](double omega) {
        return mode.stiffness(omega, omega1, nearest(omega));
    };
    std::vector<Complex> d(end);
    for (std::size_t i = first; i < end; ++i)
        d[i] = ModeWithReservoir::stiffness(scan[i].omega, omega1, scan[i].reservoirTerm);

    for (std::size_t i = first; i + 1 < end; ++i) {
        if (d[i].imag() == 0.0 && d[i + 1].imag() == 0.0 && d[i].real() > 0.0 &&
            d[i + 1].real() <= 0.0) {
            const double root = rootBetween([&](double omega) { return stiffness(omega).real(); },
                                            scan[i].omega, scan[i + 1].omega, tolerance);
            return {omega1 / root, 0.0};
        }
    }

    // Every local minimum of |D| along the scan, the ends of the range included, is refined; the
    // lowest of them is the peak.
    const auto magnitude = [&](double omega) { return std::norm(stiffness(omega)); };
    double peak = 0.0;
    double smallest = std::numeric_limits<double>::infinity();
    for (std::size_t i = first; i < end; ++i) {
        const double here = std::norm(d[i]);
        const bool belowLeft = i == first || here <= std::norm(d[i - 1]);
        const bool belowRight = i + 1 == end || here < std::norm(d[i + 1]);
        if (!belowLeft || !belowRight)
            continue;
        const double a = i == first ? lower : scan[i - 1].omega;
        const double b = i + 1 == end ? omega1 : scan[i + 1].omega;
        const double omega = minimumBetween(magnitude, a, b, tolerance);
        const double value = magnitude(omega);
        if (value < smallest) {
            smallest = value;
            peak = omega;
        }
    }
    return {omega1 / peak, std::sqrt(smallest) / (2.0 * sectionMassParameter * omega1 * omega1)};
}

} // namespace

std::array<ReservoirResonance, reservoirModuli.size()> reservoirResonances(double alpha,
                                                                           double depthRatio)
{
    const ModeWithReservoir mode(alpha, depthRatio);
    // One scan serves every modulus: from 0.3 Omega1 of the softest to Omega1 of the stiffest.
    const double softest = damFrequency(reservoirModuli.front(), depthRatio);
    const double stiffest = damFrequency(reservoirModuli.back(), depthRatio);
    const std::vector<ScanPoint> scan = mode.scan(
        lowestScannedFraction * softest,
        (1.0 - lowestScannedFraction) * softest / double(scanStepsAtLowestModulus), stiffest);

    std::array<ReservoirResonance, reservoirModuli.size()> resonances;
    for (std::size_t m = 0; m < reservoirModuli.size(); ++m)
        resonances[m] = resonanceAt(mode, scan, damFrequency(reservoirModuli[m], depthRatio));
    return resonances;
}

} // namespace kelvo::seismic_tables
