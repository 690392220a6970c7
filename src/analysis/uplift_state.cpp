/*
 * Copies the uplift that the record holds for one joint and one combination into value structs and
 * writes it back. combinationUplift and storeCombinationUplift read and write the same fields at
 * the same indices, and upliftState and restoreUpliftState do the same with the joint's normal and
 * flood uplift added. Storing what was just read therefore leaves the record as it was.
 */
#include "analysis/uplift_state.h"

namespace kelvo {

CombinationUplift combinationUplift(const TParametres& model, int joint, int combination)
{
    const auto j = static_cast<std::size_t>(joint);
    // Combinations are numbered from 1. The ligament pressure arrays are indexed from 0, so
    // combination 1 uses row 0, while the jointLoads accessors take the combination number
    // unchanged.
    const auto cc = static_cast<std::size_t>(combination - 1);
    const Tjointload& l = model.jointLoads;
    const TPressure& d = model.joints.upliftDiagrams;
    CombinationUplift u;
    u.finalUplift = l.finalUplift(combination)[j];
    u.finalUpliftPosition = l.finalUpliftPosition(combination)[j];
    u.crackUplift = l.crackUplift(combination)[j];
    u.crackUpliftPosition = l.crackUpliftPosition(combination)[j];
    for (int p = 0; p < upliftPointCount; ++p) {
        // Each diagram point of this combination has its own row, given by upliftPointIndex. The
        // joint picks the column, the same layout as the resultants.
        const auto k = static_cast<std::size_t>(upliftPointIndex(p, combination));
        u.upliftPointDistances[static_cast<std::size_t>(p)] = d.upliftPointDistances[k][j];
        u.upliftPointPressures[static_cast<std::size_t>(p)] = d.upliftPointPressures[k][j];
    }
    u.upstreamLigamentPressure = d.upstreamLigamentPressure[cc][j];
    u.downstreamLigamentPressure = d.downstreamLigamentPressure[cc][j];
    return u;
}

void storeCombinationUplift(TParametres& model, int joint, int combination,
                            const CombinationUplift& u)
{
    const auto j = static_cast<std::size_t>(joint);
    // Same 1-based to 0-based shift as in combinationUplift, so the ligament pressures land in the
    // row they are read from.
    const auto cc = static_cast<std::size_t>(combination - 1);
    Tjointload& l = model.jointLoads;
    TPressure& d = model.joints.upliftDiagrams;
    l.finalUplift(combination)[j] = u.finalUplift;
    l.finalUpliftPosition(combination)[j] = u.finalUpliftPosition;
    l.crackUplift(combination)[j] = u.crackUplift;
    l.crackUpliftPosition(combination)[j] = u.crackUpliftPosition;
    for (int p = 0; p < upliftPointCount; ++p) {
        const auto k = static_cast<std::size_t>(upliftPointIndex(p, combination));
        d.upliftPointDistances[k][j] = u.upliftPointDistances[static_cast<std::size_t>(p)];
        d.upliftPointPressures[k][j] = u.upliftPointPressures[static_cast<std::size_t>(p)];
    }
    d.upstreamLigamentPressure[cc][j] = u.upstreamLigamentPressure;
    d.downstreamLigamentPressure[cc][j] = u.downstreamLigamentPressure;
}

UpliftState upliftState(const TParametres& model, int joint, int combination)
{
    const auto j = static_cast<std::size_t>(joint);
    const Tjointload& l = model.jointLoads;
    UpliftState s;
    s.combination = combinationUplift(model, joint, combination);
    s.usbrUpliftRatio = l.usbrUpliftRatio(combination)[j];
    // The normal and flood uplift carry no combination index: they belong to the joint, so every
    // combination of the joint reads the same values here.
    s.upliftNormal = l.upliftNormal()[j];
    s.upliftNormalPosition = l.upliftNormalPosition()[j];
    s.upliftFlood = l.upliftFlood()[j];
    s.upliftFloodPosition = l.upliftFloodPosition()[j];
    return s;
}

void restoreUpliftState(TParametres& model, int joint, int combination, const UpliftState& s)
{
    const auto j = static_cast<std::size_t>(joint);
    Tjointload& l = model.jointLoads;
    storeCombinationUplift(model, joint, combination, s.combination);
    l.usbrUpliftRatio(combination)[j] = s.usbrUpliftRatio;
    // These joint-wide values are written back too, so restoring one combination's state also
    // resets them for every other combination of the joint.
    l.upliftNormal()[j] = s.upliftNormal;
    l.upliftNormalPosition()[j] = s.upliftNormalPosition;
    l.upliftFlood()[j] = s.upliftFlood;
    l.upliftFloodPosition()[j] = s.upliftFloodPosition;
}

} // namespace kelvo
