#include "geometry/joint_geometry.h"

#include "geometry/numeric.h"
#include "geometry/polygon.h"
#include "geometry/section.h"

#include <cmath>
#include <numbers>

namespace kelvo {

namespace {

// Relative tolerance on the segment parameters of a crossing. A joint that leaves the section
// exactly through an outline vertex must not be lost to rounding on both faces that meet
// there, and a crossing at the joint's own upstream end (a joint that starts on the base
// line crosses it there) must not count as its downstream end.
constexpr double crossingTolerance = 1e-9;

double degreesToRadians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

double radiansToDegrees(double radians)
{
    return radians * 180 / std::numbers::pi;
}

// x of the upstream end of a lift joint that starts at elevation y. The rules are tested in
// order and a later match overrides an earlier one.
double upstreamEndX(const TParametres& model, double y)
{
    const double a = model.heelElevation;
    const double b = model.toeElevation;
    const double c = model.upstreamBatterBottomElevation;
    const double e = model.upstreamBatterTopElevation;
    const double l2 = model.upstreamOffset;
    double x = 0;
    if (a > b && b <= y && y <= a) // on the base line, which falls from the heel to the toe
        x = linearAt(y, b, model.baseLength, a, 0);
    if (a <= y && y <= c)
        x = 0;
    if (c < y && y < e) // on the upstream batter
        x = linearAt(y, e, l2, c, 0);
    if (e <= y && y <= model.crestElevation)
        x = l2;
    return x;
}

// First crossing of the joint line from `up` (out to 2 L1 along the joint) with the
// downstream outline: base line, toe face, downstream slope, upper downstream face, crest.
// Returns `up` when the line leaves the section through none of them.
Point downstreamEnd(const TParametres& model, Point up, double angleDegrees)
{
    const SectionOutline v = sectionOutline(model);
    const double theta = degreesToRadians(angleDegrees);
    const double reach = 2 * model.baseLength;
    const Point far{up.x + reach * std::cos(theta), up.y + reach * std::sin(theta)};
    const std::array<std::array<Point, 2>, 5> faces{{
        {v[svToe], v[svHeel]},
        {v[svToeTop], v[svToe]},
        {v[svSlopeTop], v[svToeTop]},
        {v[svCrestDownstream], v[svSlopeTop]},
        {v[svCrestDownstream], v[svCrestUpstream]},
    }};
    for (const auto& face : faces) {
        // s runs along the joint from its upstream end (0) to the far point (1).
        const SegmentCrossing x = segmentIntersection(far, up, face[0], face[1]);
        // A face parallel to the joint gives u = s = 0 and is passed over.
        const bool onFace = x.u >= -crossingTolerance && x.u <= 1 + crossingTolerance;
        const bool pastUpstreamEnd = x.s > crossingTolerance && x.s <= 1 + crossingTolerance;
        if (onFace && pastUpstreamEnd)
            return x.point;
    }
    return up;
}

} // namespace

void rebuildBaseJoint(TParametres& model)
{
    TJoint& joints = model.joints;
    const double a = model.heelElevation;
    const double b = model.toeElevation;
    const double l1 = model.baseLength;
    joints.elevation[0] = a;
    joints.upstreamY[0] = a;
    joints.upstreamX[0] = 0;
    joints.downstreamX[0] = l1;
    joints.downstreamY[0] = b;
    joints.length[0] = std::hypot(l1, b - a);
    joints.materialIndex[0] = 0;
    // atan2 equals atan((B - A) / L1) for L1 > 0 and stays finite for an undefined section
    // (L1 = 0), where the quotient would be infinite or not a number.
    joints.angle[0] = radiansToDegrees(std::atan2(b - a, l1));
}

void computeJointGeometry(TParametres& model)
{
    TJoint& joints = model.joints;
    for (int j = 1; j <= model.liftJointCount; ++j) {
        const double y = joints.elevation[j];
        const Point up{upstreamEndX(model, y), y};
        const Point down = downstreamEnd(model, up, joints.angle[j]);
        joints.upstreamX[j] = up.x;
        joints.upstreamY[j] = up.y;
        joints.downstreamX[j] = down.x;
        joints.downstreamY[j] = down.y;
        joints.length[j] = std::hypot(up.x - down.x, up.y - down.y);
    }
    rebuildBaseJoint(model);
}

bool liftJointWithinDam(const TParametres& model, double e)
{
    return e < model.crestElevation && (e > model.heelElevation || e > model.toeElevation);
}

} // namespace kelvo
