#pragma once

#include "period_damping.h"
#include "seismic/coefficient_table_data.h"

#include <array>
#include <vector>

namespace kelvo::seismic_tables {

// Rr and xi_r computed at every chart point: [alpha of reservoirChartAlphas][ratio][modulus].
using ResonanceGrid = std::array<
    std::array<std::array<ReservoirResonance, reservoirModuli.size()>, reservoirRatioCount>,
    reservoirChartAlphas.size()>;

ResonanceGrid computeResonances();

// The samples of gp computed for every entry of a pressure-coefficient block; the entries of the
// alpha = 0 row stay empty, since that row repeats the alpha = 0.5 row.
using PressureSampleGrid = std::array<std::vector<double>, pressureBlockSize>;

PressureSampleGrid computePressureSamples();

// The entry of a block at (alpha, Rw) in pressureRows.
struct PressureEntry {
    double alpha;
    double frequencyRatio;
    std::size_t index;
};
std::vector<PressureEntry> pressureEntries();

// Every cell fitted to the computed values, as the published cells were fitted to the charts:
// the least-squares quartic in alpha through the six chart points.
ReservoirTable fittedReservoirTable(const ResonanceGrid& resonances);

// The least-squares quartic in alpha through values at the chart points, written
// (e4, e3, e2, e1, e0).
std::array<double, 5> quarticInAlpha(const std::array<double, reservoirChartAlphas.size()>& values);

// The tables as the program keeps them: the given values as published, every other cell
// fitted to the computed values.
ReservoirTable reservoirTable(const ResonanceGrid& resonances);
PressureTable pressureTable(const PressureSampleGrid& samples);

} // namespace kelvo::seismic_tables
