#pragma once

#include "model/parametres.h"

#include <vector>

namespace kelvo {

// Effectiveness of a line of drains of radius r and spacing s placed at distance z from
// the upstream end of a joint of length T (Ransford, 1972, as used by ANCOLD, 1991),
// kept within 0..1.
double drainEffectivenessFormula(double z, double spacing, double radius, double length);

// Sets entry j of drainEfficiency.effectiveness: 0 when the drain line does not reach the
// joint (it meets the joint line above the highest drained elevation or at or upstream of
// the joint's upstream end), otherwise the given value or the formula's.
void computeDrainEffectiveness(TParametres& model, int j);

// The joints whose computed effectiveness is listed: the lift joints 1..N that the drains
// reach (an effectiveness other than 0), then always the base joint 0.
std::vector<int> drainedJointsThenBase(const TParametres& model);

} // namespace kelvo
