#include "geometry/numeric.h"
#include "seismic/coefficient_tables.h"
#include "seismic/polynomial.h"

#include <algorithm>
#include <array>

namespace kelvo {
namespace {

// Ap at each grid value of Rw as a quartic in alpha, written (b4, b3, b2, b1, b0).
struct ForceCoefficientRow {
    double frequencyRatio;
    std::array<double, 5> quartic;
};

constexpr std::array<ForceCoefficientRow, 9> forceCoefficientRows = {{
    {0.5, {-0.0251, 0.0666, -0.0943, 0.0837, 0.206}},
    {0.7, {0.0995, -0.2727, 0.1704, 0.0807, 0.201}},
    {0.8, {-0.1278, 0.0774, 0.0742, 0.1021, 0.198}},
    {0.9, {-0.9359, 1.6557, -0.6833, 0.2004, 0.1949}},
    {0.95, {-1.0698, 2.4649, -1.3035, 0.3051, 0.1925}},
    {1.0, {2.4321, -3.3069, 1.5521, -0.1313, 0.191}},
    {1.05, {-1.7119, 2.4399, -1.0169, 0.1925, 0.189}},
    {1.1, {-0.6268, 0.6202, -0.2229, 0.0708, 0.186}},
    {1.2, {0.2316, -0.486, 0.1352, -0.019, 0.181}},
}};

// A fully reflecting bottom (alpha = 1) resonates at Rw = 1, where the quartics cannot follow
// the steep rise of Ap; just below resonance Ap is read from these straight pieces instead,
// each ending at (upper Rw, Ap there) with the given slope per 0.01 of Rw.
struct ResonancePiece {
    double upperFrequencyRatio;
    double upperValue;
    double riseOverPiece;
};

constexpr std::array<ResonancePiece, 4> resonancePieces = {{
    {0.96, 0.647, 0.062},
    {0.97, 0.739, 0.092},
    {0.98, 0.893, 0.154},
    {0.99, 1.242, 0.349},
}};

} // namespace

double hydrodynamicForceCoefficient(double alpha, double frequencyRatio)
{
    alpha = std::clamp(alpha, 0.0, 1.0);
    if (alpha == 1.0) {
        double lower = 0.95;
        for (const auto& piece : resonancePieces) {
            if (frequencyRatio > lower && frequencyRatio <= piece.upperFrequencyRatio)
                return piece.upperValue -
                       (piece.upperFrequencyRatio - frequencyRatio) * piece.riseOverPiece / 0.01;
            lower = piece.upperFrequencyRatio;
        }
    }

    const auto at = [alpha](const ForceCoefficientRow& row) {
        return polynomialDescending(row.quartic, alpha);
    };
    if (!(frequencyRatio > forceCoefficientRows.front().frequencyRatio))
        return at(forceCoefficientRows.front());
    if (frequencyRatio >= forceCoefficientRows.back().frequencyRatio)
        return at(forceCoefficientRows.back());
    const auto upper = std::find_if(
        forceCoefficientRows.begin(), forceCoefficientRows.end(),
        [frequencyRatio](const auto& row) { return row.frequencyRatio > frequencyRatio; });
    const auto lower = upper - 1;
    return linearAt(frequencyRatio, lower->frequencyRatio, at(*lower), upper->frequencyRatio,
                    at(*upper));
}

} // namespace kelvo
