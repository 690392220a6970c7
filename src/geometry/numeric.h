#pragma once

namespace kelvo {

// The x of the straight line through (x1, y1) and (x2, y2) at height y, extended beyond the
// two points when y lies outside them. When y1 = y2 the line is horizontal and has no single
// x at height y; the mean (x1 + x2) / 2 is returned instead. With the roles of x and y
// exchanged it is plain linear interpolation of an ordinate at a given abscissa.
double linearAt(double y, double y1, double x1, double y2, double x2);

} // namespace kelvo
