/*
 * Solves least squares by an in-place Householder QR. Each column k reflects itself, the columns
 * to its right and b, and back substitution on the upper triangle then gives x. Both arguments are
 * taken by value so they can be used as scratch. polynomialFit builds the power-basis matrix and
 * passes it here.
 */
#include "least_squares.h"

#include <cmath>
#include <stdexcept>

namespace kelvo::seismic_tables {

std::vector<double> leastSquares(Matrix a, std::vector<double> b)
{
    const std::size_t m = a.rows;
    const std::size_t n = a.columns;
    for (std::size_t k = 0; k < n; ++k) {
        double norm = 0.0;
        for (std::size_t i = k; i < m; ++i)
            norm += a(i, k) * a(i, k);
        norm = std::sqrt(norm);
        // A zero norm means column k has nothing left below the diagonal, so R would get a zero
        // diagonal and back substitution would divide by zero.
        if (norm == 0.0)
            throw std::runtime_error("least squares: the columns are dependent");
        // The sign is chosen against a(k, k) so that a(k, k) - diagonal adds magnitudes rather
        // than cancelling: a(k, k) = 3 and norm 5 give diagonal -5 and v_k = 8.
        const double diagonal = a(k, k) > 0.0 ? -norm : norm;
        // The reflection I - 2 v v^T / (v^T v) with v = column k below the diagonal - diagonal e_k.
        a(k, k) -= diagonal;
        double vv = 0.0;
        for (std::size_t i = k; i < m; ++i)
            vv += a(i, k) * a(i, k);
        for (std::size_t j = k + 1; j < n; ++j) {
            double dot = 0.0;
            for (std::size_t i = k; i < m; ++i)
                dot += a(i, k) * a(i, j);
            for (std::size_t i = k; i < m; ++i)
                a(i, j) -= 2.0 * dot / vv * a(i, k);
        }
        double dot = 0.0;
        for (std::size_t i = k; i < m; ++i)
            dot += a(i, k) * b[i];
        for (std::size_t i = k; i < m; ++i)
            b[i] -= 2.0 * dot / vv * a(i, k);
        // The reflection maps column k to diagonal e_k, so only R's diagonal is stored; v stays
        // below it but is never read again.
        a(k, k) = diagonal;
    }
    std::vector<double> x(n);
    // Rows n and beyond of b hold only the residual and are ignored.
    for (std::size_t k = n; k-- > 0;) {
        double sum = b[k];
        for (std::size_t j = k + 1; j < n; ++j)
            sum -= a(k, j) * x[j];
        x[k] = sum / a(k, k);
    }
    return x;
}

std::vector<double> polynomialFit(const std::vector<double>& x, const std::vector<double>& y,
                                  std::size_t degree)
{
    // Full rank needs at least degree + 1 distinct x values.
    Matrix a(x.size(), degree + 1);
    for (std::size_t i = 0; i < x.size(); ++i) {
        double power = 1.0;
        for (std::size_t k = 0; k <= degree; ++k) {
            a(i, k) = power;
            power *= x[i];
        }
    }
    return leastSquares(std::move(a), y);
}

} // namespace kelvo::seismic_tables
