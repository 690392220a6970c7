/*
 * Declares TParametres, one value record holding every input, state bit and per-joint result of a
 * dam section, together with the nested structs it aggregates and the functions that size its
 * vectors. Per-joint data lives in vectors indexed by joint; results that depend on the load
 * combination sit in a 7-entry array of such vectors, and uplift diagrams in a 56-entry array
 * addressed through upliftPointIndex. A default-constructed record has empty vectors, and
 * initNewModel gives them their minimal sizes; allocateJointArrays must run again whenever the
 * number of joints changes. Progress and edit state are kept as bits of stateFlags, read and
 * written through hasFlag and setFlag.
 */
#pragma once

// The dam model record: every input of one dam section, the state flags, and the
// per-joint loads and results the analyses compute. Plain value semantics: copying a
// TParametres is the deep copy.

#include "model/combination_factors.h"
#include "model/joint_load.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kelvo {

using PerJointArray = std::vector<double>;
// One per-joint array per load combination, entry c - 1 for combination c.
using TFullArrayDynamic = std::array<PerJointArray, 7>;
// 8 uplift diagram points of 7 combinations: point p of combination c at 7p + c - 1.
using TPressureArray = std::array<PerJointArray, 56>;

// The 7-entry arrays below are written with a literal 7, so changing this constant alone resizes
// none of them.
constexpr int combinationCount = 7;
// 8 points times 7 combinations gives the 56 vectors of TPressureArray.
constexpr int upliftPointCount = 8;
// Sizes the probabilistic row arrays and the user PDF rows; with monteCarloOutputCount it also
// sets the 23 statistic slots.
constexpr int probabilisticRowCount = 11;
constexpr int monteCarloOutputCount = 11;
// Sizes incrementalResult.outputValues and incrementalOutputSelected, while incrementalKindCount
// sizes the start, end and step arrays.
constexpr int incrementalOutputCount = 10;
constexpr int incrementalKindCount = 7;
// Joint argument of the computations that run over every joint.
constexpr int allJoints = -1;

// Index of uplift diagram point p (0..7) of combination c (1..7) in a TPressureArray.
constexpr int upliftPointIndex(int point, int combination) { return 7 * point + combination - 1; }

// ccNone is the value allocateJointArrays writes into every added closedCracks entry.
enum class TClosedCrack : std::uint8_t { ccNone, ccUp, ccDown };

// Bits of TParametres::stateFlags.
enum StateFlag : int {
    // These are bit numbers, not masks: setFlag(sfIce) ORs 1u << 9, which is 512, into stateFlags.
    // Bits 4 and 8 have no name here.
    sfModified = 0,
    sfGeometry = 1,
    sfMasses = 2,
    sfMaterials = 3,
    sfLiftJoints = 5,
    sfNormalLevel = 6,
    sfFloodLevel = 7,
    sfIce = 9,
    sfSilt = 10,
    sfDrains = 11,
    sfPostTension = 12,
    sfAppliedForces = 13,
    sfPseudoStatic = 14,
    sfPseudoDynamic = 15,
    sfCombinations = 16,
    sfCrackingOptions = 17,
    sfAnalysed = 18,
    sfFloatingDebris = 19,
};

// Positions and masses are stored as given; nothing in this header converts units.
struct TConcentratedMass {
    double x = 0;
    double elevation = 0;
    double horizontalMass = 0;
    double verticalMass = 0;
};

// count and items.size() are separate fields, so code that edits one has to update the other.
struct TMassesArray {
    std::int32_t count = 0;
    std::vector<TConcentratedMass> items;
};

struct TAppliedForce {
    double x = 0;
    double elevation = 0;
    double horizontalForce = 0;
    double verticalForce = 0;
};

// As with TMassesArray, count is kept beside items and is not derived from it.
struct TForcesArray {
    std::int32_t count = 0;
    std::vector<TAppliedForce> items;
};

// resizeJointMaterials sets number to the entry's own index on creation, and baseJointMaterial
// uses 0.
struct TJointMaterial {
    std::int32_t number = 0;
    // The length limit is not enforced by std::string; code that writes the name has to keep to
    // it.
    std::string name; // at most 10 characters
    double compressiveStrength = 0;
    double tensileStrength = 0;
    double peakFrictionAngle = 0;
    double peakCohesion = 0;
    double peakCohesionStress = 0;
    std::uint8_t peakStrengthModel = 0;
    double residualFrictionAngle = 0;
    double residualCohesion = 0;
    double residualCohesionStress = 0;
    std::uint8_t residualStrengthModel = 0;
    double legacyCohesionStress = 0;
    std::uint8_t legacyFlag = 0;
};

using TJointMaterials = std::vector<TJointMaterial>;

// resizePreCracks keeps both vectors at the same n + 1 length, with added entries zero.
struct TUpDown {
    PerJointArray up;
    PerJointArray down;
};

// initNewModel replaces effectiveness with a single 0.0 entry; the scalar fields keep the defaults
// shown.
struct TDrainEfficiency {
    bool computeEffectiveness = false;
    bool reservedFlag = true;
    double drainDiameter = 0.1;
    double drainSpacing = 2.0;
    PerJointArray effectiveness;
};

// Row k sits at entry k - 1 in both arrays. initNewModel sets every count to 1 and every points
// vector to one 0.0, so counts and sizes agree on a new model.
struct TUserDefinedPDF {
    std::array<std::int32_t, probabilisticRowCount> pointCounts{};
    std::array<std::vector<double>, probabilisticRowCount> points;
};

// initNewModel gives each output one 0.0 element, which is the unused element 0.
struct TIncrementalResult {
    // Output i at entry i - 1; element s is the value after increment s, element 0 unused.
    std::array<std::vector<double>, incrementalOutputCount> outputValues;
};

struct TPressure {
    // upliftPointIndex places point 2 of combination 3 at 7 * 2 + 3 - 1 = 16.
    TPressureArray upliftPointDistances;
    TPressureArray upliftPointPressures;
    TFullArrayDynamic upstreamLigamentPressure;
    TFullArrayDynamic downstreamLigamentPressure;
};

struct TJointStress {
    TFullArrayDynamic upstreamNormalStress;
    TFullArrayDynamic downstreamNormalStress;
    TFullArrayDynamic upstreamShearStress;
    TFullArrayDynamic downstreamShearStress;
    TFullArrayDynamic upstreamFaceStress;
    TFullArrayDynamic downstreamFaceStress;
};

struct TResultants {
    TFullArrayDynamic normalForce;
    TFullArrayDynamic shearForce;
    TFullArrayDynamic ligamentCentreMoment;
    TFullArrayDynamic resultantPosition;
};

struct TSafetyFactor {
    TFullArrayDynamic slidingSafetyPeak;
    TFullArrayDynamic slidingSafetyResidual;
    TFullArrayDynamic overturningSafetyUpstream;
    TFullArrayDynamic overturningSafetyDownstream;
    TFullArrayDynamic upliftingSafety;
};

// allocateJointArrays resizes materialIndex and closedCracks directly and reaches the double
// arrays through forEachPerJointDoubleArray.
struct TJoint {
    PerJointArray elevation;
    PerJointArray upstreamX;
    PerJointArray downstreamX;
    PerJointArray upstreamY;
    PerJointArray downstreamY;
    PerJointArray length;
    PerJointArray angle;
    PerJointArray areaAbove;
    // Integer rather than double, so it is resized outside the double-array pass, with added
    // entries 0.
    std::vector<std::int32_t> materialIndex;
    TFullArrayDynamic upstreamCrackLengths;
    TFullArrayDynamic downstreamCrackLengths;
    TFullArrayDynamic ligamentUpstreamCrack;
    TFullArrayDynamic ligamentDownstreamCrack;
    TPressure upliftDiagrams;
    TJointStress stresses;
    TFullArrayDynamic rockWedgeResistance;
    TResultants resultants;
    TSafetyFactor safetyFactors;
    // One vector per load combination, c - 1 for combination c, resized with ccNone.
    std::array<std::vector<TClosedCrack>, 7> closedCracks;
};

struct TCombinationUsual {
    bool enabled = false;
    double deadLoad = 0;
    double upstreamWater = 0;
    double downstreamWater = 0;
    double uplift = 0;
    double silt = 0;
    double postTension = 0;
    double appliedForces = 0;
    double ice = 0;
};

// The field order differs from TCombinationUsual (appliedForces before postTension), so positional
// brace-initialization does not carry over between the two.
struct TCombinationFlood {
    bool enabled = false;
    double deadLoad = 0;
    double upstreamWater = 0;
    double downstreamWater = 0;
    double uplift = 0;
    double silt = 0;
    double appliedForces = 0;
    double postTension = 0;
};

// Adds the two seismic coefficients to the flood fields; seismic1Combination and
// seismic2Combination share this layout.
struct TCombinationSeismic {
    bool enabled = false;
    double deadLoad = 0;
    double upstreamWater = 0;
    double downstreamWater = 0;
    double uplift = 0;
    double silt = 0;
    double appliedForces = 0;
    double postTension = 0;
    double ice = 0;
    double horizontalSeismic = 0;
    double verticalSeismic = 0;
};

// Statistics of the Monte-Carlo run: index k (1..11) holds input row k and index 11 + i
// holds output i (1..11); index 0 is not used, so every row and output keeps its number.
constexpr int monteCarloStatisticCount = 1 + probabilisticRowCount + monteCarloOutputCount;
using MonteCarloStatistics = std::array<double, monteCarloStatisticCount>;

struct TParametres {
    // Header and counts
    std::uint16_t versionMajor = 1;
    // Along with versionMajor these default to the programVersion constants below, so a fresh
    // record carries the running version; the two sets are written separately and change together.
    std::uint16_t versionMinor = 4;
    std::uint16_t versionRelease = 14;
    std::uint16_t versionBuild = 1;
    // These counts are stored apart from the vector sizes; allocateJointArrays takes its joint
    // count as an argument, not from here.
    std::int32_t liftJointCount = 0;
    std::int32_t materialCount = 0;
    std::int32_t massCount = 0;
    std::int32_t forceCount = 0;
    bool imperialUnits = false;
    std::uint8_t technicalView = 0;

    // General information
    std::string projectTitle; // at most 80 characters, like the next five
    std::string damName;
    std::string ownerName;
    std::string location;
    std::string engineerName;
    std::string analystName;
    // todayAsDays fills this for a new model, always as a whole number.
    double projectDate = 0; // days since 30 December 1899
    std::string comments;   // at most 255 characters

    // Basic data and section geometry
    double gravity = 9.81;
    double baseLength = 0;
    double upstreamOffset = 0;
    double downstreamSlopeOffset = 0;
    double crestWidth = 0;
    double heelElevation = 0;
    double toeElevation = 0;
    double upstreamBatterBottomElevation = 0;
    double downstreamToeTopElevation = 0;
    double upstreamBatterTopElevation = 0;
    double downstreamSlopeTopElevation = 0;
    double crestElevation = 0;
    double upstreamFoundationElevation = 0;
    double downstreamFoundationElevation = 0;
    TMassesArray masses;

    // Earthquake and hydrodynamic options
    std::int32_t earthquakeReturnPeriod = 2500;
    double peakHorizontalAcceleration = 0;
    double peakVerticalAcceleration = 0;
    double peakSpectralAcceleration = 0;
    double sustainedHorizontalAcceleration = 0;
    double sustainedVerticalAcceleration = 0;
    double sustainedSpectralAcceleration = 0;
    double accelerogramPeriod = 1.0;
    bool waterCompressibility = false;
    std::uint8_t inclinedFaceCorrection = 2;
    bool westergaardDepthLimited = false;
    double westergaardDepthLimit = 60;

    // Pseudo-dynamic parameters (computed except damDamping)
    double fundamentalPeriod = 0;
    double reservoirPeriod = 0;
    double periodWithReservoir = 0;
    double periodWithInteraction = 0;
    double reservoirPeriodRatio = 1.0;
    double foundationPeriodRatio = 1.0;
    double reservoirFrequencyRatio = 0;
    double hydrodynamicForceCoefficient = 0;
    double damDamping = 0.05;
    double foundationAddedDamping = 0;
    double reservoirAddedDamping = 0;
    double dampingWithInteraction = 0;
    double generalizedMass = 0;
    double generalizedMassWithReservoir = 0;
    double excitationFactor = 0;
    double excitationFactorWithReservoir = 0;
    double hydrodynamicHigherModeFactor = 0;
    double hydrostaticForce = 0;
    std::int32_t damDivisionCount = 201;
    double damHeight = 0;
    double reservoirDepth = 0;
    double waveReflectionCoefficient = 0.5;
    std::int32_t foundationDampingPercent = 10;
    std::uint8_t pseudoDynamicCorrection = 2;

    // Concrete and foundation rock
    double concreteCompressiveStrength = 30;
    double concreteModulus = 27400;
    double concreteTensileStrength = 3;
    double concreteDensity = 2400;
    double rockDensity = 2400;
    double foundationModulus = 27400;
    double rockCohesion = 0;
    double rockFrictionAngle = 30;
    double rockWedgeAngle = 30;
    bool rockPassiveStrength = false;
    double rockPassiveStrengthFactor = 1.0;

    // Uplift and drainage
    std::uint8_t upliftGuidelineCopy = 0;
    bool internalUplift = false;
    bool drainsPresent = false;
    std::uint8_t upliftGuideline = 0;
    std::int32_t cdsaAlternative = 1;
    double cdsaK1 = 0.67;
    double cdsaK2 = 0.33;
    double drainX = 0;
    // Written as a quotient so the default is the exact double nearest two thirds.
    double drainEffectivenessValue = 2.0 / 3.0;
    double galleryElevation = 0;
    bool drainAboveGallery = false;
    double highestDrainedElevation = 0;
    std::uint8_t crackedDrainOption = 3;

    // Seismic combination switches
    std::array<std::uint8_t, 5> reservedSwitches{};
    bool pseudoStaticDefined = false;
    bool pseudoDynamicDefined = false;
    bool seismic1PseudoDynamic = false;
    bool seismic2PseudoDynamic = false;
    std::int32_t postSeismicSource = 1;
    std::uint8_t reservedSwitch = 0;

    // Post-tensioning
    double postTensionForce = 0;
    double postTensionPosition = 0;
    double postTensionForce2 = 0;
    double postTensionAngle = 60;
    double postTensionElevation = 0;
    double postTensionX = 0;
    bool postTensionPassive = false;

    // State
    std::uint32_t stateFlags = 0;
    TJoint joints;

    // Reservoir, ice and silt
    double waterUnitWeight = 9.81;
    double upstreamNormalLevel = 0;
    double downstreamNormalLevel = 0;
    double upstreamFloodLevel = 0;
    double downstreamFloodLevel = 0;
    double upstreamOvertoppingFraction = 1.0;
    double downstreamOvertoppingFraction = 0.5;
    double iceLoad = 0;
    double iceThickness = 0;
    double siltElevation = 0;
    double siltUnitWeight = 7.0;
    double siltFrictionAngle = 20;
    double waterWaveVelocity = 1440;
    std::uint8_t siltPressureType = 1;
    bool verticalAccelerationOnHydrostatic = false;

    // Lists and per-joint data
    TJointMaterials jointMaterials;
    Tjointload jointLoads;
    TForcesArray forces;

    // Cracking options
    bool crackingEnabled = true;
    // Entry c - 1 belongs to combination c, as for every 7-entry array in this group.
    std::array<double, 7> initiationFactors{3, 2, 1, 1, 1, 1, 3};
    std::array<double, 7> propagationFactors{10, 10, 10, 10, 10, 10, 10};
    std::array<bool, 7> zeroTensileInitiation{};
    std::array<bool, 7> zeroTensilePropagation{};
    double tensileDynamicFactor = 1.5;
    std::array<std::uint8_t, 7> crackUpliftOptions{2, 2, 1, 1, 1, 1, 2};
    bool closedCrackRestoresUplift = true;
    std::uint8_t crackSolver = 0;
    std::uint8_t crackAccuracy = 1;

    // Load combinations
    TCombinationFactors combinationFactors;
    std::array<bool, 7> combinationEnabled{};
    TCombinationUsual usualCombination;
    TCombinationFlood floodCombination;
    TCombinationSeismic seismic1Combination;
    TCombinationSeismic seismic2Combination;
    TCombinationUsual postSeismicCombination;
    // Five rows of six values; fractions are written as quotients such as 10.0 / 11.0 so each
    // entry is the nearest double to that ratio.
    std::array<std::array<double, 6>, 5> requiredSafetyFactors{{
        {3.0, 1.5, 1.2, 1.2, 0.0, 1.0 / 3.0},
        {2.0, 1.3, 1.1, 1.1, 0.5, 0.5},
        {1.3, 1.0, 1.1, 1.1, 10.0 / 11.0, 10.0 / 11.0},
        {1.3, 1.0, 1.1, 1.1, 10.0 / 11.0, 10.0 / 11.0},
        {2.0, 1.1, 1.1, 1.1, 2.0 / 3.0, 2.0 / 3.0},
    }};
    std::uint8_t modalCombination = 2;
    std::uint8_t shearStrengthMethod = 0;
    // resizePreCracks sizes this pair; initNewModel calls it with 0, leaving one zero entry in
    // each.
    TUpDown preCracks;
    TDrainEfficiency drainEfficiency;

    // Floating debris
    double floatingDebrisForce = 0;
    double floatingDebrisDepth = -1;
    double floatingDebrisCutoff = 2;
    std::array<double, 7> floatingDebrisFactors{};

    // Monte-Carlo settings (row k at entry k - 1)
    std::array<bool, probabilisticRowCount> probabilisticInputActive{};
    std::array<std::int16_t, probabilisticRowCount> probabilisticInputParameter{};
    // These four are sized 14, not probabilisticRowCount, so changing that constant leaves them as
    // they are.
    std::array<double, 14> probabilisticMean{};
    std::array<double, 14> probabilisticStdDev{};
    std::array<double, 14> probabilisticUpperBound{};
    std::array<double, 14> probabilisticLowerBound{};
    // Every one of the 11 rows defaults to distribution code 1.
    std::array<std::uint8_t, probabilisticRowCount> probabilisticDistribution{1, 1, 1, 1, 1, 1,
                                                                              1, 1, 1, 1, 1};
    std::int32_t simulationCount = 50000;
    bool probabilisticAnalysisEnabled = false;
    std::array<bool, 4> probabilisticSaveFlags{};
    std::string inputValuesFileName = "Statistic.in";
    std::string outputValuesFileName = "Statistic.out";
    std::string inputPdfFileName = "PDF_CDF.in";
    std::string outputPdfFileName = "PDF_CDF.out";
    std::int32_t probabilisticCombination = 1;
    // Entry i - 1 selects output i; outputs 1 and 3 to 7 are on by default.
    std::array<bool, monteCarloOutputCount> monteCarloOutputSelected{
        true, false, true, true, true, true, true, false, false, false, false};
    std::int32_t probabilisticJoint = 0;
    std::uint16_t pdfIntervalCount = 50;
    double sampledFloodIncrease = 0;

    // Monte-Carlo results (never stored in the file)
    MonteCarloStatistics monteCarloMean{};
    MonteCarloStatistics monteCarloStdDev{};
    MonteCarloStatistics monteCarloMinimum{};
    MonteCarloStatistics monteCarloMaximum{};
    MonteCarloStatistics monteCarloFailureProbability{};
    // initNewModel gives each of the 23 vectors one 0.0 entry, index 0 included.
    std::array<std::vector<double>, monteCarloStatisticCount> monteCarloPdf;

    TUserDefinedPDF userDefinedPdf;

    // Incremental load analysis settings
    bool incrementalAnalysisEnabled = false;
    std::int32_t incrementalLoading = 1;
    // One start, end and step value per load kind, kind k at entry k - 1.
    std::array<double, incrementalKindCount> incrementalStart{};
    std::array<double, incrementalKindCount> incrementalEnd{};
    std::array<double, incrementalKindCount> incrementalStep{};
    std::int32_t incrementalCombination = 1;
    std::int32_t incrementalJoint = 0;
    // Entry i - 1 selects output i; outputs 1, 3 and 4 are on by default.
    std::array<bool, incrementalOutputCount> incrementalOutputSelected{
        true, false, true, true, false, false, false, false, false, false};
    bool incrementalSaveToFile = false;
    std::int32_t incrementalStepCount = 0;
    std::string incrementalFileName = "Incremental.out";
    TIncrementalResult incrementalResult;

    // Shifts the chosen bit down to position 0 and masks it, so with stateFlags = 1u << 18,
    // hasFlag(sfAnalysed) is true. bit must lie in 0 to 31, since a shift of 32 or more on a
    // 32-bit value is undefined.
    bool hasFlag(int bit) const { return (stateFlags >> bit) & 1u; }
    // Setting ORs in the single-bit mask and clearing ANDs with its complement, so the other bits
    // never change; on defaults to true.
    void setFlag(int bit, bool on = true)
    {
        if (on)
            stateFlags |= (1u << bit);
        else
            stateFlags &= ~(1u << bit);
    }
};

// The running program's version, stamped on every record and file it writes.
constexpr std::uint16_t programVersionMajor = 1;
// These match the version field defaults of TParametres, so a new record and a written file carry
// the same numbers.
constexpr std::uint16_t programVersionMinor = 4;
constexpr std::uint16_t programVersionRelease = 14;
constexpr std::uint16_t programVersionBuild = 1;

// Gives every field its new-model default; projectDate is today (no time of day).
void initNewModel(TParametres& model);

// Gives every per-joint array of `joints` and `jointLoads` n + 1 entries; new entries are zero.
void allocateJointArrays(TParametres& model, int n);

// Releases those arrays (length 0).
void freeJointArrays(TParametres& model);

// Resizes preCracks.up and preCracks.down to n + 1 entries (new entries zero).
void resizePreCracks(TParametres& model, int n);

// Resizes jointMaterials to m + 1 entries; new entries are zero and numbered by index.
void resizeJointMaterials(TParametres& model, int m);

// The base joint's material of a new model.
TJointMaterial baseJointMaterial();

// Today's date as days since 30 December 1899, without time of day.
double todayAsDays();

} // namespace kelvo
