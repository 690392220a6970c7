#pragma once

#include <cstddef>
#include <vector>

namespace kelvo::seismic_tables {

// A dense matrix stored by rows.
struct Matrix {
    std::size_t rows = 0;
    std::size_t columns = 0;
    std::vector<double> values;

    Matrix(std::size_t rowCount, std::size_t columnCount)
        : rows(rowCount), columns(columnCount), values(rowCount * columnCount)
    {
    }
    double& operator()(std::size_t row, std::size_t column)
    {
        return values[row * columns + column];
    }
};

// The x that minimises |A x - b| (A has at least as many rows as columns and full rank), by
// Householder reflections: the normal equations of a polynomial fit on [0, 1] are too badly
// conditioned.
std::vector<double> leastSquares(Matrix a, std::vector<double> b);

// The least-squares polynomial of the given degree through the points (x, y), constant term
// first.
std::vector<double> polynomialFit(const std::vector<double>& x, const std::vector<double>& y,
                                  std::size_t degree);

} // namespace kelvo::seismic_tables
