/*
 * Two bracketed one-dimensional solvers that see f only through the std::function. minimumBetween
 * keeps the best point x, the two points before it (w, v) and a shrinking bracket [a, b].
 * rootBetween keeps a bracket whose ends have opposite signs, moving one end each step, and stops
 * after 200 steps or once successive estimates agree to within tolerance.
 */
#include "one_dimensional.h"

#include <cmath>
#include <limits>

namespace kelvo::seismic_tables {

double minimumBetween(const std::function<double(double)>& f, double a, double b, double tolerance)
{
    // About 0.382, the golden-section fraction of the larger part of the bracket.
    const double golden = (3.0 - std::sqrt(5.0)) / 2.0;
    const double epsilon = std::sqrt(std::numeric_limits<double>::epsilon());
    double x = a + golden * (b - a);
    double w = x, v = x;
    double fx = f(x);
    double fw = fx, fv = fx;
    double d = 0.0, e = 0.0;
    for (;;) {
        const double middle = 0.5 * (a + b);
        // tol1 joins the relative precision of x with a third of the absolute tolerance.
        const double tol1 = epsilon * std::abs(x) + tolerance / 3.0;
        const double tol2 = 2.0 * tol1;
        // Holds exactly when both x - a and b - x are at most tol2.
        if (std::abs(x - middle) <= tol2 - 0.5 * (b - a))
            return x;
        bool parabolic = false;
        if (std::abs(e) > tol1) {
            // The parabola through (v, fv), (w, fw), (x, fx).
            double r = (x - w) * (fx - fv);
            double q = (x - v) * (fx - fw);
            double p = (x - v) * q - (x - w) * r;
            q = 2.0 * (q - r);
            if (q > 0.0)
                p = -p;
            else
                q = -q;
            r = e;
            e = d;
            // The parabolic step is taken only if it is shorter than half the step before last and
            // lands strictly inside (a, b); otherwise a golden-section step is used.
            if (std::abs(p) < std::abs(0.5 * q * r) && p > q * (a - x) && p < q * (b - x)) {
                d = p / q;
                const double u = x + d;
                // Keeps the new point at least tol2 away from either bracket end.
                if (u - a < tol2 || b - u < tol2)
                    d = x < middle ? tol1 : -tol1;
                parabolic = true;
            }
        }
        if (!parabolic) {
            e = x < middle ? b - x : a - x;
            d = golden * e;
        }
        // A point closer than tol1 to x could not be told apart from it, so every step is at least
        // tol1 long.
        const double u = x + (std::abs(d) >= tol1 ? d : (d > 0.0 ? tol1 : -tol1));
        const double fu = f(u);
        if (fu <= fx) {
            (u < x ? b : a) = x;
            v = w;
            fv = fw;
            w = x;
            fw = fx;
            x = u;
            fx = fu;
        } else {
            (u < x ? a : b) = u;
            if (fu <= fw || w == x) {
                v = w;
                fv = fw;
                w = u;
                fw = fu;
            } else if (fu <= fv || v == x || v == w) {
                v = u;
                fv = fu;
            }
        }
    }
}

double rootBetween(const std::function<double(double)>& f, double a, double b, double tolerance)
{
    double fa = f(a), fb = f(b);
    int kept = 0; // the end the last step kept: -1 a, +1 b
    // If |b - a| <= tolerance the loop never runs and a itself is returned.
    double c = a, previous = b;
    for (int iteration = 0; iteration < 200 && std::abs(c - previous) > tolerance; ++iteration) {
        previous = c;
        // The secant through (a, fa) and (b, fb).
        c = (a * fb - b * fa) / (fb - fa);
        const double fc = f(c);
        if (fc == 0.0)
            return c;
        // An end kept twice in a row has its value halved, so that it moves too.
        if ((fc > 0.0) == (fb > 0.0)) {
            b = c;
            fb = fc;
            if (kept == -1)
                fa /= 2.0;
            kept = -1;
        } else {
            a = c;
            fa = fc;
            if (kept == +1)
                fb /= 2.0;
            kept = +1;
        }
    }
    return c;
}

} // namespace kelvo::seismic_tables
