/*
 * Links each box of the reservoir dialog to a member of TParametres through fieldOf, a switch that
 * returns a pointer to member, so that showing and storing a box use the same mapping.
 * shownReservoirField reads that member, turns the overtopping fractions into percentages and
 * clamps the result to reservoirFieldLimits. The lower limits of the levels are taken from the
 * heel, toe and upstream foundation elevations of the model passed in. storeReservoirField only
 * undoes the percentage scaling. applyReservoirOk computes its flags from the stored values, so it
 * has to run after every box has been stored.
 */
#include "ui/dialogs/reservoir/reservoir_dlg_rules.h"

#include "model/units.h"

#include <algorithm>

namespace kelvo::ui {

namespace {

using F = TReservoirField;

// Upper limit of the silt friction angle, kept just under 90.
constexpr double steepestSiltAngle = 89.999;

// The two overtopping fields are held as fractions and shown as percentages; they are the only
// fields that are scaled.
bool isOvertopping(TReservoirField field)
{
    return field == F::upstreamOvertoppingFraction || field == F::downstreamOvertoppingFraction;
}

// The model's field behind a box.
double TParametres::*fieldOf(TReservoirField field)
{
    switch (field) {
    case F::waterUnitWeight:
        return &TParametres::waterUnitWeight;
    case F::upstreamNormalLevel:
        return &TParametres::upstreamNormalLevel;
    case F::downstreamNormalLevel:
        return &TParametres::downstreamNormalLevel;
    case F::upstreamFloodLevel:
        return &TParametres::upstreamFloodLevel;
    case F::downstreamFloodLevel:
        return &TParametres::downstreamFloodLevel;
    case F::iceLoad:
        return &TParametres::iceLoad;
    case F::iceThickness:
        return &TParametres::iceThickness;
    case F::floatingDebrisForce:
        return &TParametres::floatingDebrisForce;
    case F::floatingDebrisDepth:
        return &TParametres::floatingDebrisDepth;
    case F::floatingDebrisCutoff:
        return &TParametres::floatingDebrisCutoff;
    case F::siltElevation:
        return &TParametres::siltElevation;
    case F::siltUnitWeight:
        return &TParametres::siltUnitWeight;
    case F::siltFrictionAngle:
        return &TParametres::siltFrictionAngle;
    case F::upstreamOvertoppingFraction:
        return &TParametres::upstreamOvertoppingFraction;
    case F::downstreamOvertoppingFraction:
        return &TParametres::downstreamOvertoppingFraction;
    }
    // Reached only for a value outside the enumerators; it then falls back to the water unit
    // weight rather than returning a null member pointer.
    return &TParametres::waterUnitWeight;
}

} // namespace

TReservoirUnits reservoirUnits(bool imperial)
{
    // The debris force, like the ice load, acts on a unit length of dam: kN/m as kip/ft.
    const std::string forcePerLength(unitLabel(UnitKind::forcePerLength, imperial));
    // The braces follow the member order of TReservoirUnits (length, ice load, unit weight, debris
    // force), so the second and fourth entries get the same force-per-length label.
    return {std::string(unitLabel(UnitKind::length, imperial)), forcePerLength,
            std::string(unitLabel(UnitKind::unitWeight, imperial)), forcePerLength};
}

std::string waterUnitWeightFormat(bool imperial)
{
    return imperial ? ",0.#####" : ",0.###";
}

TFieldLimits reservoirFieldLimits(const TParametres& m, TReservoirField field)
{
    switch (field) {
    case F::upstreamNormalLevel:
    case F::upstreamFloodLevel:
        // These minimums come from the model itself, so the limits must be worked out again from
        // whatever model is current.
        return {m.heelElevation, std::nullopt};
    case F::downstreamNormalLevel:
    case F::downstreamFloodLevel:
        return {m.toeElevation, std::nullopt};
    case F::siltElevation:
        return {m.upstreamFoundationElevation, std::nullopt};
    case F::siltFrictionAngle:
        return {0.0, steepestSiltAngle};
    case F::upstreamOvertoppingFraction:
    case F::downstreamOvertoppingFraction:
        return {0.0, 100.0};
    case F::floatingDebrisDepth:
    case F::floatingDebrisCutoff:
        // The floating debris depth and cutoff have no limit in either direction.
        return {};
    default:
        // Every other field (the water and silt unit weights, the ice load and thickness, the
        // debris force) only has a floor of zero.
        return {0.0, std::nullopt};
    }
}

double shownReservoirField(const TParametres& model, TReservoirField field)
{
    // Example: an upstream overtopping fraction of 0.25 shows as 25, and a stored 1.2 becomes 120,
    // which is clamped to 100.
    const double value = model.*fieldOf(field);
    double shown = isOvertopping(field) ? value * 100 : value;
    const TFieldLimits limits = reservoirFieldLimits(model, field);
    // Example: an upstream normal level of 90 with the heel at 100 shows as 100.
    if (limits.minimum)
        shown = std::max(shown, *limits.minimum);
    if (limits.maximum)
        shown = std::min(shown, *limits.maximum);
    return shown;
}

void storeReservoirField(TParametres& model, TReservoirField field, double shown)
{
    // Nothing is clamped here. A shown 25 in an overtopping box is stored as 0.25.
    model.*fieldOf(field) = isOvertopping(field) ? shown / 100 : shown;
}

void applyReservoirOk(TParametres& m)
{
    // A reservoir flag is set when the level on either side stands above the bottom of the dam on
    // that side; a level equal to it counts as no water.
    m.setFlag(sfNormalLevel,
              m.upstreamNormalLevel > m.heelElevation || m.downstreamNormalLevel > m.toeElevation);
    m.setFlag(sfFloodLevel,
              m.upstreamFloodLevel > m.heelElevation || m.downstreamFloodLevel > m.toeElevation);
    // Ice needs both a positive load and a positive thickness; if either is zero, the flag is
    // cleared.
    m.setFlag(sfIce, m.iceLoad > 0 && m.iceThickness > 0);
    m.setFlag(sfSilt, m.siltElevation > m.upstreamFoundationElevation && m.siltUnitWeight > 0);
    m.setFlag(sfFloatingDebris, m.floatingDebrisForce > 0);
    // Every OK clears the analysed flag, even when no value has changed.
    m.setFlag(sfAnalysed, false);
}

} // namespace kelvo::ui
