#pragma once

#include <CLI/CLI.hpp>

namespace kelvo::cli {

// Adds "plot MODEL --kind joint|montecarlo|incremental ... --png FILE | --svg FILE": analyses
// the model and saves one of its result charts as a picture, without a window.
void addPlotCommand(CLI::App& app);

} // namespace kelvo::cli
