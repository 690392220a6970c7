#pragma once

#include "model/parametres.h"

namespace kelvo {

// Sets joint 0 from the dimensions: from the heel (0, A) to the toe (L1, B), its length,
// its angle in degrees and material 0.
void rebuildBaseJoint(TParametres& model);

// End points and length of every lift joint 1..liftJointCount from its elevation and angle,
// then rebuilds the base joint. A joint whose line leaves the section through none of the
// downstream faces gets its downstream end at its upstream end and a length of 0.
void computeJointGeometry(TParametres& model);

// True when a lift joint may start at elevation e: below the crest and above the heel or
// the toe.
bool liftJointWithinDam(const TParametres& model, double e);

} // namespace kelvo
