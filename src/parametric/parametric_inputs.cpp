/*
 * Sets the inputs a parametric analysis varies from a new value and the deterministic model. These
 * are the downstream level that follows a new upstream level, the last applied force along its
 * deterministic direction, and seismic accelerations scaled from the horizontal peak. Each setter
 * derives its result from deterministic values only, never from the model's current state, so
 * repeated samples do not compound.
 */
#include "parametric/parametric_inputs.h"

#include <algorithm>
#include <cmath>

namespace kelvo {

double raisedDownstreamLevel(double z0, double d0, double crest, double downstreamFoundation,
                             double z)
{
    // Both depths are clamped at 0, so a reservoir below the crest or a tailwater below the
    // foundation counts as none.
    const double overtopping = std::max(z0 - crest, 0.0);
    const double tailwater = std::max(d0 - downstreamFoundation, 0.0);
    double rho = 1;
    if (overtopping > 0)
        rho = tailwater / overtopping;
    // A new level at or below the crest leaves the downstream level at d0.
    return d0 + rho * std::max(z - crest, 0.0);
}

void setLastAppliedForceMagnitude(TParametres& model, const TAppliedForce& deterministic,
                                  double magnitude)
{
    if (model.forces.items.empty())
        return;
    TAppliedForce& force = model.forces.items.back();
    const double length = std::hypot(deterministic.horizontalForce, deterministic.verticalForce);
    if (length == 0) {
        force.horizontalForce = 0;
        force.verticalForce = 0;
        return;
    }
    // A deterministic force of (3, 4), length 5, with magnitude 10 becomes (6, 8).
    force.horizontalForce = magnitude * deterministic.horizontalForce / length;
    force.verticalForce = magnitude * deterministic.verticalForce / length;
}

SeismicAccelerations seismicAccelerations(const TParametres& model)
{
    return {model.peakHorizontalAcceleration,    model.peakVerticalAcceleration,
            model.peakSpectralAcceleration,      model.sustainedHorizontalAcceleration,
            model.sustainedVerticalAcceleration, model.sustainedSpectralAcceleration};
}

void setPeakHorizontalAcceleration(TParametres& model, const SeismicAccelerations& deterministic,
                                   double hpga)
{
    model.peakHorizontalAcceleration = hpga;
    // Example: deterministic peaks of 0.2 horizontal and 0.1 vertical with a drawn 0.3 give a
    // scale of 1.5 and a vertical peak of 0.15.
    const double scale =
        deterministic.peakHorizontal == 0 ? 1 : hpga / deterministic.peakHorizontal;
    model.peakVerticalAcceleration = deterministic.peakVertical * scale;
    model.peakSpectralAcceleration = deterministic.peakSpectral * scale;
    model.sustainedHorizontalAcceleration = deterministic.sustainedHorizontal * scale;
    model.sustainedVerticalAcceleration = deterministic.sustainedVertical * scale;
    model.sustainedSpectralAcceleration = deterministic.sustainedSpectral * scale;
}

} // namespace kelvo
