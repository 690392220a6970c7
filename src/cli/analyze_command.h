#pragma once

#include <CLI/CLI.hpp>

namespace kelvo::cli {

// Adds "analyze MODEL [--json FILE] [--threads N] [--seed S] [--output-folder DIR]": runs the
// deterministic analysis and the parametric analyses the model asks for, prints the list of
// performed calculations and the summaries, and writes the results as JSON when asked.
void addAnalyzeCommand(CLI::App& app);

} // namespace kelvo::cli
