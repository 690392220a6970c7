#include "cli/analyze_command.h"

#include "analysis/analysis_driver.h"
#include "cli/model_files.h"
#include "cli/progress_bar.h"
#include "output/combination_summary.h"
#include "output/grid_text.h"
#include "output/parametric_summary.h"
#include "output/results_json.h"
#include "parametric/continue_analysis.h"
#include "parametric/incremental_analysis.h"
#include "parametric/incremental_file.h"
#include "parametric/incremental_json.h"
#include "parametric/monte_carlo_files.h"
#include "parametric/monte_carlo_json.h"
#include "parametric/probabilistic_step.h"
#include "seismic/pseudo_dynamic_json.h"

#include <filesystem>
#include <iostream>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

namespace kelvo::cli {

namespace {

struct AnalyzeOptions {
    std::string model;
    std::string json;
    std::string outputFolder;
    int threads = 0;
    std::uint64_t seed = defaultMonteCarloSeed;
};

// Prints each entry of the list of performed calculations under its section caption.
class EntryPrinter {
  public:
    void operator()(AnalysisSection section, const std::string& entry)
    {
        if (entries.empty() || section != current_)
            std::cout << analysisSectionCaption(section) << '\n';
        current_ = section;
        std::cout << "  " << entry << std::endl;
        entries.push_back(entry);
    }
    std::vector<std::string> entries;

  private:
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
bool runParametricAnalyses(TParametres& model, const AnalyzeOptions& options, EntryPrinter& printer)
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

struct AnalyzeOutcome {
    std::vector<std::string> entries;
    bool monteCarloDone = true;
};

AnalyzeOutcome runAll(TParametres& model, const AnalyzeOptions& options)
{
    EntryPrinter printer;
    AnalyzeOutcome outcome;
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

void printSummaries(const TParametres& model, bool monteCarloDone)
{
    for (int c = 1; c <= combinationCount; ++c)
        if (combinationAnalysed(model, c))
            std::cout << '\n' << renderGridText(combinationSummary(model, c));
    if (model.probabilisticAnalysisEnabled && monteCarloDone)
        std::cout << '\n' << renderGridText(monteCarloSummary(model));
    if (model.incrementalAnalysisEnabled)
        std::cout << '\n' << renderGridText(incrementalSummary(model));
}

nlohmann::ordered_json resultsJson(const TParametres& model, const AnalyzeOutcome& outcome)
{
    nlohmann::ordered_json results = analysisResultsToJson(model, outcome.entries);
    results["pseudoDynamic"] = pseudoDynamicToJson(model);
    if (model.probabilisticAnalysisEnabled && outcome.monteCarloDone)
        results["monteCarlo"] = monteCarloResultsToJson(model);
    if (model.incrementalAnalysisEnabled)
        results["incremental"] = incrementalResultsToJson(model);
    return results;
}

} // namespace

void addAnalyzeCommand(CLI::App& app)
{
    auto options = std::make_shared<AnalyzeOptions>();
    CLI::App* analyze = app.add_subcommand(
        "analyze", "Analyse a model: the loads of every joint, every enabled load combination, "
                   "then the Monte-Carlo and incremental analyses the model asks for");
    analyze->add_option("MODEL", options->model, "Model to analyse (.dam or .json)")
        ->required()
        ->check(modelFileExtension());
    analyze->add_option("--json", options->json, "Write the results to this JSON file");
    analyze
        ->add_option("--threads", options->threads,
                     "Worker threads of the Monte-Carlo analysis (default: every core)")
        ->check(CLI::Range(0, 1024));
    analyze->add_option("--seed", options->seed,
                        "Seed of the Monte-Carlo random numbers (default: a fixed seed)");
    analyze
        ->add_option("--output-folder", options->outputFolder,
                     "Folder of the Monte-Carlo and incremental text files (default: the "
                     "model's folder)")
        ->check(CLI::ExistingDirectory);
    analyze->callback([options] {
        TParametres model = readModel(options->model);
        const AnalyzeOutcome outcome = runAll(model, *options);
        printSummaries(model, outcome.monteCarloDone);
        if (!options->json.empty())
            writeTextFile(options->json, resultsJson(model, outcome).dump(2) + "\n");
        if (!outcome.monteCarloDone)
            throw AnalysisFailure("the Monte-Carlo simulation was skipped: not enough memory");
    });
}

} // namespace kelvo::cli
