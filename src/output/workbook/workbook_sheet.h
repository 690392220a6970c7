#pragma once

// One worksheet of an exported workbook as plain data: every written cell with its value,
// style and number format, the merged cells, the column widths. Rows and columns are counted
// from 1, as a spreadsheet names them ("B9" is row 9, column 2).
//
// The sheets are built the way an engineer would fill a prepared template: the template's
// labels and fixed cells first, then each table sized to the model by inserting or deleting
// rows of a band of columns (cells below move with them), then the table written in place.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kelvo {

using CellValue = std::variant<double, std::string>;

enum class CellStyle {
    value,         // a number or text of the model
    label,         // a caption beside a value
    sheetTitle,    // the sheet's title, top left
    tableTitle,    // the first title row of a table or block
    columnTitle,   // the column titles of a table
    unit,          // the unit row of a table, or a unit beside a value
    belowRequired, // a safety factor below its required value
};

struct WorkbookCell {
    int row = 0;
    int column = 0;
    CellValue value;
    CellStyle style = CellStyle::value;
    std::string numberFormat; // for numbers; empty is the spreadsheet's general format
};

// Cells `firstColumn` to `lastColumn` of one row shown as one cell.
struct CellMerge {
    int row = 0;
    int firstColumn = 0;
    int lastColumn = 0;
};

struct ColumnWidth {
    int firstColumn = 0;
    int lastColumn = 0;
    double width = 0; // in characters
};

struct WorkbookSheet {
    std::string name;
    std::vector<WorkbookCell> cells; // ordered by row, then column
    std::vector<CellMerge> merges;
    std::vector<ColumnWidth> columnWidths;
    bool landscape = false;

    // The cell at `address` ("B9"), or nullptr when nothing is written there.
    const WorkbookCell* find(std::string_view address) const;
    const WorkbookCell* find(int row, int column) const;
};

// Number formats of the exported values.
namespace numberFormat {
inline constexpr const char* length = "0.000";
inline constexpr const char* force = "#,##0.00";
inline constexpr const char* moment = "#,##0.0";
inline constexpr const char* stress = "#,##0.000";
inline constexpr const char* factor = "0.0000";
inline constexpr const char* percent = "0.000";
inline constexpr const char* angle = "0.00";
inline constexpr const char* acceleration = "0.0000";
inline constexpr const char* plain = "0.000";
inline constexpr const char* integer = "0";
inline constexpr const char* date = "yyyy-mm-dd";
} // namespace numberFormat

// Spreadsheet names of columns and cells: 1 "A", 26 "Z", 27 "AA"; (9, 2) "B9".
std::string columnName(int column);
std::string cellAddress(int row, int column);
// Row and column of an address such as "B9" or "AA48".
struct CellPosition {
    int row = 0;
    int column = 0;
};
CellPosition cellPosition(std::string_view address);

// A cell of a table: a value, its number format and its style. An empty optional is an empty
// cell.
struct TableCell {
    CellValue value;
    std::string numberFormat;
    CellStyle style = CellStyle::value;
};
TableCell number(double value, const char* format);
TableCell text(std::string value);

// Builds a sheet from a template's cells by the operations of a spreadsheet program.
class SheetBuilder {
  public:
    explicit SheetBuilder(std::string name);

    // Writes one cell, replacing what was there.
    void put(int row, int column, CellValue value, CellStyle style = CellStyle::value,
             std::string numberFormat = {});
    void put(std::string_view address, CellValue value, CellStyle style = CellStyle::value,
             std::string numberFormat = {});
    void put(std::string_view address, const TableCell& cell);
    void label(std::string_view address, std::string caption);
    void unit(std::string_view address, std::string caption);
    // Writes a title over `span` cells of one row, merged into one.
    void putAcross(int row, int firstColumn, int span, std::string text, CellStyle style);
    // Writes `texts` in one row from `firstColumn` on, all in `style`; an empty text leaves its
    // cell empty.
    void putRow(int row, int firstColumn, const std::vector<std::string>& texts, CellStyle style);

    // Writes `rows` from (row, column) on: one vector per row, an empty optional clearing its
    // cell, as a range filled from a two-dimensional array.
    using TableRow = std::vector<std::optional<TableCell>>;
    void writeTable(int row, int column, const std::vector<TableRow>& rows);

    // Inserts `count` empty rows at `row` in the columns firstColumn..firstColumn+width-1:
    // the cells of those columns from `row` down move down by `count`. Merges move with them.
    void insertRows(int row, int count, int firstColumn, int width);
    // Deletes rows row..row+count-1 of those columns; the cells below move up.
    void deleteRows(int row, int count, int firstColumn, int width);
    // Deletes the block of rows firstRow..lastRow and columns firstColumn..lastColumn; the
    // cells to its right in those rows move left.
    void deleteShiftLeft(int firstRow, int lastRow, int firstColumn, int lastColumn);

    // Merges cells of one row; the merge moves with the cells.
    void merge(int row, int firstColumn, int lastColumn);
    void setColumnWidth(int firstColumn, int lastColumn, double width);
    void setLandscape() { sheet_.landscape = true; }

    // A position that moves with the cells of its column, so that a block of the template can
    // be found again after the tables above it have grown or shrunk.
    int mark(int row, int column);
    int markedRow(int mark) const;

    WorkbookSheet finish();

  private:
    struct Position {
        int row;
        int column;
    };
    // Moves every cell, merge and mark by `move`, which returns no position for a deleted one.
    template <typename Move> void moveEverything(Move move);

    WorkbookSheet sheet_;
    std::map<std::pair<int, int>, WorkbookCell> cells_;
    std::vector<Position> marks_;
};

} // namespace kelvo
