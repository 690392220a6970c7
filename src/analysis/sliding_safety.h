#pragma once

#include "analysis/joint_stresses.h"
#include "model/parametres.h"

namespace kelvo {

// One shear strength of a joint material (peak or residual).
struct ShearStrength {
    double frictionAngle = 0; // degrees
    double cohesion = 0;
    double cohesionStress = 0; // compressive stress that mobilises the whole cohesion
    bool bilinear = false;     // strength model "option 2"
};

ShearStrength peakStrength(const TJointMaterial& material);
ShearStrength residualStrength(const TJointMaterial& material);

// Friction angle of the strength envelope below the cohesion stress: with the bilinear
// model the line from the origin to the point where the cohesion is fully mobilised.
double apparentFrictionAngle(const ShearStrength& strength);

// Sliding safety of joint j for combination c with one shear strength, by the method of
// the model (shear friction or limit equilibrium), with the post-tensioning active or
// passive. `rockWedge` is the horizontal passive resistance of the rock in front of it.
double slidingSafety(const TParametres& model, int joint, int combination,
                     const JointResultants& resultants, double rockWedge,
                     const ShearStrength& strength);

} // namespace kelvo
