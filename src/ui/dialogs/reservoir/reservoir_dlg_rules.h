#pragma once

// The rules of the reservoir, ice, silt and floating debris dialog: the unit labels, the limits
// of its boxes, how each box shows and stores its field, and the state flags OK recomputes.

#include "model/parametres.h"

#include <optional>
#include <string>

namespace kelvo::ui {

// The boxes of the dialog, page by page.
enum class TReservoirField {
    waterUnitWeight,
    upstreamNormalLevel,
    downstreamNormalLevel,
    upstreamFloodLevel,
    downstreamFloodLevel,
    iceLoad,
    iceThickness,
    floatingDebrisForce,
    floatingDebrisDepth,
    floatingDebrisCutoff,
    siltElevation,
    siltUnitWeight,
    siltFrictionAngle,
    upstreamOvertoppingFraction,
    downstreamOvertoppingFraction,
};

// The unit texts of the dialog in the model's unit system.
struct TReservoirUnits {
    std::string length;      // "m" / "ft"
    std::string iceLoad;     // "kN/m" / "kip/ft"
    std::string unitWeight;  // "kN/m³" / "kip/ft³"
    std::string debrisForce; // "kN/m" / "kip/ft"
};
TReservoirUnits reservoirUnits(bool imperial);

// The display format of the water unit weight: imperial unit weights are small numbers.
std::string waterUnitWeightFormat(bool imperial);

// The silt pressure types, in the order of their radio buttons.
enum TSiltPressureType : std::uint8_t { sptFluid, sptAtRest, sptPassive, sptActive };

// The limits of a box. The levels may not go below the bottom of the dam on their side, nor
// the silt below the upstream foundation. Unit weights, loads and the ice thickness are never
// negative, the overtopping percentages lie between 0 and 100, and the silt friction angle
// stays below 90°, where the passive earth pressure coefficient has no value.
struct TFieldLimits {
    std::optional<double> minimum;
    std::optional<double> maximum;
};
TFieldLimits reservoirFieldLimits(const TParametres& model, TReservoirField field);

// The value a box shows: the overtopping fractions as percentages, and what the model holds
// beyond the box's limits as the limit it means (a level below the heel is no reservoir,
// shown at the heel), so that an untouched box is never refused.
double shownReservoirField(const TParametres& model, TReservoirField field);

// Leaving a box with a value it accepts: stores that value into the model.
void storeReservoirField(TParametres& model, TReservoirField field, double shown);

// What OK does after the boxes are stored: the normal and flood reservoir, ice, silt and
// floating debris flags follow the values, and the model is no longer analysed.
void applyReservoirOk(TParametres& model);

} // namespace kelvo::ui
