#pragma once

// Writes an exported sheet as an .xlsx workbook (libxlsxwriter).

#include "output/workbook/workbook_sheet.h"

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace kelvo {

// The workbook could not be produced; what() says why.
class WorkbookError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The bytes of an .xlsx file holding `sheet` as its only worksheet. Throws WorkbookError.
std::vector<std::uint8_t> workbookBytes(const WorkbookSheet& sheet);

// Writes that file at `target`, replacing it only once the new one is complete. Throws
// WorkbookError, or FileWriteError (model/file_replace.h) when `target` cannot be written.
void writeWorkbook(const WorkbookSheet& sheet, const std::filesystem::path& target);

} // namespace kelvo
