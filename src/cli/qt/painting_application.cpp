#include "cli/qt/painting_application.h"

#include <iostream>

namespace kelvo::cli {

namespace {

// Qt's notes about the platform (no runtime folder, no window manager) mean nothing to a user
// of a command that only paints; its errors still reach standard error.
void reportQtErrors(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::cerr << "kelvo-cli: " << message.toStdString() << '\n';
}

} // namespace

std::unique_ptr<QApplication> startPaintingApplication()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(reportQtErrors);
    // QApplication keeps references to its argument count and vector for its whole life.
    static int argc = 1;
    static char name[] = "kelvo-cli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QApplication>(argc, argv);
}

} // namespace kelvo::cli
