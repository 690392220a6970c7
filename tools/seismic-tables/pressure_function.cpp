/*
 * Turns reservoir modes into pressure samples, a force coefficient and a degree-7 fit. Each
 * computation builds the modes for one frequency and bottom absorption, then applies facePressure
 * or faceIntegrals with the fundamental mode shape at depth ratio 1.0. fitPressureFunction expects
 * samples at the pressureSamples even heights that pressureFunction returns.
 */
#include "pressure_function.h"

#include "least_squares.h"
#include "reservoir_modes.h"

#include <numbers>

namespace kelvo::seismic_tables {
namespace {

// Modes of the integrated quantities (their terms fall off like n^-3).
constexpr std::size_t forceModes = 120;

double reservoirFrequency(double frequencyRatio)
{
    // Rw = 1 gives Omega = pi/2, the first rigid-bottom root, which is the reservoir's fundamental
    // frequency in these units.
    return frequencyRatio * std::numbers::pi / 2.0;
}

std::vector<double> sampleHeights()
{
    std::vector<double> heights(pressureSamples);
    for (std::size_t i = 0; i < pressureSamples; ++i)
        heights[i] = double(i) / double(pressureSamples - 1);
    return heights;
}

} // namespace

std::vector<double> pressureFunction(double alpha, double frequencyRatio)
{
    const ReservoirModes modes =
        reservoirModes(reservoirFrequency(frequencyRatio), bottomAbsorption(alpha), pressureModes);
    const std::vector<Complex> pressure =
        facePressure(modes, FaceShape::fundamentalMode(1.0), pressureSamples - 1);
    std::vector<double> samples(pressure.size());
    // Only the real part of the complex pressure is kept.
    for (std::size_t i = 0; i < pressure.size(); ++i)
        samples[i] = pressure[i].real();
    return samples;
}

double forceCoefficient(double alpha, double frequencyRatio)
{
    const ReservoirModes modes =
        reservoirModes(reservoirFrequency(frequencyRatio), bottomAbsorption(alpha), forceModes);
    return 2.0 * faceIntegrals(modes, FaceShape::fundamentalMode(1.0)).b0.real();
}

std::array<double, 8> fitPressureFunction(const std::vector<double>& samples,
                                          std::optional<double> heldC0)
{
    const std::vector<double> heights = sampleHeights();
    std::array<double, 8> c{};
    if (!heldC0) {
        // Degree 7 yields eight coefficients, which fill c exactly.
        const std::vector<double> fit = polynomialFit(heights, samples, 7);
        std::copy(fit.begin(), fit.end(), c.begin());
        return c;
    }
    // With c0 fixed, fit c1 y + ... + c7 y^7 to gp - c0.
    Matrix a(samples.size(), 7);
    std::vector<double> rest(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        double power = 1.0;
        for (std::size_t k = 0; k < 7; ++k) {
            // The power is raised before it is stored, so column k holds y^(k+1); with no constant
            // column, c0 stays fixed.
            power *= heights[i];
            a(i, k) = power;
        }
        rest[i] = samples[i] - *heldC0;
    }
    const std::vector<double> fit = leastSquares(std::move(a), std::move(rest));
    c[0] = *heldC0;
    // The seven fitted values go to c1 through c7.
    std::copy(fit.begin(), fit.end(), c.begin() + 1);
    return c;
}

} // namespace kelvo::seismic_tables
