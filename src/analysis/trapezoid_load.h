#pragma once

namespace kelvo {

// Area of a region between two straight lines over an interval, and the abscissa of its
// centroid.
struct TrapezoidLoad {
    double area = 0;
    double centroid = 0;
};

// The region over the interval from abscissa f to abscissa c bounded above by the line
// through d (at f) and a (at c) and below by the line through e (at f) and b (at c).
// Area = ((a - b) + (d - e)) / 2 * (c - f), signed: it is negative when c < f or when the
// lower line lies above the upper one. With the axes exchanged (abscissas are elevations,
// ordinates are x or pressures) it measures horizontal strips.
// When c = f the area is 0 and the centroid is f. When both heights are zero over a
// non-empty interval the area is 0 and the centroid is taken at the middle of the interval.
TrapezoidLoad trapezoidLoad(double a, double b, double c, double d, double e, double f);

} // namespace kelvo
