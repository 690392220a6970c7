/*
 * Writes the results of an analysed model for scripts. analysisResultsToJson lists the entries,
 * every per-joint load array by name and the drain effectiveness, then, for each analysed
 * combination, one object per joint built by jointResults. jointResults reads the joint loads and
 * the per-combination arrays of the joints and calls computeLigamentShear, which takes a mutable
 * model; so the joints are read from a copy, and the caller's model is not touched.
 */
#include "output/json/results_json.h"

#include "analysis/ligament_shear.h"
#include "output/summary/analysed_combinations.h"
#include "output/summary/summary_entries.h"

#include <array>

namespace kelvo {

namespace {

// Names the closed crack state after its enumerator; the return after the switch also covers any
// value outside the three listed.
const char* closedCrackName(TClosedCrack state)
{
    switch (state) {
    case TClosedCrack::ccUp:
        return "ccUp";
    case TClosedCrack::ccDown:
        return "ccDown";
    case TClosedCrack::ccNone:
        break;
    }
    return "ccNone";
}

nlohmann::ordered_json jointResults(TParametres& model, int c, int j)
{
    // The per-combination arrays are indexed from 0 while combinations are numbered from 1, hence
    // c - 1; e.g. combination 3, joint 2 reads group[2][2].
    const auto at = [c, j](const TFullArrayDynamic& group) { return group[c - 1][j]; };
    const TJoint& joints = model.joints;
    const Tjointload& loads = model.jointLoads;
    nlohmann::ordered_json r;
    r["joint"] = j;
    r["finalUplift"] = loads.finalUplift(c)[j];
    r["finalUpliftPosition"] = loads.finalUpliftPosition(c)[j];
    r["crackUplift"] = loads.crackUplift(c)[j];
    r["crackUpliftPosition"] = loads.crackUpliftPosition(c)[j];
    nlohmann::ordered_json distances = nlohmann::ordered_json::array();
    nlohmann::ordered_json pressures = nlohmann::ordered_json::array();
    // upliftPointIndex(p, c) gives the row holding point p of combination c, and the joint picks
    // the entry in that row.
    for (int p = 0; p < upliftPointCount; ++p) {
        distances.push_back(joints.upliftDiagrams.upliftPointDistances[upliftPointIndex(p, c)][j]);
        pressures.push_back(joints.upliftDiagrams.upliftPointPressures[upliftPointIndex(p, c)][j]);
    }
    r["upliftPointDistances"] = distances;
    r["upliftPointPressures"] = pressures;
    r["upstreamLigamentPressure"] = at(joints.upliftDiagrams.upstreamLigamentPressure);
    r["downstreamLigamentPressure"] = at(joints.upliftDiagrams.downstreamLigamentPressure);
    r["upstreamCrackLengths"] = at(joints.upstreamCrackLengths);
    r["downstreamCrackLengths"] = at(joints.downstreamCrackLengths);
    r["ligamentUpstreamCrack"] = at(joints.ligamentUpstreamCrack);
    r["ligamentDownstreamCrack"] = at(joints.ligamentDownstreamCrack);
    // closedCracks is indexed with c - 1 as well, but is written as a name rather than the enum's
    // number.
    r["closedCracks"] = closedCrackName(joints.closedCracks[c - 1][j]);
    r["normalForce"] = at(joints.resultants.normalForce);
    r["shearForce"] = at(joints.resultants.shearForce);
    r["ligamentCentreMoment"] = at(joints.resultants.ligamentCentreMoment);
    r["resultantPosition"] = at(joints.resultants.resultantPosition);
    r["upstreamNormalStress"] = at(joints.stresses.upstreamNormalStress);
    r["downstreamNormalStress"] = at(joints.stresses.downstreamNormalStress);
    r["upstreamShearStress"] = at(joints.stresses.upstreamShearStress);
    r["downstreamShearStress"] = at(joints.stresses.downstreamShearStress);
    r["upstreamFaceStress"] = at(joints.stresses.upstreamFaceStress);
    r["downstreamFaceStress"] = at(joints.stresses.downstreamFaceStress);
    r["slidingSafetyPeak"] = at(joints.safetyFactors.slidingSafetyPeak);
    r["slidingSafetyResidual"] = at(joints.safetyFactors.slidingSafetyResidual);
    r["overturningSafetyUpstream"] = at(joints.safetyFactors.overturningSafetyUpstream);
    r["overturningSafetyDownstream"] = at(joints.safetyFactors.overturningSafetyDownstream);
    r["upliftingSafety"] = at(joints.safetyFactors.upliftingSafety);
    r["rockWedgeResistance"] = at(joints.rockWedgeResistance);
    // computeLigamentShear receives the mutable model, so this call works on the scratch copy that
    // analysisResultsToJson passes in.
    const LigamentShear shear = computeLigamentShear(model, c, j);
    r["maximumLigamentShear"] = shear.maximum;
    r["maximumLigamentShearPosition"] = shear.position;
    return r;
}

} // namespace

nlohmann::ordered_json analysisResultsToJson(const TParametres& model,
                                             const std::vector<std::string>& entries)
{
    // The ligament shear routine rewrites the end stresses it derives; work on a copy so that
    // writing the results leaves the model as it is.
    TParametres scratch = model;
    nlohmann::ordered_json results;
    results["entries"] = entries;
    nlohmann::ordered_json loads = nlohmann::ordered_json::object();
    // Only the arrays that isPerJointLoad accepts are written, each under jointLoadName(i).
    for (int i = 0; i < Tjointload::arrayCount; ++i)
        if (isPerJointLoad(i))
            loads[std::string(jointLoadName(i))] = model.jointLoads.arrays[i];
    results["loads"] = loads;
    results["drainEffectiveness"] = model.drainEfficiency.effectiveness;
    nlohmann::ordered_json combinations = nlohmann::ordered_json::array();
    for (int c = 1; c <= combinationCount; ++c) {
        // A combination that was not analysed is left out entirely, so the numbering in
        // "combinations" can have gaps; "number" tells which combination each object is.
        if (!combinationAnalysed(model, c))
            continue;
        nlohmann::ordered_json combination;
        combination["number"] = c;
        combination["name"] = std::string(combinationName(c));
        nlohmann::ordered_json joints = nlohmann::ordered_json::array();
        // Joints run from 0 to liftJointCount inclusive, so a model with 3 lift joints gives 4
        // objects per combination.
        for (int j = 0; j <= model.liftJointCount; ++j)
            joints.push_back(jointResults(scratch, c, j));
        combination["joints"] = joints;
        combinations.push_back(combination);
    }
    results["combinations"] = combinations;
    return results;
}

} // namespace kelvo
