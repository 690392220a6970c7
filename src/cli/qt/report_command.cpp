/*
 * Registers the report subcommand. It reads the model, runs the whole analysis (printing the list
 * of calculations to standard output) and builds the report of the chosen kind. It then renders
 * that report to PDF under a Qt application and writes the bytes with writeTextFile, which
 * replaces the file only once the new one is complete.
 */
#include "cli/qt/report_command.h"

#include "cli/model_analysis.h"
#include "cli/model_files.h"
#include "cli/qt/painting_application.h"
#include "output/qt/report_pdf.h"
#include "output/report/report_kinds.h"

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

namespace kelvo::cli {

namespace {

struct ReportOptions {
    AnalysisRunOptions run;
    std::string kind;
    std::string pdf;
};

void writeReport(const ReportOptions& options)
{
    // --kind has already passed the IsMember check against reportKindNames, so the lookup is
    // expected to find it.
    const ReportKind kind = *reportKindNamed(options.kind);
    TParametres model = readModel(options.run.model);
    // Every report prints something the analysis computes, the parameters one the drain
    // effectiveness of each joint and the pseudo-dynamic period and damping among them.
    const AnalysisRunOutcome outcome = runModelAnalysis(model, options.run, std::cout);
    // A report is refused when the simulation was skipped, instead of printing results that are
    // missing.
    if (!outcome.monteCarloDone)
        throw AnalysisFailure("the Monte-Carlo simulation was skipped: not enough memory");
    const std::optional<ReportDocument> report = buildReport(kind, model);
    if (!report)
        throw AnalysisFailure("the model has no section geometry: there is nothing to report");
    const auto application = startPaintingApplication();
    ReportPrintInfo info;
    // The caption is only the file name, for example "dam.json" for "models/dam.json".
    info.documentCaption =
        QString::fromStdString(std::filesystem::path(options.run.model).filename().string());
    const QByteArray pdf = reportPdf(*report, info);
    // The PDF bytes are passed as a view and written unchanged.
    writeTextFile(options.pdf, {pdf.constData(), static_cast<std::size_t>(pdf.size())});
}

} // namespace

void addReportCommand(CLI::App& app)
{
    auto options = std::make_shared<ReportOptions>();
    CLI::App* report = app.add_subcommand(
        "report", "Write a printed report of a model as PDF pages; the model is analysed "
                  "first");
    report->add_option("MODEL", options->run.model, "Model to report on (.dam or .json)")
        ->required()
        ->check(modelFileExtension());
    // The names are copied into strings for IsMember.
    std::vector<std::string> kinds;
    for (std::string_view name : reportKindNames())
        kinds.emplace_back(name);
    report->add_option("--kind", options->kind, "The report")
        ->required()
        ->check(CLI::IsMember(kinds));
    report->add_option("--pdf", options->pdf, "The PDF file to write")->required();
    addAnalysisRunOptions(*report, options->run);
    report->callback([options] { writeReport(*options); });
}

} // namespace kelvo::cli
