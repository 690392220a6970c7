#pragma once

#include "analysis/joint_stresses.h"
#include "model/parametres.h"

namespace kelvo {

// Returned when a safety factor's denominator is zero: nothing drives the failure mode.
constexpr double noFailureSafety = 1000;
// The same for sliding with passive post-tensioning.
constexpr double noFailureSafetyPassive = 1e10;

// Overturning about the heel (`aboutToe` false) or the toe: the ratio of the moments of
// the factored loads and the uplift that resist tipping to those that cause it.
double computeOverturningSafety(const TParametres& model, int joint, int combination,
                                bool aboutToe);

// Uplifting: the loads pressing the part above joint j onto the joint over those lifting it,
// all projected on the joint normal.
double computeUpliftingSafety(const TParametres& model, int joint, int combination);

// Rock wedge, sliding, overturning and uplifting safety of joint j and combination c, from
// the resultants just computed and the stresses already stored; stores them.
void computeSafetyFactors(TParametres& model, int joint, int combination,
                          const JointResultants& resultants);

} // namespace kelvo
