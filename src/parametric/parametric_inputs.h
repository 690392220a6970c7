#pragma once

// Inputs that the parametric analyses vary, set from a new value and the deterministic model.

#include "model/parametres.h"

namespace kelvo {

// The downstream level that goes with a new upstream level z of the same reservoir state,
// from the deterministic upstream level z0, downstream level d0, crest elevation G and
// downstream foundation elevation I: d0 + rho max(z - G, 0). The tailwater follows the
// overtopping: rho is the ratio of the deterministic tailwater depth max(d0 - I, 0) to the
// deterministic overtopping max(z0 - G, 0); 0 when the deterministic model overtops without
// tailwater, 1 when it does not overtop.
double raisedDownstreamLevel(double z0, double d0, double crest, double downstreamFoundation,
                             double z);

// Gives the last applied force the magnitude `magnitude` along the direction of its
// deterministic value `deterministic` (a negative magnitude reverses it). A deterministic force
// of no magnitude has no direction: the force then stays 0. Nothing happens without forces.
void setLastAppliedForceMagnitude(TParametres& model, const TAppliedForce& deterministic,
                                  double magnitude);

// The six seismic accelerations of a model, in g.
struct SeismicAccelerations {
    double peakHorizontal = 0;
    double peakVertical = 0;
    double peakSpectral = 0;
    double sustainedHorizontal = 0;
    double sustainedVertical = 0;
    double sustainedSpectral = 0;
};

SeismicAccelerations seismicAccelerations(const TParametres& model);

// Sets the horizontal peak ground acceleration to `hpga` and scales the five other
// accelerations by hpga over the deterministic one, so that the earthquake keeps its shape.
// With a deterministic horizontal peak acceleration of 0 there is no shape to scale: the other
// five keep their deterministic values.
void setPeakHorizontalAcceleration(TParametres& model, const SeismicAccelerations& deterministic,
                                   double hpga);

} // namespace kelvo
