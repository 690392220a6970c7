#pragma once

#include <CLI/CLI.hpp>

namespace kelvo::cli {

// Adds "report MODEL --kind parameters --pdf FILE": the printed report of a model as a PDF;
// the reports that print results run the analysis first.
void addReportCommand(CLI::App& app);

} // namespace kelvo::cli
