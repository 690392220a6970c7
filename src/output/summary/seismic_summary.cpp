/*
 * Builds the four seismic load summaries. Two static tables, one for the pseudo-static and one for
 * the pseudo-dynamic method, list groups of loads, and each group carries a condition for showing
 * it. seismicColumns walks the groups of one table in order, skips those the model lacks, and
 * emits a force column and a point column for each load, read from the peak or the sustained
 * arrays. seismicSummary maps items 11..14 to a caption, a table and that peak-or-sustained
 * choice, then hands the columns to loadSummaryGrid.
 */
#include "output/summary/seismic_summary.h"

#include "output/summary/load_columns.h"

#include <array>
#include <stdexcept>

namespace kelvo {

namespace {

using L = Tjointload;

// A seismic force with its point of application (elevation for a horizontal force, x for a
// vertical one), in its peak and sustained variants.
struct SeismicLoad {
    // The column title; the symbol below it comes with its leading spaces.
    const char* title;
    const char* symbol;
    // Chooses the point column: a position x for a vertical load, an elevation for a horizontal
    // one.
    bool vertical;
    // Each array names a Tjointload member, such as &L::damInertiaH. The sustained pair is read
    // only in the stability items 12 and 14.
    JointLoadArray force;
    JointLoadArray point;
    JointLoadArray sustainedForce;
    JointLoadArray sustainedPoint;
};

// When a group of columns is shown.
enum class Presence { always, masses, normalReservoir, downstreamReservoir, silt };

struct SeismicGroup {
    Presence presence;
    std::vector<SeismicLoad> loads;
};

// Decides from the model's flags and levels whether a group's columns appear. Any value not
// handled returns false, so the group is hidden.
bool isPresent(const TParametres& model, Presence presence)
{
    switch (presence) {
    case Presence::always:
        return true;
    case Presence::masses:
        return model.hasFlag(sfMasses);
    case Presence::normalReservoir:
        return model.hasFlag(sfNormalLevel);
    case Presence::downstreamReservoir:
        // The downstream reservoir needs the normal-level flag and also water above the downstream
        // foundation. A downstream level at or below the foundation hides the group.
        return model.hasFlag(sfNormalLevel) &&
               model.downstreamNormalLevel > model.downstreamFoundationElevation;
    case Presence::silt:
        return model.hasFlag(sfSilt);
    }
    return false;
}

// Both method tables end with this group and siltGroup, so each is defined once and copied into
// both.
const SeismicGroup downstreamReservoirGroup{
    Presence::downstreamReservoir,
    {{"D/S reservoir (h)", "     Hdd", false, &L::downstreamHydrodynamicH,
      &L::downstreamHydrodynamicHElevation, &L::downstreamHydrodynamicHSustained,
      &L::downstreamHydrodynamicHSustainedElevation},
     {"D/S reservoir (v)", "     Vdd", true, &L::downstreamHydrodynamicV,
      &L::downstreamHydrodynamicVX, &L::downstreamHydrodynamicVSustained,
      &L::downstreamHydrodynamicVSustainedX}}};

const SeismicGroup siltGroup{
    Presence::silt,
    {{"Silt (horizontal)", "     Sdh", false, &L::siltDynamicH, &L::siltDynamicHElevation,
      &L::siltDynamicHSustained, &L::siltDynamicHSustainedElevation},
     {"Silt (vertical)", "     Sdv", true, &L::siltDynamicV, &L::siltDynamicVX,
      &L::siltDynamicVSustained, &L::siltDynamicVSustainedX}}};

// Both methods show the upstream vertical hydrodynamic load within their reservoir group, so it is
// defined once.
const SeismicLoad upstreamReservoirVertical{"U/S reservoir (v)",
                                            "     Vdu",
                                            true,
                                            &L::upstreamHydrodynamicV,
                                            &L::upstreamHydrodynamicVX,
                                            &L::upstreamHydrodynamicVSustained,
                                            &L::upstreamHydrodynamicVSustainedX};

// The order of the groups, and of the loads in each group, is the left-to-right order of the
// summary's columns.
const std::vector<SeismicGroup> pseudoStaticGroups{
    {Presence::always,
     {{"Dam inertia (h)", "     Qh", false, &L::damInertiaH, &L::damInertiaHElevation,
       &L::damInertiaHSustained, &L::damInertiaHSustainedElevation},
      {"Dam inertia (v)", "     Qv", true, &L::damInertiaV, &L::damInertiaVX,
       &L::damInertiaVSustained, &L::damInertiaVSustainedX}}},
    {Presence::masses,
     {{"Mass inertia (h)", "     Mdh", false, &L::massInertiaH, &L::massInertiaHElevation,
       &L::massInertiaHSustained, &L::massInertiaHSustainedElevation},
      {"Mass inertia (v)", "     Mdv", true, &L::massInertiaV, &L::massInertiaVX,
       &L::massInertiaVSustained, &L::massInertiaVSustainedX}}},
    {Presence::normalReservoir,
     {{"U/S reservoir (h)", "     Hdu", false, &L::upstreamHydrodynamicH,
       &L::upstreamHydrodynamicHElevation, &L::upstreamHydrodynamicHSustained,
       &L::upstreamHydrodynamicHSustainedElevation},
      upstreamReservoirVertical}},
    downstreamReservoirGroup,
    siltGroup,
};

// The vertical forces, the downstream reservoir and the silt of the pseudo-dynamic method are
// the pseudo-static arrays, which that method updates.
const std::vector<SeismicGroup> pseudoDynamicGroups{
    {Presence::always,
     {{"Dam first mode", "     Eq1", false, &L::damFirstMode, &L::damFirstModeElevation,
       &L::damFirstModeSustained, &L::damFirstModeSustainedElevation},
      {"Dam higher modes", "     Eqs", false, &L::damHigherModes, &L::damHigherModesElevation,
       &L::damHigherModesSustained, &L::damHigherModesSustainedElevation},
      {"Dam inertia (v)", "     Eqv", true, &L::damVerticalDynamic, &L::damVerticalDynamicX,
       &L::damVerticalDynamicSustained, &L::damVerticalDynamicSustainedX}}},
    {Presence::masses,
     {{"Mass first mode", "     Mqh", false, &L::massFirstMode, &L::massFirstModeElevation,
       &L::massFirstModeSustained, &L::massFirstModeSustainedElevation},
      {"Mass higher modes", "     Mqv", false, &L::massHigherModes, &L::massHigherModesElevation,
       &L::massHigherModesSustained, &L::massHigherModesSustainedElevation},
      {"Mass inertia (v)", "     Mqv", true, &L::massInertiaV, &L::massInertiaVX,
       &L::massInertiaVSustained, &L::massInertiaVSustainedX}}},
    {Presence::normalReservoir,
     {{"Reservoir first mode", "     Hd1", false, &L::reservoirFirstMode,
       &L::reservoirFirstModeElevation, &L::reservoirFirstModeSustained,
       &L::reservoirFirstModeSustainedElevation},
      {"Reservoir higher modes", "     Hds", false, &L::reservoirHigherModes,
       &L::reservoirHigherModesElevation, &L::reservoirHigherModesSustained,
       &L::reservoirHigherModesSustainedElevation},
      upstreamReservoirVertical}},
    {Presence::always,
     {{"Total first mode", "     Em1", false, &L::totalFirstMode, &L::totalFirstModeElevation,
       &L::totalFirstModeSustained, &L::totalFirstModeSustainedElevation},
      {"Total higher modes", "     Ems", false, &L::totalHigherModes, &L::totalHigherModesElevation,
       &L::totalHigherModesSustained, &L::totalHigherModesSustainedElevation},
      {"Mode combination", "     Emc", false, &L::modeCombination, &L::modeCombinationElevation,
       &L::modeCombinationSustained, &L::modeCombinationSustainedElevation}}},
    downstreamReservoirGroup,
    siltGroup,
};

// Emits two columns per shown load, force then point. Example: the pseudo-static stability item on
// a model with masses but no reservoir or silt shows Dam inertia (h), Dam inertia (v), Mass
// inertia (h) and Mass inertia (v). That gives eight columns, with symbols such as "     Qh'".
std::vector<LoadColumn> seismicColumns(const TParametres& model,
                                       const std::vector<SeismicGroup>& groups, bool sustained)
{
    std::vector<LoadColumn> columns;
    for (const SeismicGroup& group : groups) {
        if (!isPresent(model, group.presence))
            continue;
        for (const SeismicLoad& load : group.loads) {
            // The stability variant marks its symbols with a prime: Qh'.
            std::string symbol = load.symbol;
            if (sustained)
                symbol += '\'';
            // The point is taken from the same variant as the force, so a sustained force is never
            // paired with a peak elevation.
            const JointLoadArray point = sustained ? load.sustainedPoint : load.point;
            columns.push_back(forceColumn(load.title, std::move(symbol),
                                          sustained ? load.sustainedForce : load.force));
            columns.push_back(load.vertical ? positionXColumn(point) : elevationColumn(point));
        }
    }
    return columns;
}

} // namespace

// Each call rebuilds the grid from the model's current joint loads.
SummaryGrid seismicSummary(const TParametres& model, int item)
{
    struct Item {
        const char* caption;
        const std::vector<SeismicGroup>* groups;
        bool sustained;
    };
    // Built once. Its order follows items 11..14, so item − 11 is the index.
    static const std::array<Item, 4> items{{
        {"Pseudo-static - stress analysis", &pseudoStaticGroups, false},
        {"Pseudo-static - stability analysis", &pseudoStaticGroups, true},
        {"Pseudo-dynamic - stress analysis", &pseudoDynamicGroups, false},
        {"Pseudo-dynamic - stability analysis", &pseudoDynamicGroups, true},
    }};
    // Checked before indexing, since items holds exactly four entries.
    if (item < 11 || item > 14)
        throw std::out_of_range("not a seismic summary item");
    // For example, item 13 gives index 2: the pseudo-dynamic stress summary, read from the peak
    // arrays.
    const Item& entry = items[static_cast<std::size_t>(item - 11)];
    // Every force and point cell uses the same "  %9.3f" format.
    return loadSummaryGrid(model, entry.caption, "  %9.3f",
                           seismicColumns(model, *entry.groups, entry.sustained));
}

} // namespace kelvo
