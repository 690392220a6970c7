#pragma once

#include <CLI/CLI.hpp>

#include <stdexcept>

namespace kelvo::cli {

// An analysis that stopped on an error of its input; what() says why.
class AnalysisFailure : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Adds "analyze MODEL [--json FILE] [--threads N] [--seed S] [--output-folder DIR]": runs the
// deterministic analysis and the parametric analyses the model asks for, prints the list of
// performed calculations and the summaries, and writes the results as JSON when asked.
void addAnalyzeCommand(CLI::App& app);

} // namespace kelvo::cli
