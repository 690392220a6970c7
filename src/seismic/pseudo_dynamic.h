#pragma once

// Pseudo-dynamic seismic loads: the simplified response-spectrum analysis of a gravity dam
// section (fundamental mode with reservoir and foundation interaction, plus a static correction
// for the higher modes), integrated over the part of the section above each joint.

#include "model/parametres.h"
#include "seismic/pseudo_dynamic_forces.h"
#include "seismic/pseudo_dynamic_nodes.h"

#include <cstdint>
#include <vector>

namespace kelvo {

// Stress analysis: peak accelerations (HPSA, HPGA, VPGA) into the peak arrays. Stability
// analysis: sustained accelerations (HSSA, HSGA, VSGA) into the arrays named ...Sustained.
enum class PseudoDynamicVariant : int { stress = 0, stability = 1 };

// Computes the pseudo-dynamic loads of one variant for joint `joint` (or for every joint with
// allJoints): the eleven forces of the variant with their positions, the upstream vertical
// hydrodynamic force of the variant (replaced by av times the upstream vertical hydrostatic
// force), and the stored periods, damping and generalized quantities of the model. The static
// loads, the masses above each joint and the pseudo-static loads must have been computed first.
// When the pseudo-dynamic method is not defined (state flag), only zeroes the variant's eleven
// forces and their positions. Throws EPseudoDynamicError for a model the method cannot handle.
void computePseudoDynamic(TParametres& model, PseudoDynamicVariant variant, int joint);

// A horizontal force and the elevation where it acts (0 when the force is 0).
struct ForceAtElevation {
    double force = 0;
    double elevation = 0;
};

// Resultant of the line load whose intensity at node t is forces[t].*member / dy[t], linear
// between nodes, over the slices from node `first` up to the top node.
ForceAtElevation lineLoadResultant(const std::vector<PseudoDynamicNode>& nodes,
                                   const std::vector<PseudoDynamicNodeForces>& forces,
                                   double PseudoDynamicNodeForces::*member, std::size_t first);

// Combination of the fundamental-mode total and the higher-mode total by the rule
// `modalCombination`: 0 fundamental mode only, 1 higher modes only, 2 square root of the sum of
// squares, 3 sum. The square root of the sum of squares has no sign of its own: `direction`
// (+1 or -1) gives it, the direction opposite to the ground acceleration. A code outside 0..3 is
// taken as 2, the default of a new model.
ForceAtElevation combineModes(std::uint8_t modalCombination, ForceAtElevation firstMode,
                              ForceAtElevation higherModes, double direction);

} // namespace kelvo
