#pragma once

// Periods, damping and generalized quantities of the fundamental mode of the dam with its
// reservoir and foundation, for the pseudo-dynamic (simplified response spectrum) method.

#include "model/parametres.h"
#include "seismic/pseudo_dynamic_nodes.h"

#include <array>
#include <vector>

namespace kelvo {

// The fundamental period and damping of the dam, lengthened and damped by the reservoir and the
// foundation.
struct FundamentalPeriods {
    double damHeight = 0;              // Hs
    double reservoirDepth = 0;         // H, negative when the level is below the foundation
    double reservoirPeriodRatio = 1;   // Rr
    double reservoirAddedDamping = 0;  // xi_r
    double foundationPeriodRatio = 1;  // Rf
    double foundationAddedDamping = 0; // xi_f
    double fundamentalPeriod = 0;      // T1: dam on rigid foundation, empty reservoir
    double periodWithReservoir = 0;    // Rr T1
    double periodWithInteraction = 0;  // Rr Rf T1
    double dampingWithInteraction = 0; // xi1 / (Rr Rf^3) + xi_r + xi_f
};

// Everything the node forces need, with the values the model stores.
struct ModalProperties {
    FundamentalPeriods periods;
    double generalizedMass = 0;                   // M1
    double generalizedMassWithReservoir = 0;      // Rr^2 M1
    double excitationFactor = 0;                  // L1
    double excitationFactorWithReservoir = 0;     // L1 plus the reservoir's share
    double hydrostaticForce = 0;                  // Fst
    double reservoirPeriod = 0;                   // Tr = 4 H / C
    double reservoirFrequencyRatio = 0;           // Rw = Rf Tr / (Rr Rf T1)
    double hydrodynamicForceCoefficient = 0;      // Ap
    double hydrodynamicHigherModeFactor = 0;      // B1
    std::array<double, 8> pressureCoefficients{}; // c0..c7 of the fundamental-mode pressure

    bool hasReservoir() const { return periods.reservoirDepth > 0; }
};

// The periods and damping of the model. Needs a positive dam height and concrete modulus
// (checkPseudoDynamicInputs).
FundamentalPeriods computeFundamentalPeriods(const TParametres& model);

// Refuses, with EPseudoDynamicError, the models for which the method has no finite answer: a
// concrete modulus, a concrete density or (in metric units) a gravity that is not positive, and
// a velocity of pressure waves that is not positive when there is a reservoir.
void checkPseudoDynamicInputs(const TParametres& model);

// Periods, damping and generalized quantities over the given nodes. Without a reservoir
// (H <= 0), Fst, Tr, Rw, B1 and the pressure coefficients are 0, Ap is the table value at Rw = 0
// and L1 with reservoir is L1.
// Throws EPseudoDynamicError when the nodes give no generalized mass.
ModalProperties computeModalProperties(const TParametres& model,
                                       const std::vector<PseudoDynamicNode>& nodes);

// Writes the stored values (damHeight, reservoirDepth, fundamentalPeriod ... hydrostaticForce).
void storeModalProperties(TParametres& model, const ModalProperties& modal);

} // namespace kelvo
