#pragma once

// Node forces of the pseudo-dynamic method: the fundamental-mode forces and the static
// correction for the higher modes, of the dam, of the upstream reservoir and of the concentrated
// masses.

#include "model/parametres.h"
#include "seismic/modal_properties.h"
#include "seismic/pseudo_dynamic_nodes.h"

#include <vector>

namespace kelvo {

// The accelerations of one variant of the method, as fractions of g.
struct PseudoDynamicAccelerations {
    double spectral = 0; // Sa, at the fundamental period with interaction
    double ground = 0;   // ag, horizontal
    double vertical = 0; // av
};

// Horizontal forces (positive downstream) of one node. The dam and reservoir forces act at the
// node; the mass forces are those of the concentrated masses between this node and the next
// one up, with their moments about elevation 0.
struct PseudoDynamicNodeForces {
    double damFirstMode = 0;
    double damHigherModes = 0;
    double reservoirFirstMode = 0;
    double reservoirHigherModes = 0;
    double massFirstMode = 0;
    double massFirstModeMoment = 0;
    double massHigherModes = 0;
    double massHigherModesMoment = 0;
};

// The forces of every node.
std::vector<PseudoDynamicNodeForces>
pseudoDynamicNodeForces(const TParametres& model, const std::vector<PseudoDynamicNode>& nodes,
                        const ModalProperties& modal, const PseudoDynamicAccelerations& acc);

// Index of the node whose slice [z[i], z[i + 1]) holds a point at `elevation`. A point exactly at
// a node elevation belongs to the slice above it, so that a mass lying on a joint loads that
// joint, as its weight does. A point at or above the crest rests on the dam and belongs to the
// top slice; a point below the lowest node is not on the dam (-1).
int pseudoDynamicMassNode(const std::vector<PseudoDynamicNode>& nodes, double elevation);

} // namespace kelvo
