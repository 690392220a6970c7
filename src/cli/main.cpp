/*
 * Builds the command-line program: it registers each subcommand, adding plot and report only when
 * built with Qt, then parses the arguments, which also runs the chosen subcommand's callback, and
 * maps the errors those callbacks throw to the exit statuses of ExitStatus.
 */
#include "cli/analyze_command.h"
#include "cli/convert_command.h"
#include "cli/exit_status.h"
#include "cli/export_command.h"
#include "cli/fragility_command.h"
#include "cli/info_command.h"
#include "cli/model_analysis.h"
#include "cli/model_files.h"
#include "cli/reliability_command.h"
#include "model/message_text.h"

#ifdef KELVO_WITH_QT
#include "cli/qt/plot_command.h"
#include "cli/qt/report_command.h"
#endif

#include <CLI/CLI.hpp>

#include <exception>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    using namespace kelvo::cli;
    CLI::App app{"Kelvo: stability analysis of concrete gravity dams", "kelvo-cli"};
    // One subcommand must be given; running with none is a parse error and so wrong usage.
    app.require_subcommand(1);
    addInfoCommand(app);
    addConvertCommand(app);
    addAnalyzeCommand(app);
    addExportCommand(app);
    addReliabilityCommand(app);
    addFragilityCommand(app);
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
        // Line breaks in the message are turned into real newlines before printing.
        std::cerr << "kelvo-cli: " << kelvo::lineBreaksAsNewlines(e.what()) << '\n';
        return exitFileError;
    } catch (const AnalysisFailure& e) {
        std::cerr << "kelvo-cli: the analysis failed: " << kelvo::lineBreaksAsNewlines(e.what())
                  << '\n';
        return exitAnalysisFailed;
    }
    return exitDone;
}
