/*
 * Converts a model's stored inputs in place between metric and imperial, and supplies unit labels.
 * convertUnits builds one UnitConverter from the model, whose imperialUnits already names the
 * target system, then passes each field with its Category. Monte-Carlo rows and incremental
 * loading kinds take their category from a code, so one loop covers every row. gravity is
 * converted after every force and unit weight, because their factors use g as it stood before the
 * switch. switchUnits is the guarded entry that also sets the model's flags.
 */
#include "model/units.h"

#include <array>

namespace kelvo {

namespace {

// What a stored quantity measures, which fixes its conversion factor.
enum class Category { none, length, pressure, strength, density, mass, force, unitWeight };

// Applies v <- v / factor^d, d = +1 toward imperial and -1 toward metric.
class UnitConverter {
  public:
    // gMetric_ is captured once: going to metric from g = 32.174 ft/s² gives 32.174 × 0.3048 ≈
    // 9.807 m/s².
    explicit UnitConverter(const TParametres& model)
        : toImperial_(model.imperialUnits),
          // The model's g in m/s²: until `gravity` itself is converted it is still in the
          // system the model is leaving.
          gMetric_(model.imperialUnits ? model.gravity : model.gravity * metresPerFoot)
    {
    }

    // Toward imperial the value is divided by the metric-per-imperial factor, so 3.048 m becomes
    // 10 ft; toward metric it is multiplied. Category::none leaves v unchanged.
    void operator()(Category category, double& v) const
    {
        if (category != Category::none)
            v = toImperial_ ? v / factor(category) : v * factor(category);
    }

  private:
    // Every factor is metric units per imperial unit. With g = 9.80665, force gives 1.488163943 ×
    // 9.80665 ≈ 14.59 kN/m per kip/ft, and unitWeight gives about 157.09 kN/m³ per kip/ft³.
    double factor(Category category) const
    {
        switch (category) {
        case Category::length:
            return metresPerFoot;
        case Category::pressure:
            return kilopascalsPerKsf;
        case Category::strength:
            return megapascalsPerPsi;
        case Category::density:
            return kgPerCubicMetrePerLbPerCubicFoot;
        case Category::mass:
            return kgPerMetrePerLbPerFoot;
        case Category::force:
            return kgPerMetrePerLbPerFoot * gMetric_;
        case Category::unitWeight:
            return kgPerCubicMetrePerLbPerCubicFoot * gMetric_;
        case Category::none:
            break;
        }
        // none and any value outside the listed cases get the neutral factor.
        return 1;
    }

    bool toImperial_;
    double gMetric_;
};

// Unit of the parameter that a Monte-Carlo input row draws, by its parameter code.
Category probabilisticParameterCategory(int code)
{
    // Codes that are not listed, such as 4, 5 and 10, return none, so their rows are left
    // unconverted.
    switch (code) {
    case 1: // tensile strength
    case 2: // peak cohesion
    case 3: // residual cohesion
        return Category::pressure;
    case 6: // normal upstream reservoir elevation
    case 7: // flood increase of the upstream reservoir
    case 8: // silt elevation
        return Category::length;
    case 9: // silt unit weight
        return Category::unitWeight;
    case 11: // floating debris
    case 12: // ice load
    case 13: // last applied force
        return Category::force;
    default: // friction coefficients, drain effectiveness, acceleration: no unit
        return Category::none;
    }
}

// Unit of incremental loading kind k (1..7): reservoir elevations (1, 2), an acceleration in g
// (3), applied force, post-tension and ice load (4, 5, 6), drain effectiveness (7).
Category incrementalKindCategory(int kind)
{
    // Kinds 3 and 7 fall to none, as does any kind outside 1..7.
    switch (kind) {
    case 1:
    case 2:
        return Category::length;
    case 4:
    case 5:
    case 6:
        return Category::force;
    default:
        return Category::none;
    }
}

} // namespace

// Precondition: imperialUnits already holds the target system. A second call without changing it
// converts again in the same direction.
void convertUnits(TParametres& model)
{
    const UnitConverter u(model);

    // waterWaveVelocity is in this list because a velocity scales by metresPerFoot like a length.
    for (double* v : {&model.baseLength,
                      &model.upstreamOffset,
                      &model.downstreamSlopeOffset,
                      &model.crestWidth,
                      &model.heelElevation,
                      &model.toeElevation,
                      &model.upstreamBatterBottomElevation,
                      &model.downstreamToeTopElevation,
                      &model.upstreamBatterTopElevation,
                      &model.downstreamSlopeTopElevation,
                      &model.crestElevation,
                      &model.upstreamFoundationElevation,
                      &model.downstreamFoundationElevation,
                      &model.galleryElevation,
                      &model.highestDrainedElevation,
                      &model.drainX,
                      &model.upstreamNormalLevel,
                      &model.downstreamNormalLevel,
                      &model.upstreamFloodLevel,
                      &model.downstreamFloodLevel,
                      &model.iceThickness,
                      &model.siltElevation,
                      &model.waterWaveVelocity,
                      &model.postTensionPosition,
                      &model.postTensionX,
                      &model.postTensionElevation,
                      &model.westergaardDepthLimit})
        u(Category::length, *v);

    // Concrete strengths and moduli use MPa per psi, while rock cohesion and the joint material
    // strengths use kPa per ksf.
    for (double* v : {&model.concreteCompressiveStrength, &model.concreteModulus,
                      &model.concreteTensileStrength, &model.foundationModulus})
        u(Category::strength, *v);
    u(Category::density, model.concreteDensity);
    u(Category::density, model.rockDensity);
    u(Category::pressure, model.rockCohesion);

    u(Category::force, model.iceLoad);
    u(Category::unitWeight, model.siltUnitWeight);
    u(Category::unitWeight, model.waterUnitWeight);
    u(Category::force, model.postTensionForce);
    u(Category::force, model.postTensionForce2);

    // Positions convert as lengths and force components through the model's g.
    for (TAppliedForce& f : model.forces.items) {
        u(Category::length, f.x);
        u(Category::length, f.elevation);
        u(Category::force, f.horizontalForce);
        u(Category::force, f.verticalForce);
    }
    for (TConcentratedMass& m : model.masses.items) {
        u(Category::length, m.x);
        u(Category::length, m.elevation);
        u(Category::mass, m.horizontalMass);
        u(Category::mass, m.verticalMass);
    }
    for (TJointMaterial& m : model.jointMaterials)
        for (double* v :
             {&m.compressiveStrength, &m.tensileStrength, &m.peakCohesion, &m.peakCohesionStress,
              &m.residualCohesion, &m.residualCohesionStress, &m.legacyCohesionStress})
            u(Category::pressure, *v);

    // Only these six geometric joint arrays are converted here.
    TJoint& joints = model.joints;
    for (PerJointArray* a : {&joints.elevation, &joints.upstreamX, &joints.downstreamX,
                             &joints.upstreamY, &joints.downstreamY, &joints.length})
        for (double& v : *a)
            u(Category::length, v);

    u(Category::length, model.drainEfficiency.drainDiameter);
    u(Category::length, model.drainEfficiency.drainSpacing);

    // A row's mean, standard deviation and both bounds share the one category picked from that
    // row's parameter code.
    for (int row = 0; row < probabilisticRowCount; ++row) {
        const Category c = probabilisticParameterCategory(model.probabilisticInputParameter[row]);
        for (auto* values : {&model.probabilisticMean, &model.probabilisticStdDev,
                             &model.probabilisticUpperBound, &model.probabilisticLowerBound})
            u(c, (*values)[row]);
    }

    u(Category::force, model.floatingDebrisForce);
    u(Category::length, model.floatingDebrisDepth);
    u(Category::length, model.floatingDebrisCutoff);

    // Kinds are numbered from 1 and the arrays from 0, so kind k reads index k - 1.
    for (int kind = 1; kind <= incrementalKindCount; ++kind) {
        const Category c = incrementalKindCategory(kind);
        for (auto* values :
             {&model.incrementalStart, &model.incrementalEnd, &model.incrementalStep})
            u(c, (*values)[kind - 1]);
    }

    // Last: every force and unit weight above used g in the system being left. g converts
    // as a length.
    u(Category::length, model.gravity);
}

// imperialUnits must be set before convertUnits runs, because the converter reads its direction
// from it.
bool switchUnits(TParametres& model, bool imperial)
{
    if (model.imperialUnits == imperial)
        return false;
    model.imperialUnits = imperial;
    convertUnits(model);
    model.setFlag(sfModified);
    // The analysis is marked stale because convertUnits leaves the results in the old system.
    model.setFlag(sfAnalysed, false);
    return true;
}

std::string_view unitLabel(UnitKind kind, bool imperial)
{
    struct Labels {
        std::string_view metric, imperial;
    };
    // Entries follow the order of UnitKind's enumerators, because the kind's integer value indexes
    // this table. There are ten entries for the ten kinds.
    static constexpr std::array<Labels, 10> labels{{
        {"m", "ft"},
        {"m/s²", "ft/s²"},
        {"kg/m³", "lb/ft³"},
        {"kN", "kip"},
        {"kN/m", "kip/ft"},
        {"kN·m", "kip·ft"},
        {"kN/m³", "kip/ft³"},
        {"kPa", "ksf"},
        {"MPa", "psi"},
        {"kg", "lb"},
    }};
    const Labels& l = labels[static_cast<std::size_t>(kind)];
    return imperial ? l.imperial : l.metric;
}

std::string unitCaption(UnitKind kind, bool imperial)
{
    // For example, pressure in imperial gives "(ksf)".
    std::string caption(1, '(');
    caption += unitLabel(kind, imperial);
    caption += ')';
    return caption;
}

std::string_view unitSystemName(bool imperial)
{
    // Returns the label of the unit selector entry for the given system.
    return imperial ? "Imperial (ft, kip, ksf)" : "Metric (m, kN, kPa)";
}

} // namespace kelvo
