#pragma once

// The tables of the loads report: one row per listed lift joint and always the base joint last
// (numbered N + 1, "     Base " in place of its elevation), a force and its point of
// application in fixed-width fields.

#include "model/parametres.h"
#include "output/report/report_document.h"
#include "output/summary/load_columns.h"

#include <functional>
#include <string>
#include <vector>

namespace kelvo {

// The formats of a row: the elevation in positions 4-13, then `fieldCount` values of
// `fieldWidth` characters from position 14.
struct LoadRowLayout {
    const char* elevationFormat;
    const char* valueFormat;
    int fieldWidth;
};

constexpr LoadRowLayout layoutL = {"%9.3f ", "%14.3f ", 15};  // L5, L4, L2
constexpr LoadRowLayout layoutLU = {"%9.3f ", "%9.3f ", 10};  // uplift
constexpr LoadRowLayout layoutLP = {"%9.3f ", "%12.3f ", 13}; // post-tensioning
constexpr LoadRowLayout layoutS = {"%10.3f", "%10.3f", 10};   // S8, S4
constexpr LoadRowLayout layoutD = {"%9.3f ", "%9.3f ", 10};   // D6

// A column of values: its title and its unit, "(kN)" or "(m)".
struct LoadColumnTitle {
    std::string title;
    std::string unit;
};

// Titles over consecutive value columns.
struct LoadColumnGroup {
    std::string title;
    int columns;
};

struct LoadTable {
    LoadRowLayout layout = layoutL;
    std::string jointGroup = "Joint";    // over the ID and elevation columns
    std::string elevation = "Elevation"; // title of the elevation column
    std::vector<LoadColumnGroup> groups;
    std::vector<LoadColumnTitle> columns;
    std::function<bool(int joint)> listed = [](int) { return true; };
    // The value fields of a row, from position 14.
    std::function<std::string(int joint)> values;
};

// The value fields of the named per-joint load arrays at a joint, in the layout's format.
std::function<std::string(int joint)> loadArrayValues(const TParametres& model,
                                                      const LoadRowLayout& layout,
                                                      std::vector<JointLoadArray> arrays);

// The rows: the lift joints 1..N that are listed, then the base joint.
std::vector<ReportRow> loadTableRows(const TParametres& model, const LoadTable& table);

ReportTable reportLoadTable(const TParametres& model, const LoadTable& table);

} // namespace kelvo
