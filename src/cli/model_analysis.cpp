/*
 * Runs the full analysis of a model for the commands that analyse it, wiring the events of
 * runAnalysis to the console. The list of calculations goes to the given stream, while captions,
 * warnings and progress bars go to standard error. During the run the working folder is switched
 * to the output folder so the parametric text files land there, and it is restored afterwards.
 * Errors of those files become ModelFileAccessError and other failures become AnalysisFailure; the
 * printed entries are returned with the outcome.
 */
#include "cli/model_analysis.h"

#include "cli/model_files.h"
#include "cli/progress_bar.h"
#include "output/summary/analysis_warnings.h"
#include "parametric/analysis_run.h"
#include "parametric/continue_analysis.h"
#include "parametric/incremental_file.h"
#include "parametric/monte_carlo_files.h"

#include <filesystem>
#include <functional>
#include <iostream>
#include <new>

namespace kelvo::cli {

namespace {

// Prints each entry of the list of performed calculations under its section caption.
class EntryPrinter {
  public:
    explicit EntryPrinter(std::ostream& out) : out_(out) {}

    // A caption is written before the first entry and whenever the section changes, so the initial
    // value of current_ never suppresses it. std::endl flushes each entry so it shows while the
    // analysis continues.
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
    // The previous folder is captured before any change, and the destructor returns to it even
    // when the analysis throws; an empty folder leaves the working folder unchanged.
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

// The progress bar of the parametric loop that is running, ended before anything else is
// written to standard error.
class ParametricBar {
  public:
    ParametricBar() = default;
    ParametricBar(const ParametricBar&) = delete;
    ParametricBar& operator=(const ParametricBar&) = delete;
    ~ParametricBar() { finish(); }

    // Finishing first ends any bar still drawn, so the new bar starts on a line of its own.
    void start(ParametricRunKind kind)
    {
        finish();
        running_ = kind == ParametricRunKind::monteCarlo ? &monteCarlo_ : &incremental_;
    }
    void show(const ParametricProgress& progress)
    {
        if (running_)
            running_->show(progress);
    }
    void finish()
    {
        if (running_)
            running_->finish();
        running_ = nullptr;
    }

  private:
    ProgressBar monteCarlo_{"Monte-Carlo"};
    ProgressBar incremental_{"Incremental"};
    ProgressBar* running_ = nullptr;
};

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
    ParametricBar bar;
    AnalysisRunEvents events;
    // The printer is passed by reference, so the entries it collects stay in printer and are moved
    // into the outcome at the end.
    events.entryAdded = std::ref(printer);
    // The bar is finished before the caption so the caption starts on its own line.
    events.captionChanged = [&](const std::string& caption) {
        bar.finish();
        std::cerr << caption << '\n';
    };
    events.deterministicDone = [&] {
        for (const std::string& warning : analysisWarnings(model))
            std::cerr << "kelvo-cli: warning: " << warning << '\n';
    };
    events.parametricStarted = [&](ParametricRunKind kind) { bar.start(kind); };
    events.progress = [&](const ParametricProgress& p) { bar.show(p); };

    MonteCarloOptions monteCarlo;
    monteCarlo.threads = options.threads;
    monteCarlo.seed = options.seed;
    // Nobody is there to answer the question of the desktop program: too little memory
    // cancels the simulation, as the question's Cancel does.
    monteCarlo.confirmLowMemory = [](const std::string& question) {
        std::cerr << question << " No: the Monte-Carlo simulation is skipped.\n";
        return false;
    };

    AnalysisRunOutcome outcome;
    try {
        const std::filesystem::path modelFolder =
            std::filesystem::absolute(options.model).parent_path();
        // Destroyed at the end of the try block, so the previous folder is back before any catch
        // runs.
        WorkingFolder folder(options.outputFolder.empty()
                                 ? modelFolder
                                 : std::filesystem::path(options.outputFolder));
        continueAnalysis = true;
        const AnalysisRunResult run = runAnalysis(model, events, monteCarlo);
        // Done unless a Monte-Carlo run was declined for memory; having no Monte-Carlo run at all
        // also counts as done.
        outcome.monteCarloDone = !run.monteCarlo || !run.monteCarlo->memoryDeclined;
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
