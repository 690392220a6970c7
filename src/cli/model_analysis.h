#pragma once

#include "model/parametres.h"
#include "parametric/sample_random.h"

#include <CLI/CLI.hpp>

#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace kelvo::cli {

// An analysis that stopped on an error of its input; what() says why.
class AnalysisFailure : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// What every command that analyses a model is told: the model file and how to run the
// Monte-Carlo and incremental analyses the model asks for.
struct AnalysisRunOptions {
    std::string model;
    std::string outputFolder;
    int threads = 0;
    std::uint64_t seed = defaultMonteCarloSeed;
};

// Adds --threads, --seed and --output-folder to a command.
void addAnalysisRunOptions(CLI::App& command, AnalysisRunOptions& options);

struct AnalysisRunOutcome {
    std::vector<std::string> entries; // the list of performed calculations, in order
    bool monteCarloDone = true;       // false when the simulation was skipped for lack of memory
};

// Runs the deterministic analysis, then the Monte-Carlo and incremental analyses the model asks
// for, printing the list of performed calculations to `list`, and the warnings of the
// deterministic results and the progress of the long runs to standard error. A failure of the
// analysis throws AnalysisFailure with the core's message; a parametric text file that cannot be
// written throws ModelFileAccessError.
AnalysisRunOutcome runModelAnalysis(TParametres& model, const AnalysisRunOptions& options,
                                    std::ostream& list);

} // namespace kelvo::cli
