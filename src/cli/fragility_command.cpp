/*
 * Registers the fragility subcommand. Its callback reads the model and the optional hazard curve,
 * runs the deterministic analysis without printing its list, checks the settings, then computes
 * one fragility curve per output under a progress bar. With a hazard curve, each curve also gets
 * an annual failure probability, kept in the same order as the curves. The tables go to standard
 * output, and the JSON, CSV and picture files are written last, only when asked for. Setting
 * errors become CLI validation errors, which main reports as wrong usage; hazard file errors and
 * computation errors become ModelFileAccessError and AnalysisFailure.
 */
#include "cli/fragility_command.h"

#include "analysis/analysis_driver.h"
#include "cli/model_analysis.h"
#include "cli/model_files.h"
#include "cli/parametric_names.h"
#include "cli/progress_bar.h"
#include "output/json/fragility_json.h"
#include "output/plot/plot_incremental.h"
#include "output/summary/fragility_summary.h"
#include "output/summary/grid_text.h"
#include "output/summary/parametric_summary.h"
#include "parametric/monte_carlo_setup.h"
#include "reliability/dam_reliability.h"
#include "reliability/reliability_choices.h"

#ifdef KELVO_WITH_QT
#include "cli/qt/fragility_picture.h"
#endif

#include <iostream>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

namespace kelvo::cli {

namespace {

// Filled by the option parser. Joint and combination stay empty optionals when not given and pass
// to the settings that way. Method, cov, width and height start at the defaults their help texts
// give.
struct FragilityCommandOptions {
    std::string model;
    int quantity = 0;
    double from = 0;
    double to = 0;
    int steps = 0;
    std::optional<int> joint;
    std::optional<int> combination;
    std::vector<int> outputs;
    std::string method = "subset";
    double cov = 0.1;
    std::int64_t maximumEvaluations = defaultFragilityEvaluations;
    std::string hazard;
    std::uint64_t seed = defaultMonteCarloSeed;
    int threads = 0;
    std::string json;
    std::string csv;
    std::string png;
    std::string svg;
    int width = 1000;
    int height = 700;
};

// Copies the command options into the settings: --steps becomes the number of points, and the
// output codes are resolved against the model by reliabilityOutputs rather than copied.
FragilitySettings settingsOf(const FragilityCommandOptions& options, const TParametres& model)
{
    FragilitySettings s;
    s.quantity = options.quantity;
    s.from = options.from;
    s.to = options.to;
    s.points = options.steps;
    s.joint = options.joint;
    s.combination = options.combination;
    s.outputs = reliabilityOutputs(model, options.outputs);
    s.method = fragilityMethodNamed(options.method);
    s.reliability.targetCoefficientOfVariation = options.cov;
    s.reliability.maximumEvaluations = options.maximumEvaluations;
    s.reliability.seed = options.seed;
    s.threads = options.threads;
    return s;
}

// An empty path means no hazard curve. A file that cannot be read, or that checkHazardOverlap
// rejects for the range --from to --to, surfaces as ModelFileAccessError. Because fragility calls
// this before the analysis, such a file stops the command before anything is computed.
std::optional<HazardCurve> readHazard(const FragilityCommandOptions& options)
{
    if (options.hazard.empty())
        return std::nullopt;
    try {
        HazardCurve hazard = readHazardFile(options.hazard);
        checkHazardOverlap(hazard, options.from, options.to, options.hazard);
        return hazard;
    } catch (const EHazardCurveError& e) {
        throw ModelFileAccessError(e.what());
    }
}

// The entry callback ignores every entry, so nothing of the deterministic list is printed.
// std::bad_alloc is caught before std::exception, of which it is a subclass, so that running out
// of memory gets its own message.
void analyseModel(TParametres& model)
{
    try {
        runDeterministicAnalysis(model, [](AnalysisSection, const std::string&) {});
    } catch (const std::bad_alloc&) {
        throw AnalysisFailure("not enough memory for the analysis");
    } catch (const std::exception& e) {
        throw AnalysisFailure(e.what());
    }
}

// Settings that no run can follow are wrong usage; an error of the computation is a failed
// analysis.
FragilityResult runFragility(const TParametres& model, const FragilitySettings& settings)
{
    // The two settings exceptions are caught before std::exception so that they come out as usage
    // errors; any other failure of the check counts as a failed analysis.
    try {
        checkFragilitySettings(model, settings);
    } catch (const EFragilitySettingsError& e) {
        throw CLI::ValidationError("fragility", e.what());
    } catch (const ENoRandomInputs& e) {
        throw CLI::ValidationError("fragility", e.what());
    } catch (const std::exception& e) {
        throw AnalysisFailure(e.what());
    }
    ProgressBar bar("Fragility");
    // The flag stays true throughout, so this run is never cancelled from here.
    const std::atomic<bool> running{true};
    try {
        FragilityResult result = analyseFragility(
            model, settings, [&](const ParametricProgress& p) { bar.show(p); }, running);
        bar.finish();
        return result;
    } catch (const std::exception& e) {
        // The bar is finished on both paths so its line ends before the result or the error
        // message is written.
        bar.finish();
        throw AnalysisFailure(e.what());
    }
}

// annual is either empty, when no hazard curve was given, or holds one entry per curve in the
// order of result.curves, which the index c relies on.
void printFragility(const FragilityResult& result, const std::vector<CurveAnnualFailure>& annual,
                    const TParametres& model)
{
    const std::string title = incrementalQuantityTitle(result.quantity, model.imperialUnits);
    std::cout << "Fragility of " << jointAndCombination(result.joint, result.combination) << " by "
              << reliabilityMethodName(result.method) << "\nInputs\n";
    for (const ReliabilityInput& input : result.inputs)
        std::cout << "  row " << input.row << ": " << monteCarloParameterName(input.parameter)
                  << '\n';
    for (std::size_t c = 0; c < result.curves.size(); ++c) {
        const FragilityCurve& curve = result.curves[c];
        const std::string name = monteCarloOutputName(curve.output);
        std::cout << '\n'
                  << renderGridText(fragilityGrid(result, curve, title, "Failure of " + name))
                  << fragilityTurnsText(curve) << '\n';
        // result.values and curve.points are indexed together: point i belongs to the i-th value
        // of the quantity. Points without an estimate are listed after the table with the text of
        // their failure.
        for (std::size_t i = 0; i < curve.points.size(); ++i)
            if (!curve.points[i].obtained)
                std::cout << "No estimate at " << result.values[i] << ": "
                          << curve.points[i].failure << '\n';
        if (c >= annual.size())
            continue;
        if (!annual[c].annual) {
            std::cout << "No annual failure probability: " << annual[c].missing << '\n';
            continue;
        }
        std::cout << '\n'
                  << renderGridText(annualFailureGrid(*annual[c].annual, title,
                                                      "Annual failure probability of " + name))
                  << annualFailureText(*annual[c].annual, result);
    }
}

void fragility(const FragilityCommandOptions& options)
{
    // The hazard file is read before the analysis so that an unusable file stops the command
    // early.
    TParametres model = readModel(options.model);
    const std::optional<HazardCurve> hazard = readHazard(options);
    analyseModel(model);
    const FragilityResult result = runFragility(model, settingsOf(options, model));
    std::vector<CurveAnnualFailure> annual;
    if (hazard)
        for (const FragilityCurve& curve : result.curves)
            annual.push_back(annualFailureOfCurve(result, curve, *hazard));
    printFragility(result, annual, model);
    // The JSON carries the annual probabilities as well, while the CSV holds only the fragility
    // points.
    if (!options.json.empty())
        writeTextFile(options.json, fragilityToJson(result, annual).dump(2) + "\n");
    if (!options.csv.empty())
        writeTextFile(options.csv, fragilityCsv(result));
#ifdef KELVO_WITH_QT
    if (!options.png.empty() || !options.svg.empty())
        saveFragilityPicture(result, hazard, model.imperialUnits,
                             {options.png, options.svg, options.width, options.height});
#endif
}

} // namespace

void addFragilityCommand(CLI::App& app)
{
    // Shared so the parsed values outlive this function; the callback holds the pointer.
    auto options = std::make_shared<FragilityCommandOptions>();
    CLI::App* command = app.add_subcommand(
        "fragility", "Analyse a model, then estimate the failure probability of outputs of a "
                     "joint and combination over a range of a load quantity (a fragility "
                     "curve), and the annual failure probability under a hazard curve");
    command->add_option("MODEL", options->model, "Model to analyse (.dam or .json)")
        ->required()
        ->check(modelFileExtension());
    command
        ->add_option("--quantity", options->quantity,
                     "Load quantity: 1 normal upstream level, 2 flood upstream level, 3 peak "
                     "ground acceleration, 4 last applied force, 5 post-tensioning, 6 ice load, "
                     "7 drain effectiveness")
        ->required()
        ->check(CLI::Range(1, 7));
    command->add_option("--from", options->from, "First value of the quantity")->required();
    command->add_option("--to", options->to, "Last value of the quantity")->required();
    // At least two values, so the range always has both ends; the upper bound comes from
    // maximumFragilityPoints.
    command->add_option("--steps", options->steps, "Number of values from --from to --to")
        ->required()
        ->check(CLI::Range(2, maximumFragilityPoints));
    command->add_option("--joint", options->joint,
                        "Joint: 0 the base joint, 1.. the lift joints (default: the Monte-Carlo "
                        "joint)");
    command->add_option("--combination", options->combination,
                        "Load combination, 1 to 7 (default: the Monte-Carlo combination)");
    command
        ->add_option("--output", options->outputs,
                     "Output: 1 upstream crack, 2 downstream crack, 3 peak sliding, 4 residual "
                     "sliding, 5 overturning toward upstream, 6 toward downstream, 7 uplifting "
                     "(default: those the Monte-Carlo settings collect)")
        ->check(CLI::Range(1, 7));
    command
        ->add_option("--method", options->method,
                     "subset (simulation, default), importance (sampling), form, sorm or "
                     "montecarlo")
        ->check(CLI::IsMember(fragilityMethodNames));
    command
        ->add_option("--cov", options->cov,
                     "Coefficient of variation at which the sampling methods stop (default 0.1)")
        ->check(CLI::Range(1e-3, 1.0));
    // The bounds are std::int64_t so that the range check matches the type of the field.
    command
        ->add_option("--max-evaluations", options->maximumEvaluations,
                     "Evaluations of the limit state each point may use (default 1000000)")
        ->check(CLI::Range(std::int64_t{100}, std::int64_t{100'000'000}));
    command->add_option("--hazard", options->hazard,
                        "Hazard curve: CSV of the quantity and its annual probability of "
                        "exceedance");
    command->add_option("--seed", options->seed, "Seed of the random numbers");
    command->add_option("--threads", options->threads, "Threads (default: every core)")
        ->check(CLI::Range(0, 1024));
    command->add_option("--json", options->json, "Write the curves to this JSON file");
    command->add_option("--csv", options->csv, "Write the points to this CSV file");
#ifdef KELVO_WITH_QT
    CLI::Option* png = command->add_option("--png", options->png, "Save the curves as PNG");
    CLI::Option* svg = command->add_option("--svg", options->svg, "Save the curves as SVG");
    // Only one picture format may be given per run.
    png->excludes(svg);
    command->add_option("--width", options->width, "Picture width in pixels (default 1000)")
        ->check(CLI::Range(200, 10000));
    command->add_option("--height", options->height, "Picture height in pixels (default 700)")
        ->check(CLI::Range(150, 10000));
#endif
    command->callback([options] { fragility(*options); });
}

} // namespace kelvo::cli
