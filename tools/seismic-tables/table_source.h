#pragma once

#include "seismic/coefficient_table_data.h"

#include <string>

namespace kelvo::seismic_tables {

// The text of src/seismic/reservoir_interaction_table_data.cpp and
// src/seismic/pressure_coefficient_table_data.cpp holding the tables.
std::string reservoirTableSource(const ReservoirTable& table);
std::string pressureTableSource(const PressureTable& table);

} // namespace kelvo::seismic_tables
