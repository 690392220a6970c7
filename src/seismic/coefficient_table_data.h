#pragma once

#include <array>
#include <cstddef>

namespace kelvo {

// Grids and tabulated values behind reservoirInteraction and pressureCoefficients. The tables
// live in reservoir_interaction_table_data.cpp and pressure_coefficient_table_data.cpp, written by
// tools/seismic-tables.

// Concrete moduli (psi) and depth ratios of the reservoir interaction cells.
inline constexpr std::array<double, 8> reservoirModuli = {1.0e6, 2.0e6, 2.5e6, 3.0e6,
                                                          3.5e6, 4.0e6, 4.5e6, 5.0e6};
inline constexpr std::size_t reservoirRatioCount = 11; // 0.50, 0.55, ..., 1.00
constexpr double reservoirRatio(std::size_t index)
{
    return 0.5 + 0.05 * double(index);
}

// Reflection coefficients at which the cells were computed (the chart points).
inline constexpr std::array<double, 6> reservoirChartAlphas = {0.0, 0.25, 0.5, 0.75, 0.9, 1.0};

// One cell: quartics in alpha written (e4, e3, e2, e1, e0), for Rr and for xi_r.
struct ReservoirCell {
    std::array<double, 5> periodRatio;
    std::array<double, 5> addedDamping;
};
using ReservoirTable = std::array<std::array<ReservoirCell, reservoirRatioCount>, 8>;

// Indexed [modulus][ratio].
extern const ReservoirTable reservoirInteractionTable;

// The pressure-coefficient table: one block of 58 values per coefficient c0 to c7. A block holds
// six rows of alpha, each over its own grid of Rw.
inline constexpr std::size_t pressureBlockSize = 58;
using PressureTable = std::array<std::array<double, pressureBlockSize>, 8>;

inline constexpr std::array<double, 13> resonantRowGrid = {0.5,  0.7,  0.8,  0.85, 0.9,  0.92, 0.93,
                                                           0.94, 0.95, 0.96, 0.97, 0.98, 0.99};
inline constexpr std::array<double, 9> pressureRowGrid = {0.5, 0.7,  0.8, 0.9, 0.95,
                                                          1.0, 1.05, 1.1, 1.2};

struct PressureRow {
    double alpha;
    std::size_t first; // index of the row's first entry inside a block
    std::size_t count;
    const double* grid;
};

// Rows from the highest alpha down. The alpha = 1 row stops short of resonance (Rw = 1).
inline constexpr std::array<PressureRow, 6> pressureRows = {{
    {1.0, 0, resonantRowGrid.size(), resonantRowGrid.data()},
    {0.9, 13, pressureRowGrid.size(), pressureRowGrid.data()},
    {0.75, 22, pressureRowGrid.size(), pressureRowGrid.data()},
    {0.5, 31, pressureRowGrid.size(), pressureRowGrid.data()},
    {0.25, 40, pressureRowGrid.size(), pressureRowGrid.data()},
    {0.0, 49, pressureRowGrid.size(), pressureRowGrid.data()},
}};

extern const PressureTable pressureCoefficientTable;

} // namespace kelvo
