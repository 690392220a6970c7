/*
 * Finds the crack length along a joint as the root of a caller's residual function over the
 * interval of a CrackSearch, either by a coarse scan followed by bisection or by Brent's method.
 * Both searches share the sign test, which counts zero with the positive values, and the
 * thresholds that turn near-full and near-zero results into the crack conventions.
 */
#include "analysis/crack_solvers.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace kelvo {

namespace {

// Each half of the interval is checked at six points: with low 0 and split 0.5 the step is 0.1.
constexpr int scanSteps = 5;
constexpr int maxBisections = 40;
constexpr int maxBrentIterations = 100;
constexpr double machinePrecision = 3e-8;
// A fraction of magnitude 0.9995 or more counts as a fully cracked joint; a downstream one of
// magnitude 0.00001 or less counts as no crack.
constexpr double fullyCrackedFraction = 0.9995;
constexpr double uncrackedFraction = 0.00001;

bool negative(double residual)
{
    return residual < 0;
}

// The first step of [from, to] over which the residual changes sign.
std::optional<std::pair<double, double>> scanForBracket(const CrackResidualFunction& residual,
                                                        double from, double to)
{
    const double step = (to - from) / scanSteps;
    double x0 = from;
    double f0 = residual(x0);
    for (int k = 1; k <= scanSteps; ++k) {
        const double x1 = from + k * step;
        const double f1 = residual(x1);
        if (negative(f0) != negative(f1))
            return std::make_pair(x0, x1);
        x0 = x1;
        f0 = f1;
    }
    // There is no bracket when the sign agrees at all six points, even if it changes twice inside
    // one step.
    return std::nullopt;
}

double snapDownstream(double result)
{
    if (result <= -fullyCrackedFraction)
        return -1;
    if (result >= -uncrackedFraction)
        return 0;
    return result;
}

} // namespace

double bisectionCrackSearch(const CrackResidualFunction& residual, const CrackSearch& search)
{
    auto bracket = scanForBracket(residual, search.low, search.split);
    if (!bracket)
        bracket = scanForBracket(residual, search.split, search.high);
    const auto [x1, x2] = bracket.value_or(std::make_pair(search.low, search.high));

    // Bisection towards the point where the residual turns from negative to non-negative,
    // keeping the end whose residual is not positive.
    const double f1 = residual(x1);
    // Starts from the end whose residual is taken to be non-positive and steps towards the other:
    // for the bracket (0.2, 0.3) with a negative residual at 0.2 the first trial is 0.25.
    double kept = negative(f1) ? x1 : x2;
    double dx = negative(f1) ? x2 - x1 : x1 - x2;
    for (int i = 0; i < maxBisections; ++i) {
        dx *= 0.5;
        const double mid = kept + dx;
        const double fMid = residual(mid);
        if (fMid <= 0)
            kept = mid;
        // With dx 0.1 and tolerance 1e-6 this stops after 17 halvings.
        if (std::abs(dx) < search.tolerance || fMid == 0)
            break;
    }

    if (search.upstream) {
        if (kept >= fullyCrackedFraction)
            kept = 1;
        return negative(f1) ? 0 : kept;
    }
    kept = snapDownstream(kept);
    return negative(f1) ? kept : -1;
}

double brentCrackSearch(const CrackResidualFunction& residual, const CrackSearch& search)
{
    double a = search.high;
    double b = search.low;
    double fa = residual(a);
    double fb = residual(b);
    // Equal signs at both ends mean no root: a negative residual at low gives no crack, otherwise
    // the full length.
    if (negative(fa) == negative(fb)) {
        if (negative(fb))
            return 0;
        return search.upstream ? 1 : -1;
    }

    double c = b;
    double fc = fb;
    double d = b - a;
    double e = d;
    for (int i = 0; i < maxBrentIterations; ++i) {
        // Keeps c on the other side of the root from b, then makes b the point with the smaller
        // residual.
        if ((fb > 0 && fc > 0) || (fb < 0 && fc < 0)) {
            c = a;
            fc = fa;
            e = d = b - a;
        }
        if (std::abs(fc) < std::abs(fb)) {
            a = b;
            b = c;
            c = a;
            fa = fb;
            fb = fc;
            fc = fa;
        }
        // For b 0.5 and tolerance 1e-6, tol1 is 3e-8 + 5e-7 = 5.3e-7.
        const double tol1 = 2 * machinePrecision * std::abs(b) + 0.5 * search.tolerance;
        const double xm = 0.5 * (c - b);
        if (std::abs(xm) <= tol1 || fb == 0)
            break;
        if (std::abs(e) >= tol1 && std::abs(fa) > std::abs(fb)) {
            // Inverse quadratic interpolation, or the secant when only two points differ.
            const double s = fb / fa;
            double p = 0;
            double q = 0;
            if (a == c) {
                p = 2 * xm * s;
                q = 1 - s;
            } else {
                const double qa = fa / fc;
                const double r = fb / fc;
                p = s * (2 * xm * qa * (qa - r) - (b - a) * (r - 1));
                q = (qa - 1) * (r - 1) * (s - 1);
            }
            if (p > 0)
                q = -q;
            p = std::abs(p);
            const double min1 = 3 * xm * q - std::abs(tol1 * q);
            const double min2 = std::abs(e * q);
            // The interpolated step is taken only if it stays inside the bracket and is under half
            // the step before last; otherwise the search bisects.
            if (2 * p < std::min(min1, min2)) {
                e = d;
                d = p / q;
            } else {
                d = xm;
                e = d;
            }
        } else {
            d = xm;
            e = d;
        }
        a = b;
        fa = fb;
        b += std::abs(d) > tol1 ? d : std::copysign(tol1, xm);
        fb = residual(b);
    }
    b = std::clamp(b, search.low, search.high);
    return search.upstream ? b : snapDownstream(b);
}

} // namespace kelvo
