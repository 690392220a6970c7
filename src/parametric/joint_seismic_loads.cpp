/*
 * Recomputes every seismic load of one joint: the pseudo-static inertia, hydrodynamic and silt
 * forces first, then the pseudo-dynamic stress and stability variants.
 */
#include "parametric/joint_seismic_loads.h"

#include "seismic/pseudo_dynamic.h"
#include "seismic/pseudo_static.h"

namespace kelvo {

void computeJointSeismicLoads(TParametres& model, int j)
{
    computeDamInertia(model, j);
    computeMassInertia(model, j);
    computeReservoirHydrodynamics(model, j, model.inclinedFaceCorrection);
    computeSiltHydrodynamics(model, j);
    computePseudoDynamic(model, PseudoDynamicVariant::stress, j);
    computePseudoDynamic(model, PseudoDynamicVariant::stability, j);
}

} // namespace kelvo
