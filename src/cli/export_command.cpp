#include "cli/export_command.h"

#include "cli/model_files.h"
#include "model/file_replace.h"
#include "output/workbook_export.h"
#include "output/workbook_writer.h"

#include <memory>
#include <string>
#include <vector>

namespace kelvo::cli {

namespace {

struct ExportOptions {
    std::string model;
    std::string kind;
    std::string xlsx;
};

std::vector<std::string> kindNames()
{
    return {std::string(workbookKindName(WorkbookKind::parameters))};
}

} // namespace

void addExportCommand(CLI::App& app)
{
    auto options = std::make_shared<ExportOptions>();
    CLI::App* command = app.add_subcommand("export", "Export a model to a spreadsheet workbook");
    command->add_option("MODEL", options->model, "Model to export (.dam or .json)")
        ->required()
        ->check(modelFileExtension());
    command->add_option("--kind", options->kind, "Workbook to write")
        ->required()
        ->check(CLI::IsMember(kindNames()));
    command->add_option("--xlsx", options->xlsx, "Workbook file to write (.xlsx)")->required();
    command->callback([options] {
        const TParametres model = readModel(options->model);
        const WorkbookSheet sheet = exportedWorkbook(model, *workbookKindNamed(options->kind));
        try {
            writeWorkbook(sheet, options->xlsx);
        } catch (const FileWriteError& e) {
            throw ModelFileAccessError(e.what());
        } catch (const WorkbookError& e) {
            throw ModelFileAccessError(options->xlsx + ": " + e.what());
        }
    });
}

} // namespace kelvo::cli
