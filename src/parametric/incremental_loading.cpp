/*
 * Moves one incremented quantity of a working model to a new value and re-analyses one joint
 * there. analyseAtIncrementalValue writes the value (applyIncrementalValue), recomputes only the
 * loads that value alters (recomputeIncrementalLoads), then runs the crack analysis of each
 * combination of the chain in order. Reference values are read from the separate deterministic
 * model, so a step's loads do not depend on the values written at earlier steps.
 */
#include "parametric/incremental_loading.h"

#include "analysis/applied_forces.h"
#include "analysis/crack_analysis.h"
#include "analysis/post_tension.h"
#include "analysis/reservoir_loads.h"
#include "parametric/incremental_settings.h"
#include "parametric/joint_seismic_loads.h"
#include "parametric/parametric_inputs.h"

#include <algorithm>
#include <cmath>

namespace kelvo {

void applyIncrementalValue(TParametres& work, const TParametres& deterministic, int kind, double v)
{
    const TParametres& d = deterministic;
    // The levels of one reservoir state, z0 and d0 being its deterministic levels.
    const auto setLevels = [&](double& upstream, double& downstream, double z0, double d0) {
        upstream = v;
        // The downstream level comes from the deterministic levels of that state and v, never from
        // the working model's previous level.
        downstream =
            raisedDownstreamLevel(z0, d0, d.crestElevation, d.downstreamFoundationElevation, v);
    };
    switch (kind) {
    case ilNormalLevel:
        setLevels(work.upstreamNormalLevel, work.downstreamNormalLevel, d.upstreamNormalLevel,
                  d.downstreamNormalLevel);
        break;
    case ilFloodLevel:
        setLevels(work.upstreamFloodLevel, work.downstreamFloodLevel, d.upstreamFloodLevel,
                  d.downstreamFloodLevel);
        break;
    case ilPeakAcceleration:
        // The five other accelerations are scaled by v itself, so that v = 0 leaves them at 0;
        // only the horizontal peak ground acceleration is held off zero.
        setPeakHorizontalAcceleration(work, seismicAccelerations(d), v);
        if (std::abs(v) < 1e-5)
            work.peakHorizontalAcceleration = 1e-5;
        break;
    case ilLastAppliedForce:
        // With no applied force in the deterministic model the value is ignored.
        if (!d.forces.items.empty())
            setLastAppliedForceMagnitude(work, d.forces.items.back(), v);
        break;
    case ilPostTension:
        // A force that is zero or negative in the deterministic model is left as it is, so v
        // reaches only the forces the model actually has.
        if (d.postTensionForce > 0)
            work.postTensionForce = v;
        if (d.postTensionForce2 > 0)
            work.postTensionForce2 = v;
        break;
    case ilIceLoad:
        work.iceLoad = v;
        break;
    case ilDrainEffectiveness:
        // For example v = 1.2 is stored as 1.0 and v = -0.1 as 0.
        work.drainEffectivenessValue = std::clamp(v, 0.0, 1.0);
        break;
    }
}

void recomputeIncrementalLoads(TParametres& work, int kind, int j, bool seismicLoadsUsed)
{
    // Drain effectiveness, like any other code, recomputes nothing here.
    switch (kind) {
    case ilNormalLevel:
        computeReservoirLoads(work, j, false);
        // The seismic loads are computed after the reservoir loads because they read the joint's
        // static loads, which must already hold the new level.
        if (seismicLoadsUsed)
            computeJointSeismicLoads(work, j);
        break;
    case ilFloodLevel:
    case ilIceLoad:
        computeReservoirLoads(work, j, false);
        break;
    case ilPeakAcceleration:
        computeJointSeismicLoads(work, j);
        break;
    case ilLastAppliedForce:
        computeAppliedForces(work, j);
        break;
    case ilPostTension:
        computePostTension(work, j);
        break;
    }
}

void analyseAtIncrementalValue(TParametres& work, const TParametres& deterministic, int kind,
                               double v, int j, std::span<const int> chain)
{
    // Codes 3 to 6 are the seismic combinations and their stability variants; the hydrodynamic
    // forces are recomputed only when one of them is in the chain.
    const bool seismicLoadsUsed =
        std::any_of(chain.begin(), chain.end(), [](int c) { return c >= 3 && c <= 6; });
    applyIncrementalValue(work, deterministic, kind, v);
    recomputeIncrementalLoads(work, kind, j, seismicLoadsUsed);
    for (const int c : chain)
        analyseCombination(work, c, j);
}

} // namespace kelvo
