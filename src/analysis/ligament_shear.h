#pragma once

#include "model/parametres.h"

namespace kelvo {

// Shear stress over the ligament: the parabola tau(s) = downstreamShear + r s + q s^2, s
// measured from the downstream end of the ligament, and its largest value by magnitude.
struct LigamentShear {
    double maximum = 0;
    double position = 0; // percent of the joint length from the upstream end
    double q = 0;
    double r = 0;
    double downstreamShear = 0;
};

// Shear stresses at the ligament ends (from the free faces the joint meets), the stresses
// parallel to those faces, and the parabolic shear distribution whose integral is the
// shear force of combination c on joint j. Stores the four end stresses.
LigamentShear computeLigamentShear(TParametres& model, int combination, int joint);

// Angles from the vertical of the faces at the ends of joint j: upstream positive when the
// face leans downstream at its top, downstream positive when it leans upstream at its top.
struct FaceAngles {
    double upstream = 0;   // degrees
    double downstream = 0; // degrees
};

FaceAngles faceAngles(const TParametres& model, int joint);

} // namespace kelvo
