#include "seismic/pseudo_dynamic_forces.h"

#include <gtest/gtest.h>

namespace kelvo {
namespace {

// Three nodes at 0, 5 and 10 with given weights and mode shape values, and generalized
// quantities chosen by hand, so that every node force follows from the formulas alone.
struct PseudoDynamicNodeForces : ::testing::Test {
    TParametres model;
    std::vector<PseudoDynamicNode> nodes{
        {0, 8, 2.5, 17.5, 0}, {5, 4, 5, 20, 0.4}, {10, 0, 2.5, 2.5, 1}};
    ModalProperties modal;
    PseudoDynamicAccelerations acc{0.2, 0.1, 0};

    PseudoDynamicNodeForces()
    {
        initNewModel(model);
        model.imperialUnits = true;
        model.crestElevation = 10;
        model.waterUnitWeight = 1;
        modal.periods.damHeight = 10;
        modal.periods.reservoirDepth = 8; // reservoir surface at 8, bottom at 0
        modal.generalizedMass = 6;
        modal.excitationFactor = 10.5;
        modal.generalizedMassWithReservoir = 7.5;
        modal.excitationFactorWithReservoir = 12;
        modal.hydrodynamicHigherModeFactor = 0.3;
        modal.pressureCoefficients = {0.5, 0, 0, 0, 0, 0, 0, 0}; // gp = 0.5 at every depth
    }
};

// f = -(12 / 7.5) * 0.2 = -0.32, L1 / M1 = 1.75, B1 / M1 = 0.05, (H / Hs)^2 = 0.64.
TEST_F(PseudoDynamicNodeForces, DamForcesOfBothModes)
{
    const auto forces = pseudoDynamicNodeForces(model, nodes, modal, acc);
    // First mode f phi ws: 0; -0.32 * 0.4 * 20 = -2.56; -0.32 * 1 * 2.5 = -0.8.
    // Higher modes -ag ws (1 - phi L1 / M1): -0.1 * 17.5 = -1.75; -0.1 * 20 * (1 - 0.7) = -0.6;
    // -0.1 * 2.5 * (1 - 1.75) = 0.1875.
    const double first[] = {0, -2.56, -0.8}, higher[] = {-1.75, -0.6, 0.1875};
    for (std::size_t t = 0; t < 3; ++t) {
        EXPECT_NEAR(forces[t].damFirstMode, first[t], 1e-12) << "node " << t;
        EXPECT_NEAR(forces[t].damHigherModes, higher[t], 1e-12) << "node " << t;
    }
}

TEST_F(PseudoDynamicNodeForces, ReservoirForcesStopAtTheSurface)
{
    const auto forces = pseudoDynamicNodeForces(model, nodes, modal, acc);
    // First mode f gw dy (H / Hs)^2 H gp: node 0, -0.32 * 2.5 * 0.64 * 8 * 0.5 = -2.048;
    // node 1, -0.32 * 5 * 0.64 * 8 * 0.5 = -4.096; node 2 is above the surface: 0.
    EXPECT_NEAR(forces[0].reservoirFirstMode, -2.048, 1e-9);
    EXPECT_NEAR(forces[1].reservoirFirstMode, -4.096, 1e-9);
    EXPECT_EQ(forces[2].reservoirFirstMode, 0);
    // Static correction -ag (gw dy H P0(y) - B1 / M1 phi ws), P0 the rigid-dam pressure
    // 0.742 - 0.134301 y + 0.794677 y^2 - 4.33616 y^3 + 5.84236 y^4 - 2.90501 y^5.
    // Node 0 (y taken as 1e-7): P0 = 0.742 - 1.3e-8; -0.1 * (2.5 * 8 * 0.742 - 0) = -1.484.
    // Node 1 (y = 5 / 8): P0 = 0.742 - 0.0839381 + 0.3104207 - 1.0586328 + 0.8914738
    // - 0.2770480 = 0.5242798; -0.1 * (5 * 8 * 0.5242798 - 0.05 * 0.4 * 20) = -2.0571192.
    // Node 2 is dry: 0, although its phi ws term alone would not be.
    EXPECT_NEAR(forces[0].reservoirHigherModes, -1.484, 1e-6);
    EXPECT_NEAR(forces[1].reservoirHigherModes, -2.0571192, 1e-6);
    EXPECT_EQ(forces[2].reservoirHigherModes, 0);
}

TEST_F(PseudoDynamicNodeForces, NegativeFirstModePressureIsHeldAtZero)
{
    modal.pressureCoefficients = {-1, 0, 0, 0, 0, 0, 0, 0};
    const auto forces = pseudoDynamicNodeForces(model, nodes, modal, acc);
    EXPECT_EQ(forces[0].reservoirFirstMode, 0);
    EXPECT_EQ(forces[1].reservoirFirstMode, 0);
    EXPECT_NEAR(forces[1].reservoirHigherModes, -2.0571192, 1e-6); // the static part remains
}

TEST_F(PseudoDynamicNodeForces, NoReservoirNoReservoirForces)
{
    for (double depth : {0.0, -3.0}) {
        modal.periods.reservoirDepth = depth;
        const auto forces = pseudoDynamicNodeForces(model, nodes, modal, acc);
        for (std::size_t t = 0; t < 3; ++t) {
            EXPECT_EQ(forces[t].reservoirFirstMode, 0) << "H = " << depth;
            EXPECT_EQ(forces[t].reservoirHigherModes, 0) << "H = " << depth;
        }
        EXPECT_NEAR(forces[1].damFirstMode, -2.56, 1e-12) << "H = " << depth;
    }
}

TEST_F(PseudoDynamicNodeForces, ConcentratedMassForces)
{
    // Imperial: a mass of m lb weighs m / 1000 kip.
    // On the crest (elevation 10, phi = 1), 2000 lb: first mode 1 * 2 * -0.32 = -0.64 and
    // higher modes -2 * 0.1 = -0.2, in the top slice (node 1), moments times 10.
    // At the base (elevation 0, phi = 0), 1000 lb: first mode 0, higher modes -0.1, node 0.
    // Below the dam (elevation -1): ignored.
    model.masses.items = {{1, 10, 2000, 0}, {1, 0, 1000, 0}, {1, -1, 5000, 0}};
    const auto forces = pseudoDynamicNodeForces(model, nodes, modal, acc);
    EXPECT_NEAR(forces[1].massFirstMode, -0.64, 1e-12);
    EXPECT_NEAR(forces[1].massFirstModeMoment, -6.4, 1e-12);
    EXPECT_NEAR(forces[1].massHigherModes, -0.2, 1e-12);
    EXPECT_NEAR(forces[1].massHigherModesMoment, -2, 1e-12);
    EXPECT_EQ(forces[0].massFirstMode, 0);
    EXPECT_NEAR(forces[0].massHigherModes, -0.1, 1e-12);
    EXPECT_EQ(forces[0].massHigherModesMoment, 0);
    EXPECT_EQ(forces[2].massHigherModes, 0);
}

TEST_F(PseudoDynamicNodeForces, MassesMetricWeightUsesGravity)
{
    // 1000 kg at the base: weight 1000 * 9.81 / 1000 = 9.81 kN, higher modes -0.981.
    model.imperialUnits = false;
    model.masses.items = {{1, 0, 1000, 0}};
    const auto forces = pseudoDynamicNodeForces(model, nodes, modal, acc);
    EXPECT_NEAR(forces[0].massHigherModes, -0.981, 1e-12);
}

TEST_F(PseudoDynamicNodeForces, MassSlices)
{
    // Slices [0, 5) and [5, 10]: a mass at a node elevation belongs to the slice above it (it
    // loads a joint at that elevation); one on or above the crest to the top slice; one below
    // the lowest node to none.
    const std::pair<double, int> cases[] = {{-1, -1}, {0, 0},  {2, 0}, {5, 1},
                                            {7, 1},   {10, 1}, {12, 1}};
    for (const auto& [elevation, node] : cases)
        EXPECT_EQ(pseudoDynamicMassNode(nodes, elevation), node) << "elevation " << elevation;
}

} // namespace
} // namespace kelvo
