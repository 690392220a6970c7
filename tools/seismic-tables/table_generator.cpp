/*
 * Builds the coefficient tables from computed reservoir values. computeResonances and
 * computePressureSamples produce the raw values at every chart point and block entry.
 * fittedReservoirTable reduces the resonances to quartics in alpha, reservoirTable then overlays
 * the given cells, and pressureTable fits the coefficients c0 to c7 per entry. pressureEntries
 * flattens pressureRows, so samples and tables share the same block index.
 */
#include "table_generator.h"

#include "given_values.h"
#include "least_squares.h"
#include "pressure_function.h"

#include <algorithm>

namespace kelvo::seismic_tables {

std::array<double, 5> quarticInAlpha(const std::array<double, reservoirChartAlphas.size()>& values)
{
    const std::vector<double> alphas(reservoirChartAlphas.begin(), reservoirChartAlphas.end());
    const std::vector<double> fit =
        polynomialFit(alphas, std::vector<double>(values.begin(), values.end()), 4);
    std::array<double, 5> quartic{};
    // The fit comes constant term first; reversing it gives (e4, e3, e2, e1, e0).
    std::reverse_copy(fit.begin(), fit.end(), quartic.begin());
    return quartic;
}

ResonanceGrid computeResonances()
{
    ResonanceGrid grid{};
    for (std::size_t a = 0; a < reservoirChartAlphas.size(); ++a)
        for (std::size_t r = 0; r < reservoirRatioCount; ++r)
            grid[a][r] = reservoirResonances(reservoirChartAlphas[a], reservoirRatio(r));
    return grid;
}

std::vector<PressureEntry> pressureEntries()
{
    std::vector<PressureEntry> entries;
    for (const PressureRow& row : pressureRows)
        for (std::size_t i = 0; i < row.count; ++i)
            entries.push_back({row.alpha, row.grid[i], row.first + i});
    return entries;
}

PressureSampleGrid computePressureSamples()
{
    PressureSampleGrid samples;
    for (const PressureEntry& entry : pressureEntries())
        if (entry.alpha != 0.0)
            samples[entry.index] = pressureFunction(entry.alpha, entry.frequencyRatio);
    return samples;
}

ReservoirTable fittedReservoirTable(const ResonanceGrid& resonances)
{
    ReservoirTable table{};
    for (std::size_t m = 0; m < reservoirModuli.size(); ++m) {
        for (std::size_t r = 0; r < reservoirRatioCount; ++r) {
            std::array<double, reservoirChartAlphas.size()> periods{}, dampings{};
            for (std::size_t a = 0; a < reservoirChartAlphas.size(); ++a) {
                // The grid is indexed [alpha][ratio][modulus] and the table [modulus][ratio], so
                // each cell gathers one value per alpha.
                periods[a] = resonances[a][r][m].periodRatio;
                dampings[a] = resonances[a][r][m].addedDamping;
            }
            table[m][r] = {quarticInAlpha(periods), quarticInAlpha(dampings)};
        }
    }
    return table;
}

ReservoirTable reservoirTable(const ResonanceGrid& resonances)
{
    ReservoirTable table = fittedReservoirTable(resonances);
    for (const GivenReservoirCell& given : givenReservoirCells) {
        ReservoirCell& cell = table[given.modulus][given.ratio];
        // Each given quartic replaces the fitted one whole, and Rr and xi_r are replaced
        // independently.
        if (given.periodRatio)
            cell.periodRatio = *given.periodRatio;
        if (given.addedDamping)
            cell.addedDamping = *given.addedDamping;
    }
    return table;
}

PressureTable pressureTable(const PressureSampleGrid& samples)
{
    PressureTable table{};
    const std::vector<PressureEntry> entries = pressureEntries();
    for (const PressureEntry& entry : entries) {
        if (entry.alpha == 0.0)
            continue;
        // The given bottom pressure is passed along when there is one, and an empty optional
        // otherwise.
        const std::array<double, 8> c = fitPressureFunction(
            samples[entry.index], givenBottomPressure(entry.alpha, entry.frequencyRatio));
        for (std::size_t k = 0; k < c.size(); ++k)
            table[k][entry.index] = c[k];
    }
    // The published table repeats the alpha = 0.5 row for alpha = 0.
    const auto row = [](double alpha) {
        // The dereference needs rows for alpha 0.5 and 0 in pressureRows, and the copy needs the
        // zero row to have room for half.count entries.
        return *std::find_if(pressureRows.begin(), pressureRows.end(),
                             [alpha](const PressureRow& r) { return r.alpha == alpha; });
    };
    const PressureRow half = row(0.5);
    const PressureRow zero = row(0.0);
    for (auto& block : table)
        std::copy_n(block.begin() + half.first, half.count, block.begin() + zero.first);
    return table;
}

} // namespace kelvo::seismic_tables
