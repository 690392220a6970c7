/*
 * Analyses the cracking of each joint in one load combination, with crack tips as fractions of the
 * joint length: upstream cracks in 0 to 1 and downstream cracks in -1 to 0. analyseJoint starts
 * from the pre-cracks, or from the cracks of the predecessor combination, and computes stresses.
 * It tests initiation at the more tensioned end and solves a crack length by searching for the
 * root of crackResidual. It then bounds the cracks so that none is shorter than before. Last it
 * recomputes uplift and the final stresses on the open cracks. A combination reads its
 * predecessor's stored results, so predecessors must be analysed first.
 */
#include "analysis/crack_analysis.h"

#include "analysis/crack_solvers.h"
#include "analysis/factored_loads.h"
#include "analysis/joint_frame.h"
#include "analysis/joint_stresses.h"
#include "analysis/uplift.h"
#include "analysis/uplift_diagram.h"
#include "analysis/uplift_state.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace kelvo {

namespace {

// The search bounds stop short of a whole joint and of a zero-length downstream crack.
constexpr double longestCrack = 0.9999999;
constexpr double shortestCrack = 0.0000001;
// Used as the strength when cracking is disabled, so every residual is far below zero and no crack
// propagates.
constexpr double noTensileLimit = 1e100;
constexpr double initiationMargin = 0.001;

// The cracks of one joint in one combination: total and open.
struct Cracks {
    double upstream = 0;
    double downstream = 0;
    double openUpstream = 0;
    double openDownstream = 0;
};

// Reads entry (combination c, joint) of the four crack arrays; storeCracks writes them back in the
// same order.
Cracks cracksOf(const TParametres& model, int joint, int c)
{
    const TJoint& g = model.joints;
    return {entry(g.upstreamCrackLengths, c, joint), entry(g.downstreamCrackLengths, c, joint),
            entry(g.ligamentUpstreamCrack, c, joint), entry(g.ligamentDownstreamCrack, c, joint)};
}

void storeCracks(TParametres& model, int joint, int c, const Cracks& k)
{
    TJoint& g = model.joints;
    entry(g.upstreamCrackLengths, c, joint) = k.upstream;
    entry(g.downstreamCrackLengths, c, joint) = k.downstream;
    entry(g.ligamentUpstreamCrack, c, joint) = k.openUpstream;
    entry(g.ligamentDownstreamCrack, c, joint) = k.openDownstream;
}

// Carries the uplift of combination `from` over to combination `to` unchanged.
void copyUplift(TParametres& model, int joint, int from, int to)
{
    storeCombinationUplift(model, joint, to, combinationUplift(model, joint, from));
}

double upliftFactor(const TParametres& model, int c)
{
    return factorOf(model.combinationFactors.upliftFactors(), c);
}

int upliftOptionOf(const TParametres& model, int c)
{
    return model.crackUpliftOptions[static_cast<std::size_t>(c - 1)];
}

double tensileStrengthOf(const TParametres& model, int joint)
{
    return jointMaterial(model, joint).tensileStrength;
}

// Pre-existing cracks as the analysis can use them: each within its side of the joint.
double preCrackUpstream(const TParametres& model, int joint)
{
    return std::clamp(model.preCracks.up[static_cast<std::size_t>(joint)], 0.0, 1.0);
}

double preCrackDownstream(const TParametres& model, int joint)
{
    // Stored negated to follow the downstream sign: a pre-crack of 0.3 becomes -0.3, and 1.5 is
    // clamped to 1 and becomes -1.
    return -std::clamp(model.preCracks.down[static_cast<std::size_t>(joint)], 0.0, 1.0);
}

// Allowable tensile strength for crack propagation at trial fraction x.
double propagationStrength(const TParametres& model, int joint, int c, double x)
{
    const auto index = static_cast<std::size_t>(c - 1);
    // For example, a tensile strength of 2.0 with a propagation factor of 2 allows 1.0; with
    // zeroTensilePropagation set it allows 0.
    double strength = model.zeroTensilePropagation[index]
                          ? 0
                          : tensileStrengthOf(model, joint) / model.propagationFactors[index];
    if (!model.crackingEnabled)
        strength = noTensileLimit;
    // Inside the crack of the preceding combination the joint has no tensile strength left.
    const int p = predecessorCombination(model, c);
    if (p != 0) {
        const Cracks past = cracksOf(model, joint, p);
        // Combination 7 counts a trial at exactly the past tip as inside; the others count only
        // trials strictly inside the past crack.
        const bool inside = x >= 0 ? (c == 7 ? x <= past.upstream : x < past.upstream)
                                   : (c == 7 ? x >= past.downstream : x > past.downstream);
        if (inside)
            strength = 0;
    }
    // Applied last, so a strength of 0 stays 0 in seismic combinations 3 to 6 and the no-limit
    // value is only scaled.
    if (c >= 3 && c <= 6)
        strength *= model.tensileDynamicFactor;
    return strength;
}

// Where the bracketing scan divides the search interval: at the drain line when it
// crosses the joint, otherwise in the middle.
double searchSplit(const TParametres& model, int joint, CrackSide side)
{
    const bool upstream = side == CrackSide::upstream;
    const double middle = upstream ? 0.5 : -0.5;
    const JointFrame g = jointFrame(model, joint);
    if (!model.drainsPresent || g.xd == g.xu)
        return middle;
    // With xu 0, xd 20 and drainX 5, the upstream split is 0.25 and the downstream split is (5 -
    // 20) / 20 = -0.75; a split outside the open search interval falls back to the middle.
    const double split =
        upstream ? (model.drainX - g.xu) / (g.xd - g.xu) : (model.drainX - g.xd) / (g.xd - g.xu);
    const double low = upstream ? 0 : -longestCrack;
    const double high = upstream ? longestCrack : -shortestCrack;
    return split > low && split < high ? split : middle;
}

// Step A: the cracks and uplift the combination starts from.
void startCombination(TParametres& model, int joint, int c)
{
    // Cleared before the combination starts, so a state left from an earlier analysis of this
    // combination is not reused.
    entry(model.joints.closedCracks, c, joint) = TClosedCrack::ccNone;
    const int option = upliftOptionOf(model, c);
    const int p = predecessorCombination(model, c);
    Cracks start;
    if (c == 1) {
        start.upstream = preCrackUpstream(model, joint);
        start.downstream = preCrackDownstream(model, joint);
    } else {
        start = cracksOf(model, joint, p);
    }
    storeCracks(model, joint, c, start);

    // Combinations 1 and 2 compute their own uplift when its factor is non-zero; combination 7
    // computes it only with option 2 and otherwise reuses combination 1's; seismic combinations 3
    // to 6 reuse their predecessor's.
    if (c == 1 || c == 2) {
        if (upliftFactor(model, c) != 0)
            computeUplift(model, joint, c, option, start.downstream, start.upstream);
    } else if (c == 7) {
        if (option == 2)
            computeUplift(model, joint, c, option, start.downstream, start.upstream);
        else
            copyUplift(model, joint, 1, c);
    } else {
        copyUplift(model, joint, p, c);
    }
}

// Step D: tests crack initiation at the more tensioned end and solves the crack there, or
// re-evaluates an existing crack at the other end; sets the closed-crack state.
void initiateAndPropagate(TParametres& model, int joint, int c)
{
    const int option = upliftOptionOf(model, c);
    const int p = predecessorCombination(model, c);
    const auto index = static_cast<std::size_t>(c - 1);
    const Cracks now = cracksOf(model, joint, c);

    double initiation = model.zeroTensileInitiation[index]
                            ? 0
                            : tensileStrengthOf(model, joint) / model.initiationFactors[index];
    double upstreamAllowable = initiation;
    double downstreamAllowable = initiation;
    // An end the predecessor already cracked has no initiation strength left, so any tension there
    // counts.
    if (p != 0) {
        const Cracks past = cracksOf(model, joint, p);
        if (past.upstream > 0)
            upstreamAllowable = 0;
        if (past.downstream < 0)
            downstreamAllowable = 0;
    }

    const TJointStress& st = model.joints.stresses;
    const TPressure& d = model.joints.upliftDiagrams;
    // A ligament-centre moment of zero or more makes the upstream end the one tested.
    const bool upstreamEnd = entry(model.joints.resultants.ligamentCentreMoment, c, joint) >= 0;
    const double stress = upstreamEnd ? entry(st.upstreamNormalStress, c, joint)
                                      : entry(st.downstreamNormalStress, c, joint);
    const double allowable = upstreamEnd ? upstreamAllowable : downstreamAllowable;
    const double pore = !model.internalUplift ? 0
                        : upstreamEnd         ? entry(d.upstreamLigamentPressure, c, joint)
                                              : entry(d.downstreamLigamentPressure, c, joint);
    const bool existing = upstreamEnd ? now.upstream > 0 : now.downstream < 0;
    const double excess = stress - allowable + pore;
    // For example, stress 1.2, allowable 1.0 and pore 0 give an excess of 0.2, which initiates; an
    // existing crack with cracking enabled is also solved again when the excess is below -0.001.
    const bool initiates =
        excess > 0 || (excess < -initiationMargin && existing && model.crackingEnabled);

    TClosedCrack& state = entry(model.joints.closedCracks, c, joint);
    if (upstreamEnd) {
        // The upstream end is marked ccDown, which boundCracks reads to give no open downstream
        // crack. A crack is solved upstream when it initiates, or else the existing downstream
        // crack is solved again.
        if (initiates || now.downstream < 0) {
            state = TClosedCrack::ccDown;
            solveCrackLength(model, joint, c,
                             initiates ? CrackSide::upstream : CrackSide::downstream, option);
        }
        return;
    }
    // The downstream end is marked ccUp, which boundCracks reads to give no open upstream crack.
    state = TClosedCrack::ccUp;
    if (initiates)
        solveCrackLength(model, joint, c, CrackSide::downstream, option);
    else if (now.upstream > 0)
        solveCrackLength(model, joint, c, CrackSide::upstream, option);
}

// Step G: the open cracks, then no crack shorter than in the past.
void boundCracks(TParametres& model, int joint, int c)
{
    Cracks k = cracksOf(model, joint, c);
    const TClosedCrack state = entry(model.joints.closedCracks, c, joint);
    k.openUpstream = state == TClosedCrack::ccUp ? 0 : k.upstream;
    k.openDownstream = state == TClosedCrack::ccDown ? 0 : k.downstream;

    double pastUpstream = 0;
    double pastDownstream = 0;
    if (c == 1) {
        pastUpstream = preCrackUpstream(model, joint);
        pastDownstream = preCrackDownstream(model, joint);
        // With cracking disabled, combination 1 keeps no crack of its own; the bounds below then
        // leave only the pre-cracks.
        if (!model.crackingEnabled)
            k.upstream = k.downstream = 0;
    } else {
        const Cracks past = cracksOf(model, joint, predecessorCombination(model, c));
        pastUpstream = past.upstream;
        pastDownstream = past.downstream;
    }
    // A crack kept from the past may overlap the one just found: the joint is then fully
    // cracked, and both stay as they are, since they tell the next combinations where the
    // joint has no tensile strength left.
    k.upstream = std::clamp(std::max(k.upstream, pastUpstream), 0.0, 1.0);
    k.downstream = std::clamp(std::min(k.downstream, pastDownstream), -1.0, 0.0);
    storeCracks(model, joint, c, k);
}

void analyseJoint(TParametres& model, int joint, int c)
{
    startCombination(model, joint, c);
    const Cracks start = cracksOf(model, joint, c);
    computeJointStresses(model, joint, c, false, start.downstream, start.upstream);
    initiateAndPropagate(model, joint, c);
    boundCracks(model, joint, c);

    const int option = upliftOptionOf(model, c);
    const Cracks final = cracksOf(model, joint, c);
    // The final uplift uses the total cracks, for combinations 1 and 2 and for any combination
    // whose option is not 1; the final stresses then use the open cracks only.
    if (c <= 2 || option != 1)
        computeUplift(model, joint, c, option, final.downstream, final.upstream);
    computeJointStresses(model, joint, c, true, final.openDownstream, final.openUpstream);
}

} // namespace

// Combinations 2, 3 and 5 follow 1; 4 follows 3; 6 follows 5; 7 follows 5 when postSeismicSource
// is 2 and 3 otherwise; 1 and any other number have none (0).
int predecessorCombination(const TParametres& model, int combination)
{
    switch (combination) {
    case 2:
    case 3:
    case 5:
        return 1;
    case 4:
    case 6:
        return combination - 1;
    case 7:
        return model.postSeismicSource == 2 ? 5 : 3;
    default:
        return 0;
    }
}

// A trial x of zero or more is an upstream tip and a negative one a downstream tip, while the
// other side keeps its current crack. The result is positive when pore pressure plus normal stress
// at the tip exceeds the propagation strength there.
double crackResidual(TParametres& model, int joint, int combination, int upliftOption, double x)
{
    const int c = combination;
    const Cracks now = cracksOf(model, joint, c);
    const bool upstream = x >= 0;
    const double trialUpstream = upstream ? x : now.upstream;
    const double trialDownstream = upstream ? now.downstream : x;
    const bool longer = upstream ? x > now.upstream : x < now.downstream;
    // A longer trial crack changes the uplift for the time of the trial only: every trial of
    // a search then sees the same uplift, whatever the order in which the search visits them.
    std::optional<UpliftState> kept;
    // Uplift is recomputed only when its factor is non-zero, the option is not 1 and the trial
    // lengthens the crack; the saved state is put back before returning.
    if (upliftFactor(model, c) != 0 && upliftOption != 1 && longer) {
        kept = upliftState(model, joint, c);
        computeUplift(model, joint, c, upliftOption, trialDownstream, trialUpstream);
    }

    computeJointStresses(model, joint, c, false, trialDownstream, trialUpstream);
    const TJointStress& st = model.joints.stresses;
    const double stress = upstream ? entry(st.upstreamNormalStress, c, joint)
                                   : entry(st.downstreamNormalStress, c, joint);
    double pore = 0;
    if (model.internalUplift) {
        const double length = model.joints.length[static_cast<std::size_t>(joint)];
        // The head is read at a distance from the upstream end of the joint: x times the length
        // upstream, or (1 + x) times it downstream, so x = -0.2 on a joint 30 long reads at 24.
        pore = diagramHeadAt(storedUpliftDiagram(model, joint, c), (upstream ? x : 1 + x) * length);
    }
    const double residual = pore + stress - propagationStrength(model, joint, c, x);

    if (kept)
        restoreUpliftState(model, joint, c, *kept);
    return residual;
}

double solveCrackLength(TParametres& model, int joint, int combination, CrackSide side,
                        int upliftOption)
{
    static constexpr double tolerances[] = {1e-5, 1e-6, 1e-7};
    const bool upstream = side == CrackSide::upstream;
    CrackSearch search;
    search.upstream = upstream;
    search.low = upstream ? 0 : -longestCrack;
    search.high = upstream ? longestCrack : -shortestCrack;
    search.split = searchSplit(model, joint, side);
    // crackAccuracy 0, 1 and 2 give tolerances 1e-5, 1e-6 and 1e-7, and any value above 2 uses
    // 1e-7.
    search.tolerance = tolerances[std::min<std::size_t>(model.crackAccuracy, 2)];

    const auto residual = [&](double x) {
        return crackResidual(model, joint, combination, upliftOption, x);
    };
    // crackSolver 1 selects Brent's method, and any other value selects bisection.
    const double result = model.crackSolver == 1 ? brentCrackSearch(residual, search)
                                                 : bisectionCrackSearch(residual, search);

    Cracks k = cracksOf(model, joint, combination);
    if (upstream) {
        k.upstream = result;
        // The two cracks together never exceed the whole joint: an upstream tip of 0.7 with a
        // downstream tip of -0.5 overlaps by 0.2, so the downstream tip becomes -0.3. The open
        // crack on the other side is set to zero.
        if (k.upstream - k.downstream > 1)
            k.downstream = k.upstream - 1;
        k.openDownstream = 0;
    } else {
        k.downstream = result;
        if (k.upstream - k.downstream > 1)
            k.upstream = k.downstream + 1;
        k.openUpstream = 0;
    }
    storeCracks(model, joint, combination, k);
    return result;
}

void analyseCombination(TParametres& model, int combination, int joint)
{
    // A joint index of zero or more analyses that joint alone; a negative one analyses joints 0 to
    // liftJointCount in order.
    if (joint >= 0) {
        analyseJoint(model, joint, combination);
        return;
    }
    for (int j = 0; j <= model.liftJointCount; ++j)
        analyseJoint(model, j, combination);
}

} // namespace kelvo
