/*
 * Computes the fundamental-mode properties of the pseudo-dynamic method and copies them into the
 * model. computeFundamentalPeriods gets T1 from the dam height and concrete modulus, then
 * lengthens and damps it with the reservoir and foundation interaction factors.
 * computeModalProperties sums the generalized mass and excitation factor over the nodes and adds
 * the hydrodynamic terms when there is a reservoir. storeModalProperties writes the results back.
 * computePseudoDynamic calls checkPseudoDynamicInputs first, so Es, g and C are positive when they
 * are used as divisors.
 */
#include "seismic/modal_properties.h"

#include "seismic/coefficient_tables.h"

#include <algorithm>
#include <cmath>

namespace kelvo {

namespace {

// One MPa in psi is 1 / 0.006894757.
constexpr double mpaPerPsi = 0.006894757;

// g' turns a weight into a mass: g in metric units (kN -> t), 1 in imperial units, where the
// masses of the method are kept in kip.
double weightToMass(const TParametres& model)
{
    return model.imperialUnits ? 1.0 : model.gravity;
}

} // namespace

FundamentalPeriods computeFundamentalPeriods(const TParametres& model)
{
    FundamentalPeriods p;
    p.damHeight = pseudoDynamicDamHeight(model);
    p.reservoirDepth = model.upstreamNormalLevel - model.upstreamFoundationElevation;

    const double es = model.concreteModulus;
    // The reservoir curves take Es in psi, so a metric modulus in MPa is divided by 0.006894757:
    // 20 000 MPa gives about 2.9 million psi.
    const double esPsi = model.imperialUnits ? es : es / mpaPerPsi;
    const InteractionFactors reservoir = reservoirInteraction(
        model.waveReflectionCoefficient, std::max(p.reservoirDepth, 0.0) / p.damHeight, esPsi);
    const InteractionFactors foundation =
        foundationInteraction(model.foundationDampingPercent, model.foundationModulus, es);
    p.reservoirPeriodRatio = reservoir.periodRatio;
    p.reservoirAddedDamping = reservoir.addedDamping;
    p.foundationPeriodRatio = foundation.periodRatio;
    p.foundationAddedDamping = foundation.addedDamping;

    // T1 = c Hs / sqrt(Es): c = 1.4 with Hs in ft and Es in psi, 0.38 with Hs in m and Es in MPa.
    const double c = model.imperialUnits ? 1.4 : 0.38;
    const double rr = p.reservoirPeriodRatio;
    const double rf = p.foundationPeriodRatio;
    // Hs = 100 m and Es = 25 000 MPa give T1 = 0.38 × 100 / 158.1, about 0.24 s.
    p.fundamentalPeriod = p.damHeight * c / std::sqrt(es);
    p.periodWithReservoir = rr * p.fundamentalPeriod;
    p.periodWithInteraction = rr * rf * p.fundamentalPeriod;
    // The dam's own damping is divided by Rr Rf^3: 5 % with Rr = 1.2 and Rf = 1.1 becomes 0.05 /
    // 1.597, about 3.1 %, before xi_r and xi_f are added.
    p.dampingWithInteraction =
        model.damDamping / (rr * rf * rf * rf) + p.reservoirAddedDamping + p.foundationAddedDamping;
    return p;
}

void checkPseudoDynamicInputs(const TParametres& model)
{
    if (!(model.concreteModulus > 0))
        throw EPseudoDynamicError("The concrete Young's modulus must be greater than zero: the "
                                  "fundamental period of the dam cannot be computed.");
    if (!(model.concreteDensity > 0))
        throw EPseudoDynamicError("The volumetric mass of the concrete must be greater than "
                                  "zero: the dam has no mass to vibrate.");
    // Imperial units need no gravity, since weightToMass uses 1 there.
    if (!model.imperialUnits && !(model.gravity > 0))
        throw EPseudoDynamicError("The gravitational acceleration must be greater than zero: "
                                  "the masses of the pseudo-dynamic method cannot be computed.");
    // The wave velocity is needed only with water above the foundation, the only case where Tr = 4
    // H / C is computed.
    const bool reservoir = model.upstreamNormalLevel > model.upstreamFoundationElevation;
    if (reservoir && !(model.waterWaveVelocity > 0))
        throw EPseudoDynamicError("The velocity of pressure waves in water must be greater than "
                                  "zero: the reservoir period cannot be computed.");
}

ModalProperties computeModalProperties(const TParametres& model,
                                       const std::vector<PseudoDynamicNode>& nodes)
{
    ModalProperties m;
    m.periods = computeFundamentalPeriods(model);
    const double g = weightToMass(model);
    for (const PseudoDynamicNode& node : nodes) {
        // A node with weight 100 and mode shape 0.5 adds 25 / g to M1 and 50 / g to L1.
        m.generalizedMass += node.weight * node.modeShape * node.modeShape / g;
        m.excitationFactor += node.weight * node.modeShape / g;
    }
    // The negated test also rejects a NaN mass.
    if (!(m.generalizedMass > 0))
        throw EPseudoDynamicError("The dam section has no mass in its fundamental mode: the "
                                  "pseudo-dynamic loads cannot be computed.");
    const double rr = m.periods.reservoirPeriodRatio;
    m.generalizedMassWithReservoir = rr * rr * m.generalizedMass;
    m.excitationFactorWithReservoir = m.excitationFactor;
    const double alpha = model.waveReflectionCoefficient;
    // Without a reservoir Rw stays 0 and Ap is the table value there: the reports show it even
    // though no reservoir force uses it.
    if (!m.hasReservoir()) {
        m.hydrodynamicForceCoefficient = hydrodynamicForceCoefficient(alpha, 0);
        return m;
    }

    const double h = m.periods.reservoirDepth;
    const double depthRatio2 = (h / m.periods.damHeight) * (h / m.periods.damHeight);
    m.hydrostaticForce = model.waterUnitWeight * h * h / 2;
    m.reservoirPeriod = 4 * h / model.waterWaveVelocity;
    // H = 90 m and C = 1440 m/s give Tr = 0.25 s. With Rr Rf T1 = 0.3 s and Rf = 1.1, Rw = 1.1 ×
    // 0.25 / 0.3, about 0.92.
    m.reservoirFrequencyRatio =
        m.periods.foundationPeriodRatio * m.reservoirPeriod / m.periods.periodWithInteraction;
    m.hydrodynamicForceCoefficient = hydrodynamicForceCoefficient(alpha, m.reservoirFrequencyRatio);
    // The reservoir's share (H / Hs)^2 Fst Ap / g uses the same weight-to-mass factor as the node
    // sums.
    m.excitationFactorWithReservoir +=
        depthRatio2 * m.hydrostaticForce * m.hydrodynamicForceCoefficient / g;
    m.hydrodynamicHigherModeFactor = 0.20 * m.hydrostaticForce * depthRatio2 / g;
    m.pressureCoefficients = pressureCoefficients(alpha, m.reservoirFrequencyRatio);
    return m;
}

// The pressure coefficients are not among the stored values; they stay in ModalProperties.
void storeModalProperties(TParametres& model, const ModalProperties& modal)
{
    const FundamentalPeriods& p = modal.periods;
    model.damHeight = p.damHeight;
    model.reservoirDepth = p.reservoirDepth;
    model.fundamentalPeriod = p.fundamentalPeriod;
    model.reservoirPeriod = modal.reservoirPeriod;
    model.periodWithReservoir = p.periodWithReservoir;
    model.periodWithInteraction = p.periodWithInteraction;
    model.reservoirPeriodRatio = p.reservoirPeriodRatio;
    model.foundationPeriodRatio = p.foundationPeriodRatio;
    model.reservoirFrequencyRatio = modal.reservoirFrequencyRatio;
    model.hydrodynamicForceCoefficient = modal.hydrodynamicForceCoefficient;
    model.foundationAddedDamping = p.foundationAddedDamping;
    model.reservoirAddedDamping = p.reservoirAddedDamping;
    model.dampingWithInteraction = p.dampingWithInteraction;
    model.generalizedMass = modal.generalizedMass;
    model.generalizedMassWithReservoir = modal.generalizedMassWithReservoir;
    model.excitationFactor = modal.excitationFactor;
    model.excitationFactorWithReservoir = modal.excitationFactorWithReservoir;
    model.hydrodynamicHigherModeFactor = modal.hydrodynamicHigherModeFactor;
    model.hydrostaticForce = modal.hydrostaticForce;
}

} // namespace kelvo
