#pragma once

// The heads, lengths and crack tips from which every uplift diagram of one joint and one
// load combination is built.

#include "model/parametres.h"

#include <algorithm>

namespace kelvo {

// Codes of TParametres::upliftGuideline.
enum UpliftGuideline : int {
    ugCdsa1995 = 0,
    ugUsace1995 = 1,
    ugFerc1991 = 2,
    ugUsbr1987 = 4,
    ugFerc1999 = 5,
};

// Codes of TParametres::crackedDrainOption (the drains once a crack reaches them).
enum CrackedDrainOption : int {
    cdNoneBeyondDrain = 0,          // no effectiveness once the crack passes the drain line
    cdFullUpliftBeforeDrain = 1,    // full effectiveness, full uplift up to the drain
    cdDecrementingBeforeDrain = 2,  // full effectiveness, uplift decreasing up to the drain
    cdNoEffectivenessOnCracking = 3 // no effectiveness for any crack
};

// Codes of the uplift option of a combination (TParametres::crackUpliftOptions).
enum CrackUpliftOption : int {
    cuNoPressure = 0, // no uplift in the opened crack
    cuUnchanged = 1,  // uplift of the uncracked joint
    cuModified = 2,   // full pressure in the crack
};

struct UpliftQuantities {
    double T = 0;     // joint length
    double delta = 0; // upstream end elevation minus downstream end elevation
    double J = 0;     // reservoir head at the upstream end
    double K = 0;     // tailwater head at the downstream end
    double sd = 0;    // distance of the drain line from the upstream end, along the joint
    double Lg = 0;    // gallery head at the drain
    double I = 1;     // fraction of the head left at the drain (1 - effectiveness)
    double cu = 0;    // upstream crack, fraction of T
    double cd = 0;    // downstream crack, negative fraction of T
    bool fullyCracked = false;
    double drainX = 0;
    double upstreamTipX = 0;   // x of the upstream crack tip
    double downstreamTipX = 0; // x of the downstream crack tip

    double Kg() const { return std::max(K, Lg); }
    double upstreamTip() const { return cu * T; }
    double downstreamTip() const { return (1 + cd) * T; }
    bool upstreamCrack() const { return cu > 0; }
    // Water in a crack carries the head of its source less the rise of the crack; where the
    // crack rises above the water the head is 0, never a suction.
    double upstreamTipHead() const { return std::max(0.0, J + cu * delta); }
    double downstreamTipHead() const { return std::max(0.0, K + cd * delta); }
    bool downstreamCrack() const { return cd < 0; }
};

// Quantities of joint j under combination c (1..7) with the given cracks. A fully cracked
// joint (cu - cd >= 1) gets cu = 1, cd = 0 and both tips at the downstream end; a closed
// downstream crack counts as none when closedCrackRestoresUplift is set.
UpliftQuantities upliftQuantities(const TParametres& model, int j, int c, double cd, double cu);

} // namespace kelvo
