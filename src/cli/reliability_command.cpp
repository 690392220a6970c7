/*
 * Registers the reliability subcommand. It reads and analyses the model, then runs the chosen
 * reliability methods on the outputs of the model's Monte-Carlo joint and combination. When the
 * simulation ran, it adds the Monte-Carlo estimates, prints the result tables and can write them
 * as JSON. The analysis list goes to standard error, so standard output carries only the
 * reliability results.
 */
#include "cli/reliability_command.h"

#include "cli/model_analysis.h"
#include "cli/model_files.h"
#include "cli/parametric_names.h"
#include "output/json/reliability_json.h"
#include "output/summary/grid_text.h"
#include "output/summary/parametric_summary.h"
#include "output/summary/reliability_summary.h"
#include "parametric/monte_carlo_setup.h"
#include "reliability/dam_reliability.h"
#include "reliability/reliability_choices.h"

#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace kelvo::cli {

namespace {

// Defaults are all methods, a coefficient of variation of 0.1 and 100000 evaluations. An empty
// outputs list is handed to reliabilityOutputs, which by the help text falls back to the outputs
// the Monte-Carlo settings collect.
struct ReliabilityCommandOptions {
    AnalysisRunOptions run;
    std::vector<int> outputs;
    std::vector<std::string> methods{"all"};
    double cov = 0.1;
    std::int64_t maximumEvaluations = 100000;
    std::string json;
};

// Turns the method names into the set to run, and passes the analysis --seed to the sampling
// methods.
ReliabilityOptions methodOptions(const ReliabilityCommandOptions& options)
{
    ReliabilityOptions o;
    o.methods = reliabilityMethodsNamed(options.methods);
    o.targetCoefficientOfVariation = options.cov;
    o.maximumEvaluations = options.maximumEvaluations;
    o.seed = options.run.seed;
    return o;
}

void printReliability(const DamReliability& reliability, const TParametres& model)
{
    const std::string place =
        jointAndCombination(monteCarloJoint(model), monteCarloCombination(model));
    // The names are kept in the order of reliability.inputs, and designPointGrid labels its rows
    // in that order, for example "row 3: peak friction".
    std::vector<std::string> inputNames;
    std::cout << "Reliability of " << place << "\nInputs\n";
    for (const ReliabilityInput& input : reliability.inputs) {
        inputNames.push_back("row " + std::to_string(input.row) + ": " +
                             monteCarloParameterName(input.parameter));
        std::cout << "  " << inputNames.back() << '\n';
    }
    for (const OutputReliability& output : reliability.outputs) {
        const std::string name = monteCarloOutputName(output.output);
        std::cout << '\n' << renderGridText(reliabilityEstimatesGrid(output, "Failure of " + name));
        // A method that failed prints its reason. An obtained FORM estimate also gets its design
        // point grid; other obtained methods appear only in the estimates grid above.
        for (const ReliabilityEstimate& e : output.estimates) {
            if (!e.obtained)
                std::cout << reliabilityMethodName(e.method) << ": no result: " << e.failure
                          << '\n';
            else if (e.method == ReliabilityMethod::form)
                std::cout << '\n'
                          << renderGridText(
                                 designPointGrid(e, inputNames, "FORM design point of " + name));
        }
    }
}

} // namespace

void addReliabilityCommand(CLI::App& app)
{
    auto options = std::make_shared<ReliabilityCommandOptions>();
    CLI::App* command = app.add_subcommand(
        "reliability", "Analyse a model, then estimate the failure probabilities of the outputs "
                       "of its Monte-Carlo joint and combination with reliability methods");
    command->add_option("MODEL", options->run.model, "Model to analyse (.dam or .json)")
        ->required()
        ->check(modelFileExtension());
    command
        ->add_option("--output", options->outputs,
                     "Output to estimate: 1 upstream crack, 2 downstream crack, 3 peak sliding, "
                     "4 residual sliding, 5 overturning toward upstream, 6 toward downstream, "
                     "7 uplifting (default: those the Monte-Carlo settings collect)")
        ->check(CLI::Range(1, 7));
    command
        ->add_option("--method", options->methods,
                     "form, sorm, importance (sampling on the FORM design point), subset "
                     "(simulation) or all (default)")
        ->check(CLI::IsMember(reliabilityMethodNames));
    command
        ->add_option("--cov", options->cov,
                     "Coefficient of variation at which the sampling methods stop (default 0.1)")
        ->check(CLI::Range(1e-3, 1.0));
    command
        ->add_option("--max-evaluations", options->maximumEvaluations,
                     "Evaluations of the limit state each sampling method may use (default "
                     "100000)")
        ->check(CLI::Range(std::int64_t{100}, std::int64_t{100'000'000}));
    command->add_option("--json", options->json, "Write the results to this JSON file");
    addAnalysisRunOptions(*command, options->run);
    command->callback([options] {
        TParametres model = readModel(options->run.model);
        // The list goes to standard error here, so it does not mix with the printed results.
        const AnalysisRunOutcome outcome = runModelAnalysis(model, options->run, std::cerr);
        DamReliability reliability;
        // Any exception from the reliability core is reported as a failed analysis.
        try {
            reliability = analyseDamReliability(model, reliabilityOutputs(model, options->outputs),
                                                methodOptions(*options), options->run.threads);
        } catch (const std::exception& e) {
            throw AnalysisFailure(e.what());
        }
        // The Monte-Carlo estimates are added only when the model has the simulation and it was
        // not skipped.
        if (model.probabilisticAnalysisEnabled && outcome.monteCarloDone)
            addMonteCarloEstimates(reliability, model);
        printReliability(reliability, model);
        // The JSON is indented by two spaces and ends with a newline.
        if (!options->json.empty())
            writeTextFile(options->json, reliabilityToJson(reliability, monteCarloJoint(model),
                                                           monteCarloCombination(model))
                                                 .dump(2) +
                                             "\n");
    });
}

} // namespace kelvo::cli
