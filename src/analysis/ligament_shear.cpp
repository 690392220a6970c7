#include "analysis/ligament_shear.h"

#include "analysis/joint_frame.h"

#include <cmath>

namespace kelvo {

FaceAngles faceAngles(const TParametres& model, int joint)
{
    const JointFrame g = jointFrame(model, joint);
    const double l1 = model.baseLength;
    const double l2 = model.upstreamOffset;
    const double l3 = model.downstreamSlopeOffset;
    const double l4 = model.crestWidth;
    const double a = model.heelElevation;
    const double b = model.toeElevation;
    const double c = model.upstreamBatterBottomElevation;
    const double d = model.downstreamToeTopElevation;
    const double e = model.upstreamBatterTopElevation;
    const double f = model.downstreamSlopeTopElevation;
    const double top = model.crestElevation;

    // A joint's end belongs to the part of the dam above the joint: where two face segments
    // meet, the free face there is the segment that starts at that elevation (a batter
    // starting at the heel, a slope starting at the toe).
    FaceAngles angles;
    if (g.yu < e && g.yu >= c)
        angles.upstream = radiansToDegrees(std::atan2(l2, e - c));
    else if (g.yu < a)
        angles.upstream = radiansToDegrees(std::atan2(l1, a - b)) - 90;

    if (g.yd >= f)
        angles.downstream = radiansToDegrees(std::atan2(l3 - l4, top - f));
    else if (g.yd >= d)
        angles.downstream = radiansToDegrees(std::atan2(l1 - l2 - l3, f - d));
    else if (g.yd < b)
        angles.downstream = radiansToDegrees(std::atan(l1 / (a - b))) - 90;
    return angles;
}

LigamentShear computeLigamentShear(TParametres& model, int combination, int joint)
{
    const int c = combination;
    const JointFrame g = jointFrame(model, joint);
    TJointStress& st = model.joints.stresses;
    const double upstreamStress = entry(st.upstreamNormalStress, c, joint);
    const double downstreamStress = entry(st.downstreamNormalStress, c, joint);
    const double shearForce = entry(model.joints.resultants.shearForce, c, joint);
    const double openUpstream = entry(model.joints.ligamentUpstreamCrack, c, joint);
    const double openDownstream = entry(model.joints.ligamentDownstreamCrack, c, joint);

    // Next to a free face the stress is a uniaxial stress parallel to the face, so the
    // joint's shear and normal stresses there are tied by tau = sigma tan(beta), beta being
    // the angle from the joint normal to the face, positive towards downstream. The joint
    // normal leans upstream by the joint angle: beta is the joint angle plus the upstream
    // face angle at the heel end, and the joint angle minus the downstream face angle at
    // the toe end (a downstream face leans upstream).
    const FaceAngles faces = faceAngles(model, joint);
    const double tanUpstream = std::tan(degreesToRadians(g.angle + faces.upstream));
    const double tanDownstream = std::tan(degreesToRadians(g.angle - faces.downstream));
    const double upstreamShear = tanUpstream * upstreamStress;
    const double downstreamShear = tanDownstream * downstreamStress;
    entry(st.upstreamShearStress, c, joint) = upstreamShear;
    entry(st.downstreamShearStress, c, joint) = downstreamShear;
    entry(st.upstreamFaceStress, c, joint) = (1 + tanUpstream * tanUpstream) * upstreamStress;
    entry(st.downstreamFaceStress, c, joint) =
        (1 + tanDownstream * tanDownstream) * downstreamStress;

    LigamentShear shear;
    shear.downstreamShear = downstreamShear;
    shear.maximum = upstreamShear;
    shear.position = openUpstream * 100;
    if (g.length == 0)
        return shear;

    double ls = (1 + openDownstream - openUpstream) * g.length;
    if (ls == 0)
        ls = g.length;
    const double mean = 6 * shearForce / ls;
    shear.q = (3 * upstreamShear + 3 * downstreamShear - mean) / (ls * ls);
    shear.r = -(2 * upstreamShear + 4 * downstreamShear - mean) / ls;

    // The largest magnitude among the vertex of the parabola (when it lies on the
    // ligament) and the two ends; the upstream end wins ties with the downstream one.
    const auto percent = [&](double sFromDownstream) {
        return (openUpstream * g.length + ls - sFromDownstream) / g.length * 100;
    };
    if (std::abs(downstreamShear) > std::abs(upstreamShear)) {
        shear.maximum = downstreamShear;
        shear.position = percent(0);
    }
    if (shear.q != 0) {
        const double vertex = -shear.r / (2 * shear.q);
        if (vertex >= 0 && vertex <= ls) {
            const double peak = downstreamShear + shear.r * vertex + shear.q * vertex * vertex;
            if (std::abs(peak) >= std::abs(shear.maximum)) {
                shear.maximum = peak;
                shear.position = percent(vertex);
            }
        }
    }
    return shear;
}

} // namespace kelvo
