#pragma once

#include <CLI/CLI.hpp>

namespace kelvo::cli {

// Adds "report MODEL --kind parameters --pdf FILE": the printed report of a model as a PDF,
// written after the model has been analysed.
void addReportCommand(CLI::App& app);

} // namespace kelvo::cli
