#include "seismic/pseudo_dynamic_forces.h"

#include "seismic/coefficient_tables.h"
#include "seismic/polynomial.h"

#include <algorithm>
#include <array>

namespace kelvo {

namespace {

// Hydrodynamic pressure of a rigid dam (static correction of the higher modes) over gamma_w H,
// as a function of the height above the reservoir bottom over the depth.
constexpr std::array<double, 6> rigidDamPressure = {0.742,    -0.134301, 0.794677,
                                                    -4.33616, 5.84236,   -2.90501};

// The reservoir's pressures at one node, each integrated over the node's tributary height and
// divided by gamma_w (so gamma_w times the value is a force per unit length of dam).
struct NodePressures {
    bool wetted = false;  // the node is on the reservoir face, below the surface
    double firstMode = 0; // p1: fundamental mode
    double rigidDam = 0;  // p0: static correction
};

NodePressures nodePressures(const TParametres& model, const ModalProperties& modal,
                            const PseudoDynamicNode& node)
{
    const double h = modal.periods.reservoirDepth;
    const double heightAboveBottom = node.z - model.upstreamFoundationElevation;
    if (!modal.hasReservoir() || heightAboveBottom > h)
        return {};
    const double y = heightAboveBottom / h > 0 ? heightAboveBottom / h : 1e-7;
    const double depthRatio = h / modal.periods.damHeight;
    NodePressures p;
    p.wetted = true;
    p.firstMode = std::max(node.tributaryHeight * depthRatio * depthRatio * h *
                               polynomialAscending(modal.pressureCoefficients, y),
                           0.0);
    p.rigidDam = std::max(node.tributaryHeight * h * polynomialAscending(rigidDamPressure, y), 0.0);
    return p;
}

} // namespace

int pseudoDynamicMassNode(const std::vector<PseudoDynamicNode>& nodes, double elevation)
{
    const auto above =
        std::upper_bound(nodes.begin(), nodes.end(), elevation,
                         [](double e, const PseudoDynamicNode& node) { return e < node.z; });
    if (above == nodes.begin())
        return -1;
    if (above == nodes.end())
        return static_cast<int>(nodes.size()) - 2;
    return static_cast<int>(above - nodes.begin()) - 1;
}

std::vector<PseudoDynamicNodeForces>
pseudoDynamicNodeForces(const TParametres& model, const std::vector<PseudoDynamicNode>& nodes,
                        const ModalProperties& modal, const PseudoDynamicAccelerations& acc)
{
    const double gw = model.waterUnitWeight;
    const double m1 = modal.generalizedMass;
    const double l1 = modal.excitationFactor;
    const double b1 = modal.hydrodynamicHigherModeFactor;
    // Pseudo-acceleration of the fundamental mode per unit mode shape, in g.
    const double f =
        -(modal.excitationFactorWithReservoir / modal.generalizedMassWithReservoir) * acc.spectral;

    std::vector<PseudoDynamicNodeForces> forces(nodes.size());
    for (std::size_t t = 0; t < nodes.size(); ++t) {
        const PseudoDynamicNode& node = nodes[t];
        PseudoDynamicNodeForces& out = forces[t];
        out.damFirstMode = f * node.modeShape * node.weight;
        out.damHigherModes = -acc.ground * node.weight * (1 - node.modeShape * l1 / m1);
        const NodePressures p = nodePressures(model, modal, node);
        if (p.wetted) {
            out.reservoirFirstMode = f * gw * p.firstMode;
            out.reservoirHigherModes =
                -acc.ground * (gw * p.rigidDam - (b1 / m1) * node.modeShape * node.weight);
        }
    }

    // A mass of m (kg or lb) weighs m g' / 1000 (kN or kip).
    const double massToWeight = (model.imperialUnits ? 1.0 : model.gravity) / 1000;
    for (const TConcentratedMass& mass : model.masses.items) {
        const int i = pseudoDynamicMassNode(nodes, mass.elevation);
        if (i < 0)
            continue;
        const double weight = mass.horizontalMass * massToWeight;
        const double phi = modeShape(pseudoDynamicRelativeHeight(model, mass.elevation));
        const double first = phi * weight * f;
        const double higher = -weight * acc.ground;
        PseudoDynamicNodeForces& out = forces[static_cast<std::size_t>(i)];
        out.massFirstMode += first;
        out.massFirstModeMoment += first * mass.elevation;
        out.massHigherModes += higher;
        out.massHigherModesMoment += higher * mass.elevation;
    }
    return forces;
}

} // namespace kelvo
