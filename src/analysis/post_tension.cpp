#include "analysis/post_tension.h"

#include "geometry/polygon.h"

#include <cmath>
#include <numbers>

namespace kelvo {

namespace {

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

// Where the downstream cable's line meets the base line from the heel to the toe. A base
// parallel to the cable never meets it, and one within rounding of parallel meets it so far
// away that the cable's moment about the joint would drown in cancellation. The anchor, also
// on the cable's line of action, then serves as the point: the moment stays exact.
Point cableOnBaseLine(const TParametres& model, Point anchor, double angle)
{
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    const Point heel{0, model.heelElevation};
    const Point toe{model.baseLength, model.toeElevation};
    const double dx = toe.x - heel.x;
    const double dy = toe.y - heel.y;
    // Sine of the angle between the cable and the base, times the base length.
    const double cross = cosine * dy - sine * dx;
    if (std::abs(cross) <= 1e-9 * std::hypot(dx, dy))
        return anchor;
    const Point below{anchor.x - 100 * cosine, anchor.y - 100 * sine};
    return segmentIntersection(below, anchor, heel, toe).point;
}

} // namespace

void computePostTension(TParametres& model, int j)
{
    Tjointload& loads = model.jointLoads;
    loads.crestPostTension()[j] = -model.postTensionForce;
    loads.crestPostTensionX()[j] = model.upstreamOffset + model.postTensionPosition;

    const Point anchor{model.postTensionX, model.postTensionElevation};
    if (model.joints.downstreamY[j] >= anchor.y) {
        loads.downstreamPostTensionH()[j] = 0;
        loads.downstreamPostTensionV()[j] = 0;
        return;
    }
    const double angle = radians(model.postTensionAngle);
    loads.downstreamPostTensionH()[j] = -std::cos(angle) * model.postTensionForce2;
    loads.downstreamPostTensionV()[j] = -std::sin(angle) * model.postTensionForce2;

    Point point;
    if (j == 0) {
        point = cableOnBaseLine(model, anchor, angle);
    } else {
        point.y = model.joints.elevation[j];
        point.x = anchor.x - (anchor.y - point.y) * std::tan(radians(90 - model.postTensionAngle));
    }
    loads.downstreamPostTensionElevation()[j] = point.y;
    loads.downstreamPostTensionVX()[j] = point.x;
}

} // namespace kelvo
