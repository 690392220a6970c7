/*
 * Registers the info subcommand, which prints a plain-text summary of a model without analysing
 * it. printModelInfo writes its sections in a fixed order: project text and units, section
 * dimensions and concrete, joints, joint materials, loads, the Monte-Carlo and incremental
 * settings, and finally the enabled combinations and the defined flags. fixed and padded format
 * the numbers and align the columns to fixed widths, joined builds comma lists, and nameOf turns
 * one-based codes into names.
 */
#include "cli/info_command.h"

#include "cli/model_files.h"
#include "cli/parametric_names.h"
#include "model/project_date.h"
#include "model/units.h"
#include "output/summary/summary_entries.h"
#include "parametric/monte_carlo_setup.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace kelvo::cli {

namespace {

// Formats with a fixed number of decimals through %.*f; for example, fixed(2.5) gives 2.500 and
// fixed(2.5, 1) gives 2.5.
std::string fixed(double value, int decimals = 3)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// Right-aligns by default and left-aligns when right is false, so padded("ab", 5) gives three
// spaces then ab. Text already as wide as width or wider comes back unchanged, pushing the later
// columns of that row to the right.
std::string padded(const std::string& text, std::size_t width, bool right = true)
{
    if (text.size() >= width)
        return text;
    const std::string fill(width - text.size(), ' ');
    return right ? fill + text : text + fill;
}

struct FlagText {
    int bit;
    const char* text;
};

// One entry per state flag the summary names, in the order the Defined line lists them; flags
// missing from this table are never printed.
constexpr std::array<FlagText, 17> definedFlags{{
    {sfGeometry, "section geometry"},
    {sfMasses, "concentrated masses"},
    {sfMaterials, "joint materials"},
    {sfLiftJoints, "lift joints"},
    {sfNormalLevel, "normal reservoir level"},
    {sfFloodLevel, "flood level"},
    {sfIce, "ice"},
    {sfSilt, "silt"},
    {sfFloatingDebris, "floating debris"},
    {sfDrains, "drains"},
    {sfPostTension, "post-tensioning"},
    {sfAppliedForces, "applied forces"},
    {sfPseudoStatic, "pseudo-static seismic data"},
    {sfPseudoDynamic, "pseudo-dynamic seismic data"},
    {sfCombinations, "load combinations"},
    {sfCrackingOptions, "cracking options"},
    {sfAnalysed, "analysis results"},
}};

// Joins with a comma and a space, so {"a", "b"} gives a, b; an empty list gives none.
std::string joined(const std::vector<std::string>& items)
{
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : ", ") + item;
    return text.empty() ? "none" : text;
}

void printGeneral(std::ostream& out, const TParametres& m)
{
    // Labels are padded to 13 characters, left-aligned, so the values start in one column.
    const std::pair<const char*, const std::string*> texts[] = {
        {"Project", &m.projectTitle},  {"Dam", &m.damName},
        {"Owner", &m.ownerName},       {"Location", &m.location},
        {"Engineer", &m.engineerName}, {"Analysis by", &m.analystName},
    };
    for (const auto& [label, text] : texts)
        out << padded(label, 13, false) << *text << '\n';
    out << padded("Date", 13, false) << projectDateText(m.projectDate) << '\n';
    // Comments appear only when the model has some.
    if (!m.comments.empty())
        out << padded("Comments", 13, false) << m.comments << '\n';
    out << padded("Units", 13, false) << unitSystemName(m.imperialUnits) << '\n';
}

void printSection(std::ostream& out, const TParametres& m)
{
    const bool imp = m.imperialUnits;
    out << "\nSection " << unitCaption(UnitKind::length, imp) << '\n';
    // The last row is derived: the crest elevation less the mean of heel and toe, so G 100 with A
    // 10 and B 20 gives a height of 85.
    const std::pair<const char*, double> dimensions[] = {
        {"L1 base length", m.baseLength},
        {"L2 upstream offset", m.upstreamOffset},
        {"L3 downstream slope offset", m.downstreamSlopeOffset},
        {"L4 crest width", m.crestWidth},
        {"A heel", m.heelElevation},
        {"B toe", m.toeElevation},
        {"C foot of upstream batter", m.upstreamBatterBottomElevation},
        {"D top of downstream toe", m.downstreamToeTopElevation},
        {"E top of upstream batter", m.upstreamBatterTopElevation},
        {"F top of downstream slope", m.downstreamSlopeTopElevation},
        {"G crest", m.crestElevation},
        {"H upstream foundation", m.upstreamFoundationElevation},
        {"I downstream foundation", m.downstreamFoundationElevation},
        {"Height G - (A + B)/2", m.crestElevation - (m.heelElevation + m.toeElevation) / 2},
    };
    for (const auto& [label, value] : dimensions)
        out << "  " << padded(label, 28, false) << padded(fixed(value), 12) << '\n';
    // Concrete properties follow the table on one line, each value with its unit label for the
    // model's unit system.
    out << "  Concrete: " << fixed(m.concreteDensity, 1) << ' ' << unitLabel(UnitKind::density, imp)
        << ", f'c " << fixed(m.concreteCompressiveStrength, 2) << ' '
        << unitLabel(UnitKind::strength, imp) << ", ft " << fixed(m.concreteTensileStrength, 2)
        << ' ' << unitLabel(UnitKind::strength, imp) << "; g = " << fixed(m.gravity, 4) << ' '
        << unitLabel(UnitKind::acceleration, imp) << '\n';
}

// Prints joint j from the parallel arrays of TJoint: elevation, angle, both ends and length, each
// in a fixed-width column, then the material index and name.
void printJointRow(std::ostream& out, const TParametres& m, int j, const std::string& name)
{
    const TJoint& joints = m.joints;
    const std::int32_t material = joints.materialIndex[j];
    // A material index that this range check rejects is printed with ? in place of its name.
    const bool known = material >= 0 && material <= m.materialCount;
    out << padded(name, 7) << padded(fixed(joints.elevation[j]), 11)
        << padded(fixed(joints.angle[j]), 9) << padded(fixed(joints.upstreamX[j]), 10)
        << padded(fixed(joints.upstreamY[j]), 10) << padded(fixed(joints.downstreamX[j]), 10)
        << padded(fixed(joints.downstreamY[j]), 10) << padded(fixed(joints.length[j]), 10) << "   "
        << material << ' ' << (known ? m.jointMaterials[material].name : "?") << '\n';
}

// Lift joints from the top down, then the base joint, as the result tables list them.
void printJoints(std::ostream& out, const TParametres& m)
{
    out << "\nJoints " << unitCaption(UnitKind::length, m.imperialUnits) << ", angles in degrees\n";
    out << "                               upstream end       downstream end\n";
    out << "  Joint  Elevation    Angle         x         y         x         y    Length"
           "   Material\n";
    // Lift joints are numbered from 1; index 0 is the base joint, printed last.
    for (int j = 1; j <= m.liftJointCount; ++j)
        printJointRow(out, m, j, std::to_string(j));
    printJointRow(out, m, 0, "base");
}

void printMaterials(std::ostream& out, const TParametres& m)
{
    const std::string stress = unitCaption(UnitKind::pressure, m.imperialUnits);
    out << "\nJoint materials: stresses " << stress << ", angles in degrees\n";
    out << "  No.  Name        Peak phi  Peak c  Resid. phi  Resid. c  Tensile  Compressive\n";
    // Rows are numbered by their zero-based position in jointMaterials.
    for (std::size_t i = 0; i < m.jointMaterials.size(); ++i) {
        const TJointMaterial& mat = m.jointMaterials[i];
        out << padded(std::to_string(i), 5) << "  " << padded(mat.name, 10, false)
            << padded(fixed(mat.peakFrictionAngle, 1), 10) << padded(fixed(mat.peakCohesion, 1), 8)
            << padded(fixed(mat.residualFrictionAngle, 1), 12)
            << padded(fixed(mat.residualCohesion, 1), 10)
            << padded(fixed(mat.tensileStrength, 1), 9)
            << padded(fixed(mat.compressiveStrength, 1), 13) << '\n';
    }
}

void printLoads(std::ostream& out, const TParametres& m)
{
    const bool imp = m.imperialUnits;
    const std::string length = std::string(unitLabel(UnitKind::length, imp));
    const std::string force = std::string(unitLabel(UnitKind::forcePerLength, imp));
    out << '\n';
    // Each load line is printed only when its state flag says the input is defined; the mass and
    // force counts after them are always printed.
    if (m.hasFlag(sfNormalLevel))
        out << "Normal level: upstream " << fixed(m.upstreamNormalLevel) << ' ' << length
            << ", downstream " << fixed(m.downstreamNormalLevel) << ' ' << length << '\n';
    if (m.hasFlag(sfFloodLevel))
        out << "Flood level: upstream " << fixed(m.upstreamFloodLevel) << ' ' << length
            << ", downstream " << fixed(m.downstreamFloodLevel) << ' ' << length << '\n';
    if (m.hasFlag(sfIce))
        out << "Ice: " << fixed(m.iceLoad, 2) << ' ' << force << ", " << fixed(m.iceThickness)
            << ' ' << length << " thick\n";
    if (m.hasFlag(sfSilt))
        out << "Silt: surface at " << fixed(m.siltElevation) << ' ' << length << ", unit weight "
            << fixed(m.siltUnitWeight, 4) << ' ' << unitLabel(UnitKind::unitWeight, imp)
            << ", friction angle " << fixed(m.siltFrictionAngle, 1) << '\n';
    if (m.hasFlag(sfDrains))
        out << "Drains: line at x = " << fixed(m.drainX) << ' ' << length << ", gallery at "
            << fixed(m.galleryElevation) << ' ' << length << ", effectiveness "
            << fixed(m.drainEffectivenessValue) << '\n';
    if (m.hasFlag(sfPostTension))
        out << "Post-tensioning: " << fixed(m.postTensionForce, 1) << ' ' << force
            << " from the crest, " << fixed(m.postTensionForce2, 1) << ' ' << force
            << " on the downstream face\n";
    out << "Concentrated masses: " << m.masses.items.size()
        << ", applied forces: " << m.forces.items.size() << '\n';
    // Accelerations and seismic methods are printed only when pseudo-static or pseudo-dynamic data
    // are defined.
    if (!m.hasFlag(sfPseudoStatic) && !m.hasFlag(sfPseudoDynamic))
        return;
    out << "Accelerations (g): peak " << fixed(m.peakHorizontalAcceleration) << " horizontal, "
        << fixed(m.peakVerticalAcceleration) << " vertical, " << fixed(m.peakSpectralAcceleration)
        << " spectral; sustained " << fixed(m.sustainedHorizontalAcceleration) << " horizontal, "
        << fixed(m.sustainedVerticalAcceleration) << " vertical, "
        << fixed(m.sustainedSpectralAcceleration) << " spectral\n";
    const auto method = [](bool pseudoDynamic) {
        return pseudoDynamic ? "pseudo-dynamic" : "pseudo-static";
    };
    // Each seismic combination shows which method it uses, and the post-seismic combination shows
    // the source number stored in the model.
    out << "Seismic #1: " << method(m.seismic1PseudoDynamic)
        << ", Seismic #2: " << method(m.seismic2PseudoDynamic) << ", post-seismic follows Seismic #"
        << m.postSeismicSource << '\n';
}

// Indexed by distribution code starting at 0; printParametric adds one before calling nameOf.
constexpr std::array<const char*, 4> distributionNames = {"uniform", "normal", "log-normal",
                                                          "user-defined"};

constexpr std::array<const char*, incrementalKindCount> incrementalKindNames = {
    "normal level", "flood level", "peak horizontal acceleration", "last applied force",
    "post-tension", "ice load",    "drain effectiveness"};

// Looks up a one-based code; a code outside 1..N prints as code followed by its number, so 0 or N
// + 1 never reads past the array.
template <std::size_t N> std::string nameOf(const std::array<const char*, N>& names, int oneBased)
{
    return oneBased >= 1 && oneBased <= static_cast<int>(N)
               ? names[static_cast<std::size_t>(oneBased - 1)]
               : "code " + std::to_string(oneBased);
}

void printParametric(std::ostream& out, const TParametres& m)
{
    if (m.probabilisticAnalysisEnabled) {
        out << "Monte-Carlo: " << m.simulationCount << " simulations, "
            << jointAndCombination(m.probabilisticJoint, m.probabilisticCombination) << '\n';
        // Only active rows are printed, numbered from 1; mean and standard deviation appear only
        // for the normal and log-normal distributions.
        for (std::size_t k = 0; k < m.probabilisticInputActive.size(); ++k) {
            if (!m.probabilisticInputActive[k])
                continue;
            out << "  row " << k + 1 << ": "
                << monteCarloParameterName(m.probabilisticInputParameter[k]) << ", "
                << nameOf(distributionNames, m.probabilisticDistribution[k] + 1) << " from "
                << fixed(m.probabilisticLowerBound[k]) << " to "
                << fixed(m.probabilisticUpperBound[k]);
            const int distribution = m.probabilisticDistribution[k];
            if (distribution == mdNormal || distribution == mdLogNormal)
                out << ", mean " << fixed(m.probabilisticMean[k]) << ", standard deviation "
                    << fixed(m.probabilisticStdDev[k]);
            out << '\n';
        }
    }
    // The incremental line depends only on its own flag, independently of the Monte-Carlo block
    // above.
    if (m.incrementalAnalysisEnabled) {
        const int kind = m.incrementalLoading;
        // The code is clamped to 1..incrementalKindCount so the start, end and step arrays are
        // indexed in range even for an unknown kind, whose name still prints as code N; a kind
        // above the count reads the values of the last kind.
        const auto k = static_cast<std::size_t>(std::clamp(kind, 1, incrementalKindCount) - 1);
        out << "Incremental: " << nameOf(incrementalKindNames, kind) << " from "
            << fixed(m.incrementalStart[k]) << " to " << fixed(m.incrementalEnd[k]) << " by "
            << fixed(m.incrementalStep[k]) << ", "
            << jointAndCombination(m.incrementalJoint, m.incrementalCombination) << '\n';
    }
}

void printState(std::ostream& out, const TParametres& m)
{
    std::vector<std::string> enabled;
    // Combinations are numbered 1..combinationCount while combinationEnabled is zero-based, hence
    // c - 1.
    for (int c = 1; c <= combinationCount; ++c)
        if (m.combinationEnabled[static_cast<std::size_t>(c - 1)])
            enabled.emplace_back(combinationName(c));
    out << "Load combinations: " << joined(enabled) << '\n';
    std::vector<std::string> defined;
    // Flags are tested in table order, so the Defined list keeps that order.
    for (const FlagText& flag : definedFlags)
        if (m.hasFlag(flag.bit))
            defined.emplace_back(flag.text);
    out << "Defined: " << joined(defined) << '\n';
}

} // namespace

// Writes to any stream; the info command passes standard output.
void printModelInfo(std::ostream& out, const TParametres& model)
{
    printGeneral(out, model);
    printSection(out, model);
    printJoints(out, model);
    printMaterials(out, model);
    printLoads(out, model);
    printParametric(out, model);
    printState(out, model);
}

void addInfoCommand(CLI::App& app)
{
    // Shared so the parsed path outlives this function; the callback reads the model only when
    // info is the chosen subcommand.
    auto path = std::make_shared<std::string>();
    CLI::App* info = app.add_subcommand("info", "Print a summary of a model");
    info->add_option("MODEL", *path, "Model file (.dam or .json)")
        ->required()
        ->check(modelFileExtension());
    info->callback([path] { printModelInfo(std::cout, readModel(*path)); });
}

} // namespace kelvo::cli
