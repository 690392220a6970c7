#pragma once

#include "model/parametres.h"

namespace kelvo {

// Resultants of the factored loads of one joint and combination, in the joint's frame.
struct JointResultants {
    double sumVertical = 0;   // all vertical loads with the uplift's vertical part
    double sumHorizontal = 0; // all horizontal loads with the uplift's horizontal part
    double normalForce = 0;   // N, compression negative
    double shearForce = 0;    // V, positive downstream along the joint
};

// Adds up the factored loads on joint j for combination c, finds the resultants, the
// moment about the centre of the ligament, the position of the resultant and the normal
// stresses at the ligament ends, and stores them. The ligament follows the combination's
// closed-crack state: the downstream crack cd governs when the upstream crack is closed,
// the upstream crack cu when the downstream crack is closed. With `withSafetyFactors` it
// also computes the shear stresses, the rock wedge and every safety factor.
void computeJointStresses(TParametres& model, int joint, int combination, bool withSafetyFactors,
                          double downstreamCrack, double upstreamCrack);

} // namespace kelvo
