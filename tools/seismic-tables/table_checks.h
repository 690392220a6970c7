#pragma once

#include "table_generator.h"

#include <string>
#include <vector>

namespace kelvo::seismic_tables {

// One check of the generator: the largest difference found, where, and whether it is within the
// tolerance.
struct Check {
    std::string name;
    double worst = 0.0;
    double tolerance = 0.0;
    std::string where;
    bool passed = true;
};

// Checks of the reservoir theory itself: the limits of a rigid dam with incompressible water, the
// orthogonality of the reservoir modes, the closed-form participation against quadrature, the
// sign of the radiation damping and the reciprocity of the face pressures.
std::vector<Check> checkTheory();

// Agreement of the computed values with the published ones: the whole Ap table, the given Rr
// and xi_r cells (against the cells fitted to the computed values) and the given c0 entries.
std::vector<Check> checkForceCoefficients();
std::vector<Check> checkReservoirCells(const ReservoirTable& fitted);
std::vector<Check> checkBottomPressures(const PressureSampleGrid& samples);

} // namespace kelvo::seismic_tables
