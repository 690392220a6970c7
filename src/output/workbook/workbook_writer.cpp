/*
 * Turns a WorkbookSheet into .xlsx bytes with libxlsxwriter. A workbook is created on a scratch
 * file in the temporary folder, then filled in this order: column widths, row heights, page
 * orientation, merges and finally cells. It is then closed and its bytes are read back. Formats
 * caches one libxlsxwriter format per pair of style and number format, so equal cells share one.
 * writeWorkbook passes the finished bytes to replaceFileContents, so the target is touched only
 * once the whole file exists. Every libxlsxwriter error becomes a WorkbookError.
 */
#include "output/workbook/workbook_writer.h"

#include "model/file_replace.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <system_error>
#include <utility>

#include <unistd.h>

namespace kelvo {

namespace fs = std::filesystem;

namespace {

// A file name of our own in the temporary folder, removed when done.
class ScratchFile {
  public:
    ScratchFile()
    {
        // mkstemp replaces the trailing XXXXXX of this writable buffer in place and creates the
        // file exclusively, so the name belongs to this object.
        std::string name = (fs::temp_directory_path() / "kelvo-workbook-XXXXXX").string();
        const int descriptor = ::mkstemp(name.data());
        if (descriptor < 0)
            throw WorkbookError("no temporary file for the workbook: " +
                                std::generic_category().message(errno));
        ::close(descriptor);
        path_ = name;
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    ~ScratchFile()
    {
        // The error code keeps the destructor from throwing when the file is already gone or
        // cannot be removed.
        std::error_code ignored;
        fs::remove(path_, ignored);
    }
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

// One format per style and number format, made once per workbook.
class Formats {
  public:
    explicit Formats(lxw_workbook* workbook) : workbook_(workbook) {}

    lxw_format* get(CellStyle style, const std::string& numberFormat)
    {
        // try_emplace adds a null placeholder only for a pair not seen before, so make runs once
        // per pair of style and number format.
        auto [entry, added] = formats_.try_emplace({style, numberFormat}, nullptr);
        if (added)
            entry->second = make(style, numberFormat);
        return entry->second;
    }

  private:
    lxw_format* make(CellStyle style, const std::string& numberFormat)
    {
        // The format belongs to the workbook and is freed with it when the workbook is closed;
        // this class never frees it.
        lxw_format* format = workbook_add_format(workbook_);
        switch (style) {
        case CellStyle::sheetTitle:
            format_set_bold(format);
            format_set_font_size(format, 16);
            break;
        case CellStyle::tableTitle:
            format_set_bold(format);
            format_set_font_size(format, 13);
            break;
        case CellStyle::columnTitle:
            format_set_bold(format);
            format_set_align(format, LXW_ALIGN_CENTER);
            break;
        case CellStyle::unit:
            format_set_italic(format);
            format_set_align(format, LXW_ALIGN_CENTER);
            break;
        case CellStyle::belowRequired:
            format_set_bold(format);
            format_set_font_color(format, 0xB00000);
            format_set_bg_color(format, 0xFFD8D8);
            break;
        case CellStyle::label:
        case CellStyle::value:
            break;
        }
        if (!numberFormat.empty())
            format_set_num_format(format, numberFormat.c_str());
        return format;
    }

    lxw_workbook* workbook_;
    std::map<std::pair<CellStyle, std::string>, lxw_format*> formats_;
};

void check(lxw_error error)
{
    if (error != LXW_NO_ERROR)
        throw WorkbookError(std::string("the workbook could not be written: ") +
                            lxw_strerror(error));
}

void writeCell(lxw_worksheet* worksheet, const WorkbookCell& cell, lxw_format* format)
{
    // Sheet rows and columns count from 1, libxlsxwriter's from 0: B9, which is (9, 2), is written
    // at (8, 1).
    const auto row = static_cast<lxw_row_t>(cell.row - 1);
    const auto column = static_cast<lxw_col_t>(cell.column - 1);
    if (const double* value = std::get_if<double>(&cell.value))
        check(worksheet_write_number(worksheet, row, column, *value, format));
    else
        check(worksheet_write_string(worksheet, row, column,
                                     std::get<std::string>(cell.value).c_str(), format));
}

// Title rows stand taller than the data, as the tables' first title row, column titles and
// unit row are set in a template.
void setRowHeights(lxw_worksheet* worksheet, const WorkbookSheet& sheet)
{
    // Collects the styles of each row's written cells; rows without cells keep the default height.
    std::map<int, std::vector<CellStyle>> styles;
    for (const WorkbookCell& cell : sheet.cells)
        styles[cell.row].push_back(cell.style);
    for (const auto& [row, inRow] : styles) {
        const auto has = [&rowStyles = inRow](CellStyle s) {
            return std::find(rowStyles.begin(), rowStyles.end(), s) != rowStyles.end();
        };
        const bool unitsOnly = std::all_of(inRow.begin(), inRow.end(),
                                           [](CellStyle s) { return s == CellStyle::unit; });
        // The first match wins, so a row holding both a table title and column titles gets 20.25.
        // A unit row counts only when all its cells are units, so a unit beside a value leaves its
        // row at the default height.
        double height = 0;
        if (has(CellStyle::tableTitle))
            height = 20.25;
        else if (has(CellStyle::columnTitle))
            height = 15.75;
        else if (unitsOnly)
            height = 12.75;
        if (height > 0)
            check(worksheet_set_row(worksheet, static_cast<lxw_row_t>(row - 1), height, nullptr));
    }
}

void fillWorkbook(lxw_workbook* workbook, const WorkbookSheet& sheet)
{
    // libxlsxwriter returns null when it cannot add the sheet, for example for a name it rejects.
    lxw_worksheet* worksheet = workbook_add_worksheet(workbook, sheet.name.c_str());
    if (!worksheet)
        throw WorkbookError("the worksheet could not be added: " + sheet.name);
    // The cache lives only for this call, which adds the workbook's single sheet.
    Formats formats(workbook);
    for (const ColumnWidth& width : sheet.columnWidths)
        check(worksheet_set_column(worksheet, static_cast<lxw_col_t>(width.firstColumn - 1),
                                   static_cast<lxw_col_t>(width.lastColumn - 1), width.width,
                                   nullptr));
    setRowHeights(worksheet, sheet);
    if (sheet.landscape)
        worksheet_set_landscape(worksheet);
    for (const CellMerge& merge : sheet.merges) {
        // The merged range takes the style and number format of its first cell when something is
        // written there, otherwise no format.
        const WorkbookCell* first = sheet.find(merge.row, merge.firstColumn);
        lxw_format* format = first ? formats.get(first->style, first->numberFormat) : nullptr;
        check(worksheet_merge_range(worksheet, static_cast<lxw_row_t>(merge.row - 1),
                                    static_cast<lxw_col_t>(merge.firstColumn - 1),
                                    static_cast<lxw_row_t>(merge.row - 1),
                                    static_cast<lxw_col_t>(merge.lastColumn - 1), "", format));
    }
    // Written after the merges: a merge leaves its first cell blank.
    for (const WorkbookCell& cell : sheet.cells)
        writeCell(worksheet, cell, formats.get(cell.style, cell.numberFormat));
}

std::vector<std::uint8_t> readFile(const fs::path& path)
{
    // A file that cannot be opened leaves the stream failed but not at its end, which throws
    // below.
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                    std::istreambuf_iterator<char>()};
    if (!in && !in.eof())
        throw WorkbookError("the workbook could not be read back from " + path.string());
    return bytes;
}

} // namespace

std::vector<std::uint8_t> workbookBytes(const WorkbookSheet& sheet)
{
    // The scratch file outlives workbook_close and the read-back, and it is removed whether this
    // function returns or throws.
    const ScratchFile file;
    lxw_workbook* workbook = workbook_new(file.path().c_str());
    if (!workbook)
        throw WorkbookError("the workbook could not be created");
    try {
        fillWorkbook(workbook, sheet);
    } catch (...) {
        workbook_close(workbook);
        throw;
    }
    // Closing writes the file to the scratch path, so its error is checked before the bytes are
    // read back.
    check(workbook_close(workbook));
    return readFile(file.path());
}

void writeWorkbook(const WorkbookSheet& sheet, const fs::path& target)
{
    replaceFileContents(target, workbookBytes(sheet));
}

} // namespace kelvo
