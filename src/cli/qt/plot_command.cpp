/*
 * Registers the plot subcommand and carries it out. CLI11 fills a shared PlotOptions, and the
 * callback refuses combinations of options that CLI11 does not check. plot then reads the model
 * and checks the selection against the model before the analysis runs, so a bad --joint or
 * --output fails before a possibly long run. It then analyses the model, starts the Qt
 * application, builds the chart of the chosen kind and saves it. checkSelection and plot dispatch
 * on the same --kind strings, so a new kind needs both.
 */
#include "cli/qt/plot_command.h"

#include "cli/model_analysis.h"
#include "cli/model_files.h"
#include "cli/qt/chart_picture.h"
#include "cli/qt/painting_application.h"
#include "output/plot/plot_incremental.h"
#include "output/plot/plot_joint.h"
#include "output/plot/plot_monte_carlo.h"
#include "output/qt/incremental_chart.h"
#include "output/qt/joint_chart.h"
#include "output/qt/monte_carlo_chart.h"
#include "output/summary/analysed_combinations.h"

#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace kelvo::cli {

namespace {

// joint and combination stay at -1 when not given; input stays at 0 when not given, which is how
// the Monte-Carlo check chooses between an input row and an output.
struct PlotOptions {
    AnalysisRunOptions run;
    std::string kind;
    int joint = -1;
    int combination = -1;
    std::vector<int> outputs;
    int input = 0;
    bool cumulative = false;
    std::string png;
    std::string svg;
    int width = 1000;
    int height = 700;
};

// A CLI::ValidationError names the option, so a model mismatch reads like a parse error.
[[noreturn]] void refuse(const std::string& option, const std::string& why)
{
    throw CLI::ValidationError(option, why);
}

// What the chart of each kind needs from the model, checked before the analysis runs.
void checkJointSelection(const TParametres& model, const PlotOptions& options)
{
    // The upper bound is liftJointCount itself, because 0 is the base joint: a model with 3 lift
    // joints accepts 0 to 3.
    if (options.joint < 0 || options.joint > model.liftJointCount)
        refuse("--joint", "the model's joints are 0 (the base joint) to " +
                              std::to_string(model.liftJointCount));
    // Combinations count from 1 but the flags from 0: combination 2 reads combinationEnabled[1].
    // The range test comes first, so the index is never out of range.
    if (options.combination < 1 || options.combination > combinationCount ||
        !model.combinationEnabled[static_cast<std::size_t>(options.combination - 1)])
        refuse("--combination", "load combination " + std::to_string(options.combination) +
                                    " is not enabled in the model");
}

void checkMonteCarloSelection(const TParametres& model, const PlotOptions& options)
{
    if (!model.probabilisticAnalysisEnabled)
        refuse("--kind", "the model has no Monte-Carlo analysis");
    // A nonzero --input means a random input row is drawn, and then --output may not be given.
    if (options.input != 0) {
        if (!options.outputs.empty())
            refuse("--input", "give either --input or --output");
        if (options.input < 1 || options.input > probabilisticRowCount ||
            !model.probabilisticInputActive[static_cast<std::size_t>(options.input - 1)])
            refuse("--input",
                   "random input " + std::to_string(options.input) + " is not active in the model");
        return;
    }
    // Exactly one Monte-Carlo output is drawn: "--output 3 --output 5" is refused.
    if (options.outputs.size() != 1)
        refuse("--output", "give one Monte-Carlo output (1 to 11) or --input");
    const int output = options.outputs.front();
    if (output < 1 || output > monteCarloOutputCount ||
        !model.monteCarloOutputSelected[static_cast<std::size_t>(output - 1)])
        refuse("--output",
               "Monte-Carlo output " + std::to_string(output) + " is not collected by the model");
}

void checkIncrementalSelection(const TParametres& model, const PlotOptions& options)
{
    if (!model.incrementalAnalysisEnabled)
        refuse("--kind", "the model has no incremental load analysis");
    if (options.outputs.empty())
        refuse("--output", "give the incremental outputs to draw (1 to 10)");
    // Every listed output must be in range and kept by the model; the first one that is not stops
    // the command.
    for (int output : options.outputs)
        if (output < 1 || output > incrementalOutputCount ||
            !model.incrementalOutputSelected[static_cast<std::size_t>(output - 1)])
            refuse("--output",
                   "incremental output " + std::to_string(output) + " is not kept by the model");
}

void checkSelection(const TParametres& model, const PlotOptions& options)
{
    // Anything other than joint or montecarlo is treated as incremental, since IsMember has
    // limited --kind to three values.
    if (options.kind == "joint")
        checkJointSelection(model, options);
    else if (options.kind == "montecarlo")
        checkMonteCarloSelection(model, options);
    else
        checkIncrementalSelection(model, options);
}

QChart* jointChart(TParametres& model, const PlotOptions& options)
{
    // An enabled combination may still not have been analysed, and this can only be known after
    // the analysis.
    if (!combinationAnalysed(model, options.combination))
        throw AnalysisFailure("load combination " + std::to_string(options.combination) +
                              " was not analysed");
    const JointPlot plot = jointPlot(model, options.joint, options.combination);
    QChart* chart = buildJointChart(plot, jointAxisTitles(model));
    chart->setTitle(
        QString::fromStdString(jointPlotTitle(model, options.joint, options.combination)));
    return chart;
}

QChart* monteCarloChart(const TParametres& model, const PlotOptions& options,
                        const AnalysisRunOutcome& outcome)
{
    // Without the simulation there are no samples to draw.
    if (!outcome.monteCarloDone)
        throw AnalysisFailure("the Monte-Carlo simulation was skipped: not enough memory");
    const bool input = options.input != 0;
    const MonteCarloSection section =
        input ? MonteCarloSection::inputs : MonteCarloSection::outputs;
    // The item is either the input row or the output number, both counted from 1.
    const int item = input ? options.input : options.outputs.front();
    // An input is named by the parameter its row is bound to, not by the row number.
    const std::string_view name =
        input
            ? randomInputName(model.probabilisticInputParameter[static_cast<std::size_t>(item - 1)])
            : monteCarloPlotOutputName(item);
    const MonteCarloCurve curve = monteCarloCurve(model, section, item, options.cumulative);
    // Spaces around the name are removed before it goes on the axis and in the title.
    const QString variable = QString::fromStdString(std::string(name)).trimmed();
    QChart* chart = buildMonteCarloChart(curve, variable);
    // The <br> splits the rich-text title into two lines: the variable with PDF or CDF, then the
    // statistics of the curve.
    chart->setTitle(QString("Probabilistic Analyses - Monte-Carlo simulations - %1 (%2)<br>%3")
                        .arg(variable, options.cumulative ? "CDF" : "PDF",
                             QString::fromStdString(monteCarloStatisticsLine(curve))));
    return chart;
}

QChart* incrementalChart(const TParametres& model, const PlotOptions& options)
{
    const IncrementalPlot plot = incrementalPlot(model, options.outputs);
    // An analysis with no curves is refused instead of saving an empty picture.
    if (plot.curves.empty())
        throw AnalysisFailure("the incremental load analysis gave no results");
    QChart* chart =
        buildIncrementalChart(plot, QString::fromStdString(incrementalAbscissaTitle(model)));
    chart->setTitle("Incremental Load Analysis - Output Results");
    return chart;
}

void plot(const PlotOptions& options)
{
    TParametres model = readModel(options.run.model);
    checkSelection(model, options);
    // The list of performed calculations goes to standard output.
    const AnalysisRunOutcome outcome = runModelAnalysis(model, options.run, std::cout);
    // Started only after the analysis, and kept alive until the picture has been saved.
    const std::unique_ptr<QApplication> application = startPaintingApplication();
    QChart* chart = options.kind == "joint"        ? jointChart(model, options)
                    : options.kind == "montecarlo" ? monteCarloChart(model, options, outcome)
                                                   : incrementalChart(model, options);
    // saveChartPicture takes the chart, so it is not deleted here.
    saveChartPicture(chart, {options.png, options.svg, options.width, options.height});
}

} // namespace

void addPlotCommand(CLI::App& app)
{
    // Shared with the callback, because CLI11 writes into these fields by reference after this
    // function has returned.
    auto options = std::make_shared<PlotOptions>();
    CLI::App* command = app.add_subcommand(
        "plot", "Analyse a model and save one of its result charts as a PNG or SVG picture");
    command->add_option("MODEL", options->run.model, "Model to analyse (.dam or .json)")
        ->required()
        ->check(modelFileExtension());
    command
        ->add_option("--kind", options->kind,
                     "Chart: stresses of a joint (joint), density of a Monte-Carlo variable "
                     "(montecarlo), incremental load curves (incremental)")
        ->required()
        ->check(CLI::IsMember({"joint", "montecarlo", "incremental"}));
    command->add_option("--joint", options->joint, "Joint: 0 the base joint, 1.. the lift joints");
    command->add_option("--combination", options->combination, "Load combination, 1 to 7");
    command->add_option("--output", options->outputs,
                        "Output to draw: a Monte-Carlo output (1 to 11) or incremental outputs "
                        "(1 to 10)");
    command->add_option("--input", options->input,
                        "Monte-Carlo random input row to draw (1 to 11)");
    command->add_flag("--cdf", options->cumulative,
                      "Monte-Carlo: the cumulative distribution instead of the density");
    CLI::Option* png = command->add_option("--png", options->png, "Save the chart as PNG");
    CLI::Option* svg = command->add_option("--svg", options->svg, "Save the chart as SVG");
    // Both files at once are refused here; giving neither is refused in the callback.
    png->excludes(svg);
    command->add_option("--width", options->width, "Picture width in pixels (default 1000)")
        ->check(CLI::Range(200, 10000));
    command->add_option("--height", options->height, "Picture height in pixels (default 700)")
        ->check(CLI::Range(150, 10000));
    addAnalysisRunOptions(*command, options->run);
    // Runs after parsing, when every option has its final value.
    command->callback([options] {
        if (options->png.empty() && options->svg.empty())
            throw CLI::RequiredError("--png or --svg");
        // Only the joint chart needs these; the -1 defaults show that they were not given.
        if (options->kind == "joint" && (options->joint < 0 || options->combination < 0))
            throw CLI::RequiredError("--joint and --combination");
        plot(*options);
    });
}

} // namespace kelvo::cli
