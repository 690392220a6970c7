#pragma once

// The rules of the "Force data" dialog: where a force on the upstream face, on the crest or
// on the downstream face of the section acts, which boxes the chosen location lets the user
// fill and within which limits, and the zero force check.

#include "model/parametres.h"
#include "ui/widgets/numeric_edit_rules.h"

#include <optional>
#include <string>

namespace kelvo::ui {

// The items of "Select force location", in order.
enum TForceLocation : int { flUpstreamFace, flCrest, flDownstreamFace, flUserDefined };

struct TForceBox {
    bool enabled = true;
    TNumberLimits limits;
};

// The elevation and position boxes for a location, which of them gets the focus, and the
// elevation the location sets (the crest's).
struct TForceLocationBoxes {
    TForceBox elevation;
    TForceBox position;
    bool focusOnPosition = false;
    std::optional<double> elevationValue;
};
TForceLocationBoxes forceLocationBoxes(const TParametres& model, TForceLocation location);

// Where the force acts once OK is pressed: on a face, the x of the face at the entered
// elevation (the elevation brought within the face first); on the crest, the crest's elevation
// and the entered x within the crest; anywhere, both as entered.
struct TForcePoint {
    double x = 0;
    double elevation = 0;
};
TForcePoint forcePoint(const TParametres& model, TForceLocation location, TForcePoint entered);

// "Force is zero!" when both components are zero, else nothing.
std::optional<std::string> checkForce(const TAppliedForce& force);

} // namespace kelvo::ui
