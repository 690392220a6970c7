/*
 * Runs the deterministic analysis of a model in a fixed order. computeLoads computes each load
 * family for every joint and reports an entry for each load, then analyseCombinations analyses
 * each enabled combination and checks that its results are finite. Load computations run on every
 * joint whatever the flags are; the flags decide only which entries are listed. The combinations
 * run in order 1 to 7 because each one starts from the cracks and uplift of its predecessor. The
 * analysed bit is cleared first and set only after every step succeeds.
 */
#include "analysis/analysis_driver.h"

#include "analysis/applied_forces.h"
#include "analysis/crack_analysis.h"
#include "analysis/drain_effectiveness.h"
#include "analysis/finite_results.h"
#include "analysis/post_tension.h"
#include "analysis/reservoir_loads.h"
#include "analysis/uplift.h"
#include "geometry/section.h"
#include "geometry/section_outline_check.h"
#include "seismic/pseudo_dynamic.h"
#include "seismic/pseudo_static.h"

#include <algorithm>
#include <initializer_list>

namespace kelvo {

std::string analysisSectionCaption(AnalysisSection section)
{
    switch (section) {
    case AnalysisSection::loads:
        return "Loads:";
    case AnalysisSection::loadCombinations:
        return "Load combinations:";
    case AnalysisSection::parametricAnalyses:
        return "Parametric Analyses";
    }
    // Reached only for a value outside the enumeration, which gets an empty caption.
    return {};
}

namespace {

template <typename Step> void forEveryJoint(TParametres& model, Step step)
{
    // Inclusive bound: a model with liftJointCount 3 visits joints 0 to 3, four joints in all.
    for (int j = 0; j <= model.liftJointCount; ++j)
        step(j);
}

void computeLoads(TParametres& model, const AnalysisEntryCallback& entryAdded)
{
    const auto addLoad = [&](const std::string& entry) {
        entryAdded(AnalysisSection::loads, entry);
    };
    const auto addLoadIf = [&](int bit, const char* entry) {
        if (model.hasFlag(bit))
            addLoad(entry);
    };
    // A load asked for whose forces are zero on every joint (a cable anchored off the dam,
    // forces above the crest, ice above it) is not listed as a load: the list says that it
    // loads no joint.
    const auto addLoadIfCarried = [&](int bit, const std::string& entry,
                                      std::initializer_list<const PerJointArray*> forces) {
        if (!model.hasFlag(bit))
            return;
        // A load counts as carried if any listed array is non-zero on any joint; silt with zero
        // horizontal force everywhere but one vertical force is still listed as "Silts".
        const bool carried = std::any_of(forces.begin(), forces.end(), [](const PerJointArray* f) {
            return std::any_of(f->begin(), f->end(), [](double force) { return force != 0; });
        });
        addLoad(carried ? entry : entry + " loads no joint");
    };
    const Tjointload& loads = model.jointLoads;

    forEveryJoint(model, [&](int j) { sectionAboveJoint(model, j); });
    addLoad("Geometry");

    forEveryJoint(model, [&](int j) { massesAboveJoint(model, j); });
    addLoadIf(sfMasses, "Concentrated masses");

    // Reservoir loads are computed without the seismic option for every joint whether or not a
    // level is asked for; the two flags below only choose the entries.
    forEveryJoint(model, [&](int j) { computeReservoirLoads(model, j, false); });
    addLoadIf(sfNormalLevel, "Reservoir operating level");
    addLoadIf(sfFloodLevel, "Reservoir flood level");
    addLoadIfCarried(sfIce, "Ice", {&loads.iceForce()});
    addLoadIfCarried(sfSilt, "Silts", {&loads.siltH(), &loads.siltV()});
    addLoadIfCarried(sfFloatingDebris, "Floating debris", {&loads.floatingDebrisLoad()});

    // Drain effectiveness is computed before the uplift below, which runs only when drains are
    // present.
    if (model.drainsPresent)
        forEveryJoint(model, [&](int j) { computeDrainEffectiveness(model, j); });

    if (model.hasFlag(sfNormalLevel)) {
        forEveryJoint(
            model, [&](int j) { computeUplift(model, j, 1, model.crackUpliftOptions[0], 0, 0); });
        addLoad("Uplift - operating level");
    }
    if (model.hasFlag(sfFloodLevel)) {
        forEveryJoint(
            model, [&](int j) { computeUplift(model, j, 2, model.crackUpliftOptions[1], 0, 0); });
        addLoad("Uplift - flood level");
    }

    forEveryJoint(model, [&](int j) { computePostTension(model, j); });
    addLoadIfCarried(sfPostTension, "Post-tension",
                     {&loads.crestPostTension(), &loads.downstreamPostTensionH(),
                      &loads.downstreamPostTensionV()});

    forEveryJoint(model, [&](int j) { computeAppliedForces(model, j); });
    addLoadIfCarried(sfAppliedForces, "Applied forces",
                     {&loads.appliedForceH(), &loads.appliedForceV()});

    // The inertia and hydrodynamic terms are computed for every joint even without a pseudo-static
    // flag, and each joint's four steps run together in this order.
    forEveryJoint(model, [&](int j) {
        computeDamInertia(model, j);
        computeMassInertia(model, j);
        computeReservoirHydrodynamics(model, j, model.inclinedFaceCorrection);
        computeSiltHydrodynamics(model, j);
    });
    addLoadIf(sfPseudoStatic, "Pseudo-static - stress analysis");
    addLoadIf(sfPseudoStatic, "Pseudo-static - stability analysis");

    // Both pseudo-dynamic variants are computed for all joints in one call each, not joint by
    // joint.
    computePseudoDynamic(model, PseudoDynamicVariant::stress, allJoints);
    computePseudoDynamic(model, PseudoDynamicVariant::stability, allJoints);
    addLoadIf(sfPseudoDynamic, "Pseudo-dynamic - stress analysis");
    addLoadIf(sfPseudoDynamic, "Pseudo-dynamic - stability analysis");
}

void analyseCombinations(TParametres& model, const AnalysisEntryCallback& entryAdded)
{
    const auto run = [&](const char* entry, int combination) {
        // The entry is reported before the combination is analysed, so it has already been listed
        // when the analysis or the finiteness check throws.
        entryAdded(AnalysisSection::loadCombinations, entry);
        analyseCombination(model, combination, allJoints);
        checkFiniteResults(model, combination, entry);
    };
    if (model.usualCombination.enabled)
        run("Usual", 1);
    if (model.floodCombination.enabled)
        run("Flood", 2);
    // A seismic combination is analysed as a stress case and then a stability case (3 then 4, 5
    // then 6), and each stability case starts from its stress case.
    if (model.seismic1Combination.enabled) {
        run("Seismic #1 - stress analysis", 3);
        run("Seismic #1 - stability analysis", 4);
    }
    if (model.seismic2Combination.enabled) {
        run("Seismic #2 - stress analysis", 5);
        run("Seismic #2 - stability analysis", 6);
    }
    if (model.postSeismicCombination.enabled)
        run("Post-seismic", 7);
}

} // namespace

void runDeterministicAnalysis(TParametres& model, const AnalysisEntryCallback& entryAdded)
{
    // Cleared first, so an exception from any later step leaves the model marked as not analysed.
    model.setFlag(sfAnalysed, false);
    // The section check comes before any load, so an impossible section stops the analysis with
    // nothing computed.
    requirePossibleSection(model);
    computeLoads(model, entryAdded);
    if (model.hasFlag(sfCombinations))
        analyseCombinations(model, entryAdded);
    model.setFlag(sfAnalysed);
}

} // namespace kelvo
