#pragma once

#include <CLI/CLI.hpp>

namespace kelvo::cli {

// Adds "export MODEL --kind parameters|loads|results --xlsx FILE": writes the model, or the
// loads or results of its analysis (run first), to a spreadsheet workbook, replacing FILE only
// once the workbook is complete.
void addExportCommand(CLI::App& app);

} // namespace kelvo::cli
