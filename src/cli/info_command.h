#pragma once

#include "model/parametres.h"

#include <CLI/CLI.hpp>

#include <ostream>

namespace kelvo::cli {

// Adds "info MODEL": prints a readable summary of a model.
void addInfoCommand(CLI::App& app);

// The summary: project, units, section, joints with their ends and lengths, materials, the
// other inputs and what the state flags say is defined.
void printModelInfo(std::ostream& out, const TParametres& model);

} // namespace kelvo::cli
