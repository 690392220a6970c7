/*
 * Builds the loads report. It starts with the general information and the static loads legend.
 * Then comes a heading and a fixed-width table for each load the model shows, followed by the
 * pseudo-static and pseudo-dynamic sections. Each table is a LoadTable: its listed predicate
 * chooses the lift joints, and its values callback reads per-joint arrays from model.jointLoads. A
 * section appears only when the model's flags, levels or load values show that load acting.
 */
#include "output/report/report_loads.h"

#include "geometry/polygon.h"
#include "output/format/summary_format.h"
#include "output/report/report_common.h"
#include "output/report/report_load_table.h"
#include "output/report/report_pictures.h"
#include "output/report/report_table_spacing.h"

#include <algorithm>

namespace kelvo {

namespace {

using L = Tjointload;

// The level printed under a section heading: "%9.3f " and the length unit.
ReportBlocks levelLine(const TParametres& m, const char* label, double level,
                       const char* format = "%9.3f ")
{
    // One block with a single line, the value followed by the length unit. For example, 123.4 with
    // "%9.3f " gives "  123.400 " and then the unit text.
    return {
        {{"", {{label, formatValue(format, level) + unitText(UnitKind::length, m.imperialUnits)}}}},
        1};
}

void addTable(const TParametres& m, std::vector<ReportBand>& bands, const char* heading,
              const LoadTable& table, std::vector<ReportBand> above = {})
{
    // Bands go in this order: heading, then the bands in `above` (such as level lines), then the
    // table.
    bands.emplace_back(ReportHeading{heading});
    for (ReportBand& band : above)
        bands.push_back(std::move(band));
    bands.emplace_back(reportLoadTable(m, table));
}

// The four columns of a force pair: horizontal force and its elevation, vertical force and its x.
LoadTable forcePairTable(const TParametres& m, const std::string& horizontal,
                         const std::string& vertical, std::vector<JointLoadArray> arrays,
                         std::vector<LoadColumnGroup> groups = {{"Horizontal", 2}, {"Vertical", 2}})
{
    // Every column uses layoutL. By default there are two groups of two columns.
    const std::string force = unitCaption(UnitKind::force, m.imperialUnits);
    const std::string length = unitCaption(UnitKind::length, m.imperialUnits);
    LoadTable table;
    table.groups = std::move(groups);
    table.columns = {{"Force (" + horizontal + ")", force},
                     {"Elevation", length},
                     {"Force (" + vertical + ")", force},
                     {"position (x-axis)", length}};
    table.values = loadArrayValues(m, layoutL, std::move(arrays));
    return table;
}

// Whether joint j's line from its upstream to its downstream end meets the drain line.
bool jointMeetsDrainLine(const TParametres& m, int j)
{
    const TJoint& joints = m.joints;
    // The drain is treated as a vertical line at drainX. It runs from the highest drained
    // elevation (or the gallery elevation) down to 1 below the lower of heel and toe, so that it
    // reaches past the base.
    const double top = m.drainAboveGallery ? m.highestDrainedElevation : m.galleryElevation;
    const double bottom = std::min(m.heelElevation, m.toeElevation) - 1;
    return segmentIntersection({atJoint(joints.upstreamX, j), atJoint(joints.upstreamY, j)},
                               {atJoint(joints.downstreamX, j), atJoint(joints.downstreamY, j)},
                               {m.drainX, top}, {m.drainX, bottom})
        .crosses;
}

} // namespace

std::vector<ReportRow> upliftLoadRows(const TParametres& m)
{
    const double hu = m.upstreamNormalLevel;
    const double hf = m.upstreamFloodLevel;
    const double hd = m.downstreamNormalLevel;
    const double hdf = m.downstreamFloodLevel;
    // The p-factor columns are filled only when upliftGuideline is 4 (the case the code calls
    // usbr).
    const bool usbr = m.upliftGuideline == 4;
    LoadTable table;
    table.layout = layoutLU;
    // The predicate lists a joint when either end lies below any of the four water levels. The
    // lambdas capture this function's locals by reference; they are safe only because
    // loadTableRows runs before the function returns.
    table.listed = [&](int j) {
        const double up = atJoint(m.joints.upstreamY, j);
        const double down = atJoint(m.joints.downstreamY, j);
        return up < hu || up < hf || down < hd || down < hdf;
    };
    table.values = [&](int j) {
        const L& loads = m.jointLoads;
        // For the base joint, factors print when its elevation is at or below the gallery. For a
        // lift joint, they print when it meets the drain line. Otherwise, 10 blanks (the layoutLU
        // field width) keep the next columns aligned.
        const bool factors = usbr && (j == 0 ? atJoint(m.joints.elevation, 0) <= m.galleryElevation
                                             : jointMeetsDrainLine(m, j));
        const auto factor = [&](int combination) {
            return factors ? formatValue("%9.5f ", atJoint(loads.usbrUpliftRatio(combination), j))
                           : std::string(10, ' ');
        };
        // The six fields match the six columns: Un, its position, factor 1, Uf, its position,
        // factor 2.
        return formatValue("%9.3f ", atJoint(loads.upliftNormal(), j)) +
               formatValue("%9.3f ", atJoint(loads.upliftNormalPosition(), j)) + factor(1) +
               formatValue("%9.3f ", atJoint(loads.upliftFlood(), j)) +
               formatValue("%9.3f ", atJoint(loads.upliftFloodPosition(), j)) + factor(2);
    };
    return loadTableRows(m, table);
}

void addStaticLoadSections(const TParametres& m, std::vector<ReportBand>& bands)
{
    const bool imperial = m.imperialUnits;
    const std::string force = unitCaption(UnitKind::force, imperial);
    const std::string length = unitCaption(UnitKind::length, imperial);
    const double hu = m.upstreamNormalLevel;
    const double hf = m.upstreamFloodLevel;
    const double hd = m.downstreamNormalLevel;
    const double hdf = m.downstreamFloodLevel;
    // Each call returns a predicate that holds its level by value and the model by reference. It
    // stays valid after the loop variable it came from is gone.
    const auto upstreamBelow = [&m](double level) {
        return [&m, level](int j) { return atJoint(m.joints.upstreamY, j) < level; };
    };
    const auto downstreamBelow = [&m](double level) {
        return [&m, level](int j) { return atJoint(m.joints.downstreamY, j) < level; };
    };

    // 1. Self-weight and added masses.
    LoadTable weights;
    weights.jointGroup = "Lift joints";
    weights.elevation = "U/S Elevation";
    weights.groups = {{"Dam", 3}, {"Added mass(es)", 2}};
    weights.columns = {{"Weight (D)", force},
                       {"position (x-axis)", length},
                       {"Elevation", length},
                       {"Weight (Mv)", force},
                       {"position (x-axis)", length}};
    // The five arrays feed the five columns, in the same order.
    weights.values = loadArrayValues(m, layoutL,
                                     {&L::selfWeight, &L::selfWeightX, &L::selfWeightElevation,
                                      &L::massWeight, &L::massWeightX});
    addTable(m, bands, "Dam Self-Weight (D) & Added Mass(es) Weight (Mv):", weights);

    // 2 to 5. Hydrostatic forces.
    struct Hydrostatic {
        bool shown;
        const char* heading;
        const char* levelLabel;
        double level;
        const char* horizontal;
        const char* vertical;
        std::vector<JointLoadArray> arrays;
        bool upstream;
    };
    // The upstream sections show when their level flag is set and the level is above the upstream
    // foundation. The downstream sections show when the level is above the toe.
    const Hydrostatic hydrostatic[] = {
        {m.hasFlag(sfNormalLevel) && hu > m.upstreamFoundationElevation,
         "Upstream Hydrostatic Forces - Operating level (Hnu & Vnu):",
         "Reservoir normal operating elevation (upstream side) =",
         hu,
         "Hnu",
         "Vnu",
         {&L::upstreamHydrostaticHNormal, &L::upstreamHydrostaticHNormalElevation,
          &L::upstreamHydrostaticVNormal, &L::upstreamHydrostaticVNormalX},
         true},
        {m.hasFlag(sfFloodLevel) && hf > m.upstreamFoundationElevation,
         "Upstream Hydrostatic Forces - Flood level (Hfu & Vfu):",
         "Reservoir flood elevation (upstream side) =",
         hf,
         "Hfu",
         "Vfu",
         {&L::upstreamHydrostaticHFlood, &L::upstreamHydrostaticHFloodElevation,
          &L::upstreamHydrostaticVFlood, &L::upstreamHydrostaticVFloodX},
         true},
        {m.hasFlag(sfNormalLevel) && hd > m.toeElevation,
         "Downstream Hydrostatic Forces - Operating level (Hnd & Vnd):",
         "Reservoir normal operating elevation (downstream side) =",
         hd,
         "Hnd",
         "Vnd",
         {&L::downstreamHydrostaticHNormal, &L::downstreamHydrostaticHNormalElevation,
          &L::downstreamHydrostaticVNormal, &L::downstreamHydrostaticVNormalX},
         false},
        {m.hasFlag(sfFloodLevel) && hdf > m.toeElevation,
         "Downstream Hydrostatic Forces - Flood level (Hfd & Vfd):",
         "Reservoir flood elevation (downstream side) =",
         hdf,
         "Hfd",
         "Vfd",
         {&L::downstreamHydrostaticHFlood, &L::downstreamHydrostaticHFloodElevation,
          &L::downstreamHydrostaticVFlood, &L::downstreamHydrostaticVFloodX},
         false},
    };
    bool first = true;
    for (const Hydrostatic& h : hydrostatic) {
        if (!h.shown)
            continue;
        LoadTable table = forcePairTable(m, h.horizontal, h.vertical, h.arrays);
        // Only the first section shown titles its joint columns "Lift joints"; the others say
        // "Joint".
        table.jointGroup = first ? "Lift joints" : "Joint";
        first = false;
        // Both branches are wrapped in std::function because the two lambdas have distinct types
        // and ?: needs one. Upstream tables test each joint's upstream end; downstream tables test
        // its downstream end.
        table.listed = h.upstream ? std::function<bool(int)>(upstreamBelow(h.level))
                                  : std::function<bool(int)>(downstreamBelow(h.level));
        std::vector<ReportBand> above;
        above.emplace_back(levelLine(m, h.levelLabel, h.level));
        addTable(m, bands, h.heading, table, std::move(above));
    }

    // 6. Water over the crest.
    if (hu > m.crestElevation || hf > m.crestElevation) {
        LoadTable crest;
        crest.groups = {{"Normal operating level", 2}, {"Flood level", 2}};
        crest.columns = {{"Force (Vnc)", force},
                         {"position (x-axis)", length},
                         {"Force (Vfc)", force},
                         {"position (x-axis)", length}};
        crest.values = loadArrayValues(m, layoutL,
                                       {&L::crestWaterNormal, &L::crestWaterNormalX,
                                        &L::crestWaterFlood, &L::crestWaterFloodX});
        addTable(m, bands,
                 "Crest Submersion Forces - Operating & Flood levels (Vnc & Vfc):", crest);
    }

    // 7. Silt.
    if (m.siltElevation > m.upstreamFoundationElevation) {
        LoadTable silt =
            forcePairTable(m, "Sh", "Sv", {&L::siltH, &L::siltHElevation, &L::siltV, &L::siltVX});
        silt.listed = upstreamBelow(m.siltElevation);
        std::vector<ReportBand> above;
        // Unlike levelLine, the silt elevation is printed as "%9.3f" with no unit.
        above.emplace_back(ReportBlocks{
            {{"", {{"Silt elevation (upstream side) =", formatValue("%9.3f", m.siltElevation)}}}},
            1});
        addTable(m, bands, "Silt Forces (Sh & Sv):", silt, std::move(above));
    }

    // 8. Ice.
    if (m.iceLoad > 0) {
        LoadTable ice;
        ice.groups = {{"Normal operating level", 2}};
        ice.columns = {{"Force (I)", force}, {"Elevation", length}};
        // Lists the joints whose upstream end lies below the middle of the ice sheet. With hu 100
        // and thickness 1, that is below 99.5.
        ice.listed = upstreamBelow(hu - m.iceThickness / 2);
        ice.values = loadArrayValues(m, layoutL, {&L::iceForce, &L::iceForceElevation});
        addTable(m, bands, "Ice force (I):", ice);
    }

    // 9. Uplift.
    if (m.hasFlag(sfNormalLevel) || m.hasFlag(sfFloodLevel)) {
        LoadTable uplift;
        uplift.layout = layoutLU;
        uplift.groups = {{"Normal operating level", 3}, {"Flood level", 3}};
        uplift.columns = {{"Force (Un)", force},         {"position (l-axis)", length},
                          {"p factor", "(USBR)"},        {"Force (Uf)", force},
                          {"position (l-axis)", length}, {"p factor", "(USBR)"}};
        // Empty values: reportLoadTable is called here only to lay out the groups and columns. Its
        // rows, built with every joint listed, are replaced by upliftLoadRows just below.
        uplift.values = [](int) { return std::string(); };
        ReportTable table = reportLoadTable(m, uplift);
        table.rows = upliftLoadRows(m);
        bands.emplace_back(ReportHeading{"Uplift forces (Un & Uf):"});
        bands.emplace_back(std::move(table));
    }

    // 10. Post-tensioning.
    if (m.hasFlag(sfPostTension)) {
        LoadTable cables;
        cables.layout = layoutLP;
        cables.groups = {{"Crest Post-tensioning (Pc)", 2},
                         {"Downstream face Post-tensioning (Pd)", 3}};
        cables.columns = {{"Force", force},
                          {"position (x-axis)", length},
                          {"Horizontal force", force},
                          {"Vertical force", force},
                          {"position (x-axis)", length}};
        // When postTensionForce is positive, every lift joint is listed. Otherwise only those
        // whose upstream end lies below postTensionElevation.
        cables.listed = [&m](int j) {
            return m.postTensionForce > 0 ||
                   m.postTensionElevation > atJoint(m.joints.upstreamY, j);
        };
        cables.values = loadArrayValues(m, layoutLP,
                                        {&L::crestPostTension, &L::crestPostTensionX,
                                         &L::downstreamPostTensionH, &L::downstreamPostTensionV,
                                         &L::downstreamPostTensionVX});
        addTable(m, bands, "Post-tensioning cables (Pc & Pd):", cables);
    }

    // 11. Applied forces.
    if (m.hasFlag(sfAppliedForces))
        addTable(m, bands, "Applied forces (Fh & Fv):",
                 forcePairTable(m, "Fh", "Fv",
                                {&L::appliedForceH, &L::appliedForceHElevation, &L::appliedForceV,
                                 &L::appliedForceVX}));
}

ReportDocument loadsReport(const TParametres& model)
{
    ReportDocument report;
    report.title = "KELVO - Loads report";
    report.jobTitle = "KELVO 2000 - Loads report";
    report.orientation = PageOrientation::portrait;
    // The side margin is 6.35 mm, half the 12.7 mm default, to make room for the wide fixed-width
    // load tables.
    report.sideMargin = 6.35;
    report.bands.emplace_back(ReportHeading{"General Information:"});
    report.bands.emplace_back(ReportBlocks{{generalInformation(model)}, 1});
    report.bands.emplace_back(ReportHeading{"Static Loads:"});
    report.bands.emplace_back(ReportPicture{staticLoadsLegend(), 0.6, {}, {}});
    // The sections follow in order: static, then pseudo-static, then pseudo-dynamic loads.
    addStaticLoadSections(model, report.bands);
    addPseudoStaticLoadSections(model, report.bands);
    addPseudoDynamicLoadSections(model, report.bands);
    // Runs last so that it sees every table in the document.
    keepColumnsApart(report);
    return report;
}

} // namespace kelvo
