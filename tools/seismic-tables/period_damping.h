#pragma once

#include "seismic/coefficient_table_data.h"

#include <array>

namespace kelvo::seismic_tables {

// M1 / (rho_w Hs^2) of the standard section: the mass of the fundamental mode of the dam
// against the water mass of a square of the dam height.
inline constexpr double sectionMassParameter = 0.0494;

// The fundamental resonance of the dam with its reservoir: Rr, the dam alone's frequency over
// the frequency of the peak response, and xi_r, the damping ratio that the reservoir adds.
struct ReservoirResonance {
    double periodRatio = 1.0;
    double addedDamping = 0.0;
};

// The resonance for every concrete modulus of the table, for the bottom reflection coefficient
// alpha and the reservoir depth over the dam height.
std::array<ReservoirResonance, reservoirModuli.size()> reservoirResonances(double alpha,
                                                                           double depthRatio);

} // namespace kelvo::seismic_tables
