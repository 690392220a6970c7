/*
 * Each template lists the fields of one block or record in the order they sit in the file. Given a
 * FieldWriter it emits them, and given a FieldReader it fills them, so a change to a layout here
 * changes both directions at once. Fixed-width fields go through io.field, texts go through
 * io.text with their string capacity, and io.pad zero-fills bytes that hold no field on writing
 * and skips them on reading. The size constants give the byte lengths of the repeated records.
 * materialRecord takes a flag that chooses between the current and the older material layout.
 */
#pragma once

// The blocks and records of the model file, in file order, each written once for both
// directions: `Io` is a FieldWriter or a FieldReader, `Model` a const or a mutable record.
// Every pad keeps a block an exact image of the record it was first copied from.

#include "model/parametres.h"

#include <cstddef>

namespace kelvo::layout {

// Byte lengths of one record of each repeated kind. The 90 - 72 = 18 bytes between the two
// material sizes are the fields that materialRecord adds after legacyFlag in the current layout.
constexpr std::size_t massRecordSize = 32;
constexpr std::size_t forceRecordSize = 32;
constexpr std::size_t jointRecordSize = 68;
constexpr std::size_t materialRecordSize = 90;
constexpr std::size_t oldMaterialRecordSize = 72;
constexpr std::size_t preCrackRecordSize = 16;
constexpr std::size_t pdfPointSize = 8;

// Counts, units, view, block G (general information), gravity and block S (section).
template <typename Io, typename Model> void header(Io& io, Model& m)
{
    io.field(m.liftJointCount);
    io.field(m.materialCount);
    io.field(m.massCount);
    io.field(m.forceCount);
    io.field(m.imperialUnits);
    io.field(m.technicalView);

    // Each text takes a length byte plus its full capacity, whatever its length, so these six
    // titles use 6 × 81 = 486 bytes and comments uses 256. On writing, a text longer than its
    // capacity after conversion to ANSI is cut to fit.
    io.text(m.projectTitle, 80);
    io.text(m.damName, 80);
    io.text(m.ownerName, 80);
    io.text(m.location, 80);
    io.text(m.engineerName, 80);
    io.text(m.analystName, 80);
    // Two bytes with no field. A reader skips them and a writer fills them with zeros, so
    // projectDate keeps its offset in the file.
    io.pad(2);
    io.field(m.projectDate);
    io.text(m.comments, 255);

    io.field(m.gravity);

    io.field(m.baseLength);
    io.field(m.upstreamOffset);
    io.field(m.downstreamSlopeOffset);
    io.field(m.crestWidth);
    io.field(m.heelElevation);
    io.field(m.toeElevation);
    io.field(m.upstreamBatterBottomElevation);
    io.field(m.downstreamToeTopElevation);
    io.field(m.upstreamBatterTopElevation);
    io.field(m.downstreamSlopeTopElevation);
    io.field(m.crestElevation);
    io.field(m.upstreamFoundationElevation);
    io.field(m.downstreamFoundationElevation);
}

template <typename Io, typename Mass> void massRecord(Io& io, Mass& mass)
{
    io.field(mass.x);
    io.field(mass.elevation);
    io.field(mass.horizontalMass);
    io.field(mass.verticalMass);
}

// Blocks Q1, Q2, PD, C, R, the three uplift bytes, blocks U, W and P.
template <typename Io, typename Model> void blocksAfterMasses(Io& io, Model& m)
{
    io.field(m.earthquakeReturnPeriod);
    io.pad(4);
    io.field(m.peakHorizontalAcceleration);
    io.field(m.peakVerticalAcceleration);
    io.field(m.peakSpectralAcceleration);
    io.field(m.sustainedHorizontalAcceleration);
    io.field(m.sustainedVerticalAcceleration);
    io.field(m.sustainedSpectralAcceleration);

    io.field(m.accelerogramPeriod);
    io.field(m.waterCompressibility);
    io.field(m.inclinedFaceCorrection);
    io.pad(6);
    io.field(m.westergaardDepthLimited);
    io.pad(7);
    io.field(m.westergaardDepthLimit);

    io.field(m.fundamentalPeriod);
    io.field(m.reservoirPeriod);
    io.field(m.periodWithReservoir);
    io.field(m.periodWithInteraction);
    io.field(m.reservoirPeriodRatio);
    io.field(m.foundationPeriodRatio);
    io.field(m.reservoirFrequencyRatio);
    io.field(m.hydrodynamicForceCoefficient);
    io.field(m.damDamping);
    io.field(m.foundationAddedDamping);
    io.field(m.reservoirAddedDamping);
    io.field(m.dampingWithInteraction);
    io.field(m.generalizedMass);
    io.field(m.generalizedMassWithReservoir);
    io.field(m.excitationFactor);
    io.field(m.excitationFactorWithReservoir);
    io.field(m.hydrodynamicHigherModeFactor);
    io.field(m.hydrostaticForce);
    io.field(m.damDivisionCount);
    io.pad(4);
    io.field(m.damHeight);
    io.field(m.reservoirDepth);
    io.field(m.waveReflectionCoefficient);
    io.field(m.foundationDampingPercent);
    io.field(m.pseudoDynamicCorrection);
    io.pad(3);

    io.field(m.concreteCompressiveStrength);
    io.field(m.concreteModulus);
    io.field(m.concreteTensileStrength);
    io.field(m.concreteDensity);

    io.field(m.rockDensity);
    io.field(m.foundationModulus);
    io.field(m.rockCohesion);
    io.field(m.rockFrictionAngle);
    io.field(m.rockWedgeAngle);
    io.field(m.rockPassiveStrength);
    io.pad(7);
    io.field(m.rockPassiveStrengthFactor);

    io.field(m.upliftGuidelineCopy);
    io.field(m.internalUplift);
    io.field(m.drainsPresent);

    io.field(m.upliftGuideline);
    io.pad(3);
    io.field(m.cdsaAlternative);
    io.field(m.cdsaK1);
    io.field(m.cdsaK2);
    io.field(m.drainX);
    io.field(m.drainEffectivenessValue);
    io.field(m.galleryElevation);
    io.field(m.drainAboveGallery);
    io.pad(7);
    io.field(m.highestDrainedElevation);
    io.field(m.crackedDrainOption);
    io.pad(7);

    io.field(m.reservedSwitches);
    io.field(m.pseudoStaticDefined);
    io.field(m.pseudoDynamicDefined);
    io.field(m.seismic1PseudoDynamic);
    io.field(m.seismic2PseudoDynamic);
    io.pad(3);
    io.field(m.postSeismicSource);
    io.field(m.reservedSwitch);
    io.pad(3);

    io.field(m.postTensionForce);
    io.field(m.postTensionPosition);
    io.field(m.postTensionForce2);
    io.field(m.postTensionAngle);
    io.field(m.postTensionElevation);
    io.field(m.postTensionX);
    io.field(m.postTensionPassive);
    io.pad(7);
}

// Joint j; the angle comes before the length.
template <typename Io, typename Joints> void jointRecord(Io& io, Joints& joints, std::size_t j)
{
    // at() makes a joint index past the end of any of these nine vectors throw std::out_of_range.
    // A reader therefore needs every vector sized to hold joint j before this call.
    io.field(joints.elevation.at(j));
    io.field(joints.upstreamX.at(j));
    io.field(joints.downstreamX.at(j));
    io.field(joints.upstreamY.at(j));
    io.field(joints.downstreamY.at(j));
    io.field(joints.angle.at(j));
    io.field(joints.length.at(j));
    io.field(joints.areaAbove.at(j));
    io.field(joints.materialIndex.at(j));
}

// A material in the current layout, or in the older one that ends after legacyFlag.
template <typename Io, typename Material>
void materialRecord(Io& io, Material& material, bool currentLayout)
{
    io.field(material.number);
    io.text(material.name, 10);
    io.field(material.compressiveStrength);
    io.field(material.tensileStrength);
    io.field(material.peakFrictionAngle);
    io.field(material.peakCohesion);
    io.field(material.residualFrictionAngle);
    io.field(material.residualCohesion);
    io.field(material.legacyCohesionStress);
    io.field(material.legacyFlag);
    // With currentLayout false the record stops after legacyFlag, so reading an older file leaves
    // peakCohesionStress and the three fields after it as the caller set them.
    if (!currentLayout)
        return;
    io.field(material.peakCohesionStress);
    io.field(material.residualCohesionStress);
    io.field(material.peakStrengthModel);
    io.field(material.residualStrengthModel);
}

// Block H: reservoir, ice and silt.
template <typename Io, typename Model> void reservoirBlock(Io& io, Model& m)
{
    io.field(m.waterUnitWeight);
    io.field(m.upstreamNormalLevel);
    io.field(m.downstreamNormalLevel);
    io.field(m.upstreamFloodLevel);
    io.field(m.downstreamFloodLevel);
    io.field(m.upstreamOvertoppingFraction);
    io.field(m.downstreamOvertoppingFraction);
    io.field(m.iceLoad);
    io.field(m.iceThickness);
    io.field(m.siltElevation);
    io.field(m.siltUnitWeight);
    io.field(m.siltFrictionAngle);
    io.field(m.waterWaveVelocity);
    io.field(m.siltPressureType);
    io.field(m.verticalAccelerationOnHydrostatic);
    io.pad(6);
}

template <typename Io, typename Force> void forceRecord(Io& io, Force& force)
{
    io.field(force.x);
    io.field(force.elevation);
    io.field(force.horizontalForce);
    io.field(force.verticalForce);
}

// The `enabled` flag, its pad, then the load factors in the order of the record.
template <typename Io, typename Combination>
void combinationRecord(Io& io, Combination& c, auto... factors)
{
    // The fold expression handles one factor per member pointer, in argument order. The file order
    // of the factors is therefore the order of the pointers in each call, not the order of the
    // members in the struct. An extra or missing pointer shifts every field that follows in the
    // file.
    io.field(c.enabled);
    io.pad(7);
    (io.field(c.*factors), ...);
}

// Blocks K (cracking options), F (combination factors), M (combination records),
// Y (required safety factors) and modalCombination.
template <typename Io, typename Model> void blocksAfterForces(Io& io, Model& m)
{
    io.field(m.crackingEnabled);
    io.pad(7);
    io.field(m.initiationFactors);
    io.field(m.propagationFactors);
    io.field(m.zeroTensileInitiation);
    io.field(m.zeroTensilePropagation);
    io.pad(2);
    io.field(m.tensileDynamicFactor);
    io.field(m.crackUpliftOptions);
    io.field(m.closedCrackRestoresUplift);
    io.field(m.crackSolver);
    io.field(m.crackAccuracy);
    io.pad(6);

    // Nested std::array fields are handled by the recursive array overload, which writes or reads
    // every element in order, inner arrays one after another.
    io.field(m.combinationFactors.arrays);
    io.field(m.combinationEnabled);
    io.pad(1);

    using U = TCombinationUsual;
    using F = TCombinationFlood;
    using S = TCombinationSeismic;
    // The usual and flood records list their factors in different orders: here postTension comes
    // before appliedForces, while the flood record puts it after, so each list follows its own
    // record.
    combinationRecord(io, m.usualCombination, &U::deadLoad, &U::upstreamWater, &U::downstreamWater,
                      &U::uplift, &U::silt, &U::postTension, &U::appliedForces, &U::ice);
    combinationRecord(io, m.floodCombination, &F::deadLoad, &F::upstreamWater, &F::downstreamWater,
                      &F::uplift, &F::silt, &F::appliedForces, &F::postTension);
    // Both seismic combinations share one layout and are handled in the order seismic1, then
    // seismic2. The pointer list works for a const model and a mutable one alike.
    for (auto* seismic : {&m.seismic1Combination, &m.seismic2Combination})
        combinationRecord(io, *seismic, &S::deadLoad, &S::upstreamWater, &S::downstreamWater,
                          &S::uplift, &S::silt, &S::appliedForces, &S::postTension, &S::ice,
                          &S::horizontalSeismic, &S::verticalSeismic);
    // The post-seismic combination is written and read with the usual combination's member
    // pointers and in its order, so its record has the same layout as the usual one.
    combinationRecord(io, m.postSeismicCombination, &U::deadLoad, &U::upstreamWater,
                      &U::downstreamWater, &U::uplift, &U::silt, &U::postTension, &U::appliedForces,
                      &U::ice);

    io.field(m.requiredSafetyFactors);
    io.field(m.modalCombination);
}

template <typename Io, typename PreCracks>
void preCrackRecord(Io& io, PreCracks& preCracks, std::size_t j)
{
    // Joint j's two values, up then down; at() throws std::out_of_range past the end of either
    // vector.
    io.field(preCracks.up.at(j));
    io.field(preCracks.down.at(j));
}

template <typename Io, typename Drains> void drainRecord(Io& io, Drains& drains)
{
    io.field(drains.computeEffectiveness);
    io.field(drains.reservedFlag);
    io.field(drains.drainDiameter);
    io.field(drains.drainSpacing);
}

// Block MC: probabilistic settings.
template <typename Io, typename Model> void probabilisticBlock(Io& io, Model& m)
{
    io.field(m.probabilisticInputActive);
    io.pad(1);
    io.field(m.probabilisticInputParameter);
    io.pad(6);
    io.field(m.probabilisticMean);
    io.field(m.probabilisticStdDev);
    io.field(m.probabilisticUpperBound);
    io.field(m.probabilisticLowerBound);
    io.field(m.probabilisticDistribution);
    io.pad(1);
    io.field(m.simulationCount);
    io.field(m.probabilisticAnalysisEnabled);
    io.field(m.probabilisticSaveFlags);
    // The four file names of capacity 255 take 4 × 256 = 1024 bytes, whatever their length.
    io.text(m.inputValuesFileName, 255);
    io.text(m.outputValuesFileName, 255);
    io.text(m.inputPdfFileName, 255);
    io.text(m.outputPdfFileName, 255);
    io.pad(3);
    io.field(m.probabilisticCombination);
    io.field(m.monteCarloOutputSelected);
    io.pad(1);
    io.field(m.probabilisticJoint);
    io.field(m.pdfIntervalCount);
    io.pad(2);
    io.field(m.sampledFloodIncrease);
}

// Distribution code of a random variable whose density is given point by point.
constexpr std::uint8_t userDefinedDistribution = 3;

// Block FD: floating debris.
template <typename Io, typename Model> void floatingDebrisBlock(Io& io, Model& m)
{
    io.field(m.floatingDebrisForce);
    io.field(m.floatingDebrisDepth);
    io.field(m.floatingDebrisCutoff);
    io.field(m.floatingDebrisFactors);
}

// Block IN: incremental load analysis settings.
template <typename Io, typename Model> void incrementalBlock(Io& io, Model& m)
{
    io.field(m.incrementalAnalysisEnabled);
    io.pad(3);
    io.field(m.incrementalLoading);
    io.field(m.incrementalStart);
    io.field(m.incrementalEnd);
    io.field(m.incrementalStep);
    io.field(m.incrementalCombination);
    io.field(m.incrementalJoint);
    io.field(m.incrementalOutputSelected);
    io.field(m.incrementalSaveToFile);
    io.pad(1);
    io.field(m.incrementalStepCount);
    // The last field of the block takes 256 bytes: the length byte and 255 characters.
    io.text(m.incrementalFileName, 255);
}

} // namespace kelvo::layout
