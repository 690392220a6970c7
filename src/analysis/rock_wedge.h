#pragma once

#include "model/parametres.h"

namespace kelvo {

// Passive resistance of the wedge of foundation rock in front of a joint, horizontal,
// per unit length of dam; `downstream` tells on which side the wedge lies.
struct RockWedge {
    double resistance = 0;
    bool downstream = false;
};

// The wedge resists sliding only when the passive strength of the rock is considered and
// the joint ends below the foundation surface on the side it slides towards (downstream
// for a positive shear force). A wedge mobilises the same resistance on either side: the
// upstream wedge is the mirror image of the downstream one.
RockWedge rockWedgeResistance(const TParametres& model, int joint, int combination,
                              double shearForce);

} // namespace kelvo
