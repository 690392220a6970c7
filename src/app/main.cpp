// The desktop program: splash window and disclaimer, then the main window with the models
// named on the command line.

#include "model/model_formats.h"
#include "model/parametres.h"
#include "ui/frame/about_box.h"
#include "ui/frame/main_form.h"
#include "ui/frame/program_icon.h"
#include "ui/frame/splash_form.h"
#include "ui/widgets/user_dialogs.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTextStream>

#include <memory>

namespace {

// Keeps the splash window up until its timer lets it close.
void closeSplash(kelvo::ui::TSplashForm& splash)
{
    // close() is refused until the splash timer has run. Waiting for events up to 100 ms at a time
    // lets that timer fire without a busy loop.
    while (!splash.close())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
}

QString programVersion()
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(kelvo::programVersionMajor)
        .arg(kelvo::programVersionMinor)
        .arg(kelvo::programVersionRelease)
        .arg(kelvo::programVersionBuild);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationName("kelvo");
    QCoreApplication::setOrganizationName("Kelvo 2000");
    // Set before parsing so that --version prints this version.
    QCoreApplication::setApplicationVersion(programVersion());

    QCommandLineParser parser;
    parser.setApplicationDescription("KELVO: stability analysis of concrete gravity dams");
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption noSplash(
        "no-splash", "Start without the splash window and the disclaimer (scripted runs, tests).");
    parser.addOption(noSplash);
    parser.addPositionalArgument("models", "Model files to open (.dam or .json).", "[MODEL...]");

    // Help and version are answered without a window, so that they work where there is no
    // display.
    for (int i = 1; i < argc; ++i)
        if (QByteArray argument(argv[i]); argument == "-h" || argument == "--help" ||
                                          argument == "--help-all" || argument == "-v" ||
                                          argument == "--version") {
            // A console-only application is enough here. For help and version,
            // QCommandLineParser::process prints the answer and ends the process, so the GUI below
            // is never built.
            QCoreApplication answering(argc, argv);
            parser.process(answering);
        }

    QApplication application(argc, argv);
    // Checks the full command line again. An unknown option makes process() print an error and end
    // the program.
    parser.process(application);
    QApplication::setApplicationDisplayName("KELVO");
    QApplication::setWindowIcon(kelvo::ui::programIcon());

    // Stays null with --no-splash, which also skips the disclaimer below.
    std::unique_ptr<kelvo::ui::TSplashForm> splash;
    if (!parser.isSet(noSplash)) {
        splash = std::make_unique<kelvo::ui::TSplashForm>();
        splash->show();
        QApplication::processEvents();
    }

    kelvo::ui::TStandardUserDialogs dialogs;
    // Built while the splash is shown, so the splash covers its start-up time.
    kelvo::ui::TMainForm mainForm(dialogs, QApplication::applicationDirPath());

    if (splash) {
        closeSplash(*splash);
        splash.reset();
        kelvo::ui::TAboutBox disclaimer(kelvo::ui::TAboutBox::Mode::disclaimer);
        // A refused disclaimer ends the program with code 0 before the main window appears.
        if (disclaimer.exec() != QDialog::Accepted)
            return 0;
    }

    mainForm.show();
    for (const QString& argument : parser.positionalArguments()) {
        // Only names with a model extension are opened. Any other name is reported on stderr and
        // skipped, and the program still starts.
        if (kelvo::modelFormatOf(argument.toStdString()))
            mainForm.openModelFile(argument, kelvo::ui::TOpenOrigin::commandLine);
        else
            QTextStream(stderr) << "kelvo: " << argument
                                << ": not a model file (a model file name ends in .dam or .json)\n";
    }
    // The event loop's return value becomes the process exit code.
    return QApplication::exec();
}
