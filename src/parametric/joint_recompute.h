#pragma once

#include "model/parametres.h"

#include <array>

namespace kelvo {

// What a parametric run recomputes for its joint after changing inputs.
struct RecomputeMarks {
    bool staticLoads = false;   // water, ice, floating debris and silt loads
    bool resampleFlood = false; // with them, flood levels moved by sampledFloodIncrease
    bool uplift = false;        // drain effectiveness, uncracked uplift of both levels
    bool appliedForces = false;
    bool seismicLoads = false; // pseudo-static, then pseudo-dynamic, both variants
    bool fullAnalysis = false; // crack analysis, otherwise stresses and safety factors only
};

// Recomputes the marked loads of joint j as the deterministic analysis computes them: the
// static loads (moving the flood levels first when resampleFlood is marked), the drain
// effectiveness and the uncracked uplift of the levels the model defines, the applied forces,
// the seismic loads.
void recomputeJointLoads(TParametres& model, int joint, const RecomputeMarks& marks);

// The combinations to analyse, in order, so that combination c is analysed as the
// deterministic run analyses it: first those it starts from that the run analyses (the usual
// one for 2, 3 and 5; the usual one and the followed seismic stress combination for 7), then c
// and, for 3 and 5, the stability variant 4 or 6.
struct CombinationChain {
    std::array<int, 3> combinations{};
    int count = 0;

    const int* begin() const { return combinations.data(); }
    const int* end() const { return combinations.data() + count; }
    bool contains(int combination) const;
    bool containsSeismic() const;
};

CombinationChain combinationChain(const TParametres& model, int combination);

// Crack analysis of joint j for every combination of the chain, in order.
void analyseCombinationChain(TParametres& model, int joint, const CombinationChain& chain);

// Stresses and safety factors of joint j for combination c, and for 3 and 5 also their
// stability variant, on the joint's open cracks of each, as the crack analysis leaves them.
void recomputeStressesAndSafety(TParametres& model, int joint, int combination);

} // namespace kelvo
