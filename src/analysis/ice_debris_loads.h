#pragma once

#include "analysis/point_load.h"
#include "model/parametres.h"

namespace kelvo {

// Ice thrust (positive downstream) on the part of the dam above a joint whose upstream end is
// at `jointElevation`, at the elevation of the middle of the part of the ice sheet above the
// joint. The sheet lies from upstreamNormalLevel - iceThickness up to upstreamNormalLevel and
// acts while the reservoir is not above the crest by more than its thickness. A load without
// a positive thickness is treated as no ice: the thickness divides the load and the reservoir
// dialog does not mark such ice as defined.
PointLoad iceThrust(const TParametres& model, double jointElevation);

// Floating debris thrust (positive downstream), at floatingDebrisDepth from the upstream flood
// level; it acts on the joints below that point while the flood level is not above the crest
// by more than floatingDebrisCutoff.
PointLoad floatingDebrisThrust(const TParametres& model, double jointElevation);

} // namespace kelvo
