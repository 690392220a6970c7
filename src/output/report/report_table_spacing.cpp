#include "output/report/report_table_spacing.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace kelvo {

namespace {

// The characters of a UTF-8 row, one string each, so that positions count characters.
std::vector<std::string> characters(const std::string& text)
{
    std::vector<std::string> split;
    for (const char byte : text) {
        const bool continuation = (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
        if (continuation && !split.empty())
            split.back() += byte;
        else
            split.emplace_back(1, byte);
    }
    return split;
}

bool isBlank(const std::string& character)
{
    return character == " ";
}

struct SplitRow {
    std::vector<std::string> characters;
    bool caption = false;
};

// True when some row that is not a caption has a character at both positions `start` - 1 and
// `start` (1-based).
bool fieldsTouch(const std::vector<SplitRow>& rows, int start)
{
    const auto at = static_cast<std::size_t>(start - 1);
    return std::any_of(rows.begin(), rows.end(), [at](const SplitRow& row) {
        return !row.caption && row.characters.size() > at && !isBlank(row.characters[at - 1]) &&
               !isBlank(row.characters[at]);
    });
}

// Where a row takes the blank that keeps the column starting at index `at` apart.
std::size_t insertionPoint(const SplitRow& row, std::size_t at)
{
    if (!row.caption)
        return at;
    while (at < row.characters.size() && !isBlank(row.characters[at]))
        ++at;
    return at;
}

template <typename Range> void moveRight(Range& range, int start)
{
    if (range.first >= start)
        ++range.first;
    if (range.last >= start)
        ++range.last;
}

} // namespace

void keepColumnsApart(ReportTable& table)
{
    std::set<int> starts;
    for (const ReportColumn& column : table.columns)
        if (column.first > 1)
            starts.insert(column.first);
    std::vector<SplitRow> rows;
    for (const ReportRow& row : table.rows)
        rows.push_back({characters(row.text), row.caption});

    // From the right, so that a move leaves the starts still to be looked at in place.
    for (auto start = starts.rbegin(); start != starts.rend(); ++start) {
        if (!fieldsTouch(rows, *start))
            continue;
        const auto at = static_cast<std::size_t>(*start - 1);
        for (SplitRow& row : rows) {
            const std::size_t point = insertionPoint(row, at);
            if (row.characters.size() > point)
                row.characters.insert(row.characters.begin() + static_cast<std::ptrdiff_t>(point),
                                      " ");
        }
        for (ReportColumn& column : table.columns)
            moveRight(column, *start);
        for (ReportColumnGroup& group : table.groups)
            moveRight(group, *start);
    }

    for (std::size_t r = 0; r < rows.size(); ++r) {
        std::string text;
        for (const std::string& character : rows[r].characters)
            text += character;
        table.rows[r].text = std::move(text);
    }
}

void keepColumnsApart(ReportDocument& report)
{
    for (ReportBand& band : report.bands)
        if (auto* table = std::get_if<ReportTable>(&band))
            keepColumnsApart(*table);
}

} // namespace kelvo
