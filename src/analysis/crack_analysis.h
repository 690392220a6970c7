#pragma once

#include "model/parametres.h"

namespace kelvo {

enum class CrackSide { upstream, downstream };

// The combination whose cracks combination c starts from: 1 for the Flood and the two
// seismic stress combinations, the stress combination for a stability one, the chosen
// seismic stress combination for the post-seismic one; 0 for the Usual combination.
int predecessorCombination(const TParametres& model, int combination);

// The function whose root is the crack length: for a trial fraction x (x >= 0 an upstream
// crack of x T, x < 0 a downstream crack of |x| T, the other side keeping its current
// crack), the stress at the crack tip plus the pore pressure there, minus the allowable
// propagation strength. Overwrites the stresses of the combination, which the caller
// recomputes; the uplift, recomputed for a trial longer than the current crack, is put back as
// it was, so that the residual depends on the trial alone.
double crackResidual(TParametres& model, int joint, int combination, int upliftOption, double x);

// Finds the crack of one side of joint j for combination c, stores it (shortening the
// other crack so that the two at most meet) and returns it: 0..1 upstream, -1..0
// downstream.
double solveCrackLength(TParametres& model, int joint, int combination, CrackSide side,
                        int upliftOption);

// Crack analysis of combination c (1..7) for joint j, or for every joint when j is -1:
// starting cracks and uplift from the preceding combination, crack initiation and
// propagation, closed cracks, the final uplift, then the stresses and safety factors.
void analyseCombination(TParametres& model, int combination, int joint);

} // namespace kelvo
