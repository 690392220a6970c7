/*
 * Builds the "Loads" sheet out of fixed tables. Each table is a list of force-and-point pairs,
 * read from the joint loads through Tjointload member-function pointers. LoadsSheet::build writes
 * the identification block, then the titles of every table at their fixed rows, then each table's
 * data from the last table to the first. A table whose state flag the model lacks has its rows
 * deleted; the others are sized to the joint count and filled with one row per listed joint.
 * Column widths and landscape orientation come last.
 */
#include "output/workbook/workbook_loads.h"

#include "model/units.h"
#include "output/workbook/workbook_identification.h"
#include "output/workbook/workbook_tables.h"

#include <array>
#include <string>
#include <vector>

namespace kelvo {

namespace {

using JointLoadArray = const std::vector<double>& (Tjointload::*)() const;

// Picks the subtitle over a pair's point column: "elevation", "position x" or "position l".
enum class Point { elevation, x, alongJoint };

// A force of a table and the point where it applies.
struct LoadPair {
    // Printed over the two columns of the pair, spanning both.
    const char* title;
    // Called on model.jointLoads for each joint; the force and point arrays are indexed by the
    // same joint number.
    JointLoadArray force;
    JointLoadArray point;
    Point kind;
    bool written = true; // false keeps the pair's titles over empty cells
};

struct LoadTable {
    // The titles sit at fixed offsets above this row: the table title at row − 6, the pair titles
    // at row − 4, the column titles at row − 3, the point subtitle at row − 2 and the units at row
    // − 1. For example, the first table, at 13, has its title in row 7 and its units in row 12.
    int firstDataRow;
    const char* title;
    int definedBy; // state flag of the load group, or -1 for a table always there
    std::vector<LoadPair> pairs;
};

// Joint and Elevation take columns 1 and 2. The widest tables, pseudo-static and modal, have ten
// pairs, which reach column 2 + 2 × 10 = 22.
constexpr int tableWidth = 22;
// Used as definedBy; putTable compares against it before asking the model for a flag.
constexpr int always = -1;

using L = Tjointload;

// Both variants hold the same ten pairs in the same order, so the peak and sustained tables line
// up column for column. Only the arrays differ.
std::vector<LoadPair> pseudoStaticPairs(bool sustained)
{
    if (sustained)
        return {
            {"Dam inertia (h)", &L::damInertiaHSustained, &L::damInertiaHSustainedElevation,
             Point::elevation},
            {"Dam inertia (v)", &L::damInertiaVSustained, &L::damInertiaVSustainedX, Point::x},
            {"Mass inertia (h)", &L::massInertiaHSustained, &L::massInertiaHSustainedElevation,
             Point::elevation},
            {"Mass inertia (v)", &L::massInertiaVSustained, &L::massInertiaVSustainedX, Point::x},
            {"U/S reservoir (h)", &L::upstreamHydrodynamicHSustained,
             &L::upstreamHydrodynamicHSustainedElevation, Point::elevation},
            {"U/S reservoir (v)", &L::upstreamHydrodynamicVSustained,
             &L::upstreamHydrodynamicVSustainedX, Point::x},
            {"D/S reservoir (h)", &L::downstreamHydrodynamicHSustained,
             &L::downstreamHydrodynamicHSustainedElevation, Point::elevation},
            {"D/S reservoir (v)", &L::downstreamHydrodynamicVSustained,
             &L::downstreamHydrodynamicVSustainedX, Point::x},
            {"Silt (h)", &L::siltDynamicHSustained, &L::siltDynamicHSustainedElevation,
             Point::elevation},
            {"Silt (v)", &L::siltDynamicVSustained, &L::siltDynamicVSustainedX, Point::x}};
    return {
        {"Dam inertia (h)", &L::damInertiaH, &L::damInertiaHElevation, Point::elevation},
        {"Dam inertia (v)", &L::damInertiaV, &L::damInertiaVX, Point::x},
        {"Mass inertia (h)", &L::massInertiaH, &L::massInertiaHElevation, Point::elevation},
        {"Mass inertia (v)", &L::massInertiaV, &L::massInertiaVX, Point::x},
        {"U/S reservoir (h)", &L::upstreamHydrodynamicH, &L::upstreamHydrodynamicHElevation,
         Point::elevation},
        {"U/S reservoir (v)", &L::upstreamHydrodynamicV, &L::upstreamHydrodynamicVX, Point::x},
        {"D/S reservoir (h)", &L::downstreamHydrodynamicH, &L::downstreamHydrodynamicHElevation,
         Point::elevation},
        {"D/S reservoir (v)", &L::downstreamHydrodynamicV, &L::downstreamHydrodynamicVX, Point::x},
        {"Silt (h)", &L::siltDynamicH, &L::siltDynamicHElevation, Point::elevation},
        {"Silt (v)", &L::siltDynamicV, &L::siltDynamicVX, Point::x}};
}

// The vertical and reservoir forces of the pseudo-dynamic method.
std::vector<LoadPair> pseudoDynamicPairs(bool sustained)
{
    // Seven pairs in the same order for both variants: the five vertical forces, then the
    // downstream reservoir and silt horizontal forces.
    if (sustained)
        return {
            {"Dam (v)", &L::damVerticalDynamicSustained, &L::damVerticalDynamicSustainedX,
             Point::x},
            {"U/S reservoir (v)", &L::upstreamHydrodynamicVSustained,
             &L::upstreamHydrodynamicVSustainedX, Point::x},
            {"D/S reservoir (v)", &L::downstreamHydrodynamicVSustained,
             &L::downstreamHydrodynamicVSustainedX, Point::x},
            {"Mass inertia (v)", &L::massInertiaVSustained, &L::massInertiaVSustainedX, Point::x},
            {"Silt (v)", &L::siltDynamicVSustained, &L::siltDynamicVSustainedX, Point::x},
            {"D/S reservoir (h)", &L::downstreamHydrodynamicHSustained,
             &L::downstreamHydrodynamicHSustainedElevation, Point::elevation},
            {"Silt (h)", &L::siltDynamicHSustained, &L::siltDynamicHSustainedElevation,
             Point::elevation}};
    return {
        {"Dam (v)", &L::damVerticalDynamic, &L::damVerticalDynamicX, Point::x},
        {"U/S reservoir (v)", &L::upstreamHydrodynamicV, &L::upstreamHydrodynamicVX, Point::x},
        {"D/S reservoir (v)", &L::downstreamHydrodynamicV, &L::downstreamHydrodynamicVX, Point::x},
        {"Mass inertia (v)", &L::massInertiaV, &L::massInertiaVX, Point::x},
        {"Silt (v)", &L::siltDynamicV, &L::siltDynamicVX, Point::x},
        {"D/S reservoir (h)", &L::downstreamHydrodynamicH, &L::downstreamHydrodynamicHElevation,
         Point::elevation},
        {"Silt (h)", &L::siltDynamicH, &L::siltDynamicHElevation, Point::elevation}};
}

// The modal forces; the mode combination fills pair 9 (SRSS) or pair 10 (absolute sum) as the
// model combines the modes, and neither otherwise.
std::vector<LoadPair> modalPairs(bool sustained, int modalCombination)
{
    // The eight modal pairs, first modes then higher modes, from the sustained or the peak arrays.
    std::vector<LoadPair> pairs =
        sustained
            ? std::vector<LoadPair>{{"Dam first mode", &L::damFirstModeSustained,
                                     &L::damFirstModeSustainedElevation, Point::elevation},
                                    {"Reservoir first mode", &L::reservoirFirstModeSustained,
                                     &L::reservoirFirstModeSustainedElevation, Point::elevation},
                                    {"Mass first mode", &L::massFirstModeSustained,
                                     &L::massFirstModeSustainedElevation, Point::elevation},
                                    {"Total first mode", &L::totalFirstModeSustained,
                                     &L::totalFirstModeSustainedElevation, Point::elevation},
                                    {"Dam higher modes", &L::damHigherModesSustained,
                                     &L::damHigherModesSustainedElevation, Point::elevation},
                                    {"Reservoir higher modes", &L::reservoirHigherModesSustained,
                                     &L::reservoirHigherModesSustainedElevation, Point::elevation},
                                    {"Mass higher modes", &L::massHigherModesSustained,
                                     &L::massHigherModesSustainedElevation, Point::elevation},
                                    {"Total higher modes", &L::totalHigherModesSustained,
                                     &L::totalHigherModesSustainedElevation, Point::elevation}}
            : std::vector<LoadPair>{
                  {"Dam first mode", &L::damFirstMode, &L::damFirstModeElevation, Point::elevation},
                  {"Reservoir first mode", &L::reservoirFirstMode, &L::reservoirFirstModeElevation,
                   Point::elevation},
                  {"Mass first mode", &L::massFirstMode, &L::massFirstModeElevation,
                   Point::elevation},
                  {"Total first mode", &L::totalFirstMode, &L::totalFirstModeElevation,
                   Point::elevation},
                  {"Dam higher modes", &L::damHigherModes, &L::damHigherModesElevation,
                   Point::elevation},
                  {"Reservoir higher modes", &L::reservoirHigherModes,
                   &L::reservoirHigherModesElevation, Point::elevation},
                  {"Mass higher modes", &L::massHigherModes, &L::massHigherModesElevation,
                   Point::elevation},
                  {"Total higher modes", &L::totalHigherModes, &L::totalHigherModesElevation,
                   Point::elevation}};
    // One template supplies both mode-combination pairs, which read the same arrays and differ
    // only in title and in whether they are written.
    const LoadPair combination =
        sustained
            ? LoadPair{"", &L::modeCombinationSustained, &L::modeCombinationSustainedElevation,
                       Point::elevation}
            : LoadPair{"", &L::modeCombination, &L::modeCombinationElevation, Point::elevation};
    LoadPair srss = combination;
    srss.title = "Mode combination (SRSS)";
    LoadPair absolute = combination;
    absolute.title = "Mode combination (absolute sum)";
    // A modalCombination of 2 fills the SRSS pair (pair 9) and leaves the absolute-sum pair (pair
    // 10) blank. A value of 3 does the reverse, and any other value leaves both pairs titled over
    // empty cells.
    srss.written = modalCombination == 2;
    absolute.written = modalCombination == 3;
    pairs.push_back(srss);
    pairs.push_back(absolute);
    return pairs;
}

// The first data rows are 13, 22, 31, 41, 50, 60, 69, 78 and 87. They must leave room for the six
// title rows above each table. They must also stay in increasing order, since build relies on the
// last table being lowest on the sheet.
std::vector<LoadTable> loadTables(int modalCombination)
{
    return {
        {13,
         "Static loads - operating reservoir",
         always,
         {{"Self-weight", &L::selfWeight, &L::selfWeightX, Point::x},
          {"Concentrated masses", &L::massWeight, &L::massWeightX, Point::x},
          {"U/S reservoir (h)", &L::upstreamHydrostaticHNormal,
           &L::upstreamHydrostaticHNormalElevation, Point::elevation},
          {"U/S reservoir (v)", &L::upstreamHydrostaticVNormal, &L::upstreamHydrostaticVNormalX,
           Point::x},
          {"D/S reservoir (h)", &L::downstreamHydrostaticHNormal,
           &L::downstreamHydrostaticHNormalElevation, Point::elevation},
          {"D/S reservoir (v)", &L::downstreamHydrostaticVNormal, &L::downstreamHydrostaticVNormalX,
           Point::x},
          {"Water over the crest", &L::crestWaterNormal, &L::crestWaterNormalX, Point::x},
          {"Uplift", &L::upliftNormal, &L::upliftNormalPosition, Point::alongJoint},
          {"Ice", &L::iceForce, &L::iceForceElevation, Point::elevation}}},
        {22,
         "Static loads - silt and flood reservoir",
         always,
         {{"Silt (h)", &L::siltH, &L::siltHElevation, Point::elevation},
          {"Silt (v)", &L::siltV, &L::siltVX, Point::x},
          {"U/S reservoir (h)", &L::upstreamHydrostaticHFlood,
           &L::upstreamHydrostaticHFloodElevation, Point::elevation},
          {"U/S reservoir (v)", &L::upstreamHydrostaticVFlood, &L::upstreamHydrostaticVFloodX,
           Point::x},
          {"D/S reservoir (h)", &L::downstreamHydrostaticHFlood,
           &L::downstreamHydrostaticHFloodElevation, Point::elevation},
          {"D/S reservoir (v)", &L::downstreamHydrostaticVFlood, &L::downstreamHydrostaticVFloodX,
           Point::x},
          {"Water over the crest", &L::crestWaterFlood, &L::crestWaterFloodX, Point::x},
          {"Uplift", &L::upliftFlood, &L::upliftFloodPosition, Point::alongJoint}}},
        {31,
         "Post-tensioning and applied forces",
         always,
         {{"Crest post-tension", &L::crestPostTension, &L::crestPostTensionX, Point::x},
          {"D/S post-tension (v)", &L::downstreamPostTensionV, &L::downstreamPostTensionVX,
           Point::x},
          {"D/S post-tension (h)", &L::downstreamPostTensionH, &L::downstreamPostTensionElevation,
           Point::elevation},
          {"Applied forces (h)", &L::appliedForceH, &L::appliedForceHElevation, Point::elevation},
          {"Applied forces (v)", &L::appliedForceV, &L::appliedForceVX, Point::x}}},
        {41, "Pseudo-static loads - stress analysis (peak accelerations)", sfPseudoStatic,
         pseudoStaticPairs(false)},
        {50, "Pseudo-static loads - stability analysis (sustained accelerations)", sfPseudoStatic,
         pseudoStaticPairs(true)},
        {60, "Pseudo-dynamic modal forces - stress analysis (peak accelerations)", sfPseudoDynamic,
         modalPairs(false, modalCombination)},
        {69, "Pseudo-dynamic vertical and reservoir forces - stress analysis (peak accelerations)",
         sfPseudoDynamic, pseudoDynamicPairs(false)},
        {78, "Pseudo-dynamic modal forces - stability analysis (sustained accelerations)",
         sfPseudoDynamic, modalPairs(true, modalCombination)},
        {87,
         "Pseudo-dynamic vertical and reservoir forces - stability analysis (sustained "
         "accelerations)",
         sfPseudoDynamic, pseudoDynamicPairs(true)},
    };
}

class LoadsSheet {
  public:
    // The sheet is named "Loads". The model is kept by reference, so it must outlive this object.
    explicit LoadsSheet(const TParametres& model) : model_(model), sheet_("Loads") {}

    WorkbookSheet build()
    {
        // Values go in columns 6 and 13, which puts their labels in columns 4 and 11.
        putIdentification(sheet_, model_, "KELVO - Loads", 6, 13);
        // The model's modal combination decides which mode-combination pair is written in both
        // modal tables.
        const std::vector<LoadTable> tables = loadTables(model_.modalCombination);
        // All titles are written first, while every table still sits at its fixed row. Only after
        // that does any table get resized or deleted.
        for (const LoadTable& table : tables)
            putTitles(table);
        // From the bottom of the sheet upwards, so that sizing a table never moves one that
        // is still to be written.
        for (auto table = tables.rbegin(); table != tables.rend(); ++table)
            putTable(*table);
        // Column 1 (Joint) is 7 wide, column 2 (Elevation) 11, and every pair column from 3 to 22
        // is 12.
        sheet_.setColumnWidth(1, 1, 7);
        sheet_.setColumnWidth(2, 2, 11);
        sheet_.setColumnWidth(3, tableWidth, 12);
        sheet_.setLandscape();
        return sheet_.finish();
    }

  private:
    // Writes the fixed title rows of one table, whether or not the model defines it. putTable then
    // deletes them if it does not.
    void putTitles(const LoadTable& table)
    {
        const int row = table.firstDataRow;
        const bool imperial = model_.imperialUnits;
        const std::string force = unitCaption(UnitKind::force, imperial);
        const std::string length = unitCaption(UnitKind::length, imperial);
        // The table title goes in row − 6; rows − 5 stays empty.
        sheet_.put(row - 6, 1, table.title, CellStyle::tableTitle);
        sheet_.putRow(row - 3, 1, {"Joint", "Elevation"}, CellStyle::columnTitle);
        sheet_.put(row - 1, 2, length, CellStyle::unit);
        // Each pair takes two columns, starting at column 3: force, then the point where it
        // applies.
        int column = 3;
        for (const LoadPair& pair : table.pairs) {
            sheet_.putAcross(row - 4, column, 2, pair.title, CellStyle::columnTitle);
            const char* point = pair.kind == Point::elevation ? "elevation"
                                : pair.kind == Point::x       ? "position x"
                                                              : "position l";
            // The point column gets "Apply at" over the subtitle from `point`; the force column
            // has no subtitle.
            sheet_.putRow(row - 3, column, {"Force", "Apply at"}, CellStyle::columnTitle);
            sheet_.put(row - 2, column + 1, point, CellStyle::columnTitle);
            // Force in the force unit, point in the length unit, both in the model's unit system.
            sheet_.putRow(row - 1, column, {force, length}, CellStyle::unit);
            column += 2;
        }
    }

    // Fills one table below its titles, or removes it if the model lacks its load group.
    void putTable(const LoadTable& table)
    {
        const int row = table.firstDataRow;
        // An absent group's block is deleted from its title row, nine rows across columns 1 to
        // tableWidth. The tables below then move up, which is why build handles them before this
        // one.
        if (table.definedBy != always && !model_.hasFlag(table.definedBy)) {
            sheet_.deleteRows(row - 6, 9, 1, tableWidth);
            return;
        }
        // Room for liftJointCount + 1 data rows, one per lift joint plus the base.
        sizeTable(sheet_, row, model_.liftJointCount + 1, 1, tableWidth);
        const Tjointload& loads = model_.jointLoads;
        std::vector<SheetBuilder::TableRow> rows;
        // Joint 0 is the base. It shows the number liftJointCount + 1 and the text "Base" instead
        // of an elevation; with 5 lift joints, for instance, the base row reads 6 and "Base".
        for (const int j : listedJoints(model_)) {
            SheetBuilder::TableRow cells{
                number(j == 0 ? model_.liftJointCount + 1 : j, numberFormat::integer),
                j == 0 ? text("Base")
                       : number(at(model_.joints.elevation, j), numberFormat::length)};
            for (const LoadPair& pair : table.pairs) {
                // A pair that is not written reads as 0 here, so its cells come out empty like
                // those of a load that is absent at that joint.
                const double force = pair.written ? at((loads.*pair.force)(), j) : 0.0;
                // A zero force leaves both cells empty, so no point is printed for a load that
                // does not act at this joint.
                if (force == 0) {
                    cells.insert(cells.end(), 2, std::nullopt);
                } else {
                    cells.push_back(number(force, numberFormat::force));
                    // The point array is read only for a non-zero force.
                    cells.push_back(number(at((loads.*pair.point)(), j), numberFormat::length));
                }
            }
            rows.push_back(std::move(cells));
        }
        // The data starts at the table's first data row, in column 1.
        sheet_.writeTable(row, 1, rows);
    }

    const TParametres& model_;
    SheetBuilder sheet_;
};

} // namespace

WorkbookSheet loadsWorkbook(const TParametres& model)
{
    // A fresh LoadsSheet is built on each call, so no state carries over between exports.
    return LoadsSheet(model).build();
}

} // namespace kelvo
