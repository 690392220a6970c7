/*
 * Solves the straight line through two points for x at a given height, with a guard for equal
 * heights.
 */
#include "geometry/numeric.h"

namespace kelvo {

double linearAt(double y, double y1, double x1, double y2, double x2)
{
    if (y1 == y2)
        return (x1 + x2) / 2;
    return x1 + (y - y1) * (x2 - x1) / (y2 - y1);
}

} // namespace kelvo
