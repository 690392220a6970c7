#pragma once

#include <CLI/CLI.hpp>

namespace kelvo::cli {

// Adds "reliability MODEL [--output K ...] [--method form|sorm|importance|subset|all ...]
// [--cov C] [--max-evaluations N] [--json FILE]" with the options of every analysing command:
// analyses the model, then estimates the failure probability of each output of its
// Monte-Carlo joint and combination with the reliability methods, and prints a table per
// output (and the design point of FORM), beside the model's own Monte-Carlo result when it ran.
void addReliabilityCommand(CLI::App& app);

} // namespace kelvo::cli
