#pragma once

#include "model/parametres.h"

namespace kelvo {

// Post-tensioning loads on the part of the section above joint j, into jointLoads entry j.
// The vertical cable from the crest (postTensionForce at x = L2 + postTensionPosition) pulls
// every joint downward. The cable anchored on the downstream face at (postTensionX,
// postTensionElevation) descends upstream at postTensionAngle below the horizontal; it pulls
// upstream and downward on the joints whose downstream end lies below the anchor, at the
// point where its line meets the joint: at the joint's elevation for a lift joint, on the
// base line for the base joint. For a joint at or above the anchor the two components are 0
// and the point is kept.
void computePostTension(TParametres& model, int j);

} // namespace kelvo
