/*
 * Registers the export subcommand. When export is chosen, it reads the model, runs its full
 * analysis with the list of calculations on standard output, builds the workbook of the chosen
 * kind and writes it. Errors of the write come out as ModelFileAccessError, which main turns into
 * the file-error exit status.
 */
#include "cli/export_command.h"

#include "cli/model_analysis.h"
#include "cli/model_files.h"
#include "model/file_replace.h"
#include "output/workbook/workbook_export.h"
#include "output/workbook/workbook_writer.h"

#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace kelvo::cli {

namespace {

struct ExportOptions {
    AnalysisRunOptions run;
    std::string kind;
    std::string xlsx;
};

// The same three names feed the --kind check, so any value that passes it is one that
// workbookKindNamed can resolve when the result is dereferenced below.
std::vector<std::string> kindNames()
{
    std::vector<std::string> names;
    for (const WorkbookKind kind :
         {WorkbookKind::parameters, WorkbookKind::loads, WorkbookKind::results})
        names.emplace_back(workbookKindName(kind));
    return names;
}

void exportWorkbook(const ExportOptions& options)
{
    TParametres model = readModel(options.run.model);
    // Every workbook shows something the analysis computes, the parameters one the drain
    // effectiveness of each joint and the pseudo-dynamic period and damping among them.
    runModelAnalysis(model, options.run, std::cout);
    const WorkbookSheet sheet = exportedWorkbook(model, *workbookKindNamed(options.kind));
    try {
        writeWorkbook(sheet, options.xlsx);
    } catch (const FileWriteError& e) {
        throw ModelFileAccessError(e.what());
    } catch (const WorkbookError& e) {
        throw ModelFileAccessError(options.xlsx + ": " + e.what());
    }
}

} // namespace

void addExportCommand(CLI::App& app)
{
    // Shared so the parsed values outlive this function: CLI11 writes into its fields and the
    // callback reads them later.
    auto options = std::make_shared<ExportOptions>();
    CLI::App* command = app.add_subcommand(
        "export", "Export a model's parameters, or the loads or results of its analysis, to a "
                  "spreadsheet workbook");
    command->add_option("MODEL", options->run.model, "Model to export (.dam or .json)")
        ->required()
        ->check(modelFileExtension());
    command
        ->add_option("--kind", options->kind,
                     "Workbook: model parameters, loads or results (each analyses the model "
                     "first)")
        ->required()
        ->check(CLI::IsMember(kindNames()));
    command->add_option("--xlsx", options->xlsx, "Workbook file to write (.xlsx)")->required();
    addAnalysisRunOptions(*command, options->run);
    command->callback([options] { exportWorkbook(*options); });
}

} // namespace kelvo::cli
