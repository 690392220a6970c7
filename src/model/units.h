#pragma once

#include "model/parametres.h"

#include <string>
#include <string_view>

namespace kelvo {

// Conversion factors: metric value = imperial value x factor.
constexpr double metresPerFoot = 0.3048;                         // lengths, velocities, g
constexpr double kilopascalsPerKsf = 47.88025898;                // pressures, joint strengths
constexpr double megapascalsPerPsi = 0.006894757293;             // concrete strengths and moduli
constexpr double kgPerCubicMetrePerLbPerCubicFoot = 16.01846337; // volumetric masses
// Concentrated mass per unit length, kg per m for one lb per ft. Forces per unit length use
// it times g in m/s² (1 kip/ft = 1.488163943 g kN/m), unit weights use the volumetric-mass
// factor times g: imperial forces are pound-force based, metric ones follow the model's g.
constexpr double kgPerMetrePerLbPerFoot = 1.488163943;

// Converts every stored input quantity of the model in place to the unit system now recorded
// in `imperialUnits` (set it to the target system first). Forces and unit weights go through
// the model's own g, which is converted last. Results are left as they are; the caller marks
// the model as not analysed.
void convertUnits(TParametres& model);

// The unit switch of a document: when `imperial` differs from the model's system, records it,
// converts the model, marks it modified and not analysed, and returns true; otherwise leaves
// the model untouched and returns false.
bool switchUnits(TParametres& model, bool imperial);

// Physical quantities that carry a unit label.
enum class UnitKind {
    length,         // m / ft
    acceleration,   // m/s² / ft/s²
    density,        // kg/m³ / lb/ft³
    force,          // kN / kip
    forcePerLength, // kN/m / kip/ft
    moment,         // kN·m / kip·ft
    unitWeight,     // kN/m³ / kip/ft³
    pressure,       // kPa / ksf
    strength,       // MPa / psi
    mass,           // kg / lb
};

// The unit of a quantity in the metric or imperial system, e.g. "kN" or "kip".
std::string_view unitLabel(UnitKind kind, bool imperial);

// The unit in parentheses as column titles show it, e.g. "(m)" or "(ft)".
std::string unitCaption(UnitKind kind, bool imperial);

// Entries of the unit selector: index 0 metric, 1 imperial.
std::string_view unitSystemName(bool imperial);

} // namespace kelvo
