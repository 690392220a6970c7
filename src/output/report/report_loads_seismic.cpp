/*
 * Builds the seismic part of the loads report by appending bands to a vector the caller owns. Each
 * public entry returns at once unless the model marks its analysis as defined. Otherwise it
 * appends a page break, a heading and a legend picture, then calls a family builder twice: first
 * for the stress analysis, then for the stability analysis. Within a family, one flag picks
 * between plain and primed symbols and between the ordinary and the *Sustained load members. Every
 * table is a LoadTable whose column pairs come from forceColumns and whose values come from
 * loadArrayValues, which reads the listed Tjointload members in the same order as the columns.
 */
#include "output/format/summary_format.h"
#include "output/report/report_common.h"
#include "output/report/report_load_table.h"
#include "output/report/report_loads.h"
#include "output/report/report_pictures.h"

namespace kelvo {

namespace {

using L = Tjointload;

// Symbols of the stability tables carry a prime: "Qh" becomes "Qh'".
std::string symbol(const char* name, bool stability)
{
    return stability ? std::string(name) + "'" : std::string(name);
}

// Each table gets its own heading band directly before it, so heading and table stay adjacent in
// the band list.
void addTable(const TParametres& m, std::vector<ReportBand>& bands, const std::string& heading,
              const LoadTable& table)
{
    bands.emplace_back(ReportHeading{heading});
    bands.emplace_back(reportLoadTable(m, table));
}

// Force and elevation, force and x, in pairs: the columns of a seismic table.
std::vector<LoadColumnTitle>
forceColumns(const TParametres& m,
             std::initializer_list<std::pair<std::string, const char*>> forces)
{
    // The unit captions come from the model's imperialUnits flag. Every force column shares one
    // caption and every elevation or position column shares the other.
    const std::string force = unitCaption(UnitKind::force, m.imperialUnits);
    const std::string length = unitCaption(UnitKind::length, m.imperialUnits);
    std::vector<LoadColumnTitle> columns;
    // Each pair yields two columns, the force first and then its point. For example,
    // {{"Qh","Elevation"},{"Qv","position (x)"}} gives "Force (Qh)", "Elevation", "Force (Qv)",
    // "position (x)". So n pairs make 2n columns, which is why every group here spans 2.
    for (const auto& [name, point] : forces) {
        columns.push_back({"Force (" + name + ")", force});
        columns.push_back({point, length});
    }
    return columns;
}

// The seismic coefficient tables of one analysis. All of them use layoutS, and stability selects
// both the primed symbols and the *Sustained members.
void addPseudoStaticFamily(const TParametres& m, std::vector<ReportBand>& bands, bool stability)
{
    const double hu = m.upstreamNormalLevel;
    const double hd = m.downstreamNormalLevel;
    const char* analysis = stability ? "Stability Analysis" : "Stress Analysis";
    // This lambda turns a name into its symbol once, so every title and heading in the family
    // shares the same primed or plain form.
    const auto s = [stability](const char* name) { return symbol(name, stability); };

    LoadTable inertia;
    inertia.layout = layoutS;
    // Four groups of two match the eight columns from four pairs. The eight member pointers below
    // must follow the same force, point, force, point order.
    inertia.groups = {{"Dam (Horizontal)", 2},
                      {"Dam (Vertical)", 2},
                      {"Masses (Horizontal)", 2},
                      {"Masses (Vertical)", 2}};
    inertia.columns = forceColumns(m, {{s("Qh"), "Elevation"},
                                       {s("Qv"), "position (x)"},
                                       {s("Mdh"), "Elevation"},
                                       {s("Mdv"), "position (x)"}});
    // The two branches list the same quantities in the same order. They differ only in reading the
    // Sustained members for the stability tables.
    inertia.values =
        stability ? loadArrayValues(m, layoutS,
                                    {&L::damInertiaHSustained, &L::damInertiaHSustainedElevation,
                                     &L::damInertiaVSustained, &L::damInertiaVSustainedX,
                                     &L::massInertiaHSustained, &L::massInertiaHSustainedElevation,
                                     &L::massInertiaVSustained, &L::massInertiaVSustainedX})
                  : loadArrayValues(m, layoutS,
                                    {&L::damInertiaH, &L::damInertiaHElevation, &L::damInertiaV,
                                     &L::damInertiaVX, &L::massInertiaH, &L::massInertiaHElevation,
                                     &L::massInertiaV, &L::massInertiaVX});
    addTable(m, bands,
             std::string("Pseudo-static (") + analysis + ") Dam + Masses Inertia forces (" +
                 s("Qh") + ", " + s("Qv") + ", " + s("Mdh") + " & " + s("Mdv") + "):",
             inertia);

    // The reservoir table appears only when the model sets sfNormalLevel.
    if (m.hasFlag(sfNormalLevel)) {
        LoadTable reservoir;
        reservoir.layout = layoutS;
        reservoir.groups = {{"Upstream (Horizontal)", 2},
                            {"Upstream (Vertical)", 2},
                            {"Downstream (Horizontal)", 2},
                            {"Downstream (Vertical)", 2}};
        reservoir.columns = forceColumns(m, {{s("Hdu"), "Elevation"},
                                             {s("Vdu"), "position (x)"},
                                             {s("Hdd"), "Elevation"},
                                             {s("Vdd"), "position (x)"}});
        // The predicate is true for a joint whose upstream end lies below hu or whose downstream
        // end lies below hd. For example, with hu = 100 and hd = 95, a joint at 105 upstream and
        // 90 downstream qualifies through its downstream end. hu and hd are copied into the
        // lambda, but m is captured by reference, so the predicate is valid only while the model
        // lives.
        reservoir.listed = [&m, hu, hd](int j) {
            return atJoint(m.joints.upstreamY, j) < hu || atJoint(m.joints.downstreamY, j) < hd;
        };
        reservoir.values =
            stability
                ? loadArrayValues(
                      m, layoutS,
                      {&L::upstreamHydrodynamicHSustained,
                       &L::upstreamHydrodynamicHSustainedElevation,
                       &L::upstreamHydrodynamicVSustained, &L::upstreamHydrodynamicVSustainedX,
                       &L::downstreamHydrodynamicHSustained,
                       &L::downstreamHydrodynamicHSustainedElevation,
                       &L::downstreamHydrodynamicVSustained, &L::downstreamHydrodynamicVSustainedX})
                : loadArrayValues(m, layoutS,
                                  {&L::upstreamHydrodynamicH, &L::upstreamHydrodynamicHElevation,
                                   &L::upstreamHydrodynamicV, &L::upstreamHydrodynamicVX,
                                   &L::downstreamHydrodynamicH,
                                   &L::downstreamHydrodynamicHElevation,
                                   &L::downstreamHydrodynamicV, &L::downstreamHydrodynamicVX});
        addTable(m, bands,
                 stability
                     ? "Pseudo-static (Stability Analysis) Upstream reservoir forces (Hdu' & Vdu'):"
                     : "Pseudo-static (Stress Analysis) Reservoir forces (Hdu, Vdu, Hdd & Vdd):",
                 reservoir);
    }

    // The silt table appears only when the model sets sfSilt. Its predicate picks joints whose
    // upstream end lies below the silt elevation.
    if (m.hasFlag(sfSilt)) {
        LoadTable silt;
        silt.layout = layoutS;
        silt.groups = {{"Horizontal", 2}, {"Vertical", 2}};
        // The vertical point title differs by family: "position (x-axis)" in the stability table
        // and "position (x)" in the stress table.
        silt.columns =
            forceColumns(m, {{s("Sdh"), "Elevation"},
                             {s("Sdv"), stability ? "position (x-axis)" : "position (x)"}});
        silt.listed = [&m](int j) { return atJoint(m.joints.upstreamY, j) < m.siltElevation; };
        silt.values =
            stability
                ? loadArrayValues(m, layoutS,
                                  {&L::siltDynamicHSustained, &L::siltDynamicHSustainedElevation,
                                   &L::siltDynamicVSustained, &L::siltDynamicVSustainedX})
                : loadArrayValues(m, layoutS,
                                  {&L::siltDynamicH, &L::siltDynamicHElevation, &L::siltDynamicV,
                                   &L::siltDynamicVX});
        addTable(m, bands,
                 stability ? "Pseudo-static (Stability Analysis) Silt forces (SDh' & SDv'):"
                           : "Pseudo-static (Stress Analysis) Silt forces (Sdh & Sdv):",
                 silt);
    }
}

// Section 18: the constants of the simplified method.
ReportBlocks pseudoDynamicConstants(const TParametres& m)
{
    // The units are spelled out here rather than taken from unitCaption. With imperial units,
    // force and mass both read "kip". With metric units they read "kN" and "ton".
    const bool imperial = m.imperialUnits;
    const std::string force = imperial ? "kip" : "kN";
    const std::string mass = imperial ? "kip" : "ton";
    // The format already ends in a space, so the unit follows it directly. For example, "%6.4f "
    // with 0.25 and "sec" gives "0.2500 sec". Ratios pass no unit, and the empty default leaves
    // just the number and its trailing space.
    const auto value = [](const char* format, double v, const std::string& unit = "") {
        return formatValue(format, v) + unit;
    };
    // Six labelled blocks of name/value pairs. The trailing 3 fills the second ReportBlocks field,
    // where the general information block of the parameters report passes 1.
    return {{{"Fundamental periods",
              {{"Dam (T1)", value("%6.4f ", m.fundamentalPeriod, "sec")},
               {"Reservoir (Tr)", value("%6.4f ", m.reservoirPeriod, "sec")},
               {"Dam / reservoir (T̃r)", value("%6.4f ", m.periodWithReservoir, "sec")},
               {"Dam/reservoir/foundation (T̃1)", value("%6.4f ", m.periodWithInteraction, "sec")}}},
             {"Period Lenthening ratios",
              {{"Reservoir (Rr)", value("%6.4f ", m.reservoirPeriodRatio)},
               {"Foundation (Rf)", value("%6.4f ", m.foundationPeriodRatio)}}},
             {"Reservoir related data",
              {{"Rw", value("%6.4f ", m.reservoirFrequencyRatio)},
               {"Ap", value("%6.4f ", m.hydrodynamicForceCoefficient)},
               {"Fst", value("%8.2f ", m.hydrostaticForce, force)},
               {"B1", value("%8.2f ", m.hydrodynamicHigherModeFactor, mass)}}},
             {"Viscous damping ratios",
              {{"Dam (ξ1)", value("%6.4f ", m.damDamping)},
               {"Reservoir (ξr)", value("%6.4f ", m.reservoirAddedDamping)},
               {"Foundation (ξf)", value("%6.4f ", m.foundationAddedDamping)},
               {"Dam/reservoir/foundation (ξ̃1)", value("%6.4f ", m.dampingWithInteraction)}}},
             {"Generalized masses",
              {{"M1", value("%8.3f ", m.generalizedMass, mass)},
               {"M̃1", value("%8.3f ", m.generalizedMassWithReservoir, mass)}}},
             {"Earthquake force coefficients",
              {{"L1", value("%8.3f ", m.excitationFactor, mass)},
               {"L̃1", value("%8.3f ", m.excitationFactorWithReservoir, mass)}}}},
            3};
}

// The tables of one analysis under the simplified method. stability selects primed symbols,
// *Sustained members and the second heading of each headingOf pair.
void addPseudoDynamicFamily(const TParametres& m, std::vector<ReportBand>& bands, bool stability)
{
    const auto s = [stability](const char* name) { return symbol(name, stability); };
    // This returns the stress heading or the stability heading of a pair, so each table's two
    // captions are written side by side.
    const auto headingOf = [stability](const char* stress, const char* stable) {
        return std::string(stability ? stable : stress);
    };
    const std::string force = unitCaption(UnitKind::force, m.imperialUnits);
    const std::string length = unitCaption(UnitKind::length, m.imperialUnits);

    LoadTable firstMode;
    // The first-mode and higher-mode tables read their values with layoutD. The remaining tables
    // use layoutL.
    firstMode.layout = layoutD;
    firstMode.groups = {{"Dam", 2}, {"Reservoir", 2}, {"Dam + Reservoir", 2}};
    firstMode.columns = forceColumns(
        m, {{s("Eq1"), "Elevation"}, {s("Hd1"), "Elevation"}, {s("Em1"), "Elevation"}});
    firstMode.values =
        stability ? loadArrayValues(
                        m, layoutD,
                        {&L::damFirstModeSustained, &L::damFirstModeSustainedElevation,
                         &L::reservoirFirstModeSustained, &L::reservoirFirstModeSustainedElevation,
                         &L::totalFirstModeSustained, &L::totalFirstModeSustainedElevation})
                  : loadArrayValues(m, layoutD,
                                    {&L::damFirstMode, &L::damFirstModeElevation,
                                     &L::reservoirFirstMode, &L::reservoirFirstModeElevation,
                                     &L::totalFirstMode, &L::totalFirstModeElevation});
    addTable(
        m, bands,
        headingOf("Pseudo-dynamic (Stress Analysis) First mode forces (Eq1, Hd1 & Em1):",
                  "Pseudo-dynamic (Stability Analysis) First mode forces (Eq1', Hd1' & Em1'   ):"),
        firstMode);

    // Copying firstMode carries over its layout and its three groups of two. Only the column
    // titles and values are replaced.
    LoadTable higherModes = firstMode;
    higherModes.columns = forceColumns(
        m, {{s("Eqs"), "Elevation"}, {s("Hds"), "Elevation"}, {s("Ems"), "Elevation"}});
    higherModes.values =
        stability
            ? loadArrayValues(
                  m, layoutD,
                  {&L::damHigherModesSustained, &L::damHigherModesSustainedElevation,
                   &L::reservoirHigherModesSustained, &L::reservoirHigherModesSustainedElevation,
                   &L::totalHigherModesSustained, &L::totalHigherModesSustainedElevation})
            : loadArrayValues(m, layoutD,
                              {&L::damHigherModes, &L::damHigherModesElevation,
                               &L::reservoirHigherModes, &L::reservoirHigherModesElevation,
                               &L::totalHigherModes, &L::totalHigherModesElevation});
    addTable(
        m, bands,
        headingOf("Pseudo-dynamic (Stress Analysis) Superior modes forces (Eqs, Hds & Ems):",
                  "Pseudo-dynamic (Stability Analysis) Sup. modes forces (Eqs', Hds' & Ems'):"),
        higherModes);

    LoadTable combination;
    // This table is built by hand rather than through forceColumns, so the force title keeps its
    // padded "Emc " form in the stress table.
    combination.groups = {{"Mode 1 and superior modes combined", 2}};
    combination.columns = {{stability ? "Force (Emc')" : "Force (Emc )", force},
                           {"Elevation", length}};
    combination.values =
        stability
            ? loadArrayValues(m, layoutL,
                              {&L::modeCombinationSustained, &L::modeCombinationSustainedElevation})
            : loadArrayValues(m, layoutL, {&L::modeCombination, &L::modeCombinationElevation});
    addTable(m, bands,
             headingOf("Pseudo-dynamic (Stress Analysis) Modal combination (Emc):",
                       "Pseudo-dynamic (Stability Analysis) Modal combination (Emc'):"),
             combination);

    // The vertical table appears only for a nonzero peak vertical acceleration. Its reservoir
    // column reads the same upstream hydrodynamic vertical members as the pseudo-static reservoir
    // table.
    if (m.peakVerticalAcceleration != 0) {
        LoadTable vertical;
        vertical.groups = {{"Dam", 2}, {"Reservoir", 2}};
        vertical.columns =
            forceColumns(m, {{s("Eqv"), "position (x-axis)"}, {s("Vdu"), "position (x-axis)"}});
        vertical.values =
            stability
                ? loadArrayValues(
                      m, layoutL,
                      {&L::damVerticalDynamicSustained, &L::damVerticalDynamicSustainedX,
                       &L::upstreamHydrodynamicVSustained, &L::upstreamHydrodynamicVSustainedX})
                : loadArrayValues(m, layoutL,
                                  {&L::damVerticalDynamic, &L::damVerticalDynamicX,
                                   &L::upstreamHydrodynamicV, &L::upstreamHydrodynamicVX});
        addTable(m, bands,
                 headingOf("Pseudo-dynamic (Stress Analysis) Vertical forces (Eqv & Vdu):",
                           "Pseudo-dynamic (Stability Analysis) Vertical forces (Eqv' & Vdu'):"),
                 vertical);
    }

    // The downstream table appears only when the downstream normal level is above the downstream
    // foundation. It then lists joints whose downstream end lies below that level.
    if (m.downstreamNormalLevel > m.downstreamFoundationElevation) {
        LoadTable downstream;
        downstream.groups = {{"Horizontal", 2}, {"Vertical", 2}};
        downstream.columns =
            forceColumns(m, {{s("Hdd"), "Elevation"}, {s("Vdd"), "position (x-axis)"}});
        downstream.listed = [&m](int j) {
            return atJoint(m.joints.downstreamY, j) < m.downstreamNormalLevel;
        };
        downstream.values =
            stability ? loadArrayValues(m, layoutL,
                                        {&L::downstreamHydrodynamicHSustained,
                                         &L::downstreamHydrodynamicHSustainedElevation,
                                         &L::downstreamHydrodynamicVSustained,
                                         &L::downstreamHydrodynamicVSustainedX})
                      : loadArrayValues(
                            m, layoutL,
                            {&L::downstreamHydrodynamicH, &L::downstreamHydrodynamicHElevation,
                             &L::downstreamHydrodynamicV, &L::downstreamHydrodynamicVX});
        addTable(
            m, bands,
            headingOf(
                "Pseudo-dynamic (Stress Analysis) Downstream reservoir forces (Hdd & Vdd):",
                "Pseudo-dynamic (Stability analysis) Downstream reservoir forces (Hdd' & Vdd'):"),
            downstream);
    }

    // The silt table appears only when the silt elevation is above the upstream foundation. Its
    // predicate is the same as the pseudo-static silt predicate.
    if (m.siltElevation > m.upstreamFoundationElevation) {
        LoadTable silt;
        silt.groups = {{"Horizontal", 2}, {"Vertical", 2}};
        silt.columns = forceColumns(m, {{s("Sdh"), "Elevation"}, {s("Sdv"), "position (x-axis)"}});
        silt.listed = [&m](int j) { return atJoint(m.joints.upstreamY, j) < m.siltElevation; };
        silt.values =
            stability
                ? loadArrayValues(m, layoutL,
                                  {&L::siltDynamicHSustained, &L::siltDynamicHSustainedElevation,
                                   &L::siltDynamicVSustained, &L::siltDynamicVSustainedX})
                : loadArrayValues(m, layoutL,
                                  {&L::siltDynamicH, &L::siltDynamicHElevation, &L::siltDynamicV,
                                   &L::siltDynamicVX});
        addTable(m, bands,
                 headingOf("Pseudo-dynamic (Stress Analysis) Silt forces (Sdh & Sdv):",
                           "Pseudo-dynamic (Stability Analysis) Silt forces (Sdh' & Sdv'):"),
                 silt);
    }
}

} // namespace

// When the analysis is not defined nothing is appended, not even the page break. The stress family
// is built before the stability family, which fixes their order in the report.
void addPseudoStaticLoadSections(const TParametres& model, std::vector<ReportBand>& bands)
{
    if (!model.pseudoStaticDefined)
        return;
    bands.emplace_back(ReportPageBreak{});
    bands.emplace_back(ReportHeading{"Pseudo-static Loads (seismic coefficient method):"});
    bands.emplace_back(ReportPicture{pseudoStaticLoadsLegend(), 0.6, {}, {}});
    addPseudoStaticFamily(model, bands, false);
    addPseudoStaticFamily(model, bands, true);
}

// Same pattern as the pseudo-static entry, with the constants block placed between the legend and
// the two families.
void addPseudoDynamicLoadSections(const TParametres& model, std::vector<ReportBand>& bands)
{
    if (!model.pseudoDynamicDefined)
        return;
    bands.emplace_back(ReportPageBreak{});
    bands.emplace_back(ReportHeading{"Pseudo-dynamic Loads (Chopra's method):"});
    bands.emplace_back(ReportPicture{pseudoDynamicLoadsLegend(), 0.6, {}, {}});
    bands.emplace_back(ReportHeading{"Pseudo-dynamic - constants results:"});
    bands.emplace_back(pseudoDynamicConstants(model));
    addPseudoDynamicFamily(model, bands, false);
    addPseudoDynamicFamily(model, bands, true);
}

} // namespace kelvo
