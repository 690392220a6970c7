/*
 * Registers the "analyze" subcommand. Its callback reads the model, runs the analyses through
 * runModelAnalysis, and prints a summary for each analysed combination, then the Monte-Carlo and
 * incremental summaries when the model enables them. With --json it also writes the results. A
 * skipped Monte-Carlo run is reported as a failure only after all output is written.
 */
#include "cli/analyze_command.h"

#include "cli/model_analysis.h"
#include "cli/model_files.h"
#include "output/json/all_results_json.h"
#include "output/summary/analysed_combinations.h"
#include "output/summary/combination_summary.h"
#include "output/summary/grid_text.h"
#include "output/summary/parametric_summary.h"
#include "parametric/incremental_analysis.h"

#include <iostream>
#include <memory>
#include <string>

namespace kelvo::cli {

namespace {

struct AnalyzeOptions : AnalysisRunOptions {
    std::string json;
};

void printSummaries(const TParametres& model, bool monteCarloDone)
{
    for (int c = 1; c <= combinationCount; ++c)
        if (combinationAnalysed(model, c))
            std::cout << '\n' << renderGridText(combinationSummary(model, c));
    // The Monte-Carlo summary needs both the model's request and a completed simulation.
    if (model.probabilisticAnalysisEnabled && monteCarloDone)
        std::cout << '\n' << renderGridText(monteCarloSummary(model));
    if (model.incrementalAnalysisEnabled)
        std::cout << '\n' << renderGridText(incrementalSummary(model));
}

} // namespace

void addAnalyzeCommand(CLI::App& app)
{
    // Shared so that the callback, which runs after parsing, still owns the option fields that the
    // parser fills in.
    auto options = std::make_shared<AnalyzeOptions>();
    CLI::App* analyze = app.add_subcommand(
        "analyze", "Analyse a model: the loads of every joint, every enabled load combination, "
                   "then the Monte-Carlo and incremental analyses the model asks for");
    analyze->add_option("MODEL", options->model, "Model to analyse (.dam or .json)")
        ->required()
        ->check(modelFileExtension());
    analyze->add_option("--json", options->json, "Write the results to this JSON file");
    addAnalysisRunOptions(*analyze, *options);
    analyze->callback([options] {
        TParametres model = readModel(options->model);
        const AnalysisRunOutcome outcome = runModelAnalysis(model, *options, std::cout);
        printSummaries(model, outcome.monteCarloDone);
        // An empty --json value means no JSON file is written.
        if (!options->json.empty()) {
            const auto results = allResultsToJson(model, outcome.entries, outcome.monteCarloDone);
            writeTextFile(options->json, results.dump(2) + "\n");
        }
        // Thrown last, so the summaries and the JSON file are still produced when the simulation
        // was skipped.
        if (!outcome.monteCarloDone)
            throw AnalysisFailure("the Monte-Carlo simulation was skipped: not enough memory");
    });
}

} // namespace kelvo::cli
