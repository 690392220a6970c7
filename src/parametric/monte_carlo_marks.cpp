/*
 * Decides, from the parameter codes of the active rows, which parts of the analysis each sample
 * must redo for the analysed combination. It builds the combination chain once, then for each code
 * tests whether the chain's load factor arrays carry the load that code changes. The reanalyse
 * helper only ever turns flags on, so the marks are an OR over all rows and the order of the codes
 * does not change the result. Combinations 3 to 6 count as seismic here.
 */
#include "parametric/monte_carlo_marks.h"

#include "parametric/monte_carlo_setup.h"

#include <initializer_list>

namespace kelvo {

namespace {

using FactorArray = std::array<double, combinationCount>;

// True when a combination of the chain (or only its seismic ones) has a non-zero factor in one
// of the arrays.
bool chainCarries(const CombinationChain& chain, std::initializer_list<const FactorArray*> arrays,
                  bool seismicOnly = false)
{
    for (const int c : chain) {
        // With seismicOnly, only combinations 3 to 6 are examined; factors are read at c - 1
        // because combinations count from 1.
        if (seismicOnly && (c < 3 || c > 6))
            continue;
        for (const FactorArray* a : arrays)
            if ((*a)[static_cast<std::size_t>(c - 1)] != 0)
                return true;
    }
    return false;
}

bool carriesSeismicLoads(const TParametres& model, const CombinationChain& chain)
{
    // Every factor array from index 10 up to arrayCount - 1 is tested, each only on the chain's
    // seismic combinations.
    constexpr int firstSeismicFactorArray = 10;
    for (int i = firstSeismicFactorArray; i < TCombinationFactors::arrayCount; ++i)
        if (chainCarries(chain, {&model.combinationFactors.arrays[static_cast<std::size_t>(i)]},
                         true))
            return true;
    return false;
}

} // namespace

RecomputeMarks monteCarloMarks(const TParametres& model, std::span<const int> parameters,
                               int combination)
{
    const TCombinationFactors& f = model.combinationFactors;
    const CombinationChain chain = combinationChain(model, combination);
    const bool seismic = chain.containsSeismic();
    RecomputeMarks marks;
    // Any call requests a full analysis; recomputing the static loads also recomputes the uplift,
    // and flags set by earlier rows are never cleared.
    const auto reanalyse = [&](bool staticLoads, bool seismicLoads) {
        marks.fullAnalysis = true;
        marks.staticLoads = marks.staticLoads || staticLoads;
        marks.uplift = marks.uplift || staticLoads;
        marks.seismicLoads = marks.seismicLoads || seismicLoads;
    };
    for (const int parameter : parameters) {
        switch (parameter) {
        case mpTensileStrength:
            if (model.crackingEnabled)
                reanalyse(false, false);
            break;
        case mpNormalLevel:
            // A seismic chain always reanalyses, and only then are the seismic loads recomputed
            // with the static ones.
            if (seismic || chainCarries(chain, {&f.upstreamWaterNormalFactors(),
                                                &f.downstreamWaterNormalFactors(), &f.iceFactors(),
                                                &f.upliftFactors()}))
                reanalyse(true, seismic);
            break;
        case mpFloodIncrease:
            // resampleFlood is set whenever this row is active, even when no reanalysis follows,
            // so the flood levels move with any static recomputation.
            marks.resampleFlood = true;
            if (chain.contains(2) &&
                chainCarries(chain,
                             {&f.upstreamWaterFloodFactors(), &f.downstreamWaterFloodFactors(),
                              &f.upliftFactors(), &model.floatingDebrisFactors}))
                reanalyse(true, false);
            break;
        case mpSiltElevation:
        case mpSiltWeight:
            // The static silt factors count on any combination of the chain, the dynamic silt
            // factors only on its seismic ones.
            if (chainCarries(chain, {&f.siltFactors()}) ||
                chainCarries(chain,
                             {&f.siltDynamicHFactors(), &f.siltDynamicVFactors(),
                              &f.siltDynamicHSustainedFactors(), &f.siltDynamicVSustainedFactors()},
                             true))
                reanalyse(true, seismic);
            break;
        case mpDrainEffectiveness:
            if (model.drainsPresent && model.upliftGuideline != 0) {
                // The uplift is marked directly, since reanalyse sets it only together with the
                // static loads.
                marks.uplift = true;
                reanalyse(false, false);
            }
            break;
        case mpFloatingDebris:
        case mpIceLoad:
            reanalyse(true, false);
            break;
        case mpLastForce:
            // With no applied forces the drawn value has nothing to change, so no mark is added.
            if (!model.forces.items.empty()) {
                marks.appliedForces = true;
                reanalyse(false, false);
            }
            break;
        case mpPeakAcceleration:
            if (carriesSeismicLoads(model, chain))
                reanalyse(false, true);
            break;
        // Other codes, the cohesions and friction coefficients among them, add no mark.
        default:
            break;
        }
    }
    return marks;
}

} // namespace kelvo
