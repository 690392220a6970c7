/*
 * Lays out a SummaryGrid as text, either padded into aligned columns or joined with tabs. Both
 * renderers strip the spaces that cells carry for fixed-width layouts, and both leave out header
 * rows that are entirely blank. The aligned renderer first measures each column by its widest
 * trimmed cell in terminal characters. It then writes every row against those widths, with a
 * dashed rule between the header and the data.
 */
#include "output/summary/grid_text.h"

#include "output/format/summary_format.h"

#include <algorithm>
#include <string_view>

namespace kelvo {

namespace {

// Only spaces are stripped, and an empty or all-space cell gives an empty view.
std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Width on a terminal: one per UTF-8 character ("·" of the moment units takes two bytes).
std::size_t displayWidth(std::string_view text)
{
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so "kN·m" is
        // five bytes but width four.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

bool isBlank(const std::vector<std::string>& row)
{
    return std::all_of(row.begin(), row.end(),
                       [](const std::string& cell) { return trimmed(cell).empty(); });
}

} // namespace

std::string renderGridText(const SummaryGrid& grid)
{
    // Cells past the grid's column count are neither measured nor written.
    std::vector<std::size_t> widths(static_cast<std::size_t>(grid.columnCount()), 0);
    for (const auto& row : grid.rows)
        for (std::size_t c = 0; c < row.size() && c < widths.size(); ++c)
            widths[c] = std::max(widths[c], displayWidth(trimmed(row[c])));

    std::string text = grid.caption + '\n';
    const auto appendRow = [&](const std::vector<std::string>& row) {
        std::string line;
        for (std::size_t c = 0; c < row.size() && c < widths.size(); ++c) {
            const std::string_view cell = trimmed(row[c]);
            const std::string padding(widths[c] - displayWidth(cell), ' ');
            if (c > 0)
                line += "  ";
            line += c == 0 ? std::string(cell) + padding : padding + std::string(cell);
        }
        // Empty trailing cells still produce padding, so the line is cut back after its last
        // non-space. A line of only spaces becomes empty, because npos + 1 wraps to 0.
        line.erase(line.find_last_not_of(' ') + 1);
        text += line + '\n';
    };
    std::size_t totalWidth = 0;
    for (std::size_t c = 0; c < widths.size(); ++c)
        totalWidth += widths[c] + (c > 0 ? 2 : 0);

    // Clamped to the row count so that a grid with fewer rows than the header still renders.
    const auto headerEnd =
        grid.rows.begin() + std::min<std::ptrdiff_t>(SummaryGrid::headerRowCount,
                                                     static_cast<std::ptrdiff_t>(grid.rows.size()));
    for (auto row = grid.rows.begin(); row != headerEnd; ++row)
        if (!isBlank(*row))
            appendRow(*row);
    text += std::string(totalWidth, '-') + '\n';
    for (auto row = headerEnd; row != grid.rows.end(); ++row)
        appendRow(*row);
    if (!grid.belowRequired.empty())
        text += std::string(belowRequiredSign) + " below required\n";
    return text;
}

std::string renderGridTabSeparated(const SummaryGrid& grid)
{
    std::string text = grid.caption + '\n';
    for (std::size_t r = 0; r < grid.rows.size(); ++r) {
        const std::vector<std::string>& row = grid.rows[r];
        // Unlike the aligned text, this writes no rule and does not cut rows to a column count.
        if (r < SummaryGrid::headerRowCount && isBlank(row))
            continue;
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c > 0)
                text += '\t';
            text += trimmed(row[c]);
        }
        text += '\n';
    }
    return text;
}

} // namespace kelvo
