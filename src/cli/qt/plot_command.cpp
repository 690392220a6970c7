#include "cli/qt/plot_command.h"

#include "cli/model_analysis.h"
#include "cli/model_files.h"
#include "cli/qt/painting_application.h"
#include "model/file_replace.h"
#include "output/plot_joint.h"
#include "output/qt/chart_image.h"
#include "output/qt/joint_chart.h"
#include "output/results_json.h"

#include <QtCharts/QChartView>

#include <iostream>
#include <memory>
#include <string>

namespace kelvo::cli {

namespace {

struct PlotOptions {
    AnalysisRunOptions run;
    std::string kind;
    int joint = -1;
    int combination = -1;
    std::string png;
    std::string svg;
    int width = 1000;
    int height = 700;
};

[[noreturn]] void refuse(const std::string& option, const std::string& why)
{
    throw CLI::ValidationError(option, why);
}

// What the chart of each kind needs from the model, checked before the analysis runs.
void checkJointSelection(const TParametres& model, const PlotOptions& options)
{
    if (options.joint < 0 || options.joint > model.liftJointCount)
        refuse("--joint", "the model's joints are 0 (the base joint) to " +
                              std::to_string(model.liftJointCount));
    if (options.combination < 1 || options.combination > combinationCount ||
        !model.combinationEnabled[static_cast<std::size_t>(options.combination - 1)])
        refuse("--combination", "load combination " + std::to_string(options.combination) +
                                    " is not enabled in the model");
}

QChart* jointChart(TParametres& model, const PlotOptions& options)
{
    if (!combinationAnalysed(model, options.combination))
        throw AnalysisFailure("load combination " + std::to_string(options.combination) +
                              " was not analysed");
    const JointPlot plot = jointPlot(model, options.joint, options.combination);
    QChart* chart = buildJointChart(plot, jointAxisTitles(model));
    chart->setTitle(
        QString::fromStdString(jointPlotTitle(model, options.joint, options.combination)));
    return chart;
}

void savePicture(QChart* chart, const PlotOptions& options)
{
    QChartView view(chart);
    view.setRenderHint(QPainter::Antialiasing);
    view.resize(options.width, options.height);
    // Laid out as a shown window would be, so that the parts sized in pixels follow the plot.
    view.show();
    QApplication::processEvents();
    const bool png = !options.png.empty();
    try {
        saveChartImage(view, png ? options.png : options.svg,
                       png ? ChartImageFormat::png : ChartImageFormat::svg);
    } catch (const FileWriteError& e) {
        throw ModelFileAccessError(e.what());
    }
}

void plot(const PlotOptions& options)
{
    TParametres model = readModel(options.run.model);
    if (options.kind == "joint")
        checkJointSelection(model, options);
    runModelAnalysis(model, options.run, std::cout);
    const std::unique_ptr<QApplication> application = startPaintingApplication();
    savePicture(jointChart(model, options), options);
}

} // namespace

void addPlotCommand(CLI::App& app)
{
    auto options = std::make_shared<PlotOptions>();
    CLI::App* command = app.add_subcommand(
        "plot", "Analyse a model and save one of its result charts as a PNG or SVG picture");
    command->add_option("MODEL", options->run.model, "Model to analyse (.dam or .json)")
        ->required()
        ->check(modelFileExtension());
    command->add_option("--kind", options->kind, "Chart: stresses of a joint (joint)")
        ->required()
        ->check(CLI::IsMember({"joint"}));
    command->add_option("--joint", options->joint, "Joint: 0 the base joint, 1.. the lift joints");
    command->add_option("--combination", options->combination, "Load combination, 1 to 7");
    CLI::Option* png = command->add_option("--png", options->png, "Save the chart as PNG");
    CLI::Option* svg = command->add_option("--svg", options->svg, "Save the chart as SVG");
    png->excludes(svg);
    command->add_option("--width", options->width, "Picture width in pixels (default 1000)")
        ->check(CLI::Range(200, 10000));
    command->add_option("--height", options->height, "Picture height in pixels (default 700)")
        ->check(CLI::Range(150, 10000));
    addAnalysisRunOptions(*command, options->run);
    command->callback([options] {
        if (options->png.empty() && options->svg.empty())
            throw CLI::RequiredError("--png or --svg");
        if (options->kind == "joint" && (options->joint < 0 || options->combination < 0))
            throw CLI::RequiredError("--joint and --combination");
        plot(*options);
    });
}

} // namespace kelvo::cli
