#pragma once

// The rules of the section geometry dialog: what leaving each field does to the other
// elevations, and what OK writes into the model.

#include "model/parametres.h"

#include <array>
#include <optional>
#include <string>

namespace kelvo::ui {

// The fifteen fields of the dialog, top to bottom.
enum class TDimensionField {
    gravity,
    concreteDensity,
    baseLength,                    // L1
    upstreamOffset,                // L2
    downstreamSlopeOffset,         // L3
    crestWidth,                    // L4
    heelElevation,                 // A
    toeElevation,                  // B
    upstreamBatterBottomElevation, // C
    downstreamToeTopElevation,     // D
    upstreamBatterTopElevation,    // E
    downstreamSlopeTopElevation,   // F
    crestElevation,                // G
    upstreamFoundationElevation,   // H
    downstreamFoundationElevation, // I
};
constexpr int dimensionFieldCount = 15;
// The thirteen fields from L1 on define the section.
constexpr int firstSectionField = static_cast<int>(TDimensionField::baseLength);

using TDimensionValues = std::array<double, dimensionFieldCount>;

// The model's field behind a field of the dialog.
double& dimensionField(TParametres& model, TDimensionField field);
double dimensionField(const TParametres& model, TDimensionField field);

// The fifteen values of the model, in the order of the fields.
TDimensionValues dimensionValues(const TParametres& model);

// True when one of the thirteen section values differs from the model's.
bool sectionDiffers(const TDimensionValues& shown, const TParametres& model);

// What leaving a field did besides moving values of the model.
struct TDimensionExit {
    std::string warning; // shown in a warning box when not empty
};

// Leaving `field` with `value`: stores it into `model` and keeps the elevations in order
// (A <= C <= E <= G, B <= D <= F <= G, A <= H <= G, B <= I <= G), dragging the reservoir levels
// and the silt elevation along when A, B, H or I moves them. L1, L3, L4, the gravity and the
// volumetric mass are never negative. An upstream or downstream foundation elevation below its
// heel or toe or above the crest is refused with a warning and set to the heel or toe.
TDimensionExit leaveDimensionField(TParametres& model, TDimensionField field, double value);

// The section the sketch beside the dimensions draws, in the model's units: the section as
// typed once it can be drawn (L1 > 0 and G above A or B), else a section of fixed proportions
// whose heel lies level with, above or below its toe as A lies to B.
struct TSketchSection {
    double l1, l2, l3, l4;            // lengths
    double a, b, c, d, e, f, g, h, i; // elevations
    bool asTyped = false;
};
TSketchSection sketchSection(const TParametres& model);

// Why OK refuses the section shown: an outline that is empty or crosses itself, in words that
// name the dimensions at fault; nothing when the section can be a dam.
std::optional<std::string> dimensionOkRefusal(const TParametres& model,
                                              const TDimensionValues& shown);

// The question OK asks before the section of a model that has one is changed.
constexpr const char* eraseQuestion = "This will erase all the previous data";

// True when OK must ask eraseQuestion first: the model has a section and `changed` says a
// section value was changed.
bool okNeedsEraseQuestion(const TParametres& model, bool changed);

// What OK writes: after the erase question was answered Yes, `model` is first started afresh
// in its unit system; gravity and volumetric mass always take the values shown; when `changed`,
// the section takes them too, the reservoir levels and the silt elevation go to the foundation
// elevations, the base joint is rebuilt and its crack lengths cleared. The section is defined
// when L1 > 0 and G lies above A or B; the model is no longer analysed.
void applyDimensionOk(TParametres& model, const TDimensionValues& shown, bool changed,
                      bool startAfresh);

} // namespace kelvo::ui
