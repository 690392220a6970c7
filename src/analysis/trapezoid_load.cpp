#include "analysis/trapezoid_load.h"

namespace kelvo {

TrapezoidLoad trapezoidLoad(double a, double b, double c, double d, double e, double f)
{
    const double heightAtC = a - b;
    const double heightAtF = d - e;
    const double width = c - f;
    const double heightSum = heightAtC + heightAtF;
    if (width == 0)
        return {0, f};
    if (heightSum == 0)
        return {0, f + width / 2};
    // A rectangle of the height at f plus a triangle of the difference, whose centroid lies
    // two thirds of the way towards c; their area-weighted mean reduces to this closed form.
    return {heightSum / 2 * width, f + width * (heightAtF + 2 * heightAtC) / (3 * heightSum)};
}

} // namespace kelvo
