#pragma once

// The horizontal slicing of the section used by the pseudo-dynamic (simplified response
// spectrum) method: node elevations, and at each node the section width, the tributary height,
// the lumped concrete weight and the value of the fundamental mode shape.

#include "model/parametres.h"

#include <stdexcept>
#include <vector>

namespace kelvo {

// Raised when the pseudo-dynamic loads of a model cannot be computed (a section that needs too
// many nodes, or an input without which the method has no finite answer). The analysis run ends
// and the message is shown to the user.
class EPseudoDynamicError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The most nodes a section may be cut into.
inline constexpr int maxPseudoDynamicNodes = 352;

// Hs = G - (A + B) / 2.
double pseudoDynamicDamHeight(const TParametres& model);

// Node elevations, ascending: the outline elevations A to G, the normal reservoir levels that lie
// on the dam (from min(A, B) up to the crest) and the upstream ends of the lift joints, every
// gap between two of them cut into steps of about Hs / damDivisionCount. Every key elevation is a
// node. Throws EPseudoDynamicError when Hs <= 0 or when more than maxPseudoDynamicNodes nodes
// would be needed.
std::vector<double> pseudoDynamicNodeElevations(const TParametres& model);

struct PseudoDynamicNode {
    double z = 0;               // elevation
    double width = 0;           // downstream face x minus upstream face x at z
    double tributaryHeight = 0; // dy: half the distance between the neighbouring nodes
    double weight = 0;          // ws: concrete weight lumped at the node (force per unit length)
    double modeShape = 0;       // phi of the standard fundamental mode at the node's height
};

// The nodes of pseudoDynamicNodeElevations with their geometry, weight and mode shape.
std::vector<PseudoDynamicNode> pseudoDynamicNodes(const TParametres& model);

// Height above the dam base (A + B) / 2 over Hs, held to [0, 1]: the argument of the mode shape
// for a point of the dam.
double pseudoDynamicRelativeHeight(const TParametres& model, double elevation);

} // namespace kelvo
