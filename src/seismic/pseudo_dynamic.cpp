/*
 * Turns the pseudo-dynamic node forces into resultants at each joint for one variant, peak
 * (stress) or sustained. computePseudoDynamic checks the inputs, builds the nodes, computes and
 * stores the modal properties and gets the node forces for the variant's accelerations. For each
 * requested joint, computeJoint then integrates the dam, reservoir and mass forces above that
 * joint, adds the vertical dynamic forces and combines the first and higher modes. Every result
 * goes through the force and position array pairs that variantArrays picks, so both variants run
 * the same code.
 */
#include "seismic/pseudo_dynamic.h"

#include "seismic/modal_properties.h"

#include <algorithm>
#include <cmath>

namespace kelvo {

namespace {

// A per-joint force array and the array of its point of application.
struct LoadArrays {
    // Pointers into the model's per-joint arrays. They stay valid only while their Tjointload is
    // alive and its vectors are not reallocated.
    std::vector<double>* force;
    std::vector<double>* position;

    void set(int j, double f, double p) const
    {
        (*force)[j] = f;
        (*position)[j] = p;
    }
    void set(int j, ForceAtElevation r) const { set(j, r.force, r.elevation); }
};

// The arrays one variant writes.
struct VariantArrays {
    // variantArrays fills these members by aggregate initialization in declaration order, so
    // reordering them without reordering its braces would swap arrays.
    LoadArrays damFirstMode, damHigherModes, damVerticalDynamic, reservoirFirstMode,
        reservoirHigherModes, totalFirstMode, totalHigherModes, modeCombination, massFirstMode,
        massHigherModes, massVerticalDynamic;
    // The pseudo-static upstream vertical hydrodynamic force of the same accelerations, which
    // the pseudo-dynamic method replaces.
    LoadArrays upstreamHydrodynamicV;

    // Clears the eleven pseudo-dynamic pairs; upstreamHydrodynamicV is left as it is.
    void zero(int j) const
    {
        for (const LoadArrays& a :
             {damFirstMode, damHigherModes, damVerticalDynamic, reservoirFirstMode,
              reservoirHigherModes, totalFirstMode, totalHigherModes, modeCombination,
              massFirstMode, massHigherModes, massVerticalDynamic})
            a.set(j, 0, 0);
    }
};

VariantArrays variantArrays(Tjointload& l, PseudoDynamicVariant variant)
{
    if (variant == PseudoDynamicVariant::stress)
        return {{&l.damFirstMode(), &l.damFirstModeElevation()},
                {&l.damHigherModes(), &l.damHigherModesElevation()},
                {&l.damVerticalDynamic(), &l.damVerticalDynamicX()},
                {&l.reservoirFirstMode(), &l.reservoirFirstModeElevation()},
                {&l.reservoirHigherModes(), &l.reservoirHigherModesElevation()},
                {&l.totalFirstMode(), &l.totalFirstModeElevation()},
                {&l.totalHigherModes(), &l.totalHigherModesElevation()},
                {&l.modeCombination(), &l.modeCombinationElevation()},
                {&l.massFirstMode(), &l.massFirstModeElevation()},
                {&l.massHigherModes(), &l.massHigherModesElevation()},
                {&l.massVerticalDynamic(), &l.massVerticalDynamicX()},
                {&l.upstreamHydrodynamicV(), &l.upstreamHydrodynamicVX()}};
    return {{&l.damFirstModeSustained(), &l.damFirstModeSustainedElevation()},
            {&l.damHigherModesSustained(), &l.damHigherModesSustainedElevation()},
            {&l.damVerticalDynamicSustained(), &l.damVerticalDynamicSustainedX()},
            {&l.reservoirFirstModeSustained(), &l.reservoirFirstModeSustainedElevation()},
            {&l.reservoirHigherModesSustained(), &l.reservoirHigherModesSustainedElevation()},
            {&l.totalFirstModeSustained(), &l.totalFirstModeSustainedElevation()},
            {&l.totalHigherModesSustained(), &l.totalHigherModesSustainedElevation()},
            {&l.modeCombinationSustained(), &l.modeCombinationSustainedElevation()},
            {&l.massFirstModeSustained(), &l.massFirstModeSustainedElevation()},
            {&l.massHigherModesSustained(), &l.massHigherModesSustainedElevation()},
            {&l.massVerticalDynamicSustained(), &l.massVerticalDynamicSustainedX()},
            {&l.upstreamHydrodynamicVSustained(), &l.upstreamHydrodynamicVSustainedX()}};
}

// The stress variant uses the peak accelerations; any other variant uses the sustained ones.
PseudoDynamicAccelerations accelerations(const TParametres& model, PseudoDynamicVariant variant)
{
    if (variant == PseudoDynamicVariant::stress)
        return {model.peakSpectralAcceleration, model.peakHorizontalAcceleration,
                model.peakVerticalAcceleration};
    return {model.sustainedSpectralAcceleration, model.sustainedHorizontalAcceleration,
            model.sustainedVerticalAcceleration};
}

// Direction of the lateral forces: opposite to the ground acceleration, or, when it is zero, to
// the spectral acceleration that still drives the fundamental mode.
double forceDirection(const PseudoDynamicAccelerations& acc)
{
    // Ground 0.2 gives -1; ground 0 with spectral -0.5 gives +1; both zero give 0, which makes the
    // square-root combination zero.
    const double a = acc.ground != 0 ? acc.ground : acc.spectral;
    return a > 0 ? -1.0 : a < 0 ? 1.0 : 0.0;
}

ForceAtElevation atElevation(double force, double moment)
{
    // A zero force gets elevation 0 instead of a division by zero.
    return {force, force == 0 ? 0 : moment / force};
}

// The sum of forces at their elevations, acting at the force-weighted mean elevation.
ForceAtElevation sum(std::initializer_list<ForceAtElevation> parts)
{
    double force = 0;
    double moment = 0;
    for (const ForceAtElevation& p : parts) {
        force += p.force;
        moment += p.force * p.elevation;
    }
    return atElevation(force, moment);
}

// The mass forces of the slices from node `first` up.
ForceAtElevation massResultant(const std::vector<PseudoDynamicNodeForces>& forces,
                               double PseudoDynamicNodeForces::*member,
                               double PseudoDynamicNodeForces::*moment, std::size_t first)
{
    double f = 0;
    double m = 0;
    // The test t + 1 < forces.size() leaves out the last entry, the same node range
    // lineLoadResultant integrates over.
    for (std::size_t t = first; t + 1 < forces.size(); ++t) {
        f += forces[t].*member;
        m += forces[t].*moment;
    }
    return atElevation(f, m);
}

// Index of the lowest node from which joint j integrates: the base joint carries the whole dam,
// a lift joint the nodes at or above its upstream end.
std::size_t firstNodeAbove(const TParametres& model, const std::vector<PseudoDynamicNode>& nodes,
                           int j)
{
    if (j == 0)
        return 0;
    const double y = model.joints.upstreamY[j];
    // lower_bound needs the nodes sorted by increasing z. It returns the first node at or above
    // the joint's upstream y, or the end when every node lies below, in which case the sums are
    // empty and give zero.
    const auto it =
        std::lower_bound(nodes.begin(), nodes.end(), y,
                         [](const PseudoDynamicNode& node, double e) { return node.z < e; });
    return static_cast<std::size_t>(it - nodes.begin());
}

void computeJoint(TParametres& model, const VariantArrays& out,
                  const std::vector<PseudoDynamicNode>& nodes,
                  const std::vector<PseudoDynamicNodeForces>& forces,
                  const PseudoDynamicAccelerations& acc, int j)
{
    out.zero(j);
    const std::size_t first = firstNodeAbove(model, nodes, j);
    using F = PseudoDynamicNodeForces;
    const ForceAtElevation dam1 = lineLoadResultant(nodes, forces, &F::damFirstMode, first);
    const ForceAtElevation damS = lineLoadResultant(nodes, forces, &F::damHigherModes, first);
    const ForceAtElevation res1 = lineLoadResultant(nodes, forces, &F::reservoirFirstMode, first);
    const ForceAtElevation resS = lineLoadResultant(nodes, forces, &F::reservoirHigherModes, first);
    const ForceAtElevation mass1 =
        massResultant(forces, &F::massFirstMode, &F::massFirstModeMoment, first);
    const ForceAtElevation massS =
        massResultant(forces, &F::massHigherModes, &F::massHigherModesMoment, first);
    out.damFirstMode.set(j, dam1);
    out.damHigherModes.set(j, damS);
    out.reservoirFirstMode.set(j, res1);
    out.reservoirHigherModes.set(j, resS);
    out.massFirstMode.set(j, mass1);
    out.massHigherModes.set(j, massS);

    const Tjointload& loads = model.jointLoads;
    // The vertical dynamic forces are the joint's static vertical loads times the vertical
    // acceleration, acting at those loads' x. They read selfWeight, massWeight and the upstream
    // hydrostatic vertical force at j, so those must be computed first.
    out.damVerticalDynamic.set(j, acc.vertical * loads.selfWeight()[j], loads.selfWeightX()[j]);
    out.massVerticalDynamic.set(j, acc.vertical * loads.massWeight()[j], loads.massWeightX()[j]);
    out.upstreamHydrodynamicV.set(j, acc.vertical * loads.upstreamHydrostaticVNormal()[j],
                                  loads.upstreamHydrostaticVNormalX()[j]);

    // The totals act at the force-weighted mean elevation: 100 at 10 m and 50 at 40 m give 150 at
    // 3000 / 150 = 20 m.
    const ForceAtElevation total1 = sum({dam1, res1, mass1});
    const ForceAtElevation totalS = sum({damS, resS, massS});
    out.totalFirstMode.set(j, total1);
    out.totalHigherModes.set(j, totalS);
    out.modeCombination.set(
        j, combineModes(model.modalCombination, total1, totalS, forceDirection(acc)));
}

} // namespace

ForceAtElevation lineLoadResultant(const std::vector<PseudoDynamicNode>& nodes,
                                   const std::vector<PseudoDynamicNodeForces>& forces,
                                   double PseudoDynamicNodeForces::*member, std::size_t first)
{
    double force = 0;
    double moment = 0;
    for (std::size_t t = first; t + 1 < nodes.size(); ++t) {
        const double z0 = nodes[t].z;
        const double z1 = nodes[t + 1].z;
        // Node forces are turned into line loads by dividing by their tributary heights, which
        // must be non-zero, and are then integrated as trapezoids between neighbouring nodes.
        const double q0 = forces[t].*member / nodes[t].tributaryHeight;
        const double q1 = forces[t + 1].*member / nodes[t + 1].tributaryHeight;
        const double h = z1 - z0;
        // q0 = 10 at z0 = 0 and q1 = 20 at z1 = 3 give force 45 and moment 3 × (10 × 3 + 20 × 6) /
        // 6 = 75, so the load acts at 75 / 45, about 1.67 m.
        force += (q0 + q1) / 2 * h;
        // Moment about elevation 0 of the load varying linearly from q0 at z0 to q1 at z1.
        moment += h * (q0 * (2 * z0 + z1) + q1 * (z0 + 2 * z1)) / 6;
    }
    return atElevation(force, moment);
}

ForceAtElevation combineModes(std::uint8_t modalCombination, ForceAtElevation firstMode,
                              ForceAtElevation higherModes, double direction)
{
    const double f1 = firstMode.force;
    const double fs = higherModes.force;
    const double m1 = f1 * firstMode.elevation;
    const double ms = fs * higherModes.elevation;
    // Value 0 keeps only the first mode, 1 only the higher modes, and 3 adds both with their
    // moments. Any other value takes the square root of the sum of squares: forces 30 and 40 give
    // 50, and moments 300 and 800 give 854.4, so the elevation is about 17.1.
    switch (modalCombination) {
    case 0:
        return firstMode;
    case 1:
        return higherModes;
    case 3:
        return atElevation(f1 + fs, m1 + ms);
    default: {
        // The square root drops the sign, so direction supplies it; the elevation is the combined
        // moment over the force's magnitude.
        const double force = direction * std::hypot(f1, fs);
        return {force, force == 0 ? 0 : std::hypot(m1, ms) / std::abs(force)};
    }
    }
}

void computePseudoDynamic(TParametres& model, PseudoDynamicVariant variant, int joint)
{
    const VariantArrays out = variantArrays(model.jointLoads, variant);
    // allJoints runs from joint 0 to liftJointCount inclusive, so every joint array needs
    // liftJointCount + 1 entries.
    const int firstJoint = joint == allJoints ? 0 : joint;
    const int lastJoint = joint == allJoints ? model.liftJointCount : joint;

    // Without the flag only the requested joints' results are zeroed; the modal values stored in
    // the model stay as they were.
    if (!model.hasFlag(sfPseudoDynamic)) {
        for (int j = firstJoint; j <= lastJoint; ++j)
            out.zero(j);
        return;
    }

    // The inputs are checked before the nodes and modal properties divide by them. Every call
    // recomputes and stores the modal properties before any joint is computed, even when only one
    // joint is requested.
    checkPseudoDynamicInputs(model);
    const std::vector<PseudoDynamicNode> nodes = pseudoDynamicNodes(model);
    const ModalProperties modal = computeModalProperties(model, nodes);
    storeModalProperties(model, modal);
    const PseudoDynamicAccelerations acc = accelerations(model, variant);
    const std::vector<PseudoDynamicNodeForces> forces =
        pseudoDynamicNodeForces(model, nodes, modal, acc);
    for (int j = firstJoint; j <= lastJoint; ++j)
        computeJoint(model, out, nodes, forces, acc, j);
}

} // namespace kelvo
