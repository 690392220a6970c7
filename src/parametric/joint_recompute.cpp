/*
 * Recomputes one joint's loads and analysis after a parametric change, as the deterministic
 * analysis computes them. recomputeJointLoads runs the marked load computations in a fixed order.
 * combinationChain chooses, among the combinations the model runs, those a given combination
 * starts from, and analyseCombinationChain runs their crack analyses in that order.
 * recomputeStressesAndSafety redoes only stresses and safety factors on the cracks the analysis
 * already left.
 */
#include "parametric/joint_recompute.h"

#include "analysis/applied_forces.h"
#include "analysis/crack_analysis.h"
#include "analysis/drain_effectiveness.h"
#include "analysis/joint_stresses.h"
#include "analysis/reservoir_loads.h"
#include "analysis/uplift.h"
#include "parametric/joint_seismic_loads.h"

#include <algorithm>

namespace kelvo {

namespace {

// Only the usual and the two seismic stress combinations can be starting points; any other code is
// never added as a predecessor.
bool runsCombination(const TParametres& model, int combination)
{
    switch (combination) {
    case 1:
        return model.usualCombination.enabled;
    case 3:
        return model.seismic1Combination.enabled;
    case 5:
        return model.seismic2Combination.enabled;
    default:
        return false;
    }
}

} // namespace

void recomputeJointLoads(TParametres& model, int joint, const RecomputeMarks& marks)
{
    if (marks.staticLoads)
        computeReservoirLoads(model, joint, marks.resampleFlood);
    if (marks.uplift) {
        if (model.drainsPresent)
            computeDrainEffectiveness(model, joint);
        if (model.hasFlag(sfNormalLevel))
            computeUplift(model, joint, 1, model.crackUpliftOptions[0], 0, 0);
        if (model.hasFlag(sfFloodLevel))
            computeUplift(model, joint, 2, model.crackUpliftOptions[1], 0, 0);
    }
    if (marks.appliedForces)
        computeAppliedForces(model, joint);
    if (marks.seismicLoads)
        computeJointSeismicLoads(model, joint);
}

bool CombinationChain::contains(int combination) const
{
    return std::find(begin(), end(), combination) != end();
}

bool CombinationChain::containsSeismic() const
{
    return std::any_of(begin(), end(), [](int c) { return c >= 3 && c <= 6; });
}

CombinationChain combinationChain(const TParametres& model, int combination)
{
    CombinationChain chain;
    const auto add = [&](int c) {
        // Three entries are the most a chain reaches: for example combination 7 with
        // postSeismicSource 2, usual and second seismic enabled gives 1, 5, 7, and combination 3
        // with usual enabled gives 1, 3, 4.
        chain.combinations[static_cast<std::size_t>(chain.count++)] = c;
    };
    if (combination != 1 && runsCombination(model, 1))
        add(1);
    if (combination == 7) {
        const int followed = model.postSeismicSource == 2 ? 5 : 3;
        if (runsCombination(model, followed))
            add(followed);
    }
    add(combination);
    if (combination == 3 || combination == 5)
        add(combination + 1);
    return chain;
}

void analyseCombinationChain(TParametres& model, int joint, const CombinationChain& chain)
{
    for (const int c : chain)
        analyseCombination(model, c, joint);
}

void recomputeStressesAndSafety(TParametres& model, int joint, int combination)
{
    const auto j = static_cast<std::size_t>(joint);
    // For example combination 3 recomputes 3 and 4, combination 2 only 2.
    const int last = combination == 3 || combination == 5 ? combination + 1 : combination;
    for (int c = combination; c <= last; ++c) {
        const auto k = static_cast<std::size_t>(c - 1);
        // The stresses use the ligament crack lengths stored for that combination at this joint.
        computeJointStresses(model, joint, c, true, model.joints.ligamentDownstreamCrack[k][j],
                             model.joints.ligamentUpstreamCrack[k][j]);
    }
}

} // namespace kelvo
