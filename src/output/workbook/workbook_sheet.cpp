/*
 * Builds worksheet contents in memory. SheetBuilder keeps cells in a map keyed by row and column,
 * so a later put on a cell replaces the earlier one, and keeps merges, column widths and marks
 * beside them. Row insertions and deletions and left shifts all go through moveEverything, which
 * relocates or drops cells, merges and marks with one position function. finish copies the sheet
 * and appends the cells in row-then-column order. Free helpers convert between column numbers,
 * A1-style addresses and positions.
 */
#include "output/workbook/workbook_sheet.h"

#include <cctype>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace kelvo {

std::string columnName(int column)
{
    if (column < 1)
        throw std::out_of_range("column numbers start at 1");
    std::string name;
    // Bijective base 26 built from the last letter: 28 gives B with (28 - 1) / 26 = 1 left, then
    // A, so AB; 26 gives Z alone.
    for (; column > 0; column = (column - 1) / 26)
        name.insert(name.begin(), static_cast<char>('A' + (column - 1) % 26));
    return name;
}

std::string cellAddress(int row, int column)
{
    return columnName(column) + std::to_string(row);
}

CellPosition cellPosition(std::string_view address)
{
    CellPosition position;
    std::size_t at = 0;
    // Only uppercase letters followed by digits are read; AB12 gives column 1 * 26 + 2 = 28 and
    // row 12.
    for (; at < address.size() && std::isupper(static_cast<unsigned char>(address[at])); ++at)
        position.column = position.column * 26 + (address[at] - 'A' + 1);
    for (; at < address.size() && std::isdigit(static_cast<unsigned char>(address[at])); ++at)
        position.row = position.row * 10 + (address[at] - '0');
    // Throws for a missing column or row, for row 0 as in A0, for lowercase letters and for any
    // trailing character.
    if (position.column == 0 || position.row == 0 || at != address.size())
        throw std::invalid_argument("not a cell address: " + std::string(address));
    return position;
}

const WorkbookCell* WorkbookSheet::find(int row, int column) const
{
    // Linear search returning the first matching cell, or null when none is at that position.
    for (const WorkbookCell& cell : cells)
        if (cell.row == row && cell.column == column)
            return &cell;
    return nullptr;
}

const WorkbookCell* WorkbookSheet::find(std::string_view address) const
{
    const CellPosition at = cellPosition(address);
    return find(at.row, at.column);
}

TableCell number(double value, const char* format)
{
    return {value, format};
}

TableCell text(std::string value)
{
    return {std::move(value), {}};
}

namespace {

// The decimals a number format shows: the digit placeholders after its point ("#,##0.00" 2).
int shownDecimals(std::string_view numberFormat)
{
    const auto point = numberFormat.find('.');
    if (point == std::string_view::npos)
        return 0;
    int decimals = 0;
    // Counting stops at the first other character, so "0.0%" gives 1 and "0.00000" gives 5.
    for (char c : numberFormat.substr(point + 1)) {
        if (c != '0' && c != '#')
            break;
        ++decimals;
    }
    return decimals;
}

// A negative value that its number format rounds to zero is written as 0: "-0.000" would read
// as a load in the opposite direction. The general format shows every digit, so there only
// a negative zero itself loses its sign.
CellValue withoutNegativeZero(CellValue value, std::string_view numberFormat)
{
    double* number = std::get_if<double>(&value);
    if (!number || !std::signbit(*number))
        return value;
    // Half a unit in the last shown place: "0.00" gives 0.005, so -0.004 becomes 0 while -0.005
    // keeps its sign.
    const double smallestShown =
        numberFormat.empty() ? 0.0 : 0.5 * std::pow(10.0, -shownDecimals(numberFormat));
    // The == 0 test catches -0.0 itself, the only value changed under an empty format.
    if (std::abs(*number) < smallestShown || *number == 0)
        *number = 0;
    return value;
}

} // namespace

SheetBuilder::SheetBuilder(std::string name)
{
    sheet_.name = std::move(name);
}

void SheetBuilder::put(int row, int column, CellValue value, CellStyle style,
                       std::string numberFormat)
{
    value = withoutNegativeZero(std::move(value), numberFormat);
    // Keyed by position, so writing a cell again replaces its value, style and format together.
    cells_[{row, column}] = {row, column, std::move(value), style, std::move(numberFormat)};
}

void SheetBuilder::put(std::string_view address, CellValue value, CellStyle style,
                       std::string numberFormat)
{
    const CellPosition at = cellPosition(address);
    put(at.row, at.column, std::move(value), style, std::move(numberFormat));
}

void SheetBuilder::put(std::string_view address, const TableCell& cell)
{
    put(address, cell.value, CellStyle::value, cell.numberFormat);
}

void SheetBuilder::label(std::string_view address, std::string caption)
{
    put(address, std::move(caption), CellStyle::label);
}

void SheetBuilder::unit(std::string_view address, std::string caption)
{
    put(address, std::move(caption), CellStyle::unit);
}

void SheetBuilder::putRow(int row, int firstColumn, const std::vector<std::string>& texts,
                          CellStyle style)
{
    // Empty strings are skipped, leaving any existing cell untouched; this lets a title or unit
    // row keep gaps such as its first column.
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (!texts[i].empty())
            put(row, firstColumn + static_cast<int>(i), texts[i], style);
}

void SheetBuilder::putAcross(int row, int firstColumn, int span, std::string text, CellStyle style)
{
    put(row, firstColumn, std::move(text), style);
    // The merge covers span columns from firstColumn: span 2 at column 3 merges C:D.
    merge(row, firstColumn, firstColumn + span - 1);
}

void SheetBuilder::writeTable(int row, int column, const std::vector<TableRow>& rows)
{
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const int at = row + static_cast<int>(r);
            const int col = column + static_cast<int>(c);
            // An empty optional erases the cell, clearing template content; columns beyond the end
            // of a shorter row are not touched.
            if (rows[r][c])
                put(at, col, rows[r][c]->value, rows[r][c]->style, rows[r][c]->numberFormat);
            else
                cells_.erase({at, col});
        }
    }
}

template <typename Move> void SheetBuilder::moveEverything(Move move)
{
    // Cells go into a fresh map so each key matches its new position; a cell the move function
    // drops is not carried over.
    std::map<std::pair<int, int>, WorkbookCell> moved;
    for (auto& [key, cell] : cells_) {
        if (const std::optional<Position> to = move(Position{cell.row, cell.column})) {
            cell.row = to->row;
            cell.column = to->column;
            moved[{cell.row, cell.column}] = std::move(cell);
        }
    }
    cells_ = std::move(moved);

    std::vector<CellMerge> merges;
    for (CellMerge merge : sheet_.merges) {
        const std::optional<Position> first = move(Position{merge.row, merge.firstColumn});
        const std::optional<Position> last = move(Position{merge.row, merge.lastColumn});
        // A merge survives only when both ends survive and still share a row; a partly deleted
        // merge is dropped.
        if (first && last && first->row == last->row)
            merges.push_back({first->row, first->column, last->column});
    }
    sheet_.merges = std::move(merges);

    // A mark whose cell is deleted stays where the deletion closed the gap.
    for (Position& mark : marks_)
        if (const std::optional<Position> to = move(mark))
            mark = *to;
}

void SheetBuilder::insertRows(int row, int count, int firstColumn, int width)
{
    const int lastColumn = firstColumn + width - 1;
    // Cells at or below row inside the column range move down by count; cells in other columns
    // keep their place.
    moveEverything([=](Position p) -> std::optional<Position> {
        if (p.column >= firstColumn && p.column <= lastColumn && p.row >= row)
            p.row += count;
        return p;
    });
}

void SheetBuilder::deleteRows(int row, int count, int firstColumn, int width)
{
    const int lastColumn = firstColumn + width - 1;
    moveEverything([=](Position p) -> std::optional<Position> {
        // For deleteRows(20, 9, 1, 16), rows 20 to 28 in A to P are dropped and row 29 becomes row
        // 20.
        if (p.column < firstColumn || p.column > lastColumn || p.row < row)
            return p;
        if (p.row < row + count)
            return std::nullopt;
        p.row -= count;
        return p;
    });
}

void SheetBuilder::deleteShiftLeft(int firstRow, int lastRow, int firstColumn, int lastColumn)
{
    const int width = lastColumn - firstColumn + 1;
    moveEverything([=](Position p) -> std::optional<Position> {
        // Deleting C:D on the given rows drops those cells and moves E to C; rows outside the
        // range are untouched.
        if (p.row < firstRow || p.row > lastRow || p.column < firstColumn)
            return p;
        if (p.column <= lastColumn)
            return std::nullopt;
        p.column -= width;
        return p;
    });
}

void SheetBuilder::merge(int row, int firstColumn, int lastColumn)
{
    sheet_.merges.push_back({row, firstColumn, lastColumn});
}

void SheetBuilder::setColumnWidth(int firstColumn, int lastColumn, double width)
{
    sheet_.columnWidths.push_back({firstColumn, lastColumn, width});
}

int SheetBuilder::mark(int row, int column)
{
    // A mark's number is its index; markedRow reads its current row after later moves and throws
    // for an unknown number.
    marks_.push_back({row, column});
    return static_cast<int>(marks_.size()) - 1;
}

int SheetBuilder::markedRow(int mark) const
{
    return marks_.at(static_cast<std::size_t>(mark)).row;
}

WorkbookSheet SheetBuilder::finish()
{
    // The builder never adds cells to sheet_ itself; the copy receives them from the map, ordered
    // by row then column.
    WorkbookSheet sheet = sheet_;
    for (const auto& [key, cell] : cells_)
        sheet.cells.push_back(cell);
    return sheet;
}

} // namespace kelvo
