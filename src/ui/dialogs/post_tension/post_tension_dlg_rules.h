#pragma once

// The rules of the post-tensioning cables dialog: the unit labels, the checks made when the
// position and the elevation boxes are left, the anchor of the inclined cable on the downstream
// face, and what OK writes into the model.

#include "model/parametres.h"

#include <string>

namespace kelvo::ui {

struct TPostTensionUnits {
    std::string force;  // "kN" / "kips"
    std::string length; // "m" / "ft"
};
TPostTensionUnits postTensionUnits(bool imperial);

// The inclination of the cable from the downstream face, in degrees.
constexpr double smallestCableAngle = 0.001;
constexpr double steepestCableAngle = 89.999;

// The checks of the position and elevation boxes: the message refusing the value, empty when
// it is accepted. A cable without tension is not there, so nothing about it is refused.

// The vertical cable goes down from the crest: a position beyond the crest width, or before
// the upstream side of the crest, is refused.
std::string postTensionPositionRefusal(const TParametres& model, double tension, double position);

// The inclined cable is anchored on the downstream face, strictly between the toe and the
// crest elevations; another elevation is refused.
std::string postTensionElevationRefusal(const TParametres& model, double tension, double elevation);

// The x of the point of the downstream face at `elevation`: the vertical toe face up to the top
// of the toe, then the downstream slope, then the face up to the downstream crest corner.
double postTensionAnchorX(const TParametres& model, double elevation);

// The values of the boxes and the choice between active and passive load.
struct TPostTensionValues {
    double postTensionForce = 0;
    double postTensionPosition = 0;
    double postTensionForce2 = 0;
    double postTensionElevation = 0;
    double postTensionAngle = 0;
    bool postTensionPassive = false;
};
TPostTensionValues postTensionValues(const TParametres& model);

// What OK writes: the values (tensions never negative, the angle within its limits), the
// anchor's x, the post-tensioning flag when a cable carries a tension; the model is no longer
// analysed.
void applyPostTensionOk(TParametres& model, const TPostTensionValues& values);

} // namespace kelvo::ui
