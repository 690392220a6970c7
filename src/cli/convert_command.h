#pragma once

#include <CLI/CLI.hpp>

namespace kelvo::cli {

// Adds "convert IN OUT [--units metric|imperial]": reads a model and writes it in the format
// of OUT's extension, switched to the given unit system.
void addConvertCommand(CLI::App& app);

} // namespace kelvo::cli
