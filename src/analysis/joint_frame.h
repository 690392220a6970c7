#pragma once

#include "model/parametres.h"

#include <cmath>
#include <numbers>

namespace kelvo {

// The line of joint j: its two ends, its length and the direction it rises downstream.
struct JointFrame {
    double xu = 0;
    double yu = 0;
    double xd = 0;
    double yd = 0;
    double length = 0;
    double angle = 0; // degrees
    double cosAngle = 1;
    double sinAngle = 0;

    // The point at fraction f of the joint from its upstream end.
    double xAt(double f) const { return xu + (xd - xu) * f; }
    double yAt(double f) const { return yu + (yd - yu) * f; }
};

inline double degreesToRadians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

inline double radiansToDegrees(double radians)
{
    return radians * 180.0 / std::numbers::pi;
}

inline JointFrame jointFrame(const TParametres& model, int joint)
{
    const auto j = static_cast<std::size_t>(joint);
    const TJoint& g = model.joints;
    JointFrame f;
    f.xu = g.upstreamX[j];
    f.yu = g.upstreamY[j];
    f.xd = g.downstreamX[j];
    f.yd = g.downstreamY[j];
    f.length = g.length[j];
    f.angle = g.angle[j];
    f.cosAngle = std::cos(degreesToRadians(f.angle));
    f.sinAngle = std::sin(degreesToRadians(f.angle));
    return f;
}

inline const TJointMaterial& jointMaterial(const TParametres& model, int joint)
{
    return model.jointMaterials[static_cast<std::size_t>(
        model.joints.materialIndex[static_cast<std::size_t>(joint)])];
}

// Per-combination group entry of joint j, combination c.
template <typename Group> auto& entry(Group& group, int combination, int joint)
{
    return group[static_cast<std::size_t>(combination - 1)][static_cast<std::size_t>(joint)];
}

} // namespace kelvo
