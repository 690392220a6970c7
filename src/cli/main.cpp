#include "cli/analyze_command.h"
#include "cli/convert_command.h"
#include "cli/exit_status.h"
#include "cli/export_command.h"
#include "cli/info_command.h"
#include "cli/model_analysis.h"
#include "cli/model_files.h"
#ifdef KELVO_WITH_QT
#include "cli/qt/plot_command.h"
#include "cli/qt/report_command.h"
#endif

#include <CLI/CLI.hpp>

#include <exception>
#include <iostream>
#include <string>

namespace {

// Messages shared with the desktop program break their lines with '\r', which a terminal
// would take as a return to the start of the same line.
std::string terminalText(std::string text)
{
    for (std::size_t at = text.find('\r'); at != std::string::npos; at = text.find('\r', at)) {
        if (at + 1 < text.size() && text[at + 1] == '\n')
            text.erase(at, 1);
        else
            text[at] = '\n';
    }
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace kelvo::cli;
    CLI::App app{"Kelvo: stability analysis of concrete gravity dams", "kelvo-cli"};
    app.require_subcommand(1);
    addInfoCommand(app);
    addConvertCommand(app);
    addAnalyzeCommand(app);
    addExportCommand(app);
#ifdef KELVO_WITH_QT
    addPlotCommand(app);
    addReportCommand(app);
#endif
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help ends parsing with status 0; every other parse error is wrong usage.
        return app.exit(e) == 0 ? exitDone : exitUsage;
    } catch (const ModelFileAccessError& e) {
        std::cerr << "kelvo-cli: " << terminalText(e.what()) << '\n';
        return exitFileError;
    } catch (const AnalysisFailure& e) {
        std::cerr << "kelvo-cli: the analysis failed: " << terminalText(e.what()) << '\n';
        return exitAnalysisFailed;
    }
    return exitDone;
}
