#pragma once

#include <CLI/CLI.hpp>

namespace kelvo::cli {

// Adds "fragility MODEL --quantity K --from A --to B --steps N [--joint J] [--combination C]
// [--output K ...] [--method subset|importance|form|sorm|montecarlo] [--cov C]
// [--max-evaluations N] [--hazard FILE] [--seed S] [--threads N] [--json FILE] [--csv FILE]
// [--png FILE | --svg FILE]": analyses the model, computes the fragility curve of each output
// over the range with a progress bar, prints a table per output with its turns and, with a
// hazard curve, the annual failure probability with the share of each interval. Bad settings
// and a hazard file that cannot be used stop before anything is computed or written.
void addFragilityCommand(CLI::App& app);

} // namespace kelvo::cli
