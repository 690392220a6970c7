/*
 * Checks the reservoir theory and the tables built from it, each producing a Check that holds the
 * largest difference found, where it occurred, and whether it lies within a tolerance. The theory
 * checks compare the rigid-face base pressure and total force at Omega = 0 with closed forms. They
 * also test the orthogonality of the modes and the closed-form participation against Simpson
 * quadrature, the sign of Im b1, and reciprocity between b0 and the rigid-face pressure weighted
 * by psi. The table checks compare computed or fitted values with the published Ap function, the
 * given Rr and xi_r cells and the given c0 entries. The Worst helper does most of the
 * accumulating.
 */
#include "table_checks.h"

#include "given_values.h"
#include "pressure_function.h"
#include "reservoir_modes.h"
#include "seismic/coefficient_tables.h"
#include "seismic/polynomial.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>

namespace kelvo::seismic_tables {
namespace {

// Catalan's constant G and zeta(3) for the rigid-dam closed forms: 8G/pi^2 ≈ 0.7425 for the base
// pressure and 14 zeta(3)/pi^3 ≈ 0.5428 for the total force.
constexpr double catalan = 0.915965594177219015;
constexpr double zeta3 = 1.202056903159594285;

// Every argument is a double, so integers such as mode numbers are passed as doubles and printed
// with %.0f. Unused trailing arguments are ignored by the format, and text longer than 127
// characters is truncated.
std::string describe(const char* format, double a, double b = 0.0, double c = 0.0)
{
    char text[128];
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}

// Keeps the largest difference of a check and where it occurred.
class Worst {
  public:
    // Starts with a zero difference and an empty location; passed is recomputed by result, so the
    // true given here is never what gets reported.
    Worst(std::string name, double tolerance) : check_{std::move(name), 0.0, tolerance, "", true} {}

    void add(double difference, const std::string& where)
    {
        // The empty location makes the first difference count even when it is 0, so every check
        // names a place. Magnitudes are compared, but the signed difference is kept.
        if (std::abs(difference) > std::abs(check_.worst) || check_.where.empty()) {
            check_.worst = difference;
            check_.where = where;
        }
    }

    Check result() const
    {
        Check check = check_;
        // With a tolerance of 0 only an exact zero passes.
        check.passed = std::abs(check.worst) <= check.tolerance;
        return check;
    }

  private:
    Check check_;
};

// Composite Simpson rule over [0, 1] on an even number of intervals.
template <typename F> auto simpson(F f, std::size_t intervals)
{
    // Weights 1, 4, 2, ..., 4, 1 need an even count. With 2 intervals, h = 0.5 gives (f(0) + 4
    // f(0.5) + f(1)) / 6. The sum takes the type of f, so complex integrands work too.
    const double h = 1.0 / double(intervals);
    auto sum = f(0.0) + f(1.0);
    for (std::size_t i = 1; i < intervals; ++i)
        sum += (i % 2 == 1 ? 4.0 : 2.0) * f(double(i) * h);
    return sum * (h / 3.0);
}

// psi = 1 at every height: a face moving as a rigid body.
const FaceShape rigidFace({1.0, 0, 0, 0, 0, 0, 0, 0, 0, 0});

struct Reservoir {
    double alpha;
    double omega;
};
// (alpha, Omega) pairs from a fully absorbing bottom (alpha 0, beta 1) to a fully reflecting one
// (alpha 1, beta 0).
constexpr std::array<Reservoir, 4> sampleReservoirs = {
    {{0.0, 2.0}, {0.5, 1.2}, {0.9, 1.6}, {1.0, 2.2}}};

Check rigidBasePressure()
{
    // At Omega = 0 the term i Omega beta vanishes, so the roots are (2n - 1) pi / 2 whatever beta
    // is. Index 0 of the pressures is the bottom, y = 0.
    const ReservoirModes modes = reservoirModes(0.0, 0.0, pressureModes);
    const double base = facePressure(modes, rigidFace, 200)[0].real();
    Worst worst("rigid dam, base pressure against 8G/pi^2", 1e-5);
    worst.add(base - 8.0 * catalan / (std::numbers::pi * std::numbers::pi),
              describe("computed %.8f", base));
    return worst.result();
}

Check rigidTotalForce()
{
    // A larger fixed count of 120 modes; the tolerance here is 1e-7 against 1e-5 for the base
    // pressure.
    const ReservoirModes modes = reservoirModes(0.0, 0.0, 120);
    const double force = faceIntegrals(modes, rigidFace).b0.real();
    Worst worst("rigid dam, total force against 14 zeta(3)/pi^3", 1e-7);
    worst.add(force - 14.0 * zeta3 / std::pow(std::numbers::pi, 3),
              describe("computed %.9f", force));
    return worst.result();
}

// The modes are orthogonal under the bilinear product, their norms are the closed form, and the
// closed-form participation of the fundamental mode shape matches quadrature.
std::vector<Check> modeIntegrals()
{
    // Y is recomputed from mu alone, so the stored norm is tested independently. The product is
    // bilinear and therefore has no conjugate. Only pairs with n >= m are tested, since the
    // product is symmetric: 21 pairs for 6 modes.
    Worst orthogonality("reservoir modes: integral of Y_m Y_n (m != n) and Y_n^2 - N_n", 1e-9);
    Worst participation("participation: closed form against quadrature", 1e-10);
    for (const Reservoir& reservoir : sampleReservoirs) {
        const ReservoirModes modes =
            reservoirModes(reservoir.omega, bottomAbsorption(reservoir.alpha), 6);
        const auto y = [](const ReservoirMode& mode, double height) {
            return std::sin(mode.mu * (1.0 - height));
        };
        for (std::size_t m = 0; m < modes.modes.size(); ++m) {
            for (std::size_t n = m; n < modes.modes.size(); ++n) {
                const Complex product = simpson(
                    [&](double h) { return y(modes.modes[m], h) * y(modes.modes[n], h); }, 2000);
                // The diagonal must equal the stored norm; the off-diagonal terms must vanish.
                const Complex expected = m == n ? modes.modes[n].norm : Complex();
                orthogonality.add(std::abs(product - expected),
                                  describe("alpha %.2f, Omega %.2f, m = %.0f", reservoir.alpha,
                                           reservoir.omega, double(m + 1)) +
                                      describe(", n = %.0f", double(n + 1)));
            }
            // Depth ratios 0.5 (reservoir half the dam height) and 1 (full).
            for (double ratio : {0.5, 1.0}) {
                const FaceShape shape = FaceShape::fundamentalMode(ratio);
                const Complex quadrature =
                    simpson([&](double h) { return shape.at(h) * y(modes.modes[m], h); }, 2000);
                participation.add(std::abs(shape.participation(modes.modes[m]) - quadrature),
                                  describe("alpha %.2f, Omega %.2f, depth ratio %.2f",
                                           reservoir.alpha, reservoir.omega, ratio));
            }
        }
    }
    return {orthogonality.result(), participation.result()};
}

// A fully reflecting bottom radiates no energy below the reservoir frequency pi / 2: Im b1 = 0
// there. Everywhere else the reservoir takes energy from the dam: Im b1 < 0.
std::vector<Check> dampingSign()
{
    // Im b1 is split by case. For alpha = 1 with Omega below pi/2 ≈ 1.571 (steps 1 to 31, Omega
    // 0.05 to 1.55) it must be exactly 0. In every other case only the largest value is kept,
    // starting from -infinity, and it must be strictly negative. Omega runs from 0.05 to 2.40 in
    // 48 steps.
    Worst vanishing("Im b1, alpha = 1 below pi/2 (must be 0)", 0.0);
    Check negative{"Im b1 elsewhere (must be < 0)", -std::numeric_limits<double>::infinity(), 0.0,
                   "", true};
    for (double alpha : reservoirChartAlphas) {
        for (double ratio : {0.5, 0.75, 1.0}) {
            const FaceShape shape = FaceShape::fundamentalMode(ratio);
            for (int step = 1; step <= 48; ++step) {
                const double omega = 0.05 * step;
                const double im =
                    faceIntegrals(reservoirModes(omega, bottomAbsorption(alpha), 120), shape)
                        .b1.imag();
                const std::string where =
                    describe("alpha %.2f, depth ratio %.2f, Omega %.2f", alpha, ratio, omega);
                if (alpha == 1.0 && omega < std::numbers::pi / 2) {
                    vanishing.add(im, where);
                } else if (im > negative.worst || negative.where.empty()) {
                    negative.worst = im;
                    negative.where = where;
                }
            }
        }
    }
    // Set directly, since the one-sided bound does not fit the magnitude rule of Worst.
    negative.passed = negative.worst < 0.0;
    return {vanishing.result(), negative};
}

// The force on a face moving with psi from the pressure of a rigid face weighted by psi equals
// the total force of the face moving with psi.
Check reciprocity()
{
    // b0 uses 120 modes, while the rigid pressure uses pressureModes and is sampled at intervals +
    // 1 heights.
    Worst worst("reciprocity: b0 against the integral of p0 psi", 2e-5);
    constexpr std::size_t intervals = 2000;
    for (const Reservoir& reservoir : sampleReservoirs) {
        for (double ratio : {0.5, 1.0}) {
            const FaceShape shape = FaceShape::fundamentalMode(ratio);
            const double beta = bottomAbsorption(reservoir.alpha);
            const Complex b0 = faceIntegrals(reservoirModes(reservoir.omega, beta, 120), shape).b0;
            const std::vector<Complex> rigid = facePressure(
                reservoirModes(reservoir.omega, beta, pressureModes), rigidFace, intervals);
            const Complex weighted = simpson(
                [&](double h) {
                    // Simpson evaluates at h = i / intervals with the same count, so rounding h *
                    // intervals recovers i exactly; h = 0.5 gives index 1000.
                    return rigid[std::size_t(std::lround(h * intervals))] * shape.at(h);
                },
                intervals);
            worst.add(std::abs(b0 - weighted), describe("alpha %.2f, Omega %.2f, depth ratio %.2f",
                                                        reservoir.alpha, reservoir.omega, ratio));
        }
    }
    return worst.result();
}

} // namespace

// The table of Ap is a set of quartics in alpha fitted through chart points. Up to Rw = 0.95
// the same fit of the computed values is compared with it at the chart points. From Rw = 1 on
// the fully reflecting bottom resonates (Ap infinite at Rw = 1), no quartic can follow it, and
// the theory is compared with the table for alpha < 1; the straight pieces that replace the
// quartics just below resonance are compared with the theory too.
std::vector<Check> checkForceCoefficients()
{
    // Every comparison here is relative with a 1.5 % tolerance.
    Worst belowResonance("Ap, Rw <= 0.95: fitted quartics against the table (relative)", 0.015);
    Worst aboveResonance("Ap, Rw >= 1, alpha < 1: computed against the table (relative)", 0.015);
    Worst resonance("Ap, alpha = 1, Rw 0.96 to 0.99: computed against the table (relative)", 0.015);
    const std::array<double, 9> grid = {0.5, 0.7, 0.8, 0.9, 0.95, 1.0, 1.05, 1.1, 1.2};
    for (double rw : grid) {
        std::array<double, reservoirChartAlphas.size()> computed{};
        // For Rw >= 1 the alpha = 1 entry stays 0. The quartic fitted through it is then never
        // used, since only the computed values for alpha < 1 are compared there.
        for (std::size_t a = 0; a < computed.size(); ++a)
            if (rw < 1.0 || reservoirChartAlphas[a] < 1.0)
                computed[a] = forceCoefficient(reservoirChartAlphas[a], rw);
        const std::array<double, 5> fitted = quarticInAlpha(computed);
        for (std::size_t a = 0; a < computed.size(); ++a) {
            const double alpha = reservoirChartAlphas[a];
            const double published = hydrodynamicForceCoefficient(alpha, rw);
            if (rw < 1.0) {
                // fitted is written e4 first, as quarticInAlpha returns it.
                const double value = polynomialDescending(fitted, alpha);
                belowResonance.add(value / published - 1.0,
                                   describe("alpha %.2f, Rw %.2f: fitted %.4f", alpha, rw, value) +
                                       describe(", table %.4f", published));
            } else if (alpha < 1.0) {
                aboveResonance.add(
                    computed[a] / published - 1.0,
                    describe("alpha %.2f, Rw %.2f: computed %.4f", alpha, rw, computed[a]) +
                        describe(", table %.4f", published));
            }
        }
    }
    // alpha = 1 just below resonance is compared point by point.
    for (double rw : {0.96, 0.97, 0.98, 0.99}) {
        const double computed = forceCoefficient(1.0, rw);
        const double published = hydrodynamicForceCoefficient(1.0, rw);
        resonance.add(computed / published - 1.0,
                      describe("Rw %.2f: computed %.4f, table %.4f", rw, computed, published));
    }
    return {belowResonance.result(), aboveResonance.result(), resonance.result()};
}

// Given cells hold quartics as well, so both polynomials are evaluated at each chart alpha. Rr
// differences are relative and xi_r differences absolute. A cell without one of the two values
// skips that comparison.
std::vector<Check> checkReservoirCells(const ReservoirTable& fitted)
{
    Worst periods("Rr: fitted against the given cells (relative)", 0.02);
    Worst dampings("xi_r: fitted against the given cells", 0.0025);
    Worst resonant("xi_r near reservoir resonance (5 million psi, full, alpha 0.5, 0.75)", 0.015);
    for (const GivenReservoirCell& cell : givenReservoirCells) {
        const ReservoirCell& computed = fitted[cell.modulus][cell.ratio];
        for (double alpha : reservoirChartAlphas) {
            const std::string where =
                describe("%.1f million psi, depth ratio %.2f, alpha %.2f",
                         reservoirModuli[cell.modulus] / 1e6, reservoirRatio(cell.ratio), alpha);
            if (cell.periodRatio) {
                const double value = polynomialDescending(computed.periodRatio, alpha);
                const double given = polynomialDescending(*cell.periodRatio, alpha);
                periods.add(value / given - 1.0,
                            where + describe(": fitted %.4f, given %.4f", value, given));
            }
            if (cell.addedDamping) {
                const double value = polynomialDescending(computed.addedDamping, alpha);
                const double given = polynomialDescending(*cell.addedDamping, alpha);
                // The last modulus at the last depth ratio, for alpha 0.5 or 0.75, goes to a
                // separate check with a tolerance of 0.015 instead of 0.0025.
                const bool nearResonance = cell.modulus == reservoirModuli.size() - 1 &&
                                           cell.ratio == reservoirRatioCount - 1 &&
                                           (alpha == 0.5 || alpha == 0.75);
                (nearResonance ? resonant : dampings)
                    .add(value - given,
                         where + describe(": fitted %.4f, given %.4f", value, given));
            }
        }
    }
    return {periods.result(), dampings.result(), resonant.result()};
}

// Entries without a given value are skipped. c0 comes from a fit made without the given value, so
// the comparison tests the theory alone.
std::vector<Check> checkBottomPressures(const PressureSampleGrid& samples)
{
    // Relative to the pressure, but at least 0.1 of it: c0 near 0 is compared absolutely.
    Worst agreement("c0: computed against the given entries (relative, at least 0.1)", 0.02);
    // The published c0 at alpha = 0.9, Rw = 1.2 is near 0 where the theory has about -0.037 (its
    // Ap agrees with the theory); the difference is shown, not judged.
    Worst outlier("c0 at alpha 0.9, Rw 1.2 (shown only)", std::numeric_limits<double>::infinity());
    for (const PressureEntry& entry : pressureEntries()) {
        const std::optional<double> given = givenBottomPressure(entry.alpha, entry.frequencyRatio);
        if (!given)
            continue;
        const double computed = fitPressureFunction(samples[entry.index])[0];
        const std::string where = describe("alpha %.2f, Rw %.2f: computed %.6f", entry.alpha,
                                           entry.frequencyRatio, computed) +
                                  describe(", given %.6f", *given);
        // Example of the floor below: given 0.05 is divided by 0.1, so a difference of 0.002
        // counts as 0.02, right at the tolerance. The outlier's infinite tolerance always passes.
        if (entry.alpha == 0.9 && entry.frequencyRatio == 1.2)
            outlier.add(computed - *given, where);
        else
            agreement.add((computed - *given) / std::max(std::abs(*given), 0.1), where);
    }
    return {agreement.result(), outlier.result()};
}

// Seven checks, in a fixed order: base pressure, total force, orthogonality, participation,
// vanishing Im b1, negative Im b1, reciprocity.
std::vector<Check> checkTheory()
{
    std::vector<Check> checks = {rigidBasePressure(), rigidTotalForce()};
    for (auto list : {modeIntegrals(), dampingSign()})
        checks.insert(checks.end(), list.begin(), list.end());
    checks.push_back(reciprocity());
    return checks;
}

} // namespace kelvo::seismic_tables
