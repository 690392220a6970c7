#include "cli/model_analysis.h"

#include "analysis/analysis_driver.h"
#include "cli/model_files.h"
#include "cli/progress_bar.h"
#include "parametric/continue_analysis.h"
#include "parametric/incremental_analysis.h"
#include "parametric/incremental_file.h"
#include "parametric/monte_carlo_files.h"
#include "parametric/probabilistic_step.h"

#include <filesystem>
#include <functional>
#include <iostream>
#include <new>
#include <optional>

namespace kelvo::cli {

namespace {

// Prints each entry of the list of performed calculations under its section caption.
class EntryPrinter {
  public:
    explicit EntryPrinter(std::ostream& out) : out_(out) {}

    void operator()(AnalysisSection section, const std::string& entry)
    {
        if (entries.empty() || section != current_)
            out_ << analysisSectionCaption(section) << '\n';
        current_ = section;
        out_ << "  " << entry << std::endl;
        entries.push_back(entry);
    }
    std::vector<std::string> entries;

  private:
    std::ostream& out_;
    AnalysisSection current_ = AnalysisSection::loads;
};

// The text files of the parametric analyses are written relative to the working folder: run
// them from the model's folder (or the one given) so that they land beside the model.
class WorkingFolder {
  public:
    explicit WorkingFolder(const std::filesystem::path& folder)
        : previous_(std::filesystem::current_path())
    {
        if (!folder.empty())
            std::filesystem::current_path(folder);
    }
    ~WorkingFolder() { std::filesystem::current_path(previous_); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

  private:
    std::filesystem::path previous_;
};

// Runs the Monte-Carlo and incremental analyses the model asks for. Returns false when the
// Monte-Carlo simulation was skipped for lack of memory.
bool runParametricAnalyses(TParametres& model, const AnalysisRunOptions& options,
                           EntryPrinter& printer)
{
    const std::filesystem::path modelFolder =
        std::filesystem::absolute(options.model).parent_path();
    WorkingFolder folder(
        options.outputFolder.empty() ? modelFolder : std::filesystem::path(options.outputFolder));
    continueAnalysis = true;
    auto entryAdded = [&](AnalysisSection s, const std::string& e) { printer(s, e); };
    MonteCarloOptions monteCarlo;
    monteCarlo.threads = options.threads;
    monteCarlo.seed = options.seed;
    ProgressBar monteCarloBar("Monte-Carlo");
    monteCarlo.progress = [&](const ParametricProgress& p) { monteCarloBar.show(p); };
    // Nobody is there to answer the question of the desktop program: too little memory
    // cancels the simulation, as the question's Cancel does.
    monteCarlo.confirmLowMemory = [](const std::string& question) {
        std::cerr << question << " No: the Monte-Carlo simulation is skipped.\n";
        return false;
    };
    const std::optional<MonteCarloRun> run = runProbabilisticAnalysisStep(
        model, monteCarlo, [](const std::string& caption) { std::cerr << caption << '\n'; },
        entryAdded);
    monteCarloBar.finish();
    if (model.incrementalAnalysisEnabled) {
        std::cerr << "Incremental Load Analysis in Progress\n";
        ProgressBar incrementalBar("Incremental");
        runIncrementalStage(
            model, entryAdded, [&](const ParametricProgress& p) { incrementalBar.show(p); },
            continueAnalysis);
        incrementalBar.finish();
        std::cerr << "Incremental Laod Analysis Done\n";
    }
    return !run || !run->memoryDeclined;
}

} // namespace

void addAnalysisRunOptions(CLI::App& command, AnalysisRunOptions& options)
{
    command
        .add_option("--threads", options.threads,
                    "Worker threads of the Monte-Carlo analysis (default: every core)")
        ->check(CLI::Range(0, 1024));
    command.add_option("--seed", options.seed,
                       "Seed of the Monte-Carlo random numbers (default: a fixed seed)");
    command
        .add_option("--output-folder", options.outputFolder,
                    "Folder of the Monte-Carlo and incremental text files (default: the "
                    "model's folder)")
        ->check(CLI::ExistingDirectory);
}

AnalysisRunOutcome runModelAnalysis(TParametres& model, const AnalysisRunOptions& options,
                                    std::ostream& list)
{
    EntryPrinter printer(list);
    AnalysisRunOutcome outcome;
    try {
        runDeterministicAnalysis(model, std::ref(printer));
        outcome.monteCarloDone = runParametricAnalyses(model, options, printer);
    } catch (const EMonteCarloFileError& e) {
        throw ModelFileAccessError(e.what());
    } catch (const EIncrementalFileError& e) {
        throw ModelFileAccessError(e.what());
    } catch (const std::bad_alloc&) {
        throw AnalysisFailure("not enough memory for the analysis");
    } catch (const std::exception& e) {
        throw AnalysisFailure(e.what());
    }
    outcome.entries = std::move(printer.entries);
    return outcome;
}

} // namespace kelvo::cli
