#pragma once

#include "model/parametres.h"
#include "parametric/joint_recompute.h"

#include <span>

namespace kelvo {

// What the active rows (their parameter codes) require to be recomputed per sample when
// combination c is analysed, combined over the rows. A full analysis re-analyses the whole
// chain of combinations c starts from (combinationChain), so that every sample is the
// deterministic analysis of the model with the drawn values; when a drawn value changes loads
// that a seismic combination of the chain carries (the reservoir level and the silt feed the
// hydrodynamic forces), the seismic loads are recomputed with them; with the static loads (and
// with the drain effectiveness) the uncracked uplift is recomputed as well.
// - tensile strength: a full analysis when cracking is enabled;
// - cohesions and friction coefficients: the stresses and safety factors only;
// - normal reservoir level: the static loads and a full analysis when the chain carries the
//   normal-level water, the ice or the uplift, or is seismic;
// - flood increase: the static loads and a full analysis for the flood combination when it
//   carries the flood water, the uplift or the floating debris; the flood levels are moved
//   whenever the static loads are recomputed while such a row is active;
// - silt elevation and weight: the static loads and a full analysis when the chain carries silt
//   or its dynamic force;
// - drain effectiveness: a full analysis when drains exist and the uplift guideline is not
//   CDSA 1995 (whose drained diagrams do not use it);
// - floating debris, ice: the static loads and a full analysis;
// - last applied force: the applied forces and a full analysis when a force exists;
// - horizontal peak ground acceleration: the seismic loads and a full analysis when a seismic
//   combination of the chain has a seismic load factor.
RecomputeMarks monteCarloMarks(const TParametres& model, std::span<const int> parameters,
                               int combination);

} // namespace kelvo
