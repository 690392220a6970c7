#pragma once

// Pseudo-static (seismic coefficient) loads of a joint: the inertia of the dam section and
// of the concentrated masses, Westergaard's hydrodynamic forces of both reservoirs and the
// dynamic force of the silt. Every force is computed with the peak accelerations (stress
// analysis) and with the sustained ones (stability analysis, the `...Sustained` arrays).
// Positive accelerations give negative forces; the terms taken over from the static water
// and silt forces keep the signs of those forces.

#include "model/parametres.h"

#include <stdexcept>

namespace kelvo {

// Raised when Westergaard's compressibility factor 1 / sqrt(1 - c (h / te / 1000)^2) has no
// real value: the reservoir is too deep for the accelerogram period (the period is shorter
// than the reservoir's own). The message names the face, the depth and the period.
class ECompressibilityError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Inertia of the section above joint j: self-weight times each acceleration, at the
// centroid of the section. All zero when the pseudo-static method is not defined.
void computeDamInertia(TParametres& model, int j);

// Inertia of the concentrated masses above joint j (a mass on the joint line counts), at the
// mass-weighted elevation (horizontal) and x (vertical).
void computeMassInertia(TParametres& model, int j);

// Hydrodynamic forces of the upstream and downstream reservoirs on the part of the section
// above joint j, with the inclined-face treatment `correctionType` (0 cos², 1 Corns et al.,
// 2 generalized Westergaard, 3 none; any other code is treated as 2). Zero when neither
// seismic method is defined. Throws ECompressibilityError, before writing anything, when the
// compressibility factor of a face is undefined.
void computeReservoirHydrodynamics(TParametres& model, int j, int correctionType);

// Dynamic force of the silt deposit against the upstream face above joint j, with the
// model's inclinedFaceCorrection. Zero when neither seismic method is defined.
void computeSiltHydrodynamics(TParametres& model, int j);

} // namespace kelvo
