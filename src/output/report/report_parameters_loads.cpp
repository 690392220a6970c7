/*
 * Builds the load-input part of the parameters report: reservoirs, ice and silt, the drainage
 * system, computed drain efficiency, post-tensioning cables and applied forces.
 * addLoadInputSections calls the builders in that fixed order. Each builder returns without adding
 * a band when the model's flags show its load is absent. Every builder takes its units from
 * imperialUnits through unitText, so each value and its unit come from the same system. Applied
 * forces are copied into PlacedQuantities so that they share the numbered table layout used for
 * concentrated masses.
 */
#include "analysis/drain_effectiveness.h"
#include "output/format/report_format.h"
#include "output/format/summary_format.h"
#include "output/report/report_common.h"
#include "output/report/report_parameters.h"

namespace kelvo {

namespace {

// "%8.3f" and a unit.
std::string valueWithUnit(double value, const std::string& unit, const char* format = "%8.3f")
{
    return formatValue(format, value) + " " + unit;
}

// The section is skipped only when none of the normal level, flood level, ice and silt flags is
// set. If any one of them is set, all five blocks print, floating debris included.
void addReservoirs(const TParametres& m, std::vector<ReportBand>& bands)
{
    if (!m.hasFlag(sfNormalLevel) && !m.hasFlag(sfFloodLevel) && !m.hasFlag(sfIce) &&
        !m.hasFlag(sfSilt))
        return;
    const bool imperial = m.imperialUnits;
    const std::string length = unitText(UnitKind::length, imperial);
    const std::string force = unitText(UnitKind::force, imperial);
    const std::string unitWeight = unitText(UnitKind::unitWeight, imperial);
    // Indexed by siltPressureType; a value of 4 or more prints an empty label.
    static constexpr const char* siltAssumptions[] = {"Assumption: As fluid", "Assumption: At rest",
                                                      "Assumption: Passive pressure",
                                                      "Assumption: Active pressure"};
    bands.emplace_back(ReportHeading{"Reservoirs, Ice & Silt:"});
    ReportBlocks blocks;
    blocks.perRow = 3;
    // Overtopping pressures are stored as fractions and printed as percentages, so 0.5 becomes
    // 50.00%. The ice elevation is derived rather than stored: the normal upstream level minus
    // half the thickness. For example, a level of 100 and a thickness of 0.6 give 99.700.
    blocks.blocks = {
        {"Water volumetric weight",
         {{"γ =", valueWithUnit(m.waterUnitWeight, unitWeight)},
          {"Operating reservoir elevations", ""},
          {"Upstream", valueWithUnit(m.upstreamNormalLevel, length)},
          {"Downstream", valueWithUnit(m.downstreamNormalLevel, length)},
          {"Flood reservoir elevations", ""},
          {"Upstream", valueWithUnit(m.upstreamFloodLevel, length)},
          {"Downstream", valueWithUnit(m.downstreamFloodLevel, length)}}},
        {"Crest overtopping pressure",
         {{"Upstream pressure =", formatValue("%7.2f", m.upstreamOvertoppingFraction * 100) + "%"},
          {"Downstream pressure =",
           formatValue("%7.2f", m.downstreamOvertoppingFraction * 100) + "%"}}},
        {"Silt",
         {{"Elev. =", valueWithUnit(m.siltElevation, length)},
          {"γ′ =", valueWithUnit(m.siltUnitWeight, unitWeight)},
          {"φ =", valueWithUnit(m.siltFrictionAngle, "deg")},
          {m.siltPressureType < 4 ? siltAssumptions[m.siltPressureType] : "", ""}}},
        {"Ice",
         {{"Load =", valueWithUnit(m.iceLoad, force)},
          {"Thickness =", valueWithUnit(m.iceThickness, length)},
          {"Elevation =", valueWithUnit(m.upstreamNormalLevel - m.iceThickness / 2, length)}}},
        {"Floating debris",
         {{"Load =", valueWithUnit(m.floatingDebrisForce, force)},
          {"Apply at elev. =", valueWithUnit(m.floatingDebrisDepth, length)},
          {"Max. elevation =", valueWithUnit(m.floatingDebrisCutoff, length)}}},
    };
    bands.emplace_back(std::move(blocks));
    // A separate one-field band then states whether uplift is treated as an internal or an
    // external load, chosen by internalUplift.
    bands.emplace_back(ReportBlocks{
        {{"Uplift pressures:",
          {{m.internalUplift ? "Uplift pressures are considered as an internal load (total "
                               "stress + internal uplift pressures)"
                             : "Uplift pressures are considered as an external load "
                               "(linearisation of effective stresses)",
            ""}}}},
        1});
}

// Nothing is added without drains. Guideline 0 shows N/A for efficiency and a CDSA alternative
// with its constant. Any other guideline shows Ransford when effectiveness is computed, or else
// the fixed effectiveness value.
void addDrainage(const TParametres& m, std::vector<ReportBand>& bands)
{
    if (!m.drainsPresent)
        return;
    const std::string length = unitText(UnitKind::length, m.imperialUnits);
    std::string efficiency;
    std::vector<ReportField> modelisation;
    switch (m.upliftGuideline) {
    case 0:
        efficiency = "N/A";
        // Any alternative other than 1 is reported as alternative 2 with K2.
        if (m.cdsaAlternative == 1)
            modelisation = {{"CDSA 1995 - Alternative 1", ""},
                            {formatValue("K1 = %5.3f", m.cdsaK1), ""}};
        else
            modelisation = {{"CDSA 1995 - Alternative 2", ""},
                            {formatValue("K2 = %5.3f", m.cdsaK2), ""}};
        break;
    default:
        efficiency = m.drainEfficiency.computeEffectiveness
                         ? "Ransford"
                         : formatValue("%8.3f", m.drainEffectivenessValue);
        // A code of 6 or more leaves the Modelisation block with no field, while code 3 gives one
        // field with empty text.
        static constexpr const char* guidelines[] = {"", "USACE 1995", "FERC 1991",
                                                     "", "USBR 1987",  "FERC 1999"};
        if (m.upliftGuideline < 6)
            modelisation = {{guidelines[m.upliftGuideline], ""}};
    }
    bands.emplace_back(ReportHeading{"Drainage System:"});
    bands.emplace_back(ReportBlocks{
        {{"Gallery",
          {{"Position from heel of dam", valueWithUnit(m.drainX, length)},
           {"Elevation", valueWithUnit(m.galleryElevation, length)}}},
         {"Drain",
          {{"Drain highest elevation", valueWithUnit(m.highestDrainedElevation, length)},
           {"Efficiency", efficiency}}},
         {"Modelisation", modelisation}},
        3});
}

// This does not depend on drainsPresent; it appears whenever computeEffectiveness is set. It lists
// the drain diameter and spacing, then one table row for each joint that drainedJointsThenBase
// returns.
void addComputedDrainEfficiency(const TParametres& m, std::vector<ReportBand>& bands)
{
    const TDrainEfficiency& drains = m.drainEfficiency;
    if (!drains.computeEffectiveness)
        return;
    const std::string length = unitText(UnitKind::length, m.imperialUnits);
    bands.emplace_back(ReportHeading{"Computed Drain Efficiency (G. Ransford, 1972):"});
    bands.emplace_back(ReportBlocks{
        {{"",
          {{"Drain diameter =", formatValue("%9.4f", drains.drainDiameter) + " " + length},
           {"Drain spacing =", formatValue("%9.3f", drains.drainSpacing) + " " + length}}}},
        1});
    ReportTable table;
    table.columns = {{1, 4, {"Joint ID", ""}},
                     {5, 19, {"Joint Elevation", unitColumn(UnitKind::length, m.imperialUnits)}},
                     {20, 34, {"Drain Efficiency", ""}}};
    // Each row's values are the joint's upstreamY and its effectiveness, each formatted with
    // %14.3f plus a space. That makes 15 characters each, filling columns 5..19 and 20..34.
    const auto values = [&](int joint) {
        return formatValue("%14.3f ", atJoint(m.joints.upstreamY, joint)) +
               formatValue("%14.3f ", atJoint(drains.effectiveness, joint));
    };
    // Joint 0 is labelled Base. Other joints print their number in three characters plus a space,
    // so both kinds of label fill columns 1..4.
    for (int j : drainedJointsThenBase(m))
        table.rows.push_back(
            {(j == 0 ? std::string("Base") : formatValue("%3.0f ", j)) + values(j)});
    bands.emplace_back(std::move(table));
}

// Added only with the post-tension flag. Both cables are printed together: the crest cable with
// its passive or active type, and the downstream-face cable with its own elevation, position,
// angle and force.
void addPostTensioning(const TParametres& m, std::vector<ReportBand>& bands)
{
    if (!m.hasFlag(sfPostTension))
        return;
    const std::string length = unitText(UnitKind::length, m.imperialUnits);
    const std::string force = unitText(UnitKind::force, m.imperialUnits);
    bands.emplace_back(ReportHeading{"Post-Tensioning Cables:"});
    bands.emplace_back(ReportBlocks{
        {{"Cable from the crest",
          {{"Position from the crest U/S =", valueWithUnit(m.postTensionPosition, length)},
           {"Cable tension =", valueWithUnit(m.postTensionForce, force)},
           {"Post-tensioning type", ""},
           {m.postTensionPassive ? "Post-tension is passive" : "Post-tension is active", ""}}},
         {"Cable from the downstream face",
          {{"Starting elevation =", valueWithUnit(m.postTensionElevation, length)},
           {"Starting position =", valueWithUnit(m.postTensionX, length)},
           {"Cable inclination =", valueWithUnit(m.postTensionAngle, "deg")},
           {"Cable tension =", valueWithUnit(m.postTensionForce2, force)}}}},
        2});
}

// Forces are copied in the order of m.forces.items, which is the order the table numbers them from
// 1.
void addAppliedForces(const TParametres& m, std::vector<ReportBand>& bands)
{
    if (!m.hasFlag(sfAppliedForces))
        return;
    std::vector<PlacedQuantities> forces;
    for (const TAppliedForce& f : m.forces.items)
        forces.push_back({f.elevation, f.x, f.horizontalForce, f.verticalForce});
    bands.emplace_back(ReportHeading{"Applied Forces:"});
    bands.emplace_back(placedQuantitiesTable(forces, "Horizontal force", "Vertical force",
                                             UnitKind::force, m.imperialUnits));
}

} // namespace

// The order of these calls sets the order of the sections in the report.
void addLoadInputSections(const TParametres& model, std::vector<ReportBand>& bands)
{
    addReservoirs(model, bands);
    addDrainage(model, bands);
    addComputedDrainEfficiency(model, bands);
    addPostTensioning(model, bands);
    addAppliedForces(model, bands);
}

} // namespace kelvo
