#pragma once

#include "model/parametres.h"
#include "parametric/continue_analysis.h"
#include "parametric/monte_carlo_statistics.h"
#include "parametric/parametric_progress.h"
#include "parametric/sample_random.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kelvo {

struct MonteCarloOptions {
    // Worker threads; 0 uses every core (std::thread::hardware_concurrency).
    int threads = 0;
    // The samples depend on the seed and the model only, never on the number of threads.
    std::uint64_t seed = defaultMonteCarloSeed;
    // Sample k of the run draws from the random stream of sample firstSample + k, so that the
    // ranges of one long run can be computed apart and joined.
    std::uint64_t firstSample = 0;
    // Polled before every sample; the run stops when it is cleared. Must not be null.
    const std::atomic<bool>* running = &continueAnalysis;
    // Hears of the samples computed so far: whenever their count enters a new hundredth of the
    // run, 100 ms after the last report, and at the end. Calls never overlap, but with several
    // threads they come from the worker threads.
    ParametricProgressCallback progress;
    // Asked, with its message, when the samples need more memory than is available: true to
    // continue (OK), false to skip the simulation (Cancel). Without it the run continues.
    std::function<bool(const std::string& message)> confirmLowMemory;
    // Available physical memory in kB, nothing when unknown (the check is then skipped). When
    // empty, MemAvailable of /proc/meminfo.
    std::function<std::optional<std::int64_t>()> availableMemory;
};

struct MonteCarloRun {
    int requested = 0; // simulationCount
    int completed = 0; // samples kept: the first `completed`, in sample order
    bool memoryDeclined = false;
    std::vector<MonteCarloSeries> inputs;  // active rows in row order (code: parameter)
    std::vector<MonteCarloSeries> outputs; // selected outputs in order (code: output 1..11)
};

// The Monte-Carlo simulation of the model's probabilistic settings, after a deterministic
// analysis of `model`. Each sample draws every active row (in row order, from the sample's own
// random stream), applies the values to a copy of the model, recomputes the analysed joint as
// the rows require (monteCarloMarks) and reads the selected outputs; the samples run on
// `threads` threads, each on its own copy. A stop keeps the samples completed before the
// first one missing. From the kept samples the run computes, into the model, the statistics
// (index k for row k, 11 + i for output i), the densities and the failure probabilities, and
// writes the files probabilisticSaveFlags selects. Nothing else of `model` changes: its
// deterministic inputs and results stay as they were.
// Throws EMonteCarloSettingsError for a row that cannot be drawn, ENonFiniteResultError for a
// kept sample whose drawn input or output, or a statistic, is not a finite number,
// EMonteCarloFileError when a file cannot be written (after the statistics are stored), and
// passes on the errors of the analysis (the model keeps its previous statistics but for the
// file error).
MonteCarloRun runMonteCarlo(TParametres& model, const MonteCarloOptions& options = {});

} // namespace kelvo
