#pragma once

#include <CLI/CLI.hpp>

namespace kelvo::cli {

// Adds "export MODEL --kind parameters --xlsx FILE": writes the model to a spreadsheet
// workbook, replacing FILE only once the workbook is complete.
void addExportCommand(CLI::App& app);

} // namespace kelvo::cli
