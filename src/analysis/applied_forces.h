#pragma once

#include "model/parametres.h"

namespace kelvo {

// Sum of the applied forces that lie strictly above joint j, into jointLoads entry j:
// appliedForceH at appliedForceHElevation and appliedForceV at appliedForceVX. A force exactly
// on the joint line belongs to the joints below. When the components cancel (sum 0) while
// their moment does not, the point is the moment over 0.0001 times the largest component,
// a point far away that carries the couple harmlessly; with no moment either it is 0.
void computeAppliedForces(TParametres& model, int j);

} // namespace kelvo
