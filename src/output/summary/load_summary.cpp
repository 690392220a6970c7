/*
 * Describes each static load summary as a numbered item with a caption and its list of columns,
 * and builds the grid for one item on request. The item table is built once, on first use.
 * loadSummary finds an entry by number, picks the elevation format of the joint column and hands
 * the columns to loadSummaryGrid, which reads the joint load arrays at that moment. An item's
 * columns appear in table order, and each force is usually followed by the column of its point of
 * application.
 */
#include "output/summary/load_summary.h"

#include "output/summary/load_columns.h"

#include <stdexcept>

namespace kelvo {

namespace {

using L = Tjointload;

// Holds an item number, the grid caption and the columns in display order.
struct LoadItem {
    int item;
    const char* caption;
    std::vector<LoadColumn> columns;
};

// Item 1's position column is spelled with two leading spaces, unlike the others.
const std::vector<LoadItem>& loadItems()
{
    // A function-local static is initialised once, on the first call, and then shared, so the
    // pointers that findLoadItem returns stay valid.
    static const std::vector<LoadItem> items{
        {1,
         "Summary of Geometry",
         {forceColumn(" Dam weight", "     D", &L::selfWeight),
          positionXColumn(&L::selfWeightX, "  position x"),
          elevationColumn(&L::selfWeightElevation)}},
        {2,
         "Summary of Concentrated masses",
         {forceColumn(" Mass weight ", "     Mv", &L::massWeight),
          positionXColumn(&L::massWeightX)}},
        {3,
         "Summary of Reservoir normal operating level",
         {forceColumn("U/S reservoir", "     Hnu", &L::upstreamHydrostaticHNormal),
          elevationColumn(&L::upstreamHydrostaticHNormalElevation),
          forceColumn("U/S reservoir", "     Vnu", &L::upstreamHydrostaticVNormal),
          positionXColumn(&L::upstreamHydrostaticVNormalX),
          forceColumn("D/S reservoir", "     Hd", &L::downstreamHydrostaticHNormal),
          elevationColumn(&L::downstreamHydrostaticHNormalElevation),
          forceColumn("D/S reservoir", "     Vnd", &L::downstreamHydrostaticVNormal),
          positionXColumn(&L::downstreamHydrostaticVNormalX)}},
        {4,
         "Summary of Reservoir flood level",
         {forceColumn("U/S reservoir", "     Hfu", &L::upstreamHydrostaticHFlood),
          elevationColumn(&L::upstreamHydrostaticHFloodElevation),
          forceColumn("U/S reservoir", "     Vfu", &L::upstreamHydrostaticVFlood),
          positionXColumn(&L::upstreamHydrostaticVFloodX),
          forceColumn("D/S reservoir", "     Hfd", &L::downstreamHydrostaticHFlood),
          elevationColumn(&L::downstreamHydrostaticHFloodElevation),
          forceColumn("D/S reservoir", "     Vfd", &L::downstreamHydrostaticVFlood),
          positionXColumn(&L::downstreamHydrostaticVFloodX)}},
        {5,
         "Summary of Ice",
         {forceColumn("    Ice", "      I", &L::iceForce), elevationColumn(&L::iceForceElevation)}},
        {6,
         "Summary of Silts",
         {forceColumn("Silt (horizontal)", "     Sh", &L::siltH),
          elevationColumn(&L::siltHElevation), forceColumn("Silt (vertical)", "     Sv", &L::siltV),
          positionXColumn(&L::siltVX, " position x", "%11.2f")}},
        {7,
         "Summary of Uplift pressures - normal operating level",
         {forceColumn("Uplift (operating)", "     Un", &L::upliftNormal),
          positionAlongJointColumn(&L::upliftNormalPosition)}},
        {8,
         "Summary of Uplift pressures - flood level",
         {forceColumn("Uplift (flood)", "     Uf", &L::upliftFlood),
          positionAlongJointColumn(&L::upliftFloodPosition)}},
        {9,
         "Summary of Post-tension",
         {forceColumn("Crest Post-tension", "     Pc", &L::crestPostTension),
          positionXColumn(&L::crestPostTensionX),
          forceColumn("D/S Post-tension (h)", "    Pdh", &L::downstreamPostTensionH, "%11.3f"),
          forceColumn("D/S Post-tension (v)", "    Pdv", &L::downstreamPostTensionV, "%11.3f"),
          positionXColumn(&L::downstreamPostTensionVX)}},
        {10,
         "Applied forces",
         {forceColumn("  Force (h)", "     Fh", &L::appliedForceH),
          elevationColumn(&L::appliedForceHElevation),
          forceColumn("  Force (v)", "     Fv", &L::appliedForceV),
          positionXColumn(&L::appliedForceVX)}},
        {15,
         "Summary of FLoating Debris",
         {forceColumn("   Debris", "     Fd", &L::floatingDebrisLoad),
          elevationColumn(&L::floatingDebrisLoadElevation)}},
    };
    return items;
}

const LoadItem* findLoadItem(int item)
{
    // Linear search by item number; the first entry with that number wins.
    for (const LoadItem& entry : loadItems())
        if (entry.item == item)
            return &entry;
    return nullptr;
}

} // namespace

SummaryGrid loadSummary(const TParametres& model, int item)
{
    const LoadItem* entry = findLoadItem(item);
    // Item numbers 11 to 14 have no entry and end up here, as do numbers below 1 or above 15.
    if (entry == nullptr)
        throw std::out_of_range("not a load summary item");
    // The geometry and masses tables give the joint elevations a wider field.
    const char* elevationFormat = item <= 2 ? "%11.3f" : "  %9.3f";
    return loadSummaryGrid(model, entry->caption, elevationFormat, entry->columns);
}

} // namespace kelvo
