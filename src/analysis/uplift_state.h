#pragma once

// The uplift that computeUplift leaves in the record for one joint and one combination, taken
// out as a value so that it can be carried to another combination or put back after a trial.

#include "model/parametres.h"

#include <array>

namespace kelvo {

// The uplift of one combination: its resultant and point, the uplift over the cracks, the
// diagram points and the pressures at the ligament ends.
struct CombinationUplift {
    double finalUplift = 0;
    double finalUpliftPosition = 0;
    double crackUplift = 0;
    double crackUpliftPosition = 0;
    std::array<double, upliftPointCount> upliftPointDistances{};
    std::array<double, upliftPointCount> upliftPointPressures{};
    double upstreamLigamentPressure = 0;
    double downstreamLigamentPressure = 0;

    bool operator==(const CombinationUplift&) const = default;
};

CombinationUplift combinationUplift(const TParametres& model, int joint, int combination);
void storeCombinationUplift(TParametres& model, int joint, int combination,
                            const CombinationUplift& uplift);

// Everything computeUplift may write for joint j and combination c: the combination's uplift,
// its USBR heel ratio, and the uncracked uplift of the normal and flood levels of the joint.
struct UpliftState {
    CombinationUplift combination;
    double usbrUpliftRatio = 0;
    double upliftNormal = 0;
    double upliftNormalPosition = 0;
    double upliftFlood = 0;
    double upliftFloodPosition = 0;

    bool operator==(const UpliftState&) const = default;
};

UpliftState upliftState(const TParametres& model, int joint, int combination);
void restoreUpliftState(TParametres& model, int joint, int combination, const UpliftState& state);

} // namespace kelvo
