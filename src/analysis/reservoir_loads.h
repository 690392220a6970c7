#pragma once

#include "model/parametres.h"

namespace kelvo {

// Water, crest overtopping, ice, floating debris and silt loads on the part of the section
// above joint j, written into the jointLoads arrays of entry j: the horizontal thrusts and the
// weights on the upstream batter and the downstream face at the normal and at the flood
// levels, the weight of the water over the crest, the ice, the debris and the silt. A load
// that does not act is stored as 0 with a point of 0. For the base joint (j = 0) the joint's
// elevation is first set to the heel elevation.
// With `resampleFlood` (the Monte-Carlo simulation) the flood levels are first moved for the
// current sample by resampleFloodLevels.
void computeReservoirLoads(TParametres& model, int j, bool resampleFlood);

// Moves the flood levels for a Monte-Carlo sample: the upstream flood level becomes the normal
// level plus sampledFloodIncrease, and the downstream flood level rises by the new overtopping
// of the crest times the ratio b of the current tailwater depth above I to the current
// overtopping above G (b = 0 without tailwater, b = 1 without overtopping). The rise adds to
// the current downstream level, so the caller restores the deterministic levels before each
// sample.
void resampleFloodLevels(TParametres& model);

} // namespace kelvo
