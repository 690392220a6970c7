#pragma once

// The grid of one results summary: a caption and rows of text cells, the three header rows
// (title, symbol or subtitle, unit) first and then one row per joint or output. Every row
// has the same number of cells.

#include <string>
#include <vector>

namespace kelvo {

struct SummaryGrid {
    static constexpr int headerRowCount = 3;

    std::string caption;
    std::vector<std::vector<std::string>> rows;

    int rowCount() const { return static_cast<int>(rows.size()); }
    int columnCount() const { return rows.empty() ? 0 : static_cast<int>(rows.front().size()); }
    const std::string& cell(int row, int column) const
    {
        return rows.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column));
    }
};

} // namespace kelvo
