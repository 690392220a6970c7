#pragma once

// Uplift pressure diagrams: eight points along a joint, the two marked points whose values
// are the ligament-end pressures, and the load such a diagram puts on the joint.

#include "model/parametres.h"

#include <array>
#include <initializer_list>
#include <limits>
#include <span>

namespace kelvo {

// One point of a diagram: s is the distance from the joint's upstream end, h the head
// (or, for a stored diagram, the pressure) there.
struct UpliftPoint {
    double s = 0;
    double h = 0;
};

using UpliftPoints = std::array<UpliftPoint, upliftPointCount>;

// A diagram always has 8 points: the points after the last point of a shape repeat it.
// The marks are 1-based indices of the points at the upstream and downstream ligament ends.
struct UpliftDiagram {
    UpliftPoints points{};
    int upstreamMark = 1;
    int downstreamMark = upliftPointCount;
};

// Builds a diagram from the points of a shape (1 to 8 of them), padding with the last one.
UpliftDiagram makeDiagram(std::initializer_list<UpliftPoint> shape, int upstreamMark,
                          int downstreamMark);

// The diagram of a joint without any uplift: every point (0, 0).
UpliftDiagram emptyDiagram();

// Head at distance s: linear between the two points that bracket s; where two consecutive
// points share the distance s (a vertical jump) the smaller of their heads. Before the first
// point and after the last the end heads hold.
double diagramHeadAt(const UpliftPoints& points, double s);

// Area under a diagram and its first moment about the joint's upstream end.
struct DiagramLoad {
    double area = 0;
    double moment = 0;

    // Centroid distance of the area; 0 for an empty area.
    double position() const { return area == 0 ? 0 : moment / area; }
    DiagramLoad operator+(const DiagramLoad& other) const
    {
        return {area + other.area, moment + other.moment};
    }
};

// Sum of the trapezoids (trapezoidLoad) between consecutive points, each clipped to
// [from, to], and of their moments. A segment that runs back towards the upstream end counts
// negatively.
DiagramLoad diagramLoad(std::span<const UpliftPoint> points,
                        double from = -std::numeric_limits<double>::infinity(),
                        double to = std::numeric_limits<double>::infinity());

// The stored diagram of joint j and combination c: distances and pressures.
UpliftPoints storedUpliftDiagram(const TParametres& model, int j, int c);

} // namespace kelvo
