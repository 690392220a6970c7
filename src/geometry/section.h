#pragma once

#include "geometry/polygon.h"
#include "model/parametres.h"

#include <array>
#include <vector>

namespace kelvo {

// Vertices of the section outline, counter-clockwise from the toe.
enum SectionVertex : int {
    svToe,              // (L1, B)
    svToeTop,           // (L1, D), top of the vertical downstream toe face
    svSlopeTop,         // (L2 + L3, F), top of the downstream slope
    svCrestDownstream,  // (L2 + L4, G)
    svCrestUpstream,    // (L2, G)
    svBatterTop,        // (L2, E), top of the upstream batter
    svBatterFoot,       // (0, C), foot of the upstream batter
    svHeel,             // (0, A)
    sectionVertexCount, // 8
};

using SectionOutline = std::array<Point, sectionVertexCount>;

// The eight outline vertices of the section, indexed by SectionVertex.
SectionOutline sectionOutline(const TParametres& model);

// True when the section geometry counts as defined: L1 > 0 and the crest is above the heel
// or above the toe.
bool sectionGeometryDefined(const TParametres& model);

// Closed polygon (last point = first) of the part of the section above joint j, from the
// joint's downstream end counter-clockwise round the outline to its upstream end.
std::vector<Point> sectionPolygonAboveJoint(const TParametres& model, int j);

// Area, centroid and self-weight (negative, downward) of the part of the section above
// joint j, into joints.areaAbove[j] and jointLoads selfWeight, selfWeightX and
// selfWeightElevation [j]. Throws EPolygonError for a degenerate polygon.
void sectionAboveJoint(TParametres& model, int j);

// Whether a point lies above joint j (a point on the joint line counts as above).
bool pointAboveJoint(const TParametres& model, int j, Point p);

// Weight (negative) of the concentrated masses above joint j and the x of that weight,
// into jointLoads massWeight[j] and massWeightX[j] (x = 0 when no mass lies above).
void massesAboveJoint(TParametres& model, int j);

} // namespace kelvo
