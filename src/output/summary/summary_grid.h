#pragma once

// The grid of one results summary: a caption and rows of text cells, the three header rows
// (title, symbol or subtitle, unit) first and then one row per joint or output. Every row
// has the same number of cells. A safety factor below its required value is marked twice: in
// its text, which keeps the mark on a terminal and on a grey print, and in `belowRequired`,
// which a window colours.

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace kelvo {

struct SummaryGrid {
    static constexpr int headerRowCount = 3;

    std::string caption;
    std::vector<std::vector<std::string>> rows;
    // (row, column) of every cell whose safety factor is below its required value.
    std::set<std::pair<int, int>> belowRequired;

    int rowCount() const { return static_cast<int>(rows.size()); }
    int columnCount() const { return rows.empty() ? 0 : static_cast<int>(rows.front().size()); }
    const std::string& cell(int row, int column) const
    {
        return rows.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column));
    }
    bool isBelowRequired(int row, int column) const
    {
        return belowRequired.contains({row, column});
    }
};

} // namespace kelvo
