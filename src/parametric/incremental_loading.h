#pragma once

#include "model/parametres.h"

#include <span>

namespace kelvo {

// Writes value v of the incremented quantity `kind` (IncrementalLoading) into the working
// model `work`, from the deterministic model:
// 1, 2: the upstream level of the normal or flood state, the downstream level of that state
//       following the overtopping (raisedDownstreamLevel);
// 3:    the horizontal peak ground acceleration (1e-5 when |v| < 1e-5), the five other
//       accelerations in proportion to v itself (0 at v = 0);
// 4:    the magnitude of the last applied force along its deterministic direction;
// 5:    each post-tensioning force that is positive in the deterministic model;
// 6:    the ice load;
// 7:    the drain effectiveness, kept within 0..1 (a fraction of the head the drains remove).
void applyIncrementalValue(TParametres& work, const TParametres& deterministic, int kind, double v);

// Recomputes the loads of joint j that value changes of quantity `kind` alter: the static loads
// for the reservoir levels and the ice, the seismic loads for the acceleration, the applied
// forces, the post-tensioning; nothing for the drain effectiveness, which only the uplift of
// the combination analysis reads. The hydrodynamic forces follow the normal reservoir level:
// with `seismicLoadsUsed` (a seismic combination is analysed) they are recomputed with it.
void recomputeIncrementalLoads(TParametres& work, int kind, int j, bool seismicLoadsUsed);

// Joint j of the working model re-analysed at value v of quantity `kind`: the value written,
// the loads it alters recomputed, then the crack analysis of every combination of `chain`, in
// order, so that each starts from the cracks and uplift of the one before at the same value.
void analyseAtIncrementalValue(TParametres& work, const TParametres& deterministic, int kind,
                               double v, int j, std::span<const int> chain);

} // namespace kelvo
