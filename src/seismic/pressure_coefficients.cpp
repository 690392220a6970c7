#include "geometry/numeric.h"
#include "seismic/coefficient_table_data.h"
#include "seismic/coefficient_tables.h"

#include <algorithm>

namespace kelvo {
namespace {

// The entry of one block at Rw, linear between the two grid values of the row that bracket it
// and held at the row's first and last values outside its grid.
double rowValue(const std::array<double, pressureBlockSize>& block, const PressureRow& row,
                double frequencyRatio)
{
    const double* grid = row.grid;
    const double* values = block.data() + row.first;
    const std::size_t last = row.count - 1;
    if (!(frequencyRatio > grid[0]))
        return values[0];
    if (frequencyRatio >= grid[last])
        return values[last];
    const std::size_t upper = std::upper_bound(grid, grid + row.count, frequencyRatio) - grid;
    return linearAt(frequencyRatio, grid[upper - 1], values[upper - 1], grid[upper], values[upper]);
}

} // namespace

std::array<double, 8> pressureCoefficients(double alpha, double frequencyRatio)
{
    alpha = std::clamp(alpha, 0.0, 1.0);
    // The two rows that bracket alpha: upper.alpha >= alpha > lower.alpha, the last pair
    // (0.25, 0) taking alpha = 0 as well.
    std::size_t upper = 0;
    while (upper + 2 < pressureRows.size() && !(alpha > pressureRows[upper + 1].alpha))
        ++upper;
    const PressureRow& high = pressureRows[upper];
    const PressureRow& low = pressureRows[upper + 1];
    const double h = (alpha - low.alpha) / (high.alpha - low.alpha);

    std::array<double, 8> coefficients{};
    for (std::size_t k = 0; k < coefficients.size(); ++k) {
        const auto& block = pressureCoefficientTable[k];
        coefficients[k] = h * rowValue(block, high, frequencyRatio) +
                          (1.0 - h) * rowValue(block, low, frequencyRatio);
    }
    return coefficients;
}

} // namespace kelvo
