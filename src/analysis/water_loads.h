#pragma once

#include "analysis/point_load.h"
#include "model/parametres.h"

namespace kelvo {

// Horizontal thrust of a liquid of unit weight `unitWeight` whose surface is at `level` on a
// face that runs from elevation `bottom` up to the crest elevation `crest`. When the level is
// above the crest only the face up to the crest is loaded: the thrust is the triangle of the
// full depth minus the triangle above the crest. Positive magnitude; the caller gives the
// direction. Zero (at elevation 0) when the level is not above the bottom.
PointLoad faceThrust(double level, double bottom, double crest, double unitWeight);

// Weight (negative) and x of the material of unit weight `unitWeight` lying vertically above
// the upstream batter, from (0, C) to (L2, E), up to its surface `level`. Only the part of the
// batter above the elevation `bottom` carries it (the joint, or the foundation the silt rests
// on). When the level is above E the material extends to the upstream face x = L2. Zero when
// L2 = 0 or when no part of the batter above `bottom` lies below the level: a reservoir at or
// below the foot of the batter leaves it dry.
PointLoad weightOnUpstreamBatter(const TParametres& model, double level, double bottom,
                                 double unitWeight);

// Weight (negative) and x of the water lying vertically above the two sloping segments of the
// downstream face, (L1, D) - (L2 + L3, F) - (L2 + L4, G), from the elevation `bottom` of the
// joint's downstream end up to the surface `level`. The vertical toe face below D carries
// none; when the level is above G the upper segment's line is extended above the crest
// corner. The two segments' pieces are combined by area.
PointLoad waterOnDownstreamFace(const TParametres& model, double level, double bottom);

// Weight (negative) and x of the water flowing over the crest when `level` is above G: the
// head on the crest is upstreamOvertoppingFraction (level - G) at x = L2 and
// downstreamOvertoppingFraction (level - G) at x = L2 + L4.
PointLoad crestWaterWeight(const TParametres& model, double level);

} // namespace kelvo
